#include "prover/goal_check.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "arith/plain_operations.h"
#include "arith/subexpressions.h"
#include "arith/substitution.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/bisection.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kind_rows.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/terms/equation_answers.h"
#include "facts/data/fact_tables.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/angle_normal_form.h"
#include "facts/judgements/equilateral_triangle.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/midpoint_judgement.h"
#include "facts/judgements/proportion_judgement.h"
#include "facts/judgements/quadrilateral_judgements.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/judgements/ratio_judgement.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/regular_polygons.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/segment_relation_judgement.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/judgements/angle_pairs.h"
#include "facts/tables/angle_relation_tables.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/store_skeleton.h"
#include "figure/angles.h"
#include "figure/data/table_counts.h"
#include "figure/lines.h"
#include "prover/goal_check_support.h"
#include "resources/theorem_list.h"
#include "statement/solving.h"

namespace prover {

namespace goal_tests {

namespace {

// The ratio judgement writes its own unknown into the value of a ratio that
// is asked for.
bool asked_ratio(const std::string& value) {
  return value.empty() || arith::value_contains_text(value, "y", 1) != 0;
}

// A right angle between the goal's two lines, stored as a size of 90, is
// their perpendicularity: stored as such on the size's own reason.
int perpendicular_by_right_angle(int goal, int record) {
  if (record <= 0 || record > figure::table_counts.angle_relations_count) return 0;
  const auto& relation = facts::angle_relation_at(record);
  if (relation.angle1 == 0 || relation.angle2 != 0 || relation.value != "90" || relation.coefficients[0] != "1")
    return 0;
  const auto& angle = figure::angle_at(relation.angle1);
  const auto& l = goal_registry.conclusion_perpendicular_lines[goal][goal_normal_layer].lines;
  const bool same_pair = (angle.first_line == l[0] && angle.second_line == l[1]) ||
                         (angle.first_line == l[1] && angle.second_line == l[0]);
  if (!same_pair) return 0;
  facts::reason_rec reason;
  facts::fact_reason(facts::kind_angle_relations, record, reason, false, facts::reason_access::read);
  // A goal of a choice problem is tested again once proved: its fact is
  // kept, and only expanded as the store expands a record it is given.
  int fact = proving_fact(goal);
  if (fact >= 1)
    facts::perpendicular_lines_store().expand(fact, reason, facts::budget_store_only);
  else
    fact = facts::add_perpendicular_lines({angle.first_line, angle.second_line}, reason, facts::budget_store_only).record;
  if (fact <= 0) return 0;
  proving_fact(goal) = fact;
  return 1;
}

// Parallel (5) or perpendicular (6) lines, for their own kind and the sweep.
int test_line_pair(int goal, int kind, int new_fact, int goal_kind) {
  if (goal_kind == facts::kind_perpendicular_lines && kind == facts::kind_angle_relations)
    return perpendicular_by_right_angle(goal, new_fact);
  if (kind != 0 && kind != goal_kind) return 0;
  const std::array<int, 2> l = goal_kind == facts::kind_parallel_lines
                                   ? goal_registry.conclusion_parallel_lines[goal][goal_normal_layer].lines
                                   : goal_registry.conclusion_perpendicular_lines[goal][goal_normal_layer].lines;
  int record = 0;
  const int holds = goal_kind == facts::kind_parallel_lines ? facts::lines_known_parallel(l[0], l[1], record)
                                                            : facts::lines_known_perpendicular(l[0], l[1], record);
  if (holds != -1 || record <= 0) return 0;
  return record_fact_proof(goal, goal_kind, record);
}

// Congruent (10) or similar (11) triangles under the goal's
// correspondence, for their own kind and the sweep. A similarity known as
// a congruence is filed as a similarity of its own resting on it.
int test_triangle_pair(int goal, int kind, int goal_kind) {
  if (kind != 0 && kind != goal_kind) return 0;
  const bool congruent = goal_kind == facts::kind_congruent_triangles;
  const auto& g = (congruent ? goal_registry.conclusion_congruent_triangles
                             : goal_registry.conclusion_similar_triangles)[goal][goal_normal_layer];
  if (g.triangles[0] <= 0 || g.triangles[1] <= 0) return 0;
  // The identity naming of the first triangle keeps the goal's code.
  constexpr int as_stored = 1;
  int record = 0, position = facts::position_test_only, position1 = 0, found_kind = goal_kind;
  facts::triangle_pair_layer_rec key;
  facts::reason_head_rec reason;
  const int holds =
      congruent ? facts::judge_congruent_triangles(g.triangles[0], g.triangles[1], as_stored, g.code, record, position,
                                                   position1, key, reason, false)
                : facts::judge_similar_triangles(g.triangles[0], g.triangles[1], as_stored, g.code, record, position,
                                                 position1, key, reason, found_kind, false);
  if (holds != -1 || record <= 0) return 0;
  if (found_kind == goal_kind) return record_fact_proof(goal, goal_kind, record);
  facts::reason_rec premises;
  facts::add_premise(facts::kind_congruent_triangles, record, 0, 0, premises.head);
  facts::triangle_pair_layer_rec similar = g;
  similar.head = {};
  const int added = file_goal_fact<facts::similar_triangles_table>(similar, premises);
  return added > 0 ? record_proof(goal, added, nullptr) : 0;
}

// The reason of an angle relation that the figure alone makes true: the
// theorem its angles show (two vertical angles, an exterior angle of a
// triangle, the angles of a triangle) and the stored collinearities among
// the points that name its angles, which make the lines cross. A relation
// that rests on no stored fact has no premise to cite and is left.
facts::reason_head_rec figure_reason(const facts::angle_relation_layer_rec& relation) {
  const std::array<int, 3> angles{relation.angle1, relation.angle2, relation.angle3};
  std::vector<int> points;
  for (const int a : angles) {
    if (a <= 0) continue;
    const auto& angle = figure::angle_at(a);
    for (const int p : {angle.first_point, angle.vertex, angle.second_point})
      if (p > 0 && std::find(points.begin(), points.end(), p) == points.end()) points.push_back(p);
  }
  facts::reason_head_rec head;
  const int n = int(points.size());
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      for (int k = j + 1; k < n; ++k) {
        int record = 0, position = facts::position_test_only, line = 0, p1 = 0, p2 = 0, p3 = 0;
        std::array<int, 2> positions{};
        facts::reason_head_rec unused;
        if (facts::judge_collinear_points(points[i], points[j], points[k], record, position, positions, line, unused,
                                          p1, p2, p3) != 0 &&
            record > 0)
          facts::add_premise(facts::kind_collinear_points, record, 0, 0, head);
      }
  if (head.premise_count == 0) return head;
  bool vertical = false, exterior = false, in_triangle = false;
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j) {
      facts::angle_pair_rec pair;
      if (angles[i] <= 0 || angles[j] <= 0 || facts::relate_angle_pair(angles[i], angles[j], pair) == 0) continue;
      const bool apart = figure::angle_at(angles[i]).vertex != figure::angle_at(angles[j]).vertex;
      vertical = vertical || pair.code == 21;
      exterior = exterior || (apart && pair.code >= 3 && pair.code <= 8);
      in_triangle = in_triangle || (apart && pair.code >= 15 && pair.code <= 18);
    }
  head.rule = vertical ? resources::rule_vertical_angles
              : exterior ? resources::rule_exterior_angle
              : in_triangle ? resources::rule_angle_sum
                            : 0;
  facts::reason_depth(head);
  return head;
}

bool same_relation(const facts::angle_relation_layer_rec& a, const facts::angle_relation_layer_rec& b) {
  return a.angle1 == b.angle1 && a.angle2 == b.angle2 && a.angle3 == b.angle3 && a.coefficients == b.coefficients &&
         a.value == b.value;
}

}  // namespace

int test_parallel_lines(int goal, int kind, int record) {
  return test_line_pair(goal, kind, record, facts::kind_parallel_lines);
}

int test_perpendicular_lines(int goal, int kind, int record) {
  return test_line_pair(goal, kind, record, facts::kind_perpendicular_lines);
}

int test_congruent_triangles(int goal, int kind, int) {
  return test_triangle_pair(goal, kind, facts::kind_congruent_triangles);
}

int test_similar_triangles(int goal, int kind, int) {
  return test_triangle_pair(goal, kind, facts::kind_similar_triangles);
}

int test_collinear_points(int goal, int kind, int) {
  if (kind != facts::kind_collinear_points) return 0;
  const auto& p = goal_registry.conclusion_collinear_points[goal][goal_normal_layer].fact_points;
  int record = 0, position = facts::position_test_only, line = 0, p1 = 0, p2 = 0, p3 = 0;
  std::array<int, 2> positions{};
  facts::reason_head_rec reason;
  if (facts::judge_collinear_points(p[0], p[1], p[2], record, position, positions, line, reason, p1, p2, p3) != -1 ||
      record <= 0)
    return 0;
  return record_fact_proof(goal, facts::kind_collinear_points, record);
}

int test_concyclic_points(int goal, int kind, int) {
  if (kind != 0 && kind != facts::kind_concyclic_points) return 0;
  const auto& p = goal_registry.conclusion_concyclic_points[goal][goal_normal_layer].points;
  int record = 0, position = facts::position_test_only;
  std::array<int, 5> positions{};
  std::array<int, 4> ordered{};
  facts::concyclic_points_layer_rec key;
  if (facts::judge_concyclic_points(p[0], p[1], p[2], p[3], record, position, positions, ordered, key, 0) != -1 ||
      record <= 0)
    return 0;
  return record_fact_proof(goal, facts::kind_concyclic_points, record);
}

// A length asked for or stated: its fact, once its value holds no unknown;
// negated when the value was computed after the fact was stored. A fact
// of the segment whose value still holds x is kept as the goal's object.
int test_segment_length(int goal, int kind, int record) {
  if (kind != 0 && kind != facts::kind_segment_lengths) return 0;
  const auto& ends = goal_registry.conclusion_segment_lengths[goal][goal_normal_layer].points;
  if (kind == 0) {
    int pa = 0, pb = 0;
    const int line = figure::line_of_two_points(ends[0], ends[1], pa, pb);
    std::string value;
    int position = facts::position_test_only;
    std::array<int, 3> positions{};
    facts::segment_length_layer_rec key;
    record = 0;
    facts::judge_segment_length(ends[0], ends[1], pa, pb, line, value, record, position, positions, key);
  }
  if (record <= 0 || record > figure::table_counts.segment_lengths_count) return 0;
  auto& fact = facts::segment_lengths_table::live(record);
  const bool same = (fact.points[0] == ends[0] && fact.points[1] == ends[1]) ||
                    (fact.points[0] == ends[1] && fact.points[1] == ends[0]);
  if (!same) return 0;
  // The length that stands for the asked segment: the root of an equation
  // in x is written into it once x is solved.
  if (unknown_value(fact.current_value)) {
    goal_registry.conclusion_status[1][goal] = record;
    return 0;
  }
  const int proof = fact.current_value != fact.value ? -record : record;
  return record_proof(goal, proof, &fact.head);
}

// M the midpoint of AB, for new midpoints and lengths and the sweep, which
// finds a midpoint given before the goal was filed; a stated ratio of the
// two halves surely other than one contradicts it.
int test_midpoint(int goal, int kind, int record) {
  const auto& g = goal_registry.conclusion_midpoints[goal][goal_normal_layer].ends;
  if (kind == facts::kind_segment_ratios) {
    if (record <= 0 || record > figure::table_counts.segment_ratios_count) return 0;
    const auto& ratio = facts::segment_ratios_table::live(record);
    const auto& p = ratio.points;
    if (p[1] != p[2] || p[1] != g[1]) return 0;
    if (!((p[0] == g[0] && p[3] == g[2]) || (p[0] == g[2] && p[3] == g[0]))) return 0;
    // A ratio of 1 written with roots nested in roots is no contradiction.
    return std::max(judge_stated("1", ratio.value), 0);
  }
  if (kind != 0 && kind != facts::kind_midpoints && kind != facts::kind_segment_lengths) return 0;
  int pa = 0, pb = 0, unused = 0, pm = 0;
  const int line = figure::line_of_two_points(g[0], g[2], pa, pb);
  figure::line_of_two_points(g[0], g[1], unused, pm);
  int m = g[1];
  facts::midpoint_judgement_rec out;
  out.mode = facts::position_test_only;
  facts::reason_head_rec reason;
  if (!facts::judge_midpoint(g[0], m, g[2], pa, pm, pb, line, out, reason)) return 0;
  if (out.kind == facts::kind_midpoints && out.fact_number > 0)
    return record_fact_proof(goal, facts::kind_midpoints, out.fact_number);
  for (const int length : {out.length1, out.length2})
    if (length > 0 && unknown_value(facts::segment_lengths_table::live(length).current_value)) return 0;
  // Known through lengths: filed as a midpoint fact of its own, in every
  // order, resting on them.
  const facts::midpoint_layer_rec& key = out.key;
  int q = 0;
  if (facts::midpoints_table::find(key, 0, q, facts::give_record) == -1 && q > 0)
    return record_fact_proof(goal, facts::kind_midpoints, q);
  std::array<int, facts::sort_slot_capacity> after{};
  for (int order = 0; order < 3; ++order) facts::midpoints_table::find(key, order, after[order], facts::give_position);
  facts::reason_rec premises;
  facts::add_premise(facts::kind_segment_lengths, out.length1, out.length2, 0, premises.head);
  facts::reason_depth(premises.head);
  premises.head.conclusion_mark = conclusion_mark_proved;
  const int added = facts::append_fact(facts::midpoints_table::kind, premises, facts::status_new, after, [&key](int r) {
    auto& fact = facts::midpoints_table::live(r);
    const facts::reason_head_rec head = fact.head;
    fact = key;
    fact.head = head;
  });
  if (added <= 0) return 0;
  return record_proof(goal, added, nullptr);
}

// AB : CD = EF : GH, for new proportions, ratios, midpoints, equal segments
// and lengths, and the sweep; only a stored proportion proves it.
int test_proportion(int goal, int kind, int) {
  if (kind != 0 && kind != facts::kind_segment_ratios && kind != facts::kind_proportional_segments &&
      kind != facts::kind_midpoints && kind != facts::kind_equal_segments && kind != facts::kind_segment_lengths)
    return 0;
  // The four segments of the goal's normal form, on their lines as the
  // figure now has them.
  const auto& ends = goal_registry.conclusion_proportional_segments[goal][goal_normal_layer].ends;
  std::array<int, 8> points{};
  std::copy_n(ends.begin(), points.size(), points.begin());
  std::array<int, 8> positions{};
  std::array<int, 4> lines{};
  for (int k = 0; k < 4; ++k)
    lines[k] = figure::line_of_two_points(points[2 * k], points[2 * k + 1], positions[2 * k], positions[2 * k + 1]);
  facts::proportion_judgement_rec out;
  out.mode = facts::position_test_only;
  facts::reason_head_rec reason;
  if (!facts::judge_proportional_segments(points, positions, lines, out, reason)) return 0;
  if (out.case_code == facts::kind_proportional_segments && out.fact_number > 0)
    return record_fact_proof(goal, facts::kind_proportional_segments, out.fact_number);
  int q = 0;
  if (facts::proportional_segments_table::find(out.key, 0, q, facts::give_record) == -1 && q > 0)
    return record_fact_proof(goal, facts::kind_proportional_segments, q);
  // Two ratios of one value: the proportion is filed as a fact of its own
  // resting on them, unless a length they rest on is still unknown.
  for (const auto& ratio : out.ratios)
    for (const int length : {ratio.length1, ratio.length2})
      if (ratio.kind == facts::kind_segment_lengths && length > 0 &&
          unknown_value(facts::segment_lengths_table::live(length).current_value))
        return 0;
  facts::reason_rec premises;
  premises.head.rule = resources::rule_substitution;
  facts::copy_premises(reason, premises.head);
  if (premises.head.premise_count == 0) return 0;
  facts::proportion_layer_rec key = out.key;
  facts::complete_proportion_key(key);
  key.head = {};
  const int added = file_goal_fact<facts::proportional_segments_table>(key, premises);
  return added > 0 ? record_proof(goal, added, nullptr) : 0;
}

// AB = CD, for new facts that can make two segments equal.
int test_equal_segments(int goal, int kind, int) {
  if (kind != facts::kind_midpoints && kind != facts::kind_equal_segments && kind != facts::kind_segment_lengths &&
      kind != facts::kind_regular_polygons)
    return 0;
  const auto& e = goal_registry.conclusion_equal_segments[goal][goal_normal_layer].points;
  const segment_place s1 = place_of(e[0], e[1]);
  const segment_place s2 = place_of(e[2], e[3]);
  int record = 0, position = facts::position_test_only, length1 = 0, length2 = 0, found_kind = 0;
  std::array<int, 3> positions{};
  facts::equal_segments_layer_rec key;
  facts::reason_head_rec reason;
  if (facts::judge_equal_segments(e[0], e[1], e[2], e[3], s1.pos_a, s1.pos_b, s2.pos_a, s2.pos_b, s1.line, s2.line,
                                  record, position, positions, key, length1, length2, found_kind, reason) != -1)
    return 0;
  if (found_kind == facts::kind_equal_segments && record > 0)
    return record_proof(goal, record, &facts::equal_segments_table::live(record).head);
  if (found_kind == facts::kind_midpoints && record > 0) return record_proof(goal, record, nullptr);
  // Known through two lengths: the equality is proved by a fact of its own,
  // filed in every order and resting on them.
  int q = 0;
  if (facts::find_in_equal_segments(key, 0, q, facts::give_record) == -1 && q > 0)
    return record_proof(goal, q, &facts::equal_segments_table::live(q).head);
  for (const int length : {length1, length2})
    if (length > 0 && unknown_value(facts::segment_lengths_table::live(length).current_value)) return 0;
  facts::reason_rec premises;
  premises.head.rule = resources::rule_substitution;
  facts::add_premise(facts::kind_segment_lengths, length1, length2, 0, premises.head);
  if (premises.head.premise_count == 0) return 0;
  facts::reason_depth(premises.head);
  premises.head.conclusion_mark = conclusion_mark_proved;
  std::array<int, facts::sort_slot_capacity> after{};
  for (int order = 0; order < facts::equal_segments_traits::orders; ++order)
    facts::find_in_equal_segments(key, order, after[order], facts::give_position);
  const int added =
      facts::append_fact(facts::equal_segments_table::kind, premises, facts::status_new, after, [&key](int r) {
        auto& fact = facts::equal_segments_table::live(r);
        const facts::reason_head_rec head = fact.head;
        fact = key;
        fact.head = head;
      });
  return added > 0 ? record_proof(goal, added, nullptr) : 0;
}

// AB : CD as the goal states it, for new facts that can give a ratio.
int test_segment_ratio(int goal, int kind, int) {
  if (kind != facts::kind_segment_ratios && kind != facts::kind_midpoints && kind != facts::kind_equal_segments &&
      kind != facts::kind_segment_lengths)
    return 0;
  const auto& normal = goal_registry.conclusion_segment_ratios[goal][goal_normal_layer];
  const auto& p = normal.points;
  // A goal asking for the ratio holds the judgement's unknown in its value.
  const std::string stated = asked_ratio(normal.value) ? std::string() : normal.value;
  const segment_place s1 = place_of(p[0], p[1]);
  const segment_place s2 = place_of(p[2], p[3]);
  std::string value = stated;
  facts::ratio_judgement_rec out;
  out.mode = facts::position_test_only;
  facts::reason_head_rec reason;
  if (!facts::judge_segment_ratio(p[0], p[1], p[2], p[3], s1.pos_a, s1.pos_b, s2.pos_a, s2.pos_b, s1.line, s2.line,
                                  value, out, reason))
    return 0;
  if (out.kind == facts::kind_segment_ratios && out.fact_number != 0) {
    const int record = out.fact_number < 0 ? -out.fact_number : out.fact_number;
    auto& fact = facts::segment_ratios_table::live(record);
    fact.head.conclusion_mark = conclusion_mark_proved;
    facts::segment_ratios_traits::records()[record].tail.conclusion_number = goal + 1;
    if (unknown_value(fact.value)) return 0;
    if (const int judged = judge_stated(stated, fact.value); judged >= 0) return judged;
    return record_proof(goal, record, nullptr);
  }
  // Through lengths: a length still holding the unknown decides nothing.
  for (const int length : {out.length1, out.length2}) {
    if (length <= 0) continue;
    const auto& known = facts::segment_lengths_table::live(length);
    if (unknown_value(known.value) || unknown_value(known.current_value)) return 0;
  }
  if (unknown_value(value)) return 0;
  if (const int judged = judge_stated(stated, value); judged >= 0) return judged;
  facts::reason_rec premises;
  premises.head.rule = resources::rule_substitution;
  facts::add_premise(facts::kind_segment_lengths, out.length1, out.length2, 0, premises.head);
  facts::reason_depth(premises.head);
  const facts::store_result filed = facts::insert_segment_ratio(p[0], p[1], p[2], p[3], value, premises);
  const int record = filed.record;
  if (filed.result != facts::result_stored || record <= 0 || filed.kind != facts::kind_segment_ratios) return 0;
  facts::segment_ratios_traits::records()[record].tail.conclusion_number = goal + 1;
  return record_proof(goal, record, &facts::segment_ratios_table::live(record).head);
}

// c1·AB + c2·CD + c3·EF = v, for new relations only: the new fact itself,
// a stored relation with a known value, or what the stored lengths and
// relations reduce it to, filed in its normal form.
int test_segment_relation(int goal, int kind, int record) {
  if (kind != facts::kind_segment_relations) return 0;
  if (record <= 0 || record > figure::table_counts.segment_relations_count) return 0;
  const auto& g = goal_registry.conclusion_segment_relations[goal][goal_normal_layer];
  auto& fact = facts::segment_relations_table::live(record);
  // The same relation with another value contradicts the goal rather
  // than proving it.
  if (fact.points == g.points && fact.coefficients == g.coefficients) {
    if (unknown_value(fact.value) || !same_value(fact.value, g.value)) return 0;
    return record_proof(goal, record, &fact.head);
  }
  // A relation stored over the same segments decides alone; another value
  // there is not this goal's business to solve.
  int q = 0;
  if (facts::segment_relations_table::find(g, 0, q, facts::give_record) == -1 && q > 0) {
    auto& stored = facts::segment_relations_table::live(q);
    if (stored.coefficients != g.coefficients || unknown_value(stored.value) || !same_value(stored.value, g.value))
      return 0;
    return record_proof(goal, q, &stored.head);
  }
  facts::segment_relation_judgement_rec out;
  out.mode = facts::position_store_unindexed;
  facts::reason_rec premises;
  if (facts::normalize_segment_relation(g.points, g.positions, g.lines, g.coefficients, g.value, out,
                                        premises.head) != 1)
    return 0;
  if (unknown_value(g.value) || premises.head.premise_count == 0) return 0;
  facts::segment_relation_layer_rec key = g;
  key.head = {};
  const int added = file_goal_fact<facts::segment_relations_table>(key, premises);
  return added > 0 ? record_proof(goal, added, nullptr) : 0;
}

// An angle relation, for new relations and the sweep.
int test_angle_relation(int goal, int kind, int) {
  if (kind != 0 && kind != facts::kind_angle_relations) return 0;
  const auto& g = goal_registry.conclusion_angle_relations[goal][goal_normal_layer];
  const bool asked = asks_value(g.value);
  std::string value = g.value;
  std::array<int, 3> records{};
  std::array<int, 8> positions{};
  positions[0] = facts::position_test_only;
  facts::angle_relation_layer_rec normal;
  facts::reason_rec reason;
  if (facts::judge_angle_relation(g.angle1, g.angle2, g.angle3, g.coefficients[0], g.coefficients[1],
                                  g.coefficients[2], value, value, records, positions, normal, reason,
                                  facts::source_goal_check) != -1)
    return 0;
  // A size asked for is answered only by a size.
  if (asked && !answers_value(value)) return 0;
  for (const int record : records) {
    if (record <= 0) continue;
    const std::string& known = facts::angle_relation_at(record).value;
    if (unknown_value(known) || asks_value(known)) return 0;
  }
  // The judgement folds a relation the stored facts give wholly into 0 = 0:
  // the one stored fact it used is the proof, several prove the goal's own
  // relation. With none used, the figure alone makes it true (vertical
  // angles, the angles of a triangle): the goal's relation is filed on the
  // theorem that says so. A goal the figure made true when it was stated
  // has an empty normal form and is filed as stated.
  bool by_figure = false;
  if (normal.angle1 == 0) {
    const int used = int(std::count_if(records.begin(), records.end(), [](int r) { return r > 0; }));
    if (used == 1 && records[0] > 0) return record_proof(goal, records[0], &facts::angle_relation_at(records[0]).head);
    by_figure = used == 0;
    const auto& stated = goal_registry.conclusion_angle_relations[goal][facts::goal_stated_layer];
    if (g.angle1 == 0 && stated.angle1 > 0) {
      normal = stated;
      if (asked) normal.value = value;
    } else {
      normal = g;
      if (asked) normal.value = arith::substitute_unknown(g.value, "y", value);
    }
  }
  // The relation a single stored fact states is its proof; a relation
  // combined from several is proved once it is stored in its normal form.
  for (const int record : records) {
    if (record > 0 && same_relation(facts::angle_relation_at(record), normal))
      return record_proof(goal, record, &facts::angle_relation_at(record).head);
  }
  int q = 0;
  if (facts::find_in_angle_relations(normal, 0, q, facts::give_record) == -1 && q > 0)
    return unknown_value(facts::angle_relation_at(q).value) ? 0 : record_proof(goal, q, &facts::angle_relation_at(q).head);
  // Proved by the relations the judgement combined: the goal's relation
  // is filed in its normal form, in every order, resting on them.
  facts::reason_rec premises;
  premises.head.rule = resources::rule_substitution;
  facts::add_premise(facts::kind_angle_relations, records[0], records[1], records[2], premises.head);
  if (by_figure) premises.head = figure_reason(normal);
  if (premises.head.premise_count == 0) return 0;
  facts::reason_depth(premises.head);
  premises.head.conclusion_mark = conclusion_mark_proved;
  std::array<int, facts::sort_slot_capacity> after{};
  for (int order = 0; order < facts::angle_relations_traits::orders; ++order)
    facts::find_in_angle_relations(normal, order, after[order], facts::give_position);
  const int added =
      facts::append_fact(facts::angle_relations_table::kind, premises, facts::status_new, after, [&normal](int r) {
        auto& fact = facts::angle_relation_at(r);
        const facts::reason_head_rec head = fact.head;
        fact = normal;
        fact.value2 = fact.value;
        fact.head = head;
      });
  return added > 0 ? record_proof(goal, added, nullptr) : 0;
}

// Another equation over the goal's terms with its coefficients and a
// constant: the goal's expression has the value that constant gives, which
// must be the one the goal states, and answers a goal that asks.
int test_equation_of_goal_form(int goal, int record) {
  const facts::equation_layer_rec& form = goal_registry.conclusion_equation_forms[goal][goal_normal_layer];
  const facts::equation_layer_rec& equation = facts::equations_table::live(record);
  if (form.term_numbers[0] <= 0 || equation.term_numbers != form.term_numbers ||
      equation.coefficients != form.coefficients)
    return 0;
  if (equation.constant.empty() || unknown_value(equation.constant)) return 0;
  const std::string value = arith::multiply(equation.constant, form.factor.empty() ? "1" : form.factor);
  if (value.find('F') != std::string::npos) return 0;
  std::string& expected = goal_registry.conclusion_equations[goal];
  if (!expected.empty() && arith::subtract(expected, value) != "0") return 0;
  if (expected.empty()) expected = value;
  return record_fact_proof(goal, facts::kind_equations, record);
}

// An equation derived for the goal's own expression with its value known,
// or another equation that gives the expression its value; the sweep looks
// the goal's expression up by its terms.
int test_equation(int goal, int kind, int record) {
  if (kind == 0) {
    const facts::equation_layer_rec& form = goal_registry.conclusion_equation_forms[goal][goal_normal_layer];
    if (form.term_numbers[0] <= 0 || !facts::equations_table::find(form, 0, record, facts::give_record)) return 0;
  } else if (kind != facts::kind_equations) {
    return 0;
  }
  if (record <= 0 || record > figure::table_counts.equations_count) return 0;
  const auto& equation = facts::equations_table::live(record);
  if (facts::equations_table::kind.tail(record).conclusion_number != goal + 1)
    return test_equation_of_goal_form(goal, record);
  if (equation.constant.empty() || unknown_value(equation.constant)) return 0;
  // The value carried back to the goal's expression must be the one the
  // goal states, and becomes the answer of a goal that asks.
  if (proving_fact(goal) == 0) facts::answer_equation_conclusion(record);
  if (proving_fact(goal) != record) return 0;
  return record_fact_proof(goal, kind, record);
}

// A rhombus or rectangle goal: the class judgement of its quadrilateral,
// closed by a fact of the goal's own class.
int test_quadrilateral_class(int goal, int kind, int) {
  const int goal_kind = goal_registry.conclusion_kinds[goal];
  if (kind != goal_kind && kind != 0) return 0;
  const int quadrilateral = goal_kind == facts::kind_rhombi
                                ? goal_registry.conclusion_rhombi[goal][goal_normal_layer].quadrilateral
                                : goal_registry.conclusion_rectangles[goal][goal_normal_layer].quadrilateral;
  if (quadrilateral <= 0 || quadrilateral > figure::table_counts.quadrilaterals_count) return 0;
  int record = 0, class_code = 0;
  const int found =
      goal_kind == facts::kind_rhombi
          ? facts::quadrilateral_is_rhombus(quadrilateral, record, facts::position_test_only, class_code)
          : facts::quadrilateral_is_rectangle(quadrilateral, record, facts::position_test_only, class_code);
  if (found == 0 || class_code != goal_kind || record <= 0) return 0;
  return record_fact_proof(goal, goal_kind, record);
}

// A tangent goal: the new tangent, or in the sweep any stored one, on the
// goal's line and touching the goal's first circle.
int test_tangent(int goal, int kind, int record) {
  if (kind != 0 && kind != facts::kind_tangents) return 0;
  const auto& wanted = goal_registry.conclusion_tangents[goal][goal_normal_layer];
  const auto touches = [&wanted](int r) {
    const auto& t = facts::tangents_table::live(r);
    return t.line == wanted.line && wanted.circles[0] >= 1 &&
           (t.circles[0] == wanted.circles[0] || t.circles[1] == wanted.circles[0]);
  };
  if (kind == facts::kind_tangents) {
    if (record < 1 || record > figure::table_counts.tangents_count || !touches(record)) return 0;
    return record_fact_proof(goal, facts::kind_tangents, record);
  }
  for (int r = 1; r <= figure::table_counts.tangents_count; ++r)
    if (touches(r)) return record_fact_proof(goal, facts::kind_tangents, r);
  return 0;
}

// A regular polygon goal: the polygon stored, or a triangle shown
// equilateral by its sides and angles, which then becomes a stored polygon
// with the facts that show it.
int test_regular_polygon(int goal, int kind, int) {
  if (kind != facts::kind_regular_polygons && kind != facts::kind_equal_segments &&
      kind != facts::kind_segment_lengths && kind != facts::kind_angle_relations)
    return 0;
  const auto& polygon = goal_registry.conclusion_regular_polygons[goal][goal_normal_layer];
  facts::regular_polygon_layer_rec key;
  int record = 0;
  if (facts::judge_regular_polygon(polygon, record, key) == -1 && record > 0)
    return record_proof(goal, record, nullptr);
  if (kind == facts::kind_regular_polygons || polygon.vertex_count != 3) return 0;
  facts::reason_rec reason;
  int found = 0;
  if (facts::judge_equilateral_triangle(key.triangle, found, reason.head) != -1) return 0;
  if (found > 0) return record_proof(goal, found, nullptr);
  facts::reason_depth(reason.head);
  std::array<int, facts::sort_slot_capacity> after{};
  facts::regular_polygons_table::find(key, 0, after[0], facts::give_position);
  const int added = facts::append_fact(facts::regular_polygons_table::kind, reason, facts::status_new, after,
                                       [&key](int r) { facts::regular_polygons_table::live(r) = key; });
  return added > 0 ? record_proof(goal, added, nullptr) : 0;
}

// A parallelogram goal: its own fact, or a parallelogram fact made for a
// quadrilateral known to be of a more special class.
int test_parallelogram(int goal, int kind, int) {
  if (kind != facts::kind_regular_polygons && kind != facts::kind_parallelograms && kind != facts::kind_rhombi &&
      kind != facts::kind_rectangles)
    return 0;
  const auto& v = goal_registry.conclusion_parallelograms[goal][goal_normal_layer].vertices;
  int record = 0, position = facts::position_test_only, quadrilateral = 0, class_code = 0;
  if (facts::judge_parallelogram(v[0], v[1], v[2], v[3], record, position, quadrilateral, class_code) != -1 ||
      record <= 0)
    return 0;
  if (class_code == facts::class_parallelogram) return record_fact_proof(goal, facts::kind_parallelograms, record);
  facts::reason_rec reason;
  facts::add_premise(class_code, record, 0, 0, reason.head);
  facts::reason_depth(reason.head);
  facts::quadrilateral_class_layer_rec key;
  key.quadrilateral = quadrilateral;
  std::array<int, facts::sort_slot_capacity> after{};
  facts::parallelograms_table::find(key, 0, after[0], facts::give_position);
  const int added = facts::append_fact(facts::parallelograms_table::kind, reason, facts::status_new, after,
                                       [&key](int r) { facts::parallelograms_table::live(r) = key; });
  return added > 0 ? record_proof(goal, added, nullptr) : 0;
}

}  // namespace goal_tests

using goal_tests::proving_fact;

int test_conclusion(int goal, int kind, int record) {
  const facts::fact_kind_row* row = facts::fact_kind_row_of(facts::goal_registry.conclusion_kinds[goal]);
  return row != nullptr && row->goal != nullptr ? row->goal(goal, kind, record) : 0;
}

int check_conclusions(int kind, int record) {
  constexpr int kind_none = 255;
  if (kind == kind_none) return 0;
  auto& solving = statement::solving;
  if (solving.solve_state == statement::solve_proof_shown || solving.solve_state == statement::solve_resumed_found)
    return 0;
  const int count = std::min(figure::table_counts.conclusions_count, facts::goal_capacity);
  if (count == 0) return 0;
  if (solving.choice_problem != 0) {
    for (int goal = 0; goal < count; ++goal) {
      if (test_conclusion(goal, kind, record) != 1) continue;
      solving.solve_state = statement::solve_goals_reached;
      return 2;
    }
    return 0;
  }
  bool all = true;
  for (int goal = 0; goal < count; ++goal) {
    if (solving.solve_state != statement::solve_solving || proving_fact(goal) != 0) {
      all = all && proving_fact(goal) != 0;
      continue;
    }
    if (test_conclusion(goal, kind, record) == 0) {
      all = false;
      continue;
    }
    if (facts::state.diagnosis != 0) return 2;
    // Only a recorded proving fact reaches a goal.
    all = all && proving_fact(goal) != 0;
  }
  if (!all) return 0;
  solving.solve_state = statement::solve_goals_reached;
  return 2;
}

}  // namespace prover
