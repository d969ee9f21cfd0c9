// A line through a point of a circle met with the circle again, and the
// trials for two angles the prover relates: their sides met with the
// partner lines of perpendiculars, and with every drawn circle through both
// vertices.
#pragma once

namespace auxiliary {

// The point X where line L through A and B meets circle K again on the ray
// from A through B, made in the frame of a construction as a meeting point
// ("设直线AB与⊙O(P1)交于X", announced); it lies on L and on K and states
// nothing more. With A off K (the centre of another circle) X is where the
// ray first reaches K. Nothing (0) when L already meets K in two listed
// points, when the point lies behind A or there is a listed point already,
// or when the line misses K.
int aux_line_meets_circle(int a, int b, int line, int circle);

// For angles a and b whose sides lie side on side: the perpendicular facts
// on a's second side met with the other angle's side, then for every drawn
// circle through both vertices the four sides met with that circle again.
// 6 at once when all 26 letters name points.
int aux_constructions_for_angle_pair(int a, int b);

// The search's walk over the equal angles whose sides lie side on side (an
// equal-angle relation with a related angle and pair code 3 or 5): the
// pair's trials, the angle whose first side is the other's second side
// handed over second. Every trial's result is written into `result`, which
// is given back; a result above 1 ends the walk.
int aid_equal_angles_side_on_side(int& result);

}  // namespace auxiliary
