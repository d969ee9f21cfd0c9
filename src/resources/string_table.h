// The numbered string table: every fixed text the program shows to the user
// (messages, status-bar hints, sentence pieces, theorem names and statements)
// is looked up here by its number.
#pragma once

#include <string>

namespace resources {

// The text of string `number`, or an empty string when the table has no such
// entry. The reference stays valid for the whole run.
const std::string& string_text(int number);

}  // namespace resources
