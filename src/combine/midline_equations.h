// Goal equations that speak of the two bases of a trapezoid and the
// segment joining the midpoints of its legs (or of twice that segment and
// one base): the midline theorem gives the relation of the three segments,
// and the goal is written again over the midline. A midpoint the theorem
// needs and the figure lacks is put aside once for the auxiliary
// constructions.
#pragma once

#include "facts/data/reason_records.h"

namespace combine {

// With a, b, c the midpoint fact (a, b, c) just handled and `equation` 0:
// every goal equation of a fitting shape with that midpoint. With a, b, c
// all 0 and `equation` given: that equation with the midpoints its
// segments' ends have. A result byte.
int order_and_combine_points(int a, int b, int c, int& equation, const facts::reason_rec& reason);

}  // namespace combine
