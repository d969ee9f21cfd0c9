// What a new pair of perpendicular lines gives: the right angles at its
// foot, the tangents at the foot, the perpendicular to a parallel, the
// parallel of two perpendiculars to one line, and the diameter that halves
// a chord.
#pragma once

#include "prover/data/reason_records.h"

namespace rules {

// The consequences of perpendicular-lines record `record`; `premise` has the
// record as its one premise. Gives the result of the last step, or at once
// a store result above 1.
int perpendicular_consequences(int record, const prover::reason_rec& premise, int& budget);

}  // namespace rules
