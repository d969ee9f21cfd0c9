// The circle tool's tangent-line sub-mode: the tangent at a point of the
// given circle, the tangents from a point outside it, and the common
// tangents with a second circle centred at that point.
#pragma once

namespace board {

void tangent_press(int x, int y);
void tangent_drag(int x, int y);  // the left button held

}  // namespace board
