// The line from the apex of an equilateral triangle to the midpoint of
// the opposite side is its axis.
#pragma once

#include "facts/data/reason_records.h"

namespace facts {

// B the apex, AC the opposite side, D its midpoint: AC ⊥ BD, the angles
// ADB and CDB of 90 degrees, the angles ABD and CBD of 30.
int apply_isosceles_axis_rule(int a, int b, int c, int d, const reason_rec& reason, int budget);

}  // namespace facts
