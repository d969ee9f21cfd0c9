// Circles of the figure and the points on them: keeping a circle's point list
// and the points' circle lists in step, and finding circles by their centre,
// by centre and point, or by three points.
#pragma once

#include "figure/data/number_list.h"

namespace figure {

// Puts point a on circle b and b on a; a point already on the circle only
// gains the circle in its own list when that was missing. Both lists are
// checked before either changes: when the circle holds 10 points or the
// point lies on 7 circles, nothing changes and the result is false. True
// when each lists the other afterwards.
bool add_point_to_circle(int a, int b);

// The same where the circle's list decides: a number below 1 is ignored, and
// nothing changes for a point the circle lists already. False when refused
// for a full list (nothing changed) or a number that names nothing.
bool register_point_on_circle(int a, int b);

// Whether circle c can take one more point.
bool circle_has_room(int c);

// The circle with centre point `centre` that holds `point` (or, with no
// point, whose radius lies within 5 pixels of `radius`); appended when there
// is none, listing the point and listed by it. 0 when the circle table
// cannot take another record, or when a new circle is needed and the point
// lies on 7 circles already.
int find_or_add_circle_by_centre(int centre, int point, float radius);

// The same, and the circle is on the board afterwards.
int find_and_show_circle(int centre, int point, float radius);

// The circle whose centre is `centre`: its number, -1 when several circles
// have that centre, 0 when none. `circle` receives the last one found.
int find_circle_by_centre(int centre, int& circle);

// The first circle with centre `centre` whose list holds `point`; 0 when none.
int find_circle_of_centre_and_point(int centre, int point);

// The first circle with more than two points whose list holds p, q and r.
int find_circle_through_three_points(int p, int q, int r);

// The first circle with more than two points in whose list three entries are
// each p, q or r; 0 when none.
int circle_holding_three_points(int p, int q, int r);

}  // namespace figure
