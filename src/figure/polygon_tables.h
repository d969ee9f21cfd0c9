// The regular polygons of the figure. They have no layers: an auxiliary
// level restores only their count.
#pragma once

#include <array>
#include <vector>

#include "figure/data/tables.h"
#include "figure/geometry.h"

namespace figure {

struct polygon_rec {
  std::array<int, polygon_vertex_capacity> vertices{};
  std::array<place, polygon_vertex_capacity> places{};
  int vertex_count = 0;
  int orientation = 0;  // not 0: on the right of the side from vertex 0 to 1 as seen on the board
  int origin = 0;       // -1 when built by the board tool

  bool operator==(const polygon_rec&) const = default;
};

// The regular polygons of the figure, numbered from 1 to
// table_counts.polygons_count.
struct polygon_tables {
  std::vector<polygon_rec> polygons = std::vector<polygon_rec>(11);  // record 0 unused

  bool operator==(const polygon_tables&) const = default;
};
extern polygon_tables polygon_table;

}  // namespace figure
