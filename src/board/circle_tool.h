// The circle tool's first sub-mode: a circle dragged from its centre, a
// circle through three clicked points, or a circle on a segment as
// diameter when the third click repeats one of the first two. The board's
// frame hands it the left button's presses, drags, releases and hover
// moves, and the right button's release.
#pragma once

namespace board {

void circle_press(int x, int y);
void circle_drag(int x, int y);  // the left button held
void circle_hover(int x, int y);  // no button held
void circle_release(int x, int y);
void circle_right_release();

}  // namespace board
