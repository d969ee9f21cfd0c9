// What a new pair of perpendicular lines gives: the external bisector of a
// bisected angle, the altitudes of the triangles between the two lines, the
// right angles and tangents at the foot, the perpendicular to a parallel,
// the parallel of two perpendiculars to one line, the perpendicular sides
// of equal angles, the isosceles right triangle between parallels, and the
// diameter that halves a chord.
#pragma once

#include "facts/data/reason_records.h"

namespace rules {

// The consequences of perpendicular-lines record `record`; `premise` has the
// record as its one premise. Gives the result of the last step, or at once
// a store result above 1.
int perpendicular_consequences(int record, const facts::reason_rec& premise, int& budget);

}  // namespace rules
