// The store of parallelograms (kind 110): the quadrilateral ABCD is a
// parallelogram. The fact is a class of the figure's quadrilateral, which
// learns its class and the class record when the fact is added.
#pragma once

#include <string>

#include "facts/data/reason_records.h"
#include "facts/stores/store_skeleton.h"

namespace facts {

// Expanding a record runs its consequences once.
store_rec& parallelogram_store();

// The corners of quadrilateral ABCD in order round it: what the stores of
// the quadrilateral classes take.
struct quadrilateral_operands {
  int a = 0, b = 0, c = 0, d = 0;
};

// ABCD is a parallelogram; gives the record, also of a parallelogram
// already stored (at budget 0 too). Refused (0): budget 255, opposite sides
// AB and CD on one line, points that make no quadrilateral, depth above 30.
// A stored parallelogram keeps the shallower of its reasons and gives 0. A
// parallelogram with equal adjacent sides or a right angle is handed to the
// rhombus or rectangle store.
store_result add_parallelogram(const quadrilateral_operands& corners, const reason_rec& reason, int budget);

// The quadrilateral's vertices from its first, and "是平行四边形".
std::string parallelogram_text(int record);

}  // namespace facts
