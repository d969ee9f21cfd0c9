/*
 * Finds a rule's statement in the string table; for rules 1 to 162 the index is 384 + 2(rule - 1),
 * so rule 3 reads string 388.
 */
#include "app/theorem_texts.h"

#include "resources/string_table.h"

namespace app {

const std::string& rule_statement(int rule) {
  static const std::string none;
  if (rule >= 1 && rule <= 162) return resources::string_text(383 + 2 * (rule - 1) + 1);
  if (rule == 163) return resources::string_text(707);
  if (rule == 164) return resources::string_text(708);
  return none;
}

}  // namespace app
