// Quotients of values and of coefficient groups, written as reduced fractions
// with rational denominators.
#pragma once

#include <string>

namespace arith {

std::string divide_value(const std::string& a, const std::string& b, int simplify, int& approximate);
std::string divide_coefficients(const std::string& a, const std::string& b, int simplify,
                                int& approximate);

}  // namespace arith
