// The circle through three points of the figure with its centre point and
// the sides of their triangle.
#pragma once

namespace figure {

// The circle through p1, p2 and p3 with centre point `centre`, found or
// created; a centre of 0 asks for a new centre point, whose number comes
// back through `centre`. The sides p1-p2, p3-p2 and p1-p3 are drawn as
// shown lines; a new circle and its centre are painted. 0, and nothing
// created, when the three points lie on one line or the point table is full.
int add_circle_by_centre_and_point(int p1, int p2, int p3, int& centre);

}  // namespace figure
