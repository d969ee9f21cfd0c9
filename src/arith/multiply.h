// Products of values and of coefficient groups.
#pragma once

#include <string>

namespace arith {

std::string multiply_value(const std::string& a, const std::string& b, int simplify, int& approximate);
std::string multiply_coefficients(const std::string& a, const std::string& b, int simplify,
                                  int& approximate);

}  // namespace arith
