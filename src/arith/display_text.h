// Display text of value strings: what the user sees of a value, and the small
// text routines of the same family.
#pragma once

#include <string>

namespace arith {

// The value written with the signs a pupil reads: "√" for roots, "π" for pi,
// "+" and "-" for the inner signs, "/" for the inner fraction bar, and every
// sub-expression reference shown as the root of its radicand.
std::string value_to_display_text(const std::string& value);

// Removes dangling signs, leading "0+" and "1*", trailing "+0" and "*1" from
// the two ends of a value text.
std::string trim_expression_signs(const std::string& text);

// -1 when the text holds a character outside ASCII (a Chinese character or a
// display sign such as "√"), else 0.
int has_double_byte_char(const std::string& text);

// A term rebuilt at its root signs; the rebuilt text equals the term.
std::string rejoin_root_factors(const std::string& term);

}  // namespace arith
