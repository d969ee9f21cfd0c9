/*
 * Defines the single theorem table and maps rule numbers onto its slots.
 */
#include "resources/theorem_selection.h"

namespace resources {

theorem_tables theorems;

rule_rec& rule(int r) { return theorems.rules[static_cast<size_t>(r - first_rule)]; }

}  // namespace resources
