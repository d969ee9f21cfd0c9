// The store of perpendicular bisectors (kind 120): a line that meets a
// segment at right angles in its midpoint. Its consequences: the
// perpendicular, the midpoint, and every point of the line as far from one
// end as from the other.
#pragma once

#include "facts/data/reason_records.h"
#include "facts/stores/store_skeleton.h"

namespace facts {

// The store of perpendicular bisectors, for the prover's passes.
const store_rec& perpendicular_bisector_store();

// Line `line` is the perpendicular bisector of AB, meeting it at M (0 when
// not known).
struct perpendicular_bisector_operands {
  int a = 0;
  int m = 0;
  int b = 0;
  int line = 0;
};

// Finds or adds the fact. A new fact is not announced; its consequences run
// at once only with a budget. Gives the result byte with the record found
// or added; the store's expand runs a stored record's consequences.
store_result add_point_on_perpendicular_bisector(const perpendicular_bisector_operands& fact,
                                                 const reason_rec& reason, int budget);

}  // namespace facts
