// The figure's quadrilaterals, which the facts about special quadrilaterals
// and areas name by number. A record is found or added on demand for four
// points in any cyclic order and either orientation; only convex
// quadrilaterals are kept.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "facts/data/reason_records.h"
#include "figure/data/layers.h"

namespace facts {

// `class_code` of a quadrilateral: its most special class known.
constexpr int class_none = 0;
constexpr int class_trapezoid = 20;
constexpr int class_isosceles_trapezoid = 108;
constexpr int class_parallelogram = 110;
constexpr int class_rhombus = 112;
constexpr int class_rectangle = 113;
constexpr int class_square = 200;

struct quadrilateral_layer_rec {
  int class_code = class_none;
  int class_number = 0;  // its record in the table of its class
  // A, B, C, D from the smallest point, turning the way the vertex angles'
  // numbers are positive.
  std::array<int, 4> vertices{};
  int largest_vertex = 0;
  std::array<int, 4> side_lines{};
  std::array<int, 4> diagonals{};
  std::array<int, 4> vertex_angles{};  // at A, B, C, D, made positive
  std::array<int, 4> side_midpoints{};
  int shifted = 0;  // 1: read from B, its parallel sides being BC and DA
  std::array<int, 2> triangles_ac{};
  std::array<int, 2> triangles_bd{};
  std::string area;
  premise_rec source;
  int sort_slot = 0;

  bool operator==(const quadrilateral_layer_rec&) const = default;
};

struct quadrilateral_rec {
  std::array<quadrilateral_layer_rec, figure::layer_count> layers{};

  bool operator==(const quadrilateral_rec&) const = default;
};

// Counted by figure::table_counts.quadrilaterals_count.
extern std::vector<quadrilateral_rec> quadrilaterals;

quadrilateral_layer_rec& quadrilateral_at(int record);

// The quadrilateral of the four points, found or added with its vertex
// angles; 0 for a repeated point or points that make no convex
// quadrilateral.
int find_or_add_quadrilateral(int a, int b, int c, int d);

}  // namespace facts
