// The store of parallelograms (kind 110): the quadrilateral ABCD is a
// parallelogram. The fact is a class of the figure's quadrilateral, which
// learns its class and the class record when the fact is added.
#pragma once

#include <string>

#include "facts/tables1/store_skeleton.h"
#include "prover/data/reason_records.h"

namespace facts {

// ABCD, its vertices in order round it. `fact_number` 0 finds or adds (on
// return the record, also of a parallelogram already stored), 1 or more
// runs that record's consequences once. Refused (0): budget 255, opposite
// sides AB and CD on one line, points that make no quadrilateral, depth
// above 30. A stored parallelogram keeps the shallower of its reasons and
// gives 0.
int add_parallelogram(int a, int b, int c, int d, const prover::reason_rec& reason, int& fact_number, int budget);

// The quadrilateral's vertices from its first, and "是平行四边形".
std::string parallelogram_text(int record);

}  // namespace facts
