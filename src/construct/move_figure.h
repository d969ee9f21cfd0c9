// One move step of the figure: circles follow the moved points, every
// sentence row puts its constructed points back in place, and what moved is
// repainted by exclusive-or, erased at its old place and painted at its new.
#pragma once

#include "figure/data/tables.h"
#include "figure/geometry.h"
#include "platform/canvas.h"

namespace construct {

// The start of a move step: the figure is saved into layer 1, and `point`
// is placed at the mouse (x, y) and marked, the step's displacement kept.
void place_moving_point(int point, int x, int y);

// The board has saved the figure into layer 1 and placed and marked the
// moved points; `point` is the dragged point (0 when the whole figure moved).
// The constructions of the first `rows` statement rows follow (every row's
// when `rows` is below 0; a row still being typed has none yet).
void restore_and_update_figure(int point, figure::place displacement, int rows = -1);

// Every circle follows `point` (0 or less: every centre moves by the
// displacement).
void move_circles_with_points(int point, figure::place displacement);
void move_circle_with_point(int point, figure::place displacement, figure::circle_layer_rec& circle);

// Repaints what carries the change mark, and the lines through it, and
// takes the marks off.
void redraw_moved_figure(platform::canvas& target);

// Paints every element once: called once it draws the figure, called again
// it erases it.
void redraw_whole_figure(platform::canvas& target);

}  // namespace construct
