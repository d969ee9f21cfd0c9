// Whether a term is stored: the term table keeps three sort orders, by its
// three quantities read from the first, the second and the third onwards,
// then its operator, so that every term holding a quantity in any place is
// found by bisection.
#pragma once

#include <array>
#include <vector>

#include "facts/data/terms_table.h"

namespace facts {

struct term_judgement_rec {
  // In: 0, or position_store_unindexed to ask where a stored term sits.
  int mode = 0;
  // The term found, else 0; asked where it sits, 0 and `after[0]` its
  // position in order 0 less 1.
  int record = 0;
  // Not found: per order the position after which the term belongs.
  std::array<int, term_orders> after{};
};

// True when a term with the key's quantities and operator is stored (its
// coefficients, places and value aside).
bool judge_term(const term_layer_rec& key, term_judgement_rec& out);

// The terms whose quantity `slot` (0 the first, 1 the second, 2 the third)
// is `quantity`, in the order of sort order `slot`.
std::vector<int> find_in_terms(const std::array<int, 2>& quantity, int slot);

}  // namespace facts
