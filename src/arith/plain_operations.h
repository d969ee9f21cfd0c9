// The four operations for callers that need no approximate flag: the
// simplify flag as given, the approximate flag dropped.
#pragma once

#include <string>

#include "arith/flags.h"

namespace arith {

std::string add(const std::string& a, const std::string& b, int simplify = simplified);
std::string subtract(const std::string& a, const std::string& b, int simplify = simplified);
std::string multiply(const std::string& a, const std::string& b, int simplify = simplified);
std::string divide(const std::string& a, const std::string& b, int simplify = simplified);

}  // namespace arith
