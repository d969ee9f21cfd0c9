// The driven point's runs: the push that starts one, the presses that
// change its pace.
#pragma once

namespace board {

// A release while the driven point is paused: more than 8 pixels from the
// press that paused it (in x or in y), it starts a run that way, unless a
// run is still going.
void push_point(int x, int y);

// A press away from the driven point while it moves: ahead of it in its
// direction the ticks come 50 ms sooner (not below 50 ms), behind it 50 ms
// later.
void change_motion_speed(int x, int y);

}  // namespace board
