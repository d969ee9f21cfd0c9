// Arcs of the circles: one record per arc, found by its circle and its two
// ends named in either order, so that facts about arcs name it by number.
#pragma once

#include <array>
#include <vector>

#include "figure/data/layers.h"

namespace figure {

struct arc_layer_rec {
  // The ends in the order that turns positively about the centre.
  int first_end = 0;
  int second_end = 0;
  int circle = 0;
  int reversed = 0;  // -1 when the creating call named the ends the other way round
  std::array<int, 2> sort_slots{};  // order 0 by circle, ends; order 1 by circle, ends swapped

  bool operator==(const arc_layer_rec&) const = default;
};

struct arc_rec {
  std::array<arc_layer_rec, layer_count> layers{};

  bool operator==(const arc_rec&) const = default;
};

// Record 0 unused; counted by `arcs_count` of the table counts.
extern std::vector<arc_rec> arcs;

arc_layer_rec& arc_at(int arc, int layer = 0);

// The arc of circle b between a and c, found or added; 0 when the chord is a
// diameter (no arc is meant), when a and c are the same or not points, or
// when b names no circle.
int arc_number(int a, int b, int c);

}  // namespace figure
