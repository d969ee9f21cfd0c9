// What a rectangle brings: its opposite sides and diagonals equal, the
// diagonals halving each other, four right angles, opposite sides parallel,
// adjacent ones perpendicular, and the midline rules read both ways. The rule
// entries run it after every new rectangle.
#pragma once

#include "facts/data/reason_records.h"

namespace rules {

int rectangle_properties(int record, const facts::reason_rec& reason, int& budget);

}  // namespace rules
