#include "arith/shared_term_elimination.h"

#include "arith/add.h"

namespace arith {

bool eliminate_shared_term(const relation_values& fresh, const relation_values& stored,
                           std::array<std::string, 4>& left) {
  for (int i = 0; i < 4; ++i) left[i] = arith::cross_difference(fresh[0], stored[0], fresh[i + 1], stored[i + 1]);
  // While a term is left, a value in x says what that term is in x, not
  // what x is.
  for (int i = 0; i < 3; ++i)
    if (left[i] != "0") return true;
  return left[3].find('x') == std::string::npos;
}

}  // namespace arith
