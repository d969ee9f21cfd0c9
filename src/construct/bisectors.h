// Angle bisectors: a point on the bisector of angle ABC (vertex B), its
// meetings with a line and a circle, and the sentences built on them.
//
// Slots beyond the letters: -50 5 the bisector line, 7 1000 |BD| / (|BA| +
// |BC|); -52 9 the circle, 10 which solution of bisector_meets_circle F is
// nearest: 0 the first, 1 the second.
#pragma once

#include "figure/geometry.h"

namespace construct {

// A point of the bisector of angle ABC other than B: A moved by B's offset
// to the point of ray BC at distance |BA|. False, and B's place, when A or C
// lies on B.
// Computed from the exact places.
bool ratio_of_distances(int a, int b, int c, figure::exact_place& out);

// The meeting of the bisector with line DE: 0 when there is no bisector or
// the lines are parallel.
int bisector_meets_line(int a, int b, int c, int d, int e, figure::exact_place& out);

// The meetings of the whole bisector line with circle `circle`, in the order
// the line-circle routine gives them; false when there is no bisector or it
// misses the circle.
bool bisector_meets_circle(int a, int b, int c, int circle, figure::exact_place& out1, figure::exact_place& out2);

void draw_bisector_condition(int row, int budget);     // "□□是∠□□□的平分线"
void draw_bisector_meets_line(int row, int budget);    // "∠□□□的平分线交□□于□"
void draw_bisector_meets_circle(int row, int budget);  // "∠□□□的平分线交⊙□_于□"

}  // namespace construct
