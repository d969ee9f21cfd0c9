#include "facts/data/triangle_tables.h"

#include "facts/data/angle_relation_tables.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/ratio_judgement.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/tables/angle_relation_tables.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/new_fact_report.h"
#include "facts/follow_ups/triangle_dispatch.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/predicates.h"
#include "resources/theorem_selection.h"

namespace facts {

triangle_tables triangle_data;

namespace {
// A triangle is a figure record, not a fact: its table is saved with the
// levels but is no fact kind.
const bool declared = triangles_table::register_layers() && congruent_triangles_table::declare() &&
                      similar_triangles_table::declare();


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

int known_length(int a, int b) {
  int record = 0, position = position_test_only;
  std::array<int, 3> positions{};
  segment_length_layer_rec key;
  std::string value;
  judge_segment_length(a, b, 0, 0, 0, value, record, position, positions, key);
  return record;
}


struct ray {
  int line = 0;
  int forward = 0;
  bool operator==(const ray&) const = default;
};

std::array<ray, 2> rays_of(const figure::angle_layer_rec& angle) {
  return {ray{angle.first_line, angle.first_forward}, ray{angle.second_line, angle.second_forward}};
}

// The line that halves angle `whole` into the angles x and y: both at its
// vertex, sharing one ray, their other rays the two rays of `whole`. 0
// when they are no such halves.
int halving_line(int whole, int x, int y) {
  const auto& w = figure::angle_at(whole);
  const auto& ax = figure::angle_at(x);
  const auto& ay = figure::angle_at(y);
  if (ax.vertex != w.vertex || ay.vertex != w.vertex) return 0;
  const auto rw = rays_of(w), rx = rays_of(ax), ry = rays_of(ay);
  for (int i : {0, 1})
    for (int j : {0, 1}) {
      if (rx[i] != ry[j]) continue;
      const ray ox = rx[1 - i], oy = ry[1 - j];
      if ((ox == rw[0] && oy == rw[1]) || (ox == rw[1] && oy == rw[0])) return rx[i].line;
    }
  return 0;
}

// A stored relation of two equal angles that halve the angle at a vertex
// makes their shared line the bisector there; the first such relation
// counts. One pass over the relations serves the three vertices.
void find_bisectors(triangle_layer_rec& t) {
  const auto& equal = angle_relation_list_entries(angle_relation_list::equal);
  const int n = angle_relation_list_count(angle_relation_list::equal);
  std::array<bool, 3> open{};
  std::array<int, 3> vertices{};
  for (int k = 0; k < 3; ++k) {
    open[k] = t.vertex_angles[k] != 0;
    if (open[k]) vertices[k] = figure::angle_at(t.vertex_angles[k]).vertex;
  }
  for (int i = 0; i < n && (open[0] || open[1] || open[2]); ++i) {
    const int r = equal[i];
    if (!stored_record(angle_relations_table::kind, r)) continue;
    // Its first angle's vertex before the halving test: most relations
    // name angles at none of the open vertices, and the test reads two
    // more angles for each vertex.
    const auto& relation = angle_relation_at(r);
    if (relation.angle_count != 2 || relation.value != "0") continue;
    const int vertex = figure::angle_at(relation.angle1).vertex;
    if (!(open[0] && vertex == vertices[0]) && !(open[1] && vertex == vertices[1]) &&
        !(open[2] && vertex == vertices[2]))
      continue;
    for (int k = 0; k < 3; ++k) {
      if (!open[k]) continue;
      const int line = halving_line(t.vertex_angles[k], relation.angle1, relation.angle2);
      if (line == 0) continue;
      t.bisectors[k] = line;
      t.bisector_relations[k] = r;
      open[k] = false;
    }
  }
}

// |Vk V(k+1)| / |Vk V(k+2)|, when a stored ratio, two equal sides or two
// known lengths give it, with the facts it rests on.
void side_ratio_at(triangle_layer_rec& t, int k) {
  const auto& v = t.vertices;
  const int k1 = (k + 1) % 3, k2 = (k + 2) % 3;
  std::string value;
  ratio_judgement_rec out;
  out.mode = position_test_only;
  reason_head_rec relied_on;
  if (!judge_segment_ratio(v[k], v[k1], v[k], v[k2], 0, 0, 0, 0, 0, 0, value, out, relied_on) ||
      refused_value(value))
    return;
  if (out.length1 != 0 && out.length2 != 0) {
    t.ratio_premises[k] = {premise_rec{kind_segment_lengths, out.length1},
                           premise_rec{kind_segment_lengths, out.length2}};
  } else if (out.fact_number != 0) {
    t.ratio_premises[k] = {premise_rec{out.kind, out.fact_number}, premise_rec{}};
  } else {
    return;
  }
  t.side_ratio_texts[k] = value;
}

// What the stored facts tell of the sides, medians, bisectors and
// altitudes.
void fill_elements(triangle_layer_rec& t) {
  const auto& v = t.vertices;
  for (int k = 0; k < 3; ++k) {
    const int k1 = (k + 1) % 3, k2 = (k + 2) % 3;
    t.side_lengths[k2] = known_length(v[k], v[k1]);
  }
  for (int k = 0; k < 3; ++k) {
    const int k1 = (k + 1) % 3, k2 = (k + 2) % 3;
    int pa = 0, pm = 0, pb = 0, line = 0, record = 0;
    const int m = find_midpoint(v[k1], 0, v[k2], pa, pm, pb, line, record);
    if (m != 0) {
      t.side_midpoints[k] = record;
      t.medians[k] = figure::line_of_two_points(m, v[k], pa, pb);
    }
    side_ratio_at(t, k);
    for (int f = 1; f <= figure::table_counts.perpendicular_lines_count && t.altitudes[k] == 0; ++f) {
      if (!stored_record(perpendicular_lines_table::kind, f)) continue;
      const auto& lines = perpendicular_lines_table::live(f).lines;
      for (int side : {0, 1}) {
        int position = 0;
        const int other = lines[1 - side];
        if (lines[side] == t.side_lines[k] && figure::point_position_on_line(v[k], figure::line_at(other), position)) {
          t.altitudes[k] = other;
          t.altitude_facts[k] = f;
          break;
        }
      }
    }
  }
  find_bisectors(t);
}

int angle_of(int first, int vertex, int second) {
  std::string text;
  return std::abs(figure::angle_number(first, vertex, second, text, 0));
}

// A reason of the two facts named, under `rule`.
reason_rec reason_of(int kind, int first, int second, int rule) {
  reason_rec reason;
  for (int fact : {first, second})
    if (fact != 0) add_premise(kind, fact, 0, 0, reason.head);
  reason.head.rule = rule;
  return reason;
}

// Where two bisectors meet is the incentre, and the line from the third
// vertex through it halves the third angle.
int incentre_rule_at(triangle_layer_rec& t, int k, int budget) {
  const auto& v = t.vertices;
  const int k1 = (k + 1) % 3, k2 = (k + 2) % 3;
  int pa = 0, pb = 0;
  if (t.incentre == 0 && t.bisectors[k] != 0 && t.bisectors[k1] != 0)
    t.incentre = figure::common_point_of_lines(t.bisectors[k], t.bisectors[k1], pa, pb);
  const int i = t.incentre;
  if (i == 0 || t.bisectors[k2] != 0) return result_nothing;
  const int x = angle_of(v[k], v[k2], i), y = angle_of(v[k1], v[k2], i);
  if (x == 0 || y == 0) return result_nothing;
  reason_rec reason = reason_of(kind_angle_relations, t.bisector_relations[k], t.bisector_relations[k1],
                                       resources::rule_incentre);
  const store_result equal = add_angle_relation({{x, y, 0}, {"1", "-1", "0"}, "0"}, reason, budget);
  const int result = equal.result;
  t.bisector_relations[k2] = equal.kind == kind_angle_relations ? equal.record : 0;
  t.bisectors[k2] = figure::line_of_two_points(v[k2], i, pa, pb);
  return result;
}

// Where two medians meet is the centroid, and the line from the third
// vertex through it halves the third side.
int centroid_rule_at(triangle_layer_rec& t, int k, int budget) {
  const auto& v = t.vertices;
  const int k1 = (k + 1) % 3, k2 = (k + 2) % 3;
  int pa = 0, pb = 0;
  if (t.centroid == 0 && t.medians[k] != 0 && t.medians[k1] != 0)
    t.centroid = figure::common_point_of_lines(t.medians[k], t.medians[k1], pa, pb);
  const int g = t.centroid;
  if (g == 0 || t.side_midpoints[k2] != 0) return result_nothing;
  const int median = figure::line_of_two_points(v[k2], g, pa, pb);
  int x = figure::common_point_of_lines(median, t.side_lines[k2], pa, pb);
  if (x == 0 || x == v[k] || x == v[k1]) return result_nothing;
  const reason_rec reason =
      reason_of(kind_midpoints, t.side_midpoints[k], t.side_midpoints[k1], resources::rule_centroid);
  const store_result midpoint = add_midpoint({v[k], x, v[k1]}, reason, budget);
  if (midpoint.kind == kind_midpoints) t.side_midpoints[k2] = midpoint.record;
  t.medians[k2] = median;
  return midpoint.result;
}

// The centres where two of the bisectors, medians or altitudes meet, and
// what the incentre and centroid tell of the third line; while their
// theorems are selected. The result of the last store, or the first one
// above 1.
int find_centres(triangle_layer_rec& t, int budget) {
  int result = result_nothing;
  for (int k = 0; k < 3; ++k) {
    const int k1 = (k + 1) % 3;
    int pa = 0, pb = 0;
    if (resources::rule_selected(resources::rule_incentre)) {
      result = incentre_rule_at(t, k, budget);
      if (result > result_stored) return result;
    }
    if (resources::rule_selected(resources::rule_centroid)) {
      result = centroid_rule_at(t, k, budget);
      if (result > result_stored) return result;
    }
    if (resources::rule_selected(resources::rule_orthocentre) && t.orthocentre == 0 && t.altitudes[k] != 0 &&
        t.altitudes[k1] != 0)
      t.orthocentre = figure::common_point_of_lines(t.altitudes[k], t.altitudes[k1], pa, pb);
  }
  return result;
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
                 const reason_rec& reason, int budget) {
  std::array<int, sort_slot_capacity> after{};
  if (number > 0) {
    after[0] = number;
  } else {
    if (a >= 1 && b >= 1 && c >= 1) {
      scratch = {};
      code = 0;
      if (!order_triangle_vertices(a, b, c, scratch, code)) return 0;
    }
    if (find_in_triangles(scratch, 0, number, give_record)) {
      std::array<int, 3> vertices{}, sides{}, indices{};
      triangle_parts_by_case(number, code, vertices, angles, sides, indices);
      return 0;
    }
    after[0] = number;
  }
  for (int order = 1; order < triangles_traits::orders; ++order)
    find_in_triangles(scratch, order, after[order], give_position);

  triangle_layer_rec elements = scratch;
  elements.origin_premise = reason.head.premise_count > 0 ? reason.head.premises[0] : premise_rec{};
  elements.elements_mark = -1;
  elements.right_vertex = -1;
  fill_elements(elements);
  // A stop or a reached goal from the centre rules is handed back once the
  // triangle is filed.
  const int centres = find_centres(elements, budget);

  // A triangle keeps no reason or status of its own: it is filed as a
  // given record.
  reason_rec blank;
  const int record = append_fact(triangles_table::kind, blank, status_new, after,
                                 [&elements](int r) { triangles_table::live(r) = elements; });
  number = record;
  if (record == 0) return 0;
  std::array<int, 3> vertices{}, sides{}, indices{};
  triangle_parts_by_case(record, code, vertices, angles, sides, indices);
  scratch = triangles_table::live(record);
  if (centres > result_stored) return centres;
  const int rules = triangle_rules_dispatch(record, scratch, -1, -1, -1, -1, -1, -1, -1, -1, 0, budget);
  return rules > result_stored ? rules : 1;
}

}  // namespace facts
