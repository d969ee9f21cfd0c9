// The point where the parallel through a point to one line meets another
// line, and the walk that tries such parallels through the third of three
// points: the usual way to carry a midpoint or a ratio on one line over to
// another.
#pragma once

namespace auxiliary {

// Through point p the parallel to line l, met with line m at a new point X;
// stores l ∥ XP. Nothing (0) when the candidate was tried before or is not
// one (p on m, l ∥ m known, a line through p known parallel or
// perpendicular to l tried already), when a line through p and a point of
// m is known parallel to l, or when no meeting point can be placed. With p
// on l the parallel is l itself: the meeting of l and m is asked for
// instead.
int aux_parallel_meet(int p, int l, int m);

// For each of the three points in turn: every line j other than d through
// it and every other point Y of j, with g the line from Y to the next
// point: through the point after that, the parallel to j met with g, then
// the parallel to g met with j.
int aux_parallels_through_third_point(int a, int b, int c, int d);

}  // namespace auxiliary
