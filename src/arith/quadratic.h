// Exact roots of a*x*x + b*x + c = 0.
#pragma once

#include <string>

namespace arith {

// root1 is the root with the plus sign before the discriminant's root. Where
// there is a single root (x*x = k, a root 0, a linear equation) root2 is not
// written. -1 when neither root holds "F". A coefficient holding the unknown
// x gives "F" roots.
int solve_quadratic_or_linear(const std::string& a, const std::string& b, const std::string& c,
                              std::string& root1, std::string& root2, int& approximate);

}  // namespace arith
