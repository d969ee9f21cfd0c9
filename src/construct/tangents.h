// The tangent from a point to a circle.
#pragma once

namespace construct {

// "过□作⊙□_的切线□□": at P when P lies on the circle, else one of the two
// tangents from P, chosen by a click on its touch point.
void draw_tangent_from_point(int row, int budget);

}  // namespace construct
