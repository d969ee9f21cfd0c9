// Three points of a circle and the angles they make: the angle in a
// semicircle is a right angle, any other inscribed angle is half the
// central angle on the same chord.
#pragma once

namespace rules {

// For the angle abc at b on circle `circle`: with ac a diameter (a, the
// centre and c stored collinear) and the semicircle theorem selected, abc
// is 90 and ab stands perpendicular on cb; otherwise 2·abc = aOc, or
// 2·abc + aOc = 360 when b lies beyond the chord from the centre O. A
// circle whose centre is no point gives nothing. A result byte.
int inscribed_angle_rules(int a, int b, int c, int circle);

// The inscribed-angle rules of three points of `circle`, each point taken
// once as the vertex; a result above 1 ends them.
int points_on_circle_consequences(int a, int b, int c, int circle);

}  // namespace rules
