// A pixel place on the board, an exact place in pixels, and the place that
// stands for no solution.
#pragma once

#include "figure/data/tables.h"

namespace figure {

// A place on the board in pixels, x to the right and y downwards.
struct place {
  int x = 0;
  int y = 0;
  friend bool operator==(const place&, const place&) = default;
};

// A place in pixels, unrounded. What a construction builds from a point is
// computed from the point's exact place, so that the rounding of one point
// to whole pixels is not carried on and grown by the points built from it.
struct exact_place {
  double x = 0;
  double y = 0;
  friend bool operator==(const exact_place&, const exact_place&) = default;
};

inline exact_place exact(place p) { return {double(p.x), double(p.y)}; }

// Written into every output that has no solution.
inline constexpr place no_solution_place{no_solution, no_solution};

}  // namespace figure
