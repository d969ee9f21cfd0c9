// A point taken on a line so that it stands as far from a point off the
// line as a point of the line does: the isosceles triangle through which a
// triangle pair's congruence or similarity becomes plain.
#pragma once

#include "auxiliary/construction_frame.h"
#include "rules/auxiliary_construction_steps.h"

namespace auxiliary {

// Takes X on line BC with AX = AB (B's mirror image in the foot of the
// perpendicular from A), names it and records it as an element of the
// construction; stores ∠AXB = ∠ABX and from it AB = AX. Nothing is built
// (result 0) when a point stands within 9 pixels of X whose angle AXB is
// already known equal to angle d; result_no_point_letter when no letter is
// free. Otherwise the result of the equal-segments store.
int aux_point_on_line_with_angle(int a, int b, int c, int d, rules::point_with_angle_rec& made);

// True when the point X that aux_point_on_line_with_angle(a, b, c, ...)
// would take stands within 9 pixels of a point of the figure: there it
// would stand for that point (for B itself when AB is perpendicular to
// BC), and no triangle through X could be told from one through it.
bool point_with_angle_crowded(int a, int b, int c);

}  // namespace auxiliary
