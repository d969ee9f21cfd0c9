/*
 * Works out what a stored equality of two segments gives. equal_segments_rule_step reads the
 * record and passes it to angle_rules. angle_rules first tries parallelograms, then adjacent
 * segments on one line, which give a midpoint. It then moves a shared end into the middle
 * positions so the isosceles rules can run, and adds the equality between the ends for segments on
 * one line. Triangle congruence comes next, and quadrilaterals are rechecked last. Any store
 * result above result_stored stops the chain and is returned, and each block works on a copy of
 * the caller's reason that fresh resets to no rule.
 */
#include "rules/equal_segment_rules.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "arith/add.h"
#include "arith/divide.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/angle_terms.h"
#include "facts/judgements/equilateral_triangle.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/regular_polygon_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/follow_ups/triangles_from_equal_segments.h"
#include "facts/stores/new_fact_report.h"
#include "facts/follow_ups/quadrilateral_rules.h"
#include "figure/angles.h"
#include "figure/lines.h"
#include "figure/point_pair_lines.h"
#include "figure/predicates.h"
#include "resources/theorem_selection.h"
#include "rules/length_rules.h"
#include "rules/midpoint_halves.h"
#include "rules/side_length_rules.h"
#include "rules/quadrilateral_class_properties.h"

namespace rules {

namespace {



// The angle number with its sign dropped; the name text it fills is thrown away, and callers read
// 0 as no angle.
int positive_angle(int ray1, int vertex, int ray2) {
  std::string text;
  return std::abs(figure::angle_number(ray1, vertex, ray2, text, 0));
}

// The caller's premises under no textbook rule until a block names one.
facts::reason_rec fresh(const facts::reason_rec& caller) {
  facts::reason_rec work = caller;
  work.head.rule = resources::rule_none;
  return work;
}

// The size of `angle` when the facts know it, with what it rests on added
// to `work`: the relation that gives it, or the premises of the relations
// it follows from.
bool known_size(int angle, facts::reason_rec& work, std::string& size) {
  if (angle <= 0) return false;
  std::string w;
  int record = 0;
  facts::reason_head_rec premises;
  if (facts::known_angle_value(angle, size, w, record, premises) == 0) return false;
  // A single relation that states the size is the premise; otherwise the premises of the relations
  // it follows from are merged in.
  if (record > 0)
    facts::add_premise(facts::kind_angle_relations, record, 0, 0, work.head);
  else
    facts::merge_premises(premises, work.head);
  return true;
}

int equilateral_triangle(int base1, int apex, int base2, const facts::reason_rec& reason, int budget) {
  // A regular polygon of 3 vertices in the order base1, apex, base2.
  return facts::add_regular_polygon({3, {base1, apex, base2}}, reason, budget).result;
}

// Sizes in the isosceles triangle whose angles are `angles` (apex second)
// when neither the base-angle theorem nor its equilateral case is chosen:
// the other base angle and the apex follow from a known base angle. The
// equilateral case stays unchosen here, so no polygon follows.
int sizes_from_a_base_angle(const std::array<int, 3>& angles, const facts::reason_rec& reason) {
  // Base angle 0 is tried before base angle 2; the first one with a known size decides, so at most
  // one pass stores anything.
  for (const auto& [known, other] : {std::pair{0, 2}, std::pair{2, 0}}) {
    facts::reason_rec work = fresh(reason);
    std::string v;
    if (!known_size(angles[known], work, v)) continue;
    int approximate = 0;
    // The other base angle gets the same size, stored with budget_store_only.
    const int result = facts::add_angle_value(angles[other], v, work, facts::budget_store_only).result;
    if (result > facts::result_stored) return result;
    // Apex = 180 − 2·v; a base angle of 50 stores 80 at the apex.
    const std::string apex = arith::subtract_value(
        "180", arith::multiply_value("2", v, arith::unsimplified, approximate), arith::unsimplified, approximate);
    return facts::add_angle_value(angles[1], apex, work, facts::budget_store_only).result;
  }
  return facts::result_nothing;
}

// A leg equal to the base: the triangle is equilateral.
int equilateral_from_a_leg(int p0, int p1, int p3, const facts::reason_rec& reason, int budget) {
  facts::reason_rec work = fresh(reason);
  // First try: the leg p0p1 against the base p0p3, with all the caller's premises.
  if (facts::equal_segments_known(p0, p1, p0, p3, work)) return equilateral_triangle(p0, p1, p3, work, budget);
  work = fresh(reason);
  // Second try, leg p1p3 against the base: at most the first of the caller's premises is kept and
  // the other slots are cleared before the check adds its own.
  work.head.premise_count = std::min(work.head.premise_count, 1);
  for (int i = work.head.premise_count; i < facts::premise_capacity; ++i) work.head.premises[i] = {};
  if (facts::equal_segments_known(p1, p3, p0, p3, work)) return equilateral_triangle(p0, p1, p3, work, budget);
  return facts::result_nothing;
}

// The isosceles triangle p0 p1 p3 with apex p1.
int isosceles_triangle(int p0, int p1, int p3, const facts::reason_rec& reason, int budget) {
  // The circle and side-length rules run first, and any of them storing beyond result_stored ends
  // the triangle.
  int result = put_point_on_radius_circle(p0, p1, p3, reason, budget);
  if (result > facts::result_stored) return result;
  result = apply_triangle_side_length_rules(p0, p1, p3, reason, "1");
  if (result > facts::result_stored) return result;
  // Base angle at p0, apex angle at p1, base angle at p3.
  const std::array<int, 3> angles{positive_angle(p1, p0, p3), positive_angle(p0, p1, p3), positive_angle(p1, p3, p0)};

  // With neither theorem chosen, sizes are still carried over from a known base angle, and the
  // leg-equals-base check still runs.
  if (!resources::rule_selected(resources::rule_isosceles_base_angles) &&
      !resources::rule_selected(resources::rule_equilateral_from_isosceles)) {
    result = sizes_from_a_base_angle(angles, reason);
    if (result > facts::result_stored) return result;
    return equilateral_from_a_leg(p0, p1, p3, reason, budget);
  }
  facts::reason_rec work = fresh(reason);
  // A right apex: its value relation becomes a premise, and PQ = 2·height is tried with p0p3 as
  // the hypotenuse and the foot named first.
  if (angles[1] > 0 && figure::angle_at(angles[1]).value == "90") {
    facts::add_premise(facts::kind_angle_relations, figure::angle_at(angles[1]).value_relation, 0, 0, work.head);
    result = hypotenuse_twice_the_height(p0, p3, p1, true, work, budget);
    if (result > facts::result_stored) return result;
  }
  if (resources::rule_selected(resources::rule_isosceles_base_angles) && angles[0] > 0 && angles[2] > 0) {
    work.head.rule = resources::rule_isosceles_base_angles;
    // Base angles equal, stored as 1·A0 − 1·A2 = 0.
    result = facts::add_angle_relation({{angles[0], angles[2], 0}, {"1", "-1", "0"}, "0"}, work, budget).result;
    if (result > facts::result_stored) return result;
  }
  // A new copy, so the size premises below carry none from the right-angle and base-angle blocks.
  work = fresh(reason);
  std::string apex_size;
  // Without a known apex, the result of the last store above is returned.
  if (!known_size(angles[1], work, apex_size)) return result;
  int approximate = 0;
  // Base angle = (180 − apex)/2; an apex of 40 gives 70 at p0 and at p3.
  const std::string base = arith::divide_value(
      arith::subtract_value("180", apex_size, arith::unsimplified, approximate), "2", arith::simplified, approximate);
  for (int at : {0, 2}) {
    result = facts::add_angle_value(angles[at], base, work, budget).result;
    if (result > facts::result_stored) return result;
  }
  // An apex of exactly "60", compared as text, makes the triangle equilateral when that rule is
  // chosen.
  if (apex_size == "60" && resources::rule_selected(resources::rule_equilateral_from_isosceles)) {
    work.head.rule = resources::rule_equilateral_from_isosceles;
    result = equilateral_triangle(p0, p1, p3, work, budget);
  }
  return result;
}

// The first stored parallel (in sorted order) to `line` whose other line
// passes through `v`, or 0.
int parallel_through(int line, int v) {
  // Walks the parallel facts in their sorted order, from the first indexed slot to the count.
  const auto& index = facts::parallel_lines_table::kind.index;
  for (int position = index.unindexed() + 1; position <= index.count(); ++position) {
    const int fact = index.sort_slot(position, 0);
    const auto lines = facts::parallel_lines_table::live(fact).lines;
    if (lines[0] != line && lines[1] != line) continue;
    const int other = lines[0] == line ? lines[1] : lines[0];
    int at = 0;
    // The other line must be valid and must hold v; any nonzero position answer counts as on the
    // line.
    if (figure::valid_line(other) && figure::point_position_on_line(v, figure::line_at(other), at) != 0) return fact;
  }
  return 0;
}

}  // namespace

int hypotenuse_twice_the_height(int p, int q, int v, bool foot_on_pq_first, facts::reason_rec& work, int budget) {
  int pos_p = 0, pos_q = 0, record = 0, line = 0;
  int pa = 0, pm = 0, pb = 0;
  // Any nonzero answer of find_midpoint ends the step with nothing.
  if (facts::find_midpoint(p, 0, q, pa, pm, pb, line, record) != 0) return facts::result_nothing;
  const int base = figure::line_of_two_points(p, q, pos_p, pos_q);
  if (base <= 0) return facts::result_nothing;
  int parallel_line = 0;
  // With no stored parallel through v, parallel_line stays 0.
  if (const int parallel = parallel_through(base, v); parallel > 0) {
    facts::add_premise(facts::kind_parallel_lines, parallel, 0, 0, work.head);
    const auto lines = facts::parallel_lines_table::live(parallel).lines;
    parallel_line = lines[0] == base ? lines[1] : lines[0];
  }
  int result = facts::result_nothing;
  const auto& index = facts::perpendicular_lines_table::kind.index;
  // Every stored perpendicular to the base is a candidate height. Its premise goes into work
  // before the foot and top are checked, so it stays there even when the candidate is skipped.
  for (int position = index.unindexed() + 1; position <= index.count(); ++position) {
    const int fact = index.sort_slot(position, 0);
    const auto lines = facts::perpendicular_lines_table::live(fact).lines;
    if (lines[0] != base && lines[1] != base) continue;
    const int height_line = lines[0] == base ? lines[1] : lines[0];
    facts::add_premise(facts::kind_perpendicular_lines, fact, 0, 0, work.head);
    int on_height1 = 0, on_base = 0, on_height2 = 0, on_parallel = 0;
    // The foot is where the height meets the base and the top is where it meets the parallel
    // through v; both must exist.
    const int foot = figure::common_point_of_lines(height_line, base, on_height1, on_base);
    const int top = figure::common_point_of_lines(height_line, parallel_line, on_height2, on_parallel);
    if (foot <= 0 || top <= 0) continue;
    // Each ratio rests on its own copy of work.
    facts::reason_rec copy = work;
    // Stored as PQ : (foot–top) = 2, or PQ : (top–foot) = 2 when foot_on_pq_first is false, with
    // the positions ordered to match.
    const std::array<int, 4> ends = foot_on_pq_first ? std::array{p, q, foot, top} : std::array{p, q, top, foot};
    const std::array<int, 4> positions = foot_on_pq_first ? std::array{pos_p, pos_q, on_height1, on_height2}
                                                          : std::array{pos_p, pos_q, on_height2, on_height1};
    result = facts::add_segment_ratio({ends[0], ends[1], ends[2], ends[3], "2", positions, {base, height_line}}, copy,
                                      budget)
                 .result;
    if (result > facts::result_stored) return result;
  }
  // The last ratio's result when none went above result_stored, or result_nothing when no height
  // qualified.
  return result;
}

int angle_rules(const std::array<int, 4>& points, const std::array<int, 4>& positions,
                const std::array<int, 2>& lines, shared_end_rec shared, const facts::reason_rec& reason, int recursion,
                int budget) {
  const auto [a, b, c, d] = points;
  // Two segments with the same ends give nothing.
  if (figure::same_pair(a, b, c, d) != 0) return facts::result_nothing;
  if (const int classes = equal_segments_in_parallelograms(a, b, c, d, reason); classes > facts::result_stored)
    return classes;
  std::array<int, 4> p = points;
  std::array<int, 4> q = positions;
  std::array<int, 2> l = lines;
  // The on-line relation is checked only when the equality rests on at least two premises.
  if (reason.head.premise_count >= 2) {
    facts::segment_pair_rec normal;
    int code = 0, premise_flag = 0;
    facts::reason_head_rec premises;
    facts::segments_on_line_relation(a, b, c, d, q[0], q[1], q[2], q[3], l[0], l[1], normal, code, premises,
                                     premise_flag);
    // A normalised pair from the check replaces the points, positions and lines.
    if (normal.points[0] != 0) {
      p = normal.points;
      q = normal.positions;
      l = normal.lines;
    }
    // Adjacent segments that rest on exactly two premises go to the midpoint rules, and nothing
    // else runs.
    if ((code == facts::second_follows_first || code == facts::first_follows_second) &&
        reason.head.premise_count == 2) {
      facts::reason_rec work = reason;
      if (premise_flag == 1) facts::merge_premises(premises, work.head);
      // Two equal adjacent segments on one line: their common end halves
      // the joined segment.
      return midpoint_consequences(p[0], p[1], p[3], q[0], q[1], q[3], l[0], work, 0, budget);
    }
  }

  // A known shared end is placed in positions 1 and 2, as end1, apex, apex, end2.
  if (shared.apex >= 1) {
    p = {shared.end1, shared.apex, shared.apex, shared.end2};
  } else {
    // Otherwise a repeated point is swapped into positions 1 and 2: for AB = AC the first case
    // gives B, A, A, C, so the apex is A and the ends are B and C.
    bool found = true;
    if (p[0] == p[2]) {
      std::swap(p[0], p[1]);
    } else if (p[0] == p[3]) {
      std::swap(p[0], p[1]);
      std::swap(p[2], p[3]);
    } else if (p[1] == p[3]) {
      std::swap(p[2], p[3]);
    } else {
      found = false;
    }
    if (found) shared = {p[1], p[0], p[3]};
  }

  int result = facts::result_nothing;
  // Only a shared end in positions 1 and 2 makes the isosceles triangle.
  if (p[1] == p[2]) {
    result = isosceles_triangle(p[0], p[1], p[3], reason, budget);
    if (result > facts::result_stored) return result;
  }

  // This test uses the lines as given; the block below uses the normalised lines.
  const bool one_line = lines[0] != 0 && lines[0] == lines[1];
  if (one_line && recursion == 0) {
    // On one line AB = CD gives AC = BD, whose rules run once.
    result = angle_rules({a, c, b, d}, {positions[0], positions[2], positions[1], positions[3]}, lines, shared,
                         reason, 1, facts::budget_store_only);
    if (result > facts::result_stored) return result;
  }

  if (l[0] != 0 && l[0] == l[1]) {
    facts::reason_rec work = fresh(reason);
    // On one line, the normalised AB = CD also gives AC = BD, which is stored here.
    result = facts::add_equal_segments({p[0], p[2], p[1], p[3]}, work, budget).result;
    if (result > facts::result_stored) return result;
  }

  // The first selected rule from SAS to HL triggers one call, and that call does not depend on
  // which rule it was, so congruence runs at most once.
  for (int rule = resources::rule_sas; rule <= resources::rule_hl; ++rule) {
    if (!resources::rule_selected(rule)) continue;
    result = facts::triangles_from_equal_segments(p[0], p[1], p[2], p[3], fresh(reason), 0, budget);
    if (result > facts::result_stored) return result;
    break;
  }
  // The result is the last store's: the recheck's only when it stored.
  const int rechecked = recheck_quadrilaterals_for_equal_sides(budget);
  return rechecked != facts::result_nothing ? rechecked : result;
}

int equal_segments_rule_step(int record, const facts::reason_rec& reason, int& budget) {
  const auto r = facts::equal_segments_table::live(record);
  shared_end_rec shared;
  // A shared end from the record fills shared; otherwise apex stays 0 and angle_rules looks for
  // one itself.
  if (r.shared_end > 0) shared = {r.shared_end, r.other_ends[0], r.other_ends[1]};
  // angle_rules takes the budget by value, so what it spends leaves the caller's budget unchanged.
  return angle_rules(r.points, r.positions, r.lines, shared, reason, 0, budget);
}

}  // namespace rules
