#include "arith/shared_term_elimination.h"

#include "arith/add.h"
#include "arith/unknown_equations.h"

namespace arith {

bool eliminate_shared_term(const relation_values& fresh, const relation_values& stored,
                           std::array<std::string, 4>& left) {
  for (int i = 0; i < 4; ++i) left[i] = arith::cross_difference(fresh[0], stored[0], fresh[i + 1], stored[i + 1]);
  for (const std::string& difference : left) {
    if (difference.find('x') == std::string::npos) continue;
    // The two relations agree only for one value of x.
    left[3] = arith::solve_equation_for_unknown(difference, "0", "x");
    return false;
  }
  return true;
}

}  // namespace arith
