// The store of relations of three segments, c1·AB + c2·CD + c3·EF = v (kind
// 70). A relation with fewer terms, or one that its normal form turns into
// fewer, is stored as a sum, a ratio or a length; of the three-term
// relations only the ones that textbook figures give are kept: all
// coefficients 1 with a value, or coefficients of ±1 and ±2 with value 0.
#pragma once

#include <array>
#include <string>

#include "facts/data/reason_records.h"
#include "facts/stores/store_skeleton.h"

namespace facts {

// What the store does after a new relation: the combiners with lengths,
// midpoints, ratios, equal segments, sums and the older relations, run at
// once whatever the budget.
store_rec& segment_relation_store();

// c1·AB + c2·CD + c3·EF = value, the three segments' ends in `points`.
struct segment_relation_operands {
  std::array<int, 6> points{};
  std::array<std::string, 3> coefficients;
  std::string value;
  std::array<int, 6> positions{};
  std::array<int, 3> lines{};
};
store_result add_segment_relation(const segment_relation_operands& relation, const reason_rec& reason,
                                  int budget);

}  // namespace facts
