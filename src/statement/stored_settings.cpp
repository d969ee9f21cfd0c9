/*
 * Holds the stored settings; rule_flag finds rule r at index r - first_rule_flag.
 */
#include "statement/data/stored_settings.h"

namespace statement {

stored_settings_rec stored_settings;

int& rule_flag(int r) { return stored_settings.rule_flags[size_t(r - first_rule_flag)]; }

}  // namespace statement
