#include "facts/tables1/triangle_tables.h"

#include "app/theorems.h"
#include "arith/divide.h"
#include "facts/index/figure_predicates.h"
#include "facts/index/segment_judgements.h"
#include "facts/index/triangle_judgements.h"
#include "facts/tables1/line_fact_tables.h"
#include "facts/tables1/store_skeleton.h"
#include "figure/lines.h"
#include "figure/tables.h"

namespace facts {

triangle_tables triangle_data;

namespace {
// A triangle is a figure record, not a fact: its table is saved with the
// levels but is no fact kind.
const bool declared = triangles_table::register_layers() && congruent_triangles_table::declare() &&
                      similar_triangles_table::declare();

constexpr int centroid_rule = 160;
constexpr int orthocentre_rule = 161;

// Per vertex-order code, the stored vertex at each of the caller's places:
// a caller naming the triangle (a, b, c) under code 2 means (V1, V2, V0).
int stored_places(int code, std::array<int, 3>& places) {
  switch (code) {
    case 1: places = {0, 1, 2}; return 1;
    case 2: places = {1, 2, 0}; return 1;
    case 3: places = {2, 0, 1}; return 1;
    case -1: places = {0, 2, 1}; return 1;
    case -2: places = {1, 0, 2}; return 1;
    case -3: places = {2, 1, 0}; return 1;
    default: return 0;
  }
}

int known_length(int a, int b, std::string& value) {
  int record = 0, position = position_test_only;
  std::array<int, 3> positions{};
  segment_length_layer_rec key;
  value.clear();
  judge_segment_length(a, b, 0, 0, 0, value, record, position, positions, key);
  return record;
}

bool selected(int rule) { return app::rule(rule).selected != 0; }

// What the stored facts tell of the sides, medians and altitudes.
void fill_elements(triangle_layer_rec& t) {
  const auto& v = t.vertices;
  std::array<std::string, 3> lengths;  // of the side opposite each vertex
  for (int k = 0; k < 3; ++k) {
    const int k1 = (k + 1) % 3, k2 = (k + 2) % 3;
    t.side_lengths[k2] = known_length(v[k], v[k1], lengths[k2]);
  }
  for (int k = 0; k < 3; ++k) {
    const int k1 = (k + 1) % 3, k2 = (k + 2) % 3;
    int pa = 0, pm = 0, pb = 0, line = 0, record = 0;
    const int m = find_midpoint(v[k1], 0, v[k2], pa, pm, pb, line, record);
    if (m != 0) {
      t.side_midpoints[k] = record;
      t.medians[k] = figure::line_of_two_points(m, v[k], pa, pb);
    }
    // The sides at Vk: towards V(k+1), opposite V(k+2), over towards
    // V(k+2), opposite V(k+1).
    if (t.side_lengths[k2] != 0 && t.side_lengths[k1] != 0) {
      int approximate = 0;
      t.side_ratio_texts[k] = arith::divide_value(lengths[k2], lengths[k1], -1, approximate);
      t.ratio_premises[k] = {prover::premise_rec{prover::kind_segment_lengths, t.side_lengths[k2]},
                             prover::premise_rec{prover::kind_segment_lengths, t.side_lengths[k1]}};
    }
    for (int f = 1; f <= figure::table_counts.perpendicular_lines_count && t.altitudes[k] == 0; ++f) {
      if (!stored_record(perpendicular_lines_table::kind, f)) continue;
      const auto& lines = perpendicular_lines_table::live(f).lines;
      for (int side : {0, 1}) {
        int position = 0;
        const int other = lines[1 - side];
        if (lines[side] == t.side_lines[k] && point_position_on_line(v[k], figure::line_at(other), position)) {
          t.altitudes[k] = other;
          t.altitude_facts[k] = f;
          break;
        }
      }
    }
  }
}

// Where two of the medians, or two of the altitudes, meet is the centroid,
// or the orthocentre.
void find_centres(triangle_layer_rec& t) {
  for (int k = 0; k < 3; ++k) {
    const int k1 = (k + 1) % 3;
    int pa = 0, pb = 0;
    if (selected(centroid_rule) && t.centroid == 0 && t.medians[k] != 0 && t.medians[k1] != 0)
      t.centroid = common_point_of_lines(t.medians[k], t.medians[k1], pa, pb);
    if (selected(orthocentre_rule) && t.orthocentre == 0 && t.altitudes[k] != 0 && t.altitudes[k1] != 0)
      t.orthocentre = common_point_of_lines(t.altitudes[k], t.altitudes[k1], pa, pb);
  }
}

}  // namespace

void triangle_parts_by_case(int t, int code, std::array<int, 3>& vertices, std::array<int, 3>& angles,
                            std::array<int, 3>& sides, std::array<int, 3>& indices) {
  std::array<int, 3> places{};
  if (!stored_places(code, places)) return;
  const auto& stored = triangles_table::live(t);
  for (int i = 0; i < 3; ++i) {
    vertices[i] = stored.vertices[places[i]];
    angles[i] = stored.vertex_angles[places[i]];
    sides[i] = std::max(sides[i], stored.side_lengths[places[i]]);
    indices[i] = places[i];
  }
}

int add_triangle(int a, int b, int c, triangle_layer_rec& scratch, int& number, std::array<int, 3>& angles, int& code,
                 const prover::reason_rec& reason, int budget) {
  std::array<int, prover::sort_slot_capacity> after{};
  if (number > 0) {
    after[0] = number;
  } else {
    if (a >= 1 && b >= 1 && c >= 1) {
      scratch = {};
      code = order_triangle_vertices(a, b, c, scratch);
      if (code == 0) return 0;
    }
    if (triangles_table::find(scratch, 0, number, give_record)) {
      std::array<int, 3> vertices{}, sides{}, indices{};
      triangle_parts_by_case(number, code, vertices, angles, sides, indices);
      return 0;
    }
    after[0] = number;
  }
  for (int order = 1; order < triangles_traits::orders; ++order)
    triangles_table::find(scratch, order, after[order], give_position);

  triangle_layer_rec elements = scratch;
  elements.origin_premise = reason.head.premise_count > 0 ? reason.head.premises[0] : prover::premise_rec{};
  elements.elements_mark = -1;
  elements.right_vertex = -1;
  fill_elements(elements);
  find_centres(elements);

  // A triangle keeps no reason or status of its own: it is filed as a
  // given record.
  prover::reason_rec blank;
  const int record = append_fact(triangles_table::kind, blank, prover::status_new, after, [&elements](int r) { triangles_table::live(r) = elements; });
  number = record;
  if (record == 0) return 0;
  std::array<int, 3> vertices{}, sides{}, indices{};
  triangle_parts_by_case(record, code, vertices, angles, sides, indices);
  scratch = triangles_table::live(record);
  return 1;
}

}  // namespace facts
