// Angles divided into three equal parts: three equal angles at one vertex,
// each next to the following one, recorded with the angle they make up;
// three such divisions at the corners of a triangle give the sum of one
// part of each.
#pragma once

#include <array>
#include <vector>

#include "facts/data/reason_records.h"
#include "figure/data/layers.h"

namespace rules {

struct trisected_angle_layer_rec {
  int whole_angle = 0;
  std::array<int, 3> part_angles{};
  // The lines of the four rays in their turn round the vertex: the first
  // ray, the two trisectors, the last ray.
  std::array<int, 4> ray_lines{};
  int vertex_point = 0;
  facts::reason_head_rec head;  // of the equality that completed the three

  bool operator==(const trisected_angle_layer_rec&) const = default;
};

struct trisected_angle_rec {
  std::array<trisected_angle_layer_rec, figure::layer_count> layers{};

  bool operator==(const trisected_angle_rec&) const = default;
};

// Counted by figure::table_counts.angle_list_count; record 0 unused.
extern std::vector<trisected_angle_rec> trisected_angles;

trisected_angle_layer_rec& trisected_angle_at(int record);

// Angles a, b and c, equal on `reason`: when they share their vertex and
// follow one another round it, each one's second ray the next one's first,
// and make up less than a straight angle, the division is recorded (once
// for its four rays) and the divisions of a triangle's three angles are
// tried. A result byte, 0 when nothing was recorded.
int register_trisected_angle(int a, int b, int c, const facts::reason_rec& reason);

// The division `record` with two earlier ones at the other corners of a
// triangle whose trisectors next to each side meet in points of the figure:
// one part of each of the three angles make 60 (every choice of parts,
// budget 0); then the meeting points of the trisectors that meet inside
// the triangle are tried as auxiliary points. The last result byte.
int trisected_triangle_rule(int record);

}  // namespace rules
