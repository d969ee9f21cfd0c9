// A pixel place on the board, and the place that stands for no solution.
#pragma once

#include "figure/data/tables.h"

namespace figure {

// A place on the board in pixels, x to the right and y downwards.
struct place {
  int x = 0;
  int y = 0;
  friend bool operator==(const place&, const place&) = default;
};

// Written into every output that has no solution.
inline constexpr place no_solution_place{no_solution, no_solution};

}  // namespace figure
