// The parallel-and-perpendicular tool and the perpendicular-bisector tool:
// a reference segment by two clicks or a drag, then (for the first) a point
// to draw through, and a last click that ends the new line on a line or a
// circle, written as one condition sentence.
#pragma once

namespace board {

void parallel_press(int x, int y);
void parallel_drag(int x, int y);  // the left button held
void parallel_release(int x, int y);

}  // namespace board
