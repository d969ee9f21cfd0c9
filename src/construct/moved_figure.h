// After the figure's points moved: its circles follow them, and the board
// shows the figure at its new place.
#pragma once

namespace construct {

// A circle about a point of the figure is centred on it again, with the
// radius to its first point; a circle without a centre point goes through
// three of its points again.
void move_circles_with_points();

// The board drawn anew from the live layer: lines on the board, drawn
// circles and drawn points.
void redraw_moved_figure();

}  // namespace construct
