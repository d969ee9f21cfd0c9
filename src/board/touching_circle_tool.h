// The circle tool's touching-circle sub-mode: a circle centred at a clicked
// point touching the given circle at its far or near point, a circle
// touching it at a clicked point of it with the centre on the radius, or a
// candidate reshaped by a drag through a second point.
#pragma once

namespace board {

void touching_press(int x, int y);
void touching_drag(int x, int y);  // the left button held
void touching_release(int x, int y);

}  // namespace board
