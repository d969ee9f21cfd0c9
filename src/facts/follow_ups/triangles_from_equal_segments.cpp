#include "facts/follow_ups/triangles_from_equal_segments.h"

#include <array>
#include <utility>

#include "facts/data/premises.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/angle_terms.h"
#include "facts/judgements/equal_angle_flags.h"
#include "facts/judgements/equilateral_triangle.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/triangle_pair_steps.h"
#include "facts/stores/triangle_pair_stores.h"
#include "facts/stores/new_fact_report.h"
#include "figure/data/tables.h"
#include "figure/point_pair_lines.h"
#include "resources/theorem_selection.h"
#include "statement/solving.h"

namespace facts {

namespace {


constexpr int first_solving_run = 1;


bool angles_equal(int a, int b, reason_rec& work) {
  int r1 = 0, r2 = 0;
  if (judge_equal_angles(a, b, r1, r2) == 0) return false;
  add_premise(kind_angle_relations, r1, r2, 0, work.head);
  return true;
}

// Both angles known right, the relations giving their sizes as premises.
bool both_right(int a, int b, reason_rec& work) {
  if (a <= 0 || b <= 0) return false;
  const auto& x = figure::angle_at(a);
  const auto& y = figure::angle_at(b);
  if (x.value != "90" || y.value != "90") return false;
  add_premise(kind_angle_relations, x.value_relation, y.value_relation, 0, work.head);
  return true;
}

// Supplementary angles; two adjacent angles on one line also set
// `same_vertex`, which stays set for the rest of the call.
bool supplementary(int a, int b, bool& same_vertex, reason_head_rec& premises) {
  premises = {};
  int adjacent = 0;
  if (judge_supplementary_angles(a, b, premises, adjacent) == 0) return false;
  if (adjacent != 0) same_vertex = true;
  return true;
}

// A side the two triangles share, or one known equal in both.
bool side_equal(int p, int q, int r, int s, reason_rec& work) {
  return figure::same_pair(p, q, r, s) != 0 || equal_segments_known(p, q, r, s, work);
}

bool side_known(int p, int q, int r, int s) {
  reason_rec scratch;
  return equal_segments_known(p, q, r, s, scratch);
}

struct pair_test {
  const triangle_view_rec& t1;
  const triangle_view_rec& t2;
  const reason_rec& reason;
  int budget;
  bool& same_vertex;
  int result = result_nothing;
  reason_rec kept;
  bool held = false;
  // Per place (apex, first end, second end): the opposite sides known
  // equal, and how the angles there are known (angles_known_equal
  // ...), for the candidate lists of the auxiliary search. The base is the
  // given equality.
  std::array<int, 3> sides_equal{1, 0, 0};
  std::array<int, 3> angles_known{};
  // The premises of the last supplementary test that held.
  reason_head_rec evidence;

  bool equal_at(int k, reason_rec& work) {
    if (!angles_equal(t1.vertex_angles[k], t2.vertex_angles[k], work)) return false;
    angles_known[k] = equal_angle_flag(t1.vertex_angles[k]);
    return true;
  }
  bool supplementary_at(int k) {
    if (!supplementary(t1.vertex_angles[k], t2.vertex_angles[k], same_vertex, evidence)) return false;
    angles_known[k] = angles_known_equal_right;
    return true;
  }
  // The pair holds through an auxiliary point: recorded for the equality of
  // the sides from place c to place d, and the pair leaves.
  bool correspond(const reason_rec& r, int a, int b, int c, int d) {
    int record = 0;
    result = triangle_pair_steps.congruent_pair_by_two_angles(t1, t2, a, b, c, d, record, r, evidence);
    return false;
  }

  int store(const reason_rec& r) {
    result = add_congruent_triangles({t1.triangle, t2.triangle, t1.orientation, t2.orientation}, r, budget).result;
    return result;
  }
  // A criterion that holds; true when the pair is done (stored at once in
  // the first solving run).
  bool holds(reason_rec r, int rule) {
    r.head.rule = rule;
    if (statement::solving.solve_state == first_solving_run) {
      store(r);
      return true;
    }
    kept = r;
    held = true;
    return false;
  }

  // false when the pair leaves: it was stored, or would be recorded as a
  // correspondence of one further equal side.
  bool criteria() {
    const auto [p, x1, y1] = t1.vertices;
    const auto [q, x2, y2] = t2.vertices;
    const auto [ap, ax1, ay1] = t1.vertex_angles;
    const auto [aq, ax2, ay2] = t2.vertex_angles;
    reason_rec opened = reason;
    if (side_equal(p, x1, q, x2, opened)) {
      sides_equal[2] = 1;
      reason_rec r = opened;
      if (resources::rule_selected(resources::rule_sss) && side_equal(p, y1, q, y2, r) && holds(r, resources::rule_sss))
        return false;
      r = opened;
      if (resources::rule_selected(resources::rule_sas) && angles_equal(ax1, ax2, r) && holds(r, resources::rule_sas))
        return false;
      r = opened;
      if (resources::rule_selected(resources::rule_hl) && both_right(ap, aq, r) && holds(r, resources::rule_hl))
        return false;
      r = opened;
      if (resources::rule_selected(resources::rule_hl) && both_right(ay1, ay2, r) && holds(r, resources::rule_hl))
        return false;
    }
    opened = reason;
    if (side_equal(p, y1, q, y2, opened)) {
      sides_equal[1] = 1;
      reason_rec r = opened;
      if (resources::rule_selected(resources::rule_sas) && angles_equal(ay1, ay2, r) && holds(r, resources::rule_sas))
        return false;
      r = opened;
      if (resources::rule_selected(resources::rule_hl) && both_right(ap, aq, r) && holds(r, resources::rule_hl))
        return false;
      r = opened;
      if (resources::rule_selected(resources::rule_hl) && both_right(ax1, ax2, r) && holds(r, resources::rule_hl))
        return false;
    }
    opened = reason;
    if (equal_at(1, opened)) {
      reason_rec r = opened;
      if (resources::rule_selected(resources::rule_asa) && equal_at(2, r) && holds(r, resources::rule_asa))
        return false;
      r = opened;
      if (resources::rule_selected(resources::rule_aas) && equal_at(0, r)) {
        if (holds(r, resources::rule_aas)) return false;
      } else if (supplementary_at(0) && figure::same_pair(p, y1, q, y2) == 0 && !side_known(p, y1, q, y2)) {
        return correspond(opened, 2, 0, 2, 0);
      }
    }
    opened = reason;
    if (equal_at(2, opened)) {
      reason_rec r = opened;
      if (resources::rule_selected(resources::rule_aas) && equal_at(0, r)) {
        if (holds(r, resources::rule_aas)) return false;
      } else if (supplementary_at(0) && !same_vertex && figure::same_pair(p, x1, q, x2) == 0) {
        return side_known(p, x1, q, x2) ? false : correspond(opened, 1, 0, 1, 0);
      }
    }
    opened = reason;
    if (equal_at(0, opened)) {
      const bool at_x = supplementary_at(1);
      if (!at_x && supplementary_at(2) && !same_vertex && figure::same_pair(p, x1, q, x2) == 0)
        return side_known(p, x1, q, x2) ? false : correspond(opened, 1, 2, 0, 1);
      if (at_x && !same_vertex && figure::same_pair(p, y1, q, y2) == 0)
        return side_known(p, y1, q, y2) ? false : correspond(opened, 2, 1, 0, 2);
    }
    return true;
  }

  void run() {
    int record = 0, position = position_test_only, position1 = 0;
    triangle_pair_layer_rec key;
    if (statement::solving.solve_state == first_solving_run &&
        judge_congruent_triangles(t1.triangle, t2.triangle, t1.orientation, t2.orientation, record, position, position1, key,
                                  reason.head, false) != 0)
      return;
    if (criteria() && held) store(kept);
  }
};

}  // namespace

void triangles_on_segment(int p1, int p2, int given, std::vector<triangle_view_rec>& list, bool both_orders) {
  list.clear();
  for (int i = 1; i <= figure::table_counts.points_count; ++i) {
    int record = 0, position = position_test_only, line = 0, q1 = 0, q2 = 0, q3 = 0;
    std::array<int, 2> positions{};
    reason_head_rec used;
    if (judge_collinear_points(p1, p2, i, record, position, positions, line, used, q1, q2, q3) != 0) continue;
    for (const auto& [first, second] : {std::pair{p1, p2}, std::pair{p2, p1}}) {
      triangle_view_rec entry;
      entry.vertices = {i, first, second};
      entry.triangle = find_or_add_triangle(i, first, second, entry.orientation);
      if (entry.triangle == 0) break;
      // A triangle just added gives no angles from the look-up; its record
      // has them.
      std::array<int, 3> vertices{}, sides{}, indices{};
      triangle_parts_by_case(entry.triangle, entry.orientation, vertices, entry.vertex_angles, sides, indices);
      entry.marked = i == given ? -1 : 0;
      list.push_back(entry);
      if (!both_orders) break;
    }
  }
}

int triangles_from_equal_segments(int a, int b, int c, int d, const reason_rec& reason, int given, int budget) {
  std::vector<triangle_view_rec> first, second;
  triangles_on_segment(a, b, given, first, true);
  triangles_on_segment(c, d, given, second, false);
  int result = result_nothing;
  bool same_vertex = false;
  for (const triangle_view_rec& t1 : first) {
    for (const triangle_view_rec& t2 : second) {
      if (t1.triangle == t2.triangle) continue;
      if (given != 0 && !t1.marked && !t2.marked) continue;
      // Pairs of regular polygons are left to the polygons' store.
      if (triangles_table::live(t1.triangle).regular_polygon != 0 &&
          triangles_table::live(t2.triangle).regular_polygon != 0)
        continue;
      pair_test test{t1, t2, reason, budget, same_vertex};
      test.run();
      if (test.result > result_stored) return test.result;
      if (test.result != result_nothing) result = test.result;
      triangle_pair_steps.compare_triangle_angle_values(t1, t2, test.sides_equal, test.angles_known);
    }
  }
  return result;
}

}  // namespace facts
