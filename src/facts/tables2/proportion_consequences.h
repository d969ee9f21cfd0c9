// What a proportion of four segments brings: the quadratic equation of a
// golden section, the converse of the bisector theorem, parallels and
// similar triangles when two segments meet, and equal areas with an equal
// angle.
#pragma once

#include "facts/data/segment_fact_tables.h"
#include "prover/data/reason_records.h"

namespace facts {

// The consequences of `proportion` (normal form; stored as `record`, or 0
// for one just built) on `reason`. A result above 1 of a store ends at
// once and is given back.
int proportion_consequences(const proportion_layer_rec& proportion, int record, const prover::reason_rec& reason,
                            int budget);

// The store step of proportions.
int proportion_rule_step(int record, const prover::reason_rec& reason, int& budget);

}  // namespace facts
