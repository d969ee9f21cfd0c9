// Goals that a triangle is isosceles, or isosceles and right-angled: proved
// by equal legs (or, for the isosceles triangle, equal base angles), and
// filed as a fact of the goal's kind naming the triangle and its apex.
#include <array>
#include <string>

#include "facts/data/angle_relation_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/angle_terms.h"
#include "facts/stores/isosceles_triangles.h"
#include "figure/data/table_counts.h"
#include "prover/goal_check_support.h"

namespace prover::goal_tests {

namespace {

constexpr int right_angle = 90;

// The triangle's vertices listed by a vertex-order code, the apex first,
// with the angles at them.
struct apex_view {
  std::array<int, 3> vertices{};
  std::array<int, 3> angles{};
};

apex_view view_of(int triangle, int apex_case) {
  apex_view view;
  std::array<int, 3> sides{}, indices{};
  facts::triangle_parts_by_case(triangle, apex_case, view.vertices, view.angles, sides, indices);
  return view;
}

bool valid_triangle(int triangle) { return triangle >= 1 && triangle <= figure::table_counts.triangles_count; }

// The two angles at the base known equal, by relations with known values.
bool equal_base_angles(const apex_view& view, facts::reason_head_rec& premises) {
  int record1 = 0, record2 = 0;
  if (facts::judge_equal_angles(view.angles[1], view.angles[2], record1, record2) != -1) return false;
  for (const int record : {record1, record2})
    if (record > 0 && unknown_value(facts::angle_relation_at(record).value)) return false;
  facts::add_premise(facts::kind_angle_relations, record1, record2, 0, premises);
  return premises.premise_count > 0;
}

// The goal's fact: the stored one for this triangle and apex, else a new
// one resting on `premises`.
template <typename Table>
int file_isosceles_fact(int goal, int triangle, int apex_case, const facts::reason_rec& premises) {
  facts::isosceles_triangle_layer_rec key;
  key.triangle = triangle;
  key.apex_case = apex_case;
  int q = 0;
  if (Table::find(key, 0, q, facts::give_record) == -1 && q > 0)
    return record_proof(goal, q, &Table::live(q).head);
  const int added = file_goal_fact<Table>(key, premises);
  return added > 0 ? record_proof(goal, added, nullptr) : 0;
}

}  // namespace

int test_isosceles_triangle(int goal, int kind, int record) {
  if (kind != facts::kind_equal_segments && kind != facts::kind_segment_lengths && kind != facts::kind_angle_relations)
    return 0;
  if (kind == facts::kind_angle_relations && (record <= 0 || unknown_value(facts::angle_relation_at(record).value)))
    return 0;
  auto& entry = goal_registry.conclusion_isosceles_triangles[goal][goal_normal_layer];
  if (!valid_triangle(entry.triangle)) return 0;
  // The apex at the first, second or third vertex in the triangle's own
  // order: the first whose legs (or base angles) are known equal.
  for (int apex_case = 1; apex_case <= 3; ++apex_case) {
    const apex_view view = view_of(entry.triangle, apex_case);
    const auto& v = view.vertices;
    facts::reason_rec premises;
    const bool holds = kind == facts::kind_angle_relations
                           ? equal_base_angles(view, premises.head)
                           : equal_segments_premises(v[0], v[1], v[0], v[2], premises.head);
    if (!holds) continue;
    entry.vertex_order = apex_case;
    return file_isosceles_fact<facts::isosceles_triangles_table>(goal, entry.triangle, apex_case, premises);
  }
  return 0;
}

int test_isosceles_right_triangle(int goal, int kind, int) {
  // The sweep (kind 0) too: the sizes of the base angles may be known before
  // the run begins, and then no later fact brings the goal up.
  if (kind != 0 && kind != facts::kind_equal_segments && kind != facts::kind_segment_lengths &&
      kind != facts::kind_angle_relations)
    return 0;
  const auto& entry = goal_registry.conclusion_isosceles_right_triangles[goal][goal_normal_layer];
  if (!valid_triangle(entry.triangle)) return 0;
  // The vertex named first in the goal is the apex, with the right angle.
  const apex_view view = view_of(entry.triangle, entry.vertex_order);
  const auto& v = view.vertices;
  facts::reason_rec premises;
  if (!equal_segments_premises(v[0], v[1], v[0], v[2], premises.head)) return 0;
  std::string size, w;
  int relation = 0;
  facts::reason_head_rec size_premises;
  if (facts::known_angle_value(view.angles[0], size, w, relation, size_premises) != -1 ||
      size != std::to_string(right_angle))
    return 0;
  // The relation stating the size is cited itself, so that a given right
  // angle shows in the proof; a size worked out from other relations
  // cites those.
  if (relation > 0)
    facts::add_premise(facts::kind_angle_relations, relation, 0, 0, premises.head);
  else
    facts::merge_premises(size_premises, premises.head);
  return file_isosceles_fact<facts::isosceles_right_triangles_table>(goal, entry.triangle, entry.vertex_order,
                                                                     premises);
}

}  // namespace prover::goal_tests
