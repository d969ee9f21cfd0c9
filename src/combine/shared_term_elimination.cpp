/*
 * Cross-differences two relations' value arrays on their first entry, and is true only when none
 * of the four results holds the unknown x.
 */
#include "combine/shared_term_elimination.h"

#include "arith/add.h"

namespace combine {

bool eliminate_shared_term(const relation_values& fresh, const relation_values& stored,
                           std::array<std::string, 4>& left) {
  bool unknown = false;
  for (int i = 0; i < 4; ++i) {
    left[i] = arith::cross_difference(fresh[0], stored[0], fresh[i + 1], stored[i + 1]);
    if (left[i].find('x') != std::string::npos) unknown = true;
  }
  return !unknown;
}

}  // namespace combine
