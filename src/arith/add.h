// Sums and differences of values and of coefficient groups.
#pragma once

#include <string>

namespace arith {

std::string add_value(const std::string& a, const std::string& b, int simplify, int& approximate);
std::string subtract_value(const std::string& a, const std::string& b, int simplify, int& approximate);
// a*d - b*c, simplified.
std::string cross_difference(const std::string& a, const std::string& b, const std::string& c,
                             const std::string& d);
std::string add_coefficients(const std::string& a, const std::string& b, int simplify, int& approximate);
std::string subtract_coefficients(const std::string& a, const std::string& b, int simplify,
                                  int& approximate);

}  // namespace arith
