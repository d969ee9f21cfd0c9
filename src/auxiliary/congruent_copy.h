// Constructions that add their points in one step: a congruent copy of a
// triangle turned about a vertex it shares with another triangle, and the
// parallel through a point drawn as a segment with the point in its middle.
#pragma once

#include "facts/data/triangle_tables.h"

namespace auxiliary {

// t1 and t2 share their second vertex V. A new point N such that triangle
// N, V, t2's third vertex is congruent to t1 (N for t1's first vertex),
// turned the way t2 turns; stores the congruence. Nothing (0) when t1's
// angle at V has no numeric size, or when a point near N is known to see
// t2's last two vertices under that angle.
int aux_congruent_triangle(const facts::triangle_view_rec& t1, const facts::triangle_view_rec& t2);

// Through A the parallel to BC: X = A + B - C and Y = A + C - B joined by a
// drawn line with A in its middle; stores XY ∥ BC. Needs two letters:
// result 6 with 25 points or more.
int aux_parallel_through_point(int a, int b, int c);

}  // namespace auxiliary
