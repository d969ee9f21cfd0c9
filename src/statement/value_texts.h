// Values typed into the slots of a sentence after its point letters: a
// length, a ratio, an angle, an area, the roots of an equation. Each is
// typed one character per slot and closed by Enter.
#pragma once

#include <string>

namespace statement {

// The value typed into slots first..last of a row, as a value string: "√"
// becomes the root sign "'", ":" the fraction bar "/", a letter followed by
// "^" and a digit is repeated, other characters are lower-cased (and written
// back) unless the sentence being entered is an equation of code 22 or 67.
// A closed value sets `end` to the index of its terminator; an open one
// (still being typed) leaves `end` alone and ends in "_".
std::string slot_values_text(int row, int first, int last, int& end);

}  // namespace statement
