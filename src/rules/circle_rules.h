// Three points of a circle and the angles they make: the angle in a
// semicircle is a right angle, any other inscribed angle is half the
// central angle on the same chord.
#pragma once

#include "facts/data/reason_records.h"

namespace rules {

// For the angle abc at b on circle `circle`: with ac a diameter (a, the
// centre and c stored collinear) and the semicircle theorem selected, abc
// is 90 and ab stands perpendicular on cb; otherwise 2·abc = aOc, or
// 2·abc + aOc = 360 when b lies beyond the chord from the centre O. A
// circle whose centre is no point gives nothing. A result byte.
int inscribed_angle_rules(int a, int b, int c, int circle);

// Line e through a makes with chord aX the angle the circle through a, b and
// X (X where lines c and d meet) has at b on that chord: e touches the
// circle at a and stands perpendicular on the radius Oa. Stored with
// `reason`, budget 0; 0 when X, the circle or its centre point is missing.
int perpendicular_to_radius_at_point(int a, int b, int line_c, int line_d, int line_e, const facts::reason_rec& reason);

}  // namespace rules
