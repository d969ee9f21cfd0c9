// Segments the prover wants the pupil to see though no line of the figure
// shows them: each registered pair of points is painted on the board as a
// dashed segment in its colour, and painted again when the board has been
// redrawn over it.
#pragma once

#include <array>

namespace figure {

struct point_pair_rec {
  int point1 = 0;
  int point2 = 0;
  int colour = 0;  // palette colour number

  bool operator==(const point_pair_rec&) const = default;
};

constexpr int point_pair_capacity = 16;

// Pairs 1 .. table_counts.registered_point_pairs_count; entry 0 is unused.
extern std::array<point_pair_rec, point_pair_capacity + 1> registered_point_pairs;

// Registers segment ab in palette colour `colour`: -1 with `pair` its
// number. 0 when it is registered already (either way round) or all places
// are taken; with `force` 0 also when a painted line of the figure or a
// relation line shows the segment already.
int add_point_pair(int a, int b, int colour, int& pair, int force);

}  // namespace figure
