// Storing a triangle's perimeter (kind 118). The store does not look the
// perimeter up first: its callers have done so.
#pragma once

#include <string>

#include "facts/data/reason_records.h"
#include "facts/data/store_protocol.h"

namespace facts {

// The perimeter of triangle `triangle` is `value`.
struct triangle_perimeter_operands {
  int triangle = 0;
  std::string value;
};

// A new record, in its sort order, announced. Gives the result byte with
// the record (0 when nothing was stored: budget_nothing, an undefined value
// or a full table).
store_result add_triangle_perimeter(const triangle_perimeter_operands& perimeter, const reason_rec& reason,
                                    int budget);

}  // namespace facts
