// The point-and-line tool: free points and lines, the midpoint of a
// segment, the point dividing a segment in a typed ratio, a segment of
// typed length, a segment equal to another, and an angle bisector. The
// board's frame hands it the left button's presses, drags and releases.
#pragma once

namespace board {

void point_line_press(int x, int y);
void point_line_move(int x, int y);  // the left button held
void point_line_release(int x, int y);
// True while a drag's rubber band is on the board.
bool band_shown();

// After the value box took a length: the given-length circle about the
// segment's first end, dotted, waiting for the other end.
void draw_given_length_circle();

}  // namespace board
