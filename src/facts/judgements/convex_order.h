// The cyclic order of four points round a convex quadrilateral, which the
// concyclic-points key and the quadrilateral keys start from.
#pragma once

namespace facts {

// -1 when the four points, sorted and renumbered, form a convex
// quadrilateral: they are written back in its cyclic order, starting at
// the smallest number, in the turning sense of the figure's angle numbers.
// 0, with the arguments as they were, for a repeated point, three points in
// a line or a crossed or concave quadrilateral.
int order_convex_quadruple(int& p1, int& p2, int& p3, int& p4);

}  // namespace facts
