// Drawing one sentence row of the problem: its point slots are refreshed
// from its letters, the handler of its kind builds the figure (asking the
// user for clicks where points have no place yet), and the row counts as
// applied.
#pragma once

namespace construct {

// Draws row `row` with the store budget `budget` (0, or 255 for a row
// struck out in interactive solving). Returns when every wait of the row
// has ended. A wait cancelled by a new sentence leaves `input_mode` at 1001;
// the triangle-centre kinds then return at once, leaving the row unapplied.
void draw_condition_step(int row, int budget);

}  // namespace construct
