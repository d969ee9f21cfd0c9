// The box the figure fills on the board, and dragging the whole figure with
// the right button inside it.
#pragma once

namespace board {

struct bounds_rec {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// From point 1's place, grown by every point and by every drawn circle.
bounds_rec figure_bounds();

// The right button is held at (x, y): the figure follows the mouse from the
// last click.
void pan_to(int x, int y);

}  // namespace board
