// The statement of a theorem as the status bar shows it when its "(n)" box
// in a proof is clicked.
#pragma once

#include <string>

namespace app {

// Rules 1 to 162 take their statements from the string table, right after
// their names; 163 and 164 use one string for both. Empty for any other
// number.
const std::string& rule_statement(int rule);

}  // namespace app
