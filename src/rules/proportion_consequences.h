// What a proportion of four segments brings: similar triangles, the
// quadratic equation of a golden section, the proportions through the
// midpoints of its whole segments and their ratio, the converse of the
// bisector theorem, parallels and similar triangles when two segments meet,
// and equal areas with an equal angle.
#pragma once

#include "facts/data/reason_records.h"
#include "facts/data/segment_fact_tables.h"

namespace rules {

// The consequences of `proportion` (normal form; stored as `record`, or 0
// for one just built) on `reason`. A result above 1 of a store ends at
// once and is given back.
int proportion_consequences(const facts::proportion_layer_rec& proportion, int record,
                            const facts::reason_rec& reason, int budget);

// M the midpoint of AB (`first`) and N of N0N2 (`second`), D1 dividing AB
// as D2 divides N0N2: D1M : AM = D2N : N0N, and the same with MB for AM
// and NN2 for N0N; stored with `reason` and `budget`. A result above 1
// ends at once.
int midpoint_proportions(int d1, const facts::midpoint_layer_rec& first, int d2,
                         const facts::midpoint_layer_rec& second, const facts::reason_rec& reason, int budget);

// The store step of proportions.
int proportion_rule_step(int record, const facts::reason_rec& reason, int& budget);

}  // namespace rules
