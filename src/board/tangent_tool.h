// The circle tool's tangent sub-modes: tangent lines (at a point of the
// circle, from a point outside it, common tangents of two circles) and
// circles touching a given circle. The board's frame hands them the left
// button's presses, drags and releases.
#pragma once

namespace board {

void tangent_press(int x, int y);
void tangent_drag(int x, int y);  // the left button held
void tangent_release(int x, int y);

}  // namespace board
