// The four operations for callers that need no approximate flag: the
// simplify flag as given (1 simplifies the result), the flag dropped.
#pragma once

#include <string>

namespace arith {

std::string add(const std::string& a, const std::string& b, int simplify = -1);
std::string subtract(const std::string& a, const std::string& b, int simplify = -1);
std::string multiply(const std::string& a, const std::string& b, int simplify = -1);
std::string divide(const std::string& a, const std::string& b, int simplify = -1);

}  // namespace arith
