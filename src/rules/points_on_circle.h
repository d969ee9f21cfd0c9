// Three points known on one circle, or at equal distance from one point:
// the angles they make on their circle, or their place on the circle about
// that point, and the four-point concyclic facts a further point brings.
#pragma once

#include "facts/data/reason_records.h"

namespace rules {

// Points a, b and c of circle `circle`: the inscribed-angle rules, each
// point taken once as the vertex. With circle 0, a, b and c lie at equal
// distance from point `centre` (on `reason`): the first circle about the
// centre that lists one of them takes the others, each with its concyclic
// facts; with none, a circle about the centre through the three is made and
// recorded (kind 32), with no fact stored. A result byte; above 1 the run
// stops.
int points_on_circle_consequences(int a, int b, int c, int centre, int circle, const facts::reason_rec& reason);

// Files `point` on `circle`: the point with every three points the circle
// lists is concyclic (stored with `reason`, budget 0), then the point joins
// the list. A circle whose list is full, or a point on as many circles as it
// can be, keeps its lists; the concyclic facts stand all the same. 0 for a
// point the circle lists already.
int add_concyclic_point_to_circle(int point, int circle, const facts::reason_rec& reason);

}  // namespace rules
