// Texts of measured numbers.
#pragma once

#include <string>

namespace arith {

// The number as the number-to-text conversion writes it (a blank before a
// value that is not negative, no 0 before the point of a value below 1, up
// to 7 significant digits), cut after the second digit that follows the
// point; a text without a point is returned whole.
std::string number_text(float value);

// The same text uncut: the plain text of a single-precision number with its
// sign position.
std::string single_text(float value);

}  // namespace arith
