// The tangent from a point to a circle.
//
// Slots of the row beyond the letters P, O, S, T: 8 the circle; 10 0 for
// the tangent at P, else 1 or 2 as tangent_points_from_point orders the
// touch points; 11 the touch point; 12 the other of P and T; 13 empty;
// 7 floor(1000 t) with slot 12 = slot 11 + t rot(slot 11 - O),
// rot(x, y) = (y, -x).
#pragma once

namespace construct {

// "过□作⊙□_的切线□□": at P when P lies on the circle, else one of the two
// tangents from P, chosen by a click on its touch point.
void draw_tangent_from_point(int row, int budget);

}  // namespace construct
