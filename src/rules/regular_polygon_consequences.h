// What a regular polygon brings: its triangles and equal sides, equal
// diagonals in fixed ratios to the side, its angles, parallel and
// perpendicular sides and diagonals, a square's midlines and halved diagonals,
// an equilateral triangle's axes, and two squares on a common line. The rule
// entries run it after every new regular polygon.
#pragma once

#include "facts/data/reason_records.h"

namespace rules {

int regular_polygon_consequences(int record, const facts::reason_rec& reason, int& budget);

}  // namespace rules
