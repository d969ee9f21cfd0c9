// The centre and radius of the circle through three board positions, or
// through the exact places of three points.
#pragma once

#include "figure/geometry.h"

namespace figure {

// Largest centre coordinate kept; a centre beyond it is pulled back along
// the line from the origin.
constexpr int centre_bound = 30000;

// True with the centre (halves rounded to even) and the radius (the rounded
// distance from the centre to p1); false when the points are collinear.
bool circumcentre(figure::place p1, figure::place p2, figure::place p3, figure::place& centre,
                  int& radius);

// The centre of the circle through the exact places of three points, with
// that centre and the radius rounded; false when they lie on one line or
// the centre is off the board's coordinates.
bool exact_circumcentre(int p1, int p2, int p3, exact_place& centre, place& pixel, int& radius);

}  // namespace figure
