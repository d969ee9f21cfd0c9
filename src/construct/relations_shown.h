// Whether the figure bears out what a completed condition states about
// points the board has drawn already. A perpendicular of four drawn points
// is recorded in the figure's own line tables, and a bisector through a
// drawn point is kept on it when the angle moves: stated of points that do
// not stand so, the sentence would make the figure and the given facts
// disagree. A figure clicked by eye that shows the relation roughly is
// brought to show it by moving one of the points the pupil placed a few
// pixels; one that plainly shows something else, or that only a longer move
// would bring to show it, refuses the sentence. (A parallel names a new
// point last; typing refuses a drawn one there.)
#pragma once

#include <string>

namespace construct {

// Empty when `row` states no such relation, names a point not drawn yet,
// or the figure shows the relation, after a placed point was moved where it
// showed it roughly; otherwise the text that refuses it.
std::string relation_refusal(int row);

// Why a completed sentence cannot stand: its expression cannot be read
// (expression_refusal), the triangle, quadrilateral or circle a condition
// names has three corners drawn on one line (collinear_corners_refusal) or
// the figure does not show its relation; empty when it can.
std::string sentence_refusal(int row);

}  // namespace construct
