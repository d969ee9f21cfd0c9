// Multipliers that make a divisor free of roots.
#pragma once

#include <string>

namespace arith {

// -1 with multiplier and product = value * multiplier free of roots (or with
// fewer); 0 for three or more terms or when no multiplier is found.
int conjugate_factor(const std::string& value, std::string& multiplier, std::string& product);

}  // namespace arith
