// What two angles that make 180 together bring: their partners in the
// angle groups, right angles, parallel lines on a common line and the
// concyclic corners of a quadrilateral.
#pragma once

#include "facts/data/reason_records.h"

namespace rules {

// Angle a + angle b = 180, resting on `reason`; `reduced` 1 for a pair that
// follows from another one (no spreading over the angle groups). Every fact
// is stored with budget 0; gives the last store's result, or the first
// above 1.
int supplementary_angles_consequences(int a, int b, const facts::reason_rec& reason, int reduced);

}  // namespace rules
