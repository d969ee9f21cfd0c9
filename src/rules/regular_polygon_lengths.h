// The lengths of a regular polygon's sides and diagonals from one of them.
#pragma once

namespace rules {

// Length fact `length` on a side or diagonal of stored regular triangles,
// squares, pentagons or hexagons: every side and diagonal of each such
// polygon, in table order, exact with the roots of 2, 3 and 5. Gives the
// last store's result, above 1 at once; 0 when no polygon holds the
// segment.
int regular_polygon_lengths(int length);

}  // namespace rules
