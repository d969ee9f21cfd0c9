// Values typed by the user (lengths, ratios, coefficients of an equation)
// turned into value strings.
#pragma once

#include <string>

namespace arith {

// Reads a typed expression with "+", "-", "*", "/", "^" (a whole-number
// exponent) and parentheses, and computes it with the exact operations.
// "" is "0"; text that cannot be read is "F".
std::string parse_typed_expression(const std::string& text);

}  // namespace arith
