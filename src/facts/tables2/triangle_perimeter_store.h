// Storing a triangle's perimeter (kind 118). The store does not look the
// perimeter up first: its callers have done so.
#pragma once

#include <string>

#include "prover/data/reason_records.h"

namespace facts {

// The perimeter of triangle `triangle` is `value`: a new record, in its
// sort order, announced. `q` gets the record (0 when nothing was stored).
// Gives a result byte; 0 for budget 255, an undefined value or a full
// table.
int add_triangle_perimeter(int triangle, const std::string& value, int& q, const prover::reason_rec& reason,
                           int budget);

}  // namespace facts
