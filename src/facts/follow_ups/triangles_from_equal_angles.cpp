/*
 * Searches pairs of triangles, one containing each of two angles, for congruence and then for
 * similarity. Each pair is tested by a `pair_test`. The SSS-free congruence criteria (SAS, HL,
 * ASA, AAS) come first, and only when none holds do the similarity criteria run. In the first
 * solving run a criterion that holds is stored at once. In later runs `best_reason` keeps the
 * shallowest reason that holds, and that reason is stored at the end. When supplementary angles
 * stand where equal ones are needed, the pair is handed to `triangle_pair_steps` to settle through
 * an auxiliary point. Triangles cut from two regular polygons skip all of this and go through
 * `polygon_case`.
 */
#include "facts/follow_ups/triangles_from_equal_angles.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "facts/data/angle_relation_tables.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/angle_terms.h"
#include "facts/judgements/equal_angle_flags.h"
#include "facts/judgements/equilateral_triangle.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/polygon_vertices.h"
#include "facts/judgements/proportion_judgement.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/judgements/angle_pairs.h"
#include "facts/stores/triangle_pair_steps.h"
#include "facts/stores/triangle_pair_stores.h"
#include "facts/stores/new_fact_report.h"
#include "figure/data/tables.h"
#include "figure/point_pair_lines.h"
#include "resources/theorem_selection.h"
#include "statement/solving.h"

namespace facts {

namespace {

using entry = triangle_view_rec;

// The first solving run is the one whose `solve_state` is 1.
constexpr int first_solving_run = 1;


bool first_run() { return statement::solving.solve_state == first_solving_run; }

// The two angles are equal because both are right angles. A reason of two
// right angles also gives the parts two right angles leave over when they
// share one, which are no right angles: each angle must be known right.
bool both_right(int first, int second, const reason_rec& reason) {
  // Both angles must be in the table and have the value "90". A negative angle is looked up by its
  // absolute value.
  for (const int angle : {first, second})
    if (angle == 0 || std::abs(angle) > figure::table_counts.angles_count ||
        figure::angle_at(std::abs(angle)).value != "90")
      return false;
  const auto& head = reason.head;
  // It is not enough that both angles are right. The reason must consist of exactly two angle
  // relations, each with the value "90".
  if (head.premise_count != 2) return false;
  for (int i = 0; i < 2; ++i) {
    const auto& p = head.premises[i];
    if (p.kind != kind_angle_relations || p.record < 1 || p.record > figure::table_counts.angle_relations_count)
      return false;
    if (angle_relations_table::live(p.record).value != "90") return false;
  }
  return true;
}

// Both relation records found by the judgement go into one premise.
bool angles_equal(int a, int b, reason_rec& work) {
  int r1 = 0, r2 = 0;
  if (judge_equal_angles(a, b, r1, r2) == 0) return false;
  add_premise(kind_angle_relations, r1, r2, 0, work.head);
  return true;
}

// Supplementary angles; two adjacent angles on one line also set
// `same_vertex`, which stays set for the pair.
bool angles_supplementary(int a, int b, bool& same_vertex, reason_head_rec& premises) {
  // The premises are cleared first, so `premises` only ever holds those of the latest test that
  // succeeded.
  premises = {};
  int adjacent = 0;
  if (judge_supplementary_angles(a, b, premises, adjacent) == 0) return false;
  // `same_vertex` is only ever set here and never cleared, so one adjacent pair colours every
  // later decision for the same triangle pair.
  if (adjacent != 0) same_vertex = true;
  return true;
}

// AB : CD = EF : GH known, its premises added to `work`.
bool proportion_known(const std::array<int, 8>& points, reason_rec& work) {
  // The found proportion record is discarded; only the premises are kept.
  int stored = 0;
  return proportion_known(points, work.head, stored);
}

// The reason kept for a pair: the shallower one wins.
struct best_reason {
  reason_rec reason;
  bool held = false;
  // The candidate's depth is computed before comparing. On a tie the earlier reason stays: if
  // depth 3 is held, a depth 3 candidate is ignored and a depth 2 one replaces it.
  void offer(const reason_rec& candidate) {
    reason_rec c = candidate;
    reason_depth(c.head);
    if (held && c.head.depth >= reason.head.depth) return;
    reason = c;
    held = true;
  }
};

// `next_pair` means the pair is finished: it was stored, handed off, or failed. `congruent` and
// `similar` mean that `best` holds a reason still to be stored.
enum class outcome { next_pair, congruent, similar, stored };

struct pair_test {
  const entry& e;
  const entry& f;
  const reason_rec& reason;
  bool right;
  int budget;
  int extra;
  int result = result_nothing;
  // Set once a supplementary test met two adjacent angles on one line.
  bool same_vertex = false;
  // Per position, whether the opposite sides are known equal, and how the
  // angles there are known (angles_known_equal ...), for the
  // candidate lists of the auxiliary search.
  std::array<int, 3> sides_equal{};
  // Indexed by position; `angles_known_equal_right` marks an angle pair found supplementary rather
  // than equal.
  std::array<int, 3> angles_known{};
  // The premises of the last supplementary test that held.
  reason_head_rec supplementary;

  // Angles supplementary at position k of both views.
  bool supplementary_at(int k) {
    if (!angles_supplementary(e.vertex_angles[k], f.vertex_angles[k], same_vertex, supplementary)) return false;
    angles_known[k] = angles_known_equal_right;
    return true;
  }
  bool equal_at(int k, reason_rec& work) {
    if (!angles_equal(e.vertex_angles[k], f.vertex_angles[k], work)) return false;
    angles_known[k] = equal_angle_flag(e.vertex_angles[k]);
    return true;
  }
  // The pair holds through an auxiliary point: recorded for the side
  // equality from position c to d, and the pair leaves.
  outcome correspond(const reason_rec& r, int a, int b, int c, int d) {
    int record = 0;
    // The result of the hand-off is recorded, but the pair ends whether or not it stored anything.
    result = triangle_pair_steps.congruent_pair_by_two_angles(e, f, a, b, c, d, record, r, supplementary);
    return outcome::next_pair;
  }

  int store_congruent(const reason_rec& r) {
    // The pair is stored by triangle numbers and view orientations, so the correspondence comes
    // from the views.
    result = add_congruent_triangles({e.triangle, f.triangle, e.orientation, f.orientation}, r, budget).result;
    return result;
  }
  int store_similar(const reason_rec& r) {
    result = add_similar_triangles({e.triangle, f.triangle, e.orientation, f.orientation}, r, budget).result;
    return result;
  }
  // A side the two triangles share, or one known equal in both.
  bool side(int p, int q, int r, int s, reason_rec& work) const {
    // A segment common to both triangles needs no premise. Otherwise the premises of the known
    // equality are added to `work`.
    return figure::same_pair(p, q, r, s) != 0 || equal_segments_known(p, q, r, s, work);
  }
  bool side_known(int p, int q, int r, int s) const {
    // The premises go to a scratch reason, so this only tests the equality.
    reason_rec scratch;
    return equal_segments_known(p, q, r, s, scratch);
  }

  // A criterion that holds: stored at once in the first solving run, else
  // offered; `true` when the pair is done.
  bool holds(reason_rec r, int rule, best_reason& best) {
    r.head.rule = rule;
    if (first_run()) {
      store_congruent(r);
      return true;
    }
    best.offer(r);
    return false;
  }

  // The congruence criteria; next_pair when a pair was stored in the first
  // run or would record a correspondence.
  outcome congruence(best_reason& best) {
    // Only the angles at positions 1 and 2 are compared. The angle at position 0, the vertex v, is
    // not tested.
    const int v = e.vertices[0], p = e.vertices[1], q = e.vertices[2];
    const int v2 = f.vertices[0], p2 = f.vertices[1], q2 = f.vertices[2];
    const bool same_p = p == p2, same_q = q == q2, same_v = v == v2;
    // `group` is the reason plus the premises of the first equal side. Each criterion starts again
    // from `group`, so premises from a failed test do not leak into the next one.
    reason_rec group = reason;
    if (side(v, p, v2, p2, group)) {
      // The flag index is the position opposite the side: side vp lies opposite q, which is
      // position 2.
      sides_equal[2] = 1;
      reason_rec r = group;
      if (resources::rule_selected(resources::rule_sas) && side(v, q, v2, q2, r) && holds(r, resources::rule_sas, best))
        return outcome::next_pair;
      r = group;
      // HL is tried only when `both_right` held for the two angles.
      if (resources::rule_selected(resources::rule_hl) && right && side(p, q, p2, q2, r) &&
          holds(r, resources::rule_hl, best))
        return outcome::next_pair;
      r = group;
      if (resources::rule_selected(resources::rule_asa) && equal_at(1, r) && holds(r, resources::rule_asa, best))
        return outcome::next_pair;
      r = group;
      // When AAS is unselected or the angles at 2 differ, a supplementary pair at 2 is tried. It
      // is skipped when pq is common to both triangles or already known equal.
      if (resources::rule_selected(resources::rule_aas) && equal_at(2, r)) {
        if (holds(r, resources::rule_aas, best)) return outcome::next_pair;
      } else if (supplementary_at(2) && !(same_p && same_q) && !side_known(p, q, p2, q2)) {
        // With adjacent angles on one line the pair is handed off with correspondence (1, 2, 1,
        // 2). Otherwise the pair is dropped.
        return same_vertex ? correspond(group, 1, 2, 1, 2) : outcome::next_pair;
      }
    }
    group = reason;
    if (side(v, q, v2, q2, group)) {
      sides_equal[1] = 1;
      reason_rec r = group;
      if (resources::rule_selected(resources::rule_hl) && right && side(p, q, p2, q2, r) &&
          holds(r, resources::rule_hl, best))
        return outcome::next_pair;
      r = group;
      if (resources::rule_selected(resources::rule_aas) && equal_at(1, r)) {
        if (holds(r, resources::rule_aas, best)) return outcome::next_pair;
      } else if (supplementary_at(1) && !(same_p && same_q) && !side_known(p, q, p2, q2)) {
        // Here the hand-off runs only when no adjacent pair has been met, using correspondence (2,
        // 1, 1, 2).
        return same_vertex ? outcome::next_pair : correspond(group, 2, 1, 1, 2);
      }
      r = group;
      if (resources::rule_selected(resources::rule_asa) && equal_at(2, r) && holds(r, resources::rule_asa, best))
        return outcome::next_pair;
    }
    group = reason;
    if (side(p, q, p2, q2, group)) {
      sides_equal[0] = 1;
      reason_rec r = group;
      if (resources::rule_selected(resources::rule_aas) && equal_at(1, r)) {
        if (holds(r, resources::rule_aas, best)) return outcome::next_pair;
      } else if (supplementary_at(1) && !(same_v && same_q) && !side_known(v, q, v2, q2) && same_vertex) {
        return correspond(group, 2, 1, 0, 2);
      }
      r = group;
      if (resources::rule_selected(resources::rule_aas) && equal_at(2, r)) {
        if (holds(r, resources::rule_aas, best)) return outcome::next_pair;
      } else if (supplementary_at(2) && !(same_p && same_v) && !side_known(v, p, v2, p2)) {
        return same_vertex ? correspond(group, 1, 2, 0, 1) : outcome::next_pair;
      }
    }
    // When nothing decided the pair, it is congruent if any reason was offered, and otherwise it
    // moves on to the similarity tests.
    return best.held ? outcome::congruent : outcome::similar;
  }

  // A similarity criterion that holds: stored at once in the first solving
  // run, else offered.
  bool similar_holds(const reason_rec& r, best_reason& best) {
    if (first_run()) {
      store_similar(r);
      return true;
    }
    best.offer(r);
    return false;
  }

  outcome similarity(best_reason& best) {
    const int v = e.vertices[0], p = e.vertices[1], q = e.vertices[2];
    const int v2 = f.vertices[0], p2 = f.vertices[1], q2 = f.vertices[2];
    // `position_test_only` makes the judgement only check whether the pair is already known
    // similar.
    int record = 0, position = position_test_only, position1 = 0, kind = 0;
    triangle_pair_layer_rec key;
    reason_head_rec scratch;
    if (judge_similar_triangles(e.triangle, f.triangle, e.orientation, f.orientation, record, position, position1, key, scratch, kind,
                                false) != 0)
      return outcome::next_pair;
    // The reset clears whatever `best` held from the congruence tests.
    best = best_reason{};
    const std::array<std::array<int, 3>, 2> at_base{{{e.vertex_angles[1], f.vertex_angles[1], 0},
                                                     {e.vertex_angles[2], f.vertex_angles[2], 1}}};
    for (const auto& [a, b, which] : at_base) {
      reason_rec r = reason;
      r.head.rule = resources::rule_similar_by_angles;
      // Two equal angles at a base vertex, together with the angle shared at v, give AA
      // similarity.
      if (resources::rule_selected(resources::rule_similar_by_angles) && angles_equal(a, b, r)) {
        if (similar_holds(r, best)) return outcome::next_pair;
        continue;
      }
      if (!supplementary_at(which + 1)) continue;
      // The side opposite the base vertex is set against side pq, which lies opposite v. With
      // `which` = 0 that is vq : pq, and with `which` = 1 it is vp : pq.
      const std::array<int, 8> sides = which == 0 ? std::array{v, q, p, q, v2, q2, p2, q2}
                                                  : std::array{v, p, p, q, v2, p2, p2, q2};
      reason_rec scratch_reason;
      // The hand-off runs only when this proportion is not yet known.
      if (proportion_known(sides, scratch_reason)) continue;
      // The proportion holds through an auxiliary point.
      reason_rec work = reason;
      // When both the angles at v and the base angles share a vertex and a line, the bisector
      // proportion rule is used instead.
      const bool halves = angles_share_vertex_and_line(e.vertex_angles[0], f.vertex_angles[0]) &&
                          angles_share_vertex_and_line(a, b);
      work.head.rule = halves ? resources::rule_bisector_proportion : resources::rule_similar_by_angles;
      int pair = 0;
      result = which == 0 ? triangle_pair_steps.similar_pair_proportions(e, f, 2, 1, 0, 2, pair, work, supplementary)
                          : triangle_pair_steps.similar_pair_proportions(e, f, 1, 2, 0, 1, pair, work, supplementary);
      return outcome::next_pair;
    }
    struct proportion_case {
      std::array<int, 8> sides;
      int rule;
      bool right_only;
    };
    // The first case is SAS similarity with the angle at v included. The other two are the
    // hypotenuse-leg proportions, tried only for right triangles.
    for (const proportion_case& c :
         {proportion_case{{v, p, v, q, v2, p2, v2, q2}, resources::rule_similar_by_sides_and_angle, false},
          proportion_case{{v, p, p, q, v2, p2, p2, q2}, resources::rule_similar_by_hypotenuse_leg, true},
          proportion_case{{v, q, p, q, v2, q2, p2, q2}, resources::rule_similar_by_hypotenuse_leg, true}}) {
      if (c.right_only && !right) continue;
      if (!resources::rule_selected(c.rule)) continue;
      reason_rec r = reason;
      if (!proportion_known(c.sides, r)) continue;
      r.head.rule = c.rule;
      if (similar_holds(r, best)) return outcome::next_pair;
    }
    return best.held ? outcome::similar : outcome::next_pair;
  }

  // Triangles cut from two regular polygons of as many vertices, with
  // their first sides the same number of steps round them: one pair of
  // equal sides makes them congruent.
  void polygon_case() {
    const int first = triangles_table::live(e.triangle).regular_polygon;
    const int second = triangles_table::live(f.triangle).regular_polygon;
    // Two triangles from the same polygon are never handled here.
    if (first == second) return;
    const auto& ge = regular_polygons_table::live(first);
    const auto& gf = regular_polygons_table::live(second);
    if (ge.vertex_count != gf.vertex_count) return;
    std::array<int, 3> at_e{}, at_f{};
    if (!vertex_positions_in_polygon({e.vertices[0], e.vertices[1], e.vertices[2]}, ge, at_e) ||
        !vertex_positions_in_polygon({f.vertices[0], f.vertices[1], f.vertices[2]}, gf, at_f))
      return;
    const int n = ge.vertex_count;
    // The steps between the first two vertices of f must match those of e in either direction, so
    // a mirrored triangle still matches.
    const int steps = cyclic_difference(at_f[0], at_f[1], n);
    if (steps != cyclic_difference(at_e[0], at_e[1], n) && steps != cyclic_difference(at_e[1], at_e[0], n)) return;
    reason_rec polygons;
    add_premise(kind_regular_polygons, first, 0, 0, polygons.head);
    add_premise(kind_regular_polygons, second, 0, 0, polygons.head);
    const int v = e.vertices[0], p = e.vertices[1], q = e.vertices[2];
    const int v2 = f.vertices[0], p2 = f.vertices[1], q2 = f.vertices[2];
    // One equal side, common to both or known equal, is enough. Its premises join those of the two
    // polygons.
    if (!side(v, p, v2, p2, polygons) && !side(v, q, v2, q2, polygons) && !side(q, p, q2, p2, polygons)) return;
    store_congruent(polygons);
  }

  void run() {
    // In the first run a pair already known congruent is skipped outright.
    int record = 0, position = position_test_only, position1 = 0;
    triangle_pair_layer_rec key;
    if (first_run() && judge_congruent_triangles(e.triangle, f.triangle, e.orientation, f.orientation, record, position, position1,
                                                 key, reason.head, false) != 0)
      return;
    best_reason best;
    const outcome congruent = congruence(best);
    if (congruent == outcome::next_pair) return;
    if (congruent == outcome::congruent) {
      store_congruent(best.reason);
      return;
    }
    // Similarity is tried only when congruence found nothing at all.
    if (similarity(best) == outcome::similar) store_similar(best.reason);
  }
};

// A point lies on a ray of the view when it is vertex 1 or vertex 2.
bool on_a_ray(int point, const entry& e) { return point == e.vertices[1] || point == e.vertices[2]; }

}  // namespace

int triangles_from_equal_angles(int first, int second, const reason_rec& reason, int point, int budget, int extra) {
  // The budget is lowered by one only while it is at least 1 and below `budget_nothing`.
  if (budget >= 1 && budget < budget_nothing) --budget;
  const bool right = both_right(first, second, reason);
  std::vector<entry> first_list, second_list;
  angle_representatives(first, point, first_list, true);
  angle_representatives(second, point, second_list, false);
  int result = result_nothing;
  kept_side_ratios side_ratios;
  for (const entry& e : first_list) {
    for (const entry& f : second_list) {
      // With a given point, at least one of the two views must be marked.
      if (point != 0 && e.marked == 0 && f.marked == 0) continue;
      // A missing triangle, or the same triangle twice, is never paired.
      if (e.triangle == 0 || f.triangle == 0 || e.triangle == f.triangle) continue;
      pair_test test{e, f, reason, right, budget, extra};
      // Polygon pairs skip the point-on-a-ray filter below.
      if (triangles_table::live(e.triangle).regular_polygon != 0 &&
          triangles_table::live(f.triangle).regular_polygon != 0) {
        test.polygon_case();
      } else {
        if (point != 0 && !on_a_ray(point, e) && !on_a_ray(point, f)) continue;
        test.run();
      }
      // A result above `result_stored` ends the whole search at once.
      if (test.result > result_stored) return test.result;
      if (test.result != result_nothing) {
        result = test.result;
        // Whenever a pair produced any result, the kept side ratios are dropped.
        side_ratios.drop();
      }
      // Each pair that gets this far is compared with the side equalities and angle knowledge
      // gathered during its tests.
      triangle_pair_steps.compare_triangle_angle_values(e, f, test.sides_equal, test.angles_known);
    }
  }
  return result;
}

}  // namespace facts
