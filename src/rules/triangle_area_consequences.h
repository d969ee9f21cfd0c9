// What a triangle's known area brings: the products of the sides about its
// known angles, the other areas of its area relations, its heights, the areas
// of congruent and similar triangles, and the trapezoids between parallels.
// The rule entries run it after every new triangle area.
#pragma once

#include "facts/data/reason_records.h"

namespace rules {

int area_consequences(int record, const facts::reason_rec& reason, int& budget);

}  // namespace rules
