// What the board's tools share for a point the user puts down: placing it
// where the mouse is, keeping it as the tool's pick of the step, handing it
// to the statement, and the rubber band that follows the mouse in a drag.
#pragma once

namespace board {

// Places a point at (x, y) as the tool's pick of `step`, with what was hit
// in board_state's click class and elements; highlighted when asked. A
// crossing that hands back a point standing before counts as that point.
// The point, 0 when none was placed.
int place_pick(int step, int x, int y, bool highlight);
// The placement just made goes to the statement; false when it was refused.
bool report_pick(int point);
// How many placements the statement refused so far.
int refused_reports();
// True when the last placement made `point` rather than finding it.
bool made_by_last_placement(int point);
// Takes off a point the last placement made; a point that stood stays.
void discard_if_made(int point);

// The band from `point` to the mouse: drawn, or erased by drawing it again.
void paint_band(int point);
// The band leaves the old mouse place for (x, y).
void move_band(int point, int x, int y);
// True when (x, y) lies more than `pixels` from `point` in x or in y.
bool beyond(int point, int x, int y, int pixels);

}  // namespace board
