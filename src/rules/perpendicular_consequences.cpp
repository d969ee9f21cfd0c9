/*
 * Derives what a newly stored pair of perpendicular lines implies. perpendicular_consequences
 * reads the perpendicular-lines record and, if both lines are valid, runs a fixed chain of
 * helpers: the external bisector, the altitudes each way round, the right angles and tangents at
 * the foot, perpendiculars to parallels, diameter–chord symmetry, older perpendiculars to a shared
 * line, equal angles, and isosceles right triangles between parallels. It ends with
 * apply_diameter_chord_rule. Each helper stores facts through the fact stores, and the STEP macro
 * threads every result so that one above result_stored ends the whole chain at once. Helpers that
 * pair the fact with other facts name those records as added premises through with_rule.
 */
#include "rules/perpendicular_consequences.h"

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "arith/flags.h"
#include "arith/multiply.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/terms_table.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/equilateral_triangle.h"
#include "facts/judgements/orientation_codes.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/tangent_store.h"
#include "facts/follow_ups/angles_of_parallel_sides.h"
#include "facts/stores/equation_store.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/follow_ups/triangle_dispatch.h"
#include "figure/angles.h"
#include "figure/circles.h"
#include "figure/data/tables.h"
#include "figure/point_pair_lines.h"
#include "figure/predicates.h"
#include "resources/theorem_list.h"
#include "resources/theorem_selection.h"
#include "rules/side_length_rules.h"
#include "rules/triangle_lines_and_centres.h"

namespace rules {

namespace {

using facts::add_angle_value;
using facts::add_parallel_lines;
using facts::add_perpendicular_lines;
using facts::add_tangent;
using facts::no_element;
using facts::parallel_lines_table;
using facts::perpendicular_lines_layer_rec;
using facts::perpendicular_lines_table;
using facts::reason_rec;
using facts::result_nothing;
using facts::result_stored;
using facts::single_element;

// STEP writes into a local named result, which must already exist where it is used. It returns
// from the enclosing function, or from the enclosing lambda, as soon as a store reports more than
// result_stored. Results up to result_stored let the caller carry on.
#define STEP(call)                             \
  do {                                         \
    result = (call);                           \
    if (result > result_stored) return result; \
  } while (false)

// The copy keeps the premise's premises and sets only its rule. With a positive record, that
// record of kind `kind` is added as a further premise, so the derived fact cites both the
// perpendicular and the fact it was combined with; record 0 adds nothing.
reason_rec with_rule(const reason_rec& premise, int rule, int kind = 0, int record = 0) {
  reason_rec r = premise;
  r.head.rule = rule;
  if (record > 0) facts::add_premise(kind, record, 0, 0, r.head);
  return r;
}

// The records of a kind in the walk of its first sort order.
template <typename table>
std::vector<int> first_order() {
  // The record numbers are gathered into a vector before the caller stores anything, so records
  // added while the caller loops over them are not visited.
  std::vector<int> records;
  const auto& index = table::kind.index;
  // Positions run from just past unindexed() up to count(); slot column 0 is the first sort order.
  for (int position = index.unindexed() + 1; position <= index.count(); ++position)
    records.push_back(index.sort_slot(position, 0));
  return records;
}

// Base B1B2 times height AP is twice the known area of triangle A B1 B2.
int area_equation(int triangle, std::array<int, 4> ends, const reason_rec& premise) {
  const facts::triangle_layer_rec t = facts::triangles_table::live(triangle);
  const int foot = ends[3];
  // ends[2] is the apex and ends[3] the foot P. A foot that is missing or equal to the apex gives
  // no height, and without a known area and its record there is nothing to equate.
  if (foot <= 0 || foot == ends[2] || t.area.empty() || t.area_record <= 0) return result_nothing;
  int approximate = 0;
  // Doubling the area gives base times height: an area of 6 gives "12".
  const std::string twice = arith::multiply_value("2", t.area, arith::simplified, approximate);
  // A text holding 'F', or a set approximate flag, marks a value that cannot be stored exactly, so
  // no equation is made.
  if (twice.find('F') != std::string::npos || approximate != 0) return result_nothing;
  char op = facts::term_product;
  std::string factor;
  int term = 0;
  // Builds the product term of segments B1B2 and AP. The term number and any factor come back
  // through `term` and `factor`.
  const int made = facts::add_equation_of_terms(ends[0], ends[1], ends[2], foot, op, {}, 0, 0, "1", "1", factor, term);
  if (made > result_stored) return made;
  if (term == 0) return result_nothing;
  // The equation cites the perpendicular and also the triangle's area record, since both are
  // needed for it.
  const reason_rec reason = with_rule(premise, resources::rule_none, facts::kind_areas, t.area_record);
  // Stores factor·term = 2·area, with an empty factor read as "1". For example, BC·AP = 12 when
  // the area of ABC is 6.
  return facts::add_equation({{term, 0, 0, 0}, {factor.empty() ? "1" : factor, "0", "0", "0"}, twice}, reason,
                             facts::budget_store_only)
      .result;
}

// A line perpendicular to an angle's bisector at its vertex halves the
// angles beside it, and divides the opposite sides in the same ratio.
int external_bisector(std::array<int, 2> lines, int foot, const reason_rec& premise, int budget) {
  // Exactly one of the two lines must carry an angle relation. The test rejects both the case
  // where both carry one and the case where neither does.
  const int first = figure::line_at(lines[0]).angle_relation, second = figure::line_at(lines[1]).angle_relation;
  if (foot <= 0 || (first >= 1) == (second >= 1)) return result_nothing;
  const int relation = first >= 1 ? first : second;
  const auto r = facts::angle_relation_at(relation);
  // The relation's first angle must have its vertex at the foot, where the other line crosses.
  if (r.angle1 <= 0 || figure::angle_at(r.angle1).vertex != foot) return result_nothing;
  reason_rec reason = premise;
  facts::add_premise(facts::kind_angle_relations, relation, 0, 0, reason.head);
  // The line without the relation is passed on together with the first entry of the relation's
  // pair_raw_third_angles. The relation record has been added to the premises.
  return apply_angle_bisector_proportion_rule(r.pair_raw_third_angles[0], first >= 1 ? lines[1] : lines[0], reason,
                                              0, budget);
}

// Every point of `apex_line` with every pair of points of `base_line`, the
// later point of a pair first, until `step` gives a result above 1.
template <typename apex_and_base_step>
int over_apexes_and_bases(int apex_line, int base_line, apex_and_base_step step) {
  int result = result_nothing;
  const auto apexes = figure::line_at(apex_line).points_on;
  const auto base = figure::line_at(base_line).points_on;
  // k < j takes each unordered pair of base points once, later point first. A base line with three
  // points gives the pairs (2,1), (3,1) and (3,2). Stored point numbers may be signed, so std::abs
  // is applied.
  for (int i = 1; i <= apexes.count; ++i)
    for (int j = 2; j <= base.count; ++j)
      for (int k = 1; k < j; ++k) STEP(step(std::abs(apexes.at(i)), std::abs(base.at(j)), std::abs(base.at(k))));
  return result;
}

// The triangles with the apex on line `apex_line` and the base on line
// `base_line`: the perpendicular is their altitude, and a known area gives
// base times height.
int altitudes(int record, int apex_line, int base_line, int foot, const reason_rec& premise, int budget) {
  return over_apexes_and_bases(apex_line, base_line, [&](int apex, int bj, int bk) {
    int result = result_nothing;
    int code = 0;
    // The triangle is looked up or created. `code` returns its orientation, which decides the
    // altitude slot below.
    const int triangle = facts::find_or_add_triangle(apex, bj, bk, code);
    if (triangle <= 0) return result;
    // A stop result from the area equation returns from this lambda. The STEP in
    // over_apexes_and_bases then returns it from altitudes.
    STEP(area_equation(triangle, {bj, bk, apex, foot}, premise));
    // Turns the orientation code into the triangle's altitude slot for this apex.
    const int at = facts::combine_orientation_codes(code, 0);
    auto& live = facts::triangles_table::live(triangle);
    // The perpendicular record and the apex line are recorded as the triangle's altitude at that
    // slot.
    live.altitude_facts[at] = record;
    live.altitudes[at] = apex_line;
    const facts::triangle_layer_rec copy = live;
    // Only the altitude slot `at` is flagged to the dispatch, which uses single_element; every
    // other slot is passed as no_element.
    return facts::triangle_rules_dispatch(triangle, copy, no_element, no_element, no_element, no_element, no_element,
                                          at, no_element, no_element, single_element, budget);
  });
}

// The angles between the defining points of the two lines at their foot
// are right angles.
int right_angles_at_foot(std::array<int, 2> lines, int foot, const reason_rec& reason, int budget) {
  int result = result_nothing;
  if (foot <= 0) return result;
  // The ends are read once: the stores may move the line table.
  const std::array<int, 2> a{figure::line_at(lines[0]).end1, figure::line_at(lines[0]).end2};
  const std::array<int, 2> b{figure::line_at(lines[1]).end1, figure::line_at(lines[1]).end2};
  for (int e : a)
    for (int f : b) {
      std::string text;
      // Each defining end of one line, the foot and each defining end of the other form an angle.
      // A line through the foot gives up to four right angles. The sign of the angle number is
      // dropped, and 0 means no such angle.
      const int angle = figure::angle_number(e, foot, f, text, 0);
      if (angle == 0) continue;
      STEP(add_angle_value(angle < 0 ? -angle : angle, "90", reason, budget).result);
    }
  return result;
}

// A circle centred on one line through the foot touches the other line
// there.
int tangents_at_foot(std::array<int, 2> lines, const reason_rec& reason, int budget) {
  int result = result_nothing;
  // The foot is recomputed here as the common point of the two lines, not taken from the record.
  const int foot = figure::common_point_of_lines(lines[0], lines[1]);
  if (foot <= 0) return result;
  for (int side : {0, 1}) {
    const auto on = figure::line_at(lines[side]).points_on;
    for (int i = 1; i <= on.count; ++i) {
      const int x = on.at(i);
      // The foot itself cannot be a centre of a circle through the foot.
      if (x == foot) continue;
      const int circle = figure::find_circle_of_centre_and_point(x, foot);
      if (circle <= 0) continue;
      // A circle centred at X on one line through the foot has its radius along that line, so the
      // other line touches it at the foot.
      STEP(add_tangent({lines[1 - side], foot, circle, 0, 0}, reason, budget).result);
    }
  }
  return result;
}

// A line perpendicular to one of two parallels is perpendicular to the
// other.
int perpendicular_to_a_parallel(std::array<int, 2> lines, const reason_rec& premise, int budget) {
  int result = result_nothing;
  if (!resources::rule_selected(resources::rule_perpendicular_to_parallels)) return result;
  for (int f : first_order<parallel_lines_table>()) {
    const auto parallel = parallel_lines_table::live(f).lines;
    const reason_rec r = with_rule(premise, resources::rule_perpendicular_to_parallels, facts::kind_parallel_lines, f);
    bool done = false;
    for (int side = 0; side < 2 && !done; ++side)
      for (int end = 0; end < 2 && !done; ++end) {
        // If a parallel is one of the perpendicular lines, its partner is perpendicular to the
        // other line. With parallels {l, m} and perpendiculars {l, n}, m ⟂ n is stored. `done`
        // stops after the first match for each parallel pair.
        if (parallel[side] != lines[end]) continue;
        STEP(add_perpendicular_lines({parallel[1 - side], lines[1 - end]}, r, budget).result);
        done = true;
      }
  }
  return result;
}

// The chord a circle cuts from `chord` and the line `diameter` through the
// circle's centre perpendicular to it: the foot halves the chord, and the
// angles, chords and distances across the diameter are equal. True when a
// parallel chord was met, which ends the circle's turn.
bool chord_across_diameter(int circle, int diameter, int chord, int foot, const reason_rec& reason, int& result) {
  const figure::circle_layer_rec c = figure::circle_at(circle);
  const figure::line_layer_rec d = figure::line_at(diameter);
  int x1 = 0, x2 = 0;
  // `crossings` counts the common points of the chord line and the circle, and x1 and x2 receive
  // them when they exist.
  const int crossings = figure::two_common_points_of_line_and_circle(figure::line_at(chord), c, x1, x2);
  if (x1 > 0 && x2 > 0) {
    // The foot is taken as the midpoint only when the chord line truly cuts the circle twice and a
    // foot is known.
    if (crossings == 2 && foot > 0) {
      result = facts::add_midpoint({x1, foot, x2}, reason, facts::budget_store_only).result;
      if (result > result_stored) return false;
    }
    for (int e : {d.end1, d.end2}) {
      if (e == c.centre) continue;
      std::string text;
      // For each defining end E of the diameter other than the centre, angles X1·O·E and X2·O·E
      // are stored as equal, written as 1·first − 1·second = 0.
      const int first = std::abs(figure::angle_number(x1, c.centre, e, text, 0));
      const int second = std::abs(figure::angle_number(x2, c.centre, e, text, 0));
      if (first == 0 || second == 0) continue;
      result = facts::add_angle_relation({{first, second, 0}, {"1", "-1", "0"}, "0"}, reason,
                                         facts::budget_store_only)
                   .result;
      if (result > result_stored) return false;
    }
    int met = 0;
    // At most two points of the diameter line on the circle are used. Each is at equal distance
    // from X1 and X2.
    for (int i = 1; i <= d.points_on.count && met < 2; ++i) {
      const int y = std::abs(d.points_on.at(i));
      if (!figure::point_on_circle(y, circle)) continue;
      ++met;
      result = facts::add_equal_segments({x1, y, y, x2}, reason, facts::budget_store_only).result;
      if (result > result_stored) return false;
    }
  }
  if (foot <= 0) return false;
  // A line parallel to the chord is also perpendicular to the diameter. If it cuts the circle at
  // Z1 and Z2, the foot is at equal distance from both, since it lies on that axis.
  for (int m : first_order<parallel_lines_table>()) {
    const auto parallel = parallel_lines_table::live(m).lines;
    if (parallel[0] != chord && parallel[1] != chord) continue;
    const int other = parallel[0] == chord ? parallel[1] : parallel[0];
    int z1 = 0, z2 = 0;
    if (figure::two_common_points_of_line_and_circle(figure::line_at(other), c, z1, z2) != 2) continue;
    // The same rule is kept, and the parallel-lines record is added as a premise.
    const reason_rec across = with_rule(reason, reason.head.rule, facts::kind_parallel_lines, m);
    result = facts::add_equal_segments({foot, z1, foot, z2}, across, facts::budget_store_only).result;
    // True is returned after the first parallel that cuts the circle twice. The store's result is
    // left in `result` for the caller to check.
    return true;
  }
  return false;
}

// A line through a circle's centre perpendicular to a line that cuts the
// circle is the chord's axis of symmetry.
int diameters_across_chords(std::array<int, 2> lines, int foot, const reason_rec& premise) {
  int result = result_nothing;
  if (!resources::rule_selected(resources::rule_diameter_chord)) return result;
  const reason_rec reason = with_rule(premise, resources::rule_diameter_chord);
  for (int circle = 1; circle <= figure::table_counts.circles_count; ++circle) {
    if (!figure::valid_circle(circle)) continue;
    const figure::circle_layer_rec c = figure::circle_at(circle);
    // A circle needs a centre and at least two listed points before it is examined.
    if (c.centre <= 0 || c.points_on.count < 2) continue;
    for (int side = 0; side < 2; ++side) {
      int at = 0;
      // Only a line through the centre (non-zero position) can act as the diameter. The other line
      // is then treated as the chord.
      if (figure::point_position_on_line(c.centre, figure::line_at(lines[side]), at) == 0) continue;
      const bool next_circle = chord_across_diameter(circle, lines[side], lines[1 - side], foot, reason, result);
      if (result > result_stored) return result;
      // True ends this circle's turn, so the other line is not tried as a diameter of the same
      // circle.
      if (next_circle) break;
    }
  }
  return result;
}

// Two lines perpendicular to a third are parallel; each older pair is met
// once, by the newer fact.
int perpendiculars_to_one_line(int record, std::array<int, 2> lines, const reason_rec& premise, int budget) {
  int result = result_nothing;
  if (!resources::rule_selected(resources::rule_two_perpendiculars_parallel)) return result;
  for (int h : first_order<perpendicular_lines_table>()) {
    // Only records numbered below this one are paired with it. Each pair of perpendicular facts is
    // therefore handled once, when the newer one arrives.
    if (h >= record) continue;
    const auto other = perpendicular_lines_table::live(h).lines;
    const reason_rec r =
        with_rule(premise, resources::rule_two_perpendiculars_parallel, facts::kind_perpendicular_lines, h);
    // The rules for angles with parallel or perpendicular sides run for every older pair, whether
    // or not the two pairs share a line.
    STEP(facts::apply_parallel_perpendicular_sides_rules(lines[0], lines[1], other[0], other[1], r,
                                                         facts::kind_perpendicular_lines, budget));
    bool done = false;
    for (int end = 0; end < 2 && !done; ++end)
      for (int side = 0; side < 2 && !done; ++side) {
        // If the two pairs share a line, their other lines are both perpendicular to it and so
        // parallel. With {a, b} older and {a, c} new, b ∥ c is stored.
        if (other[end] != lines[side]) continue;
        STEP(add_parallel_lines({other[1 - end], lines[1 - side]}, r, budget).result);
        done = true;
      }
  }
  return result;
}

// Equal angles one pair of whose sides is this pair of perpendiculars have
// their other sides perpendicular too.
int perpendicular_sides_of_equal_angles(std::array<int, 2> lines, const reason_rec& premise, int budget) {
  int result = result_nothing;
  if (!resources::rule_selected(resources::rule_equal_directed_angles)) return result;
  const std::vector<int> relations = facts::angle_relation_data.lists.equal_angle_relations;
  // The loop is bounded by both the table count and the list's size, whichever is smaller.
  const int count = figure::table_counts.equal_angle_relations_count;
  for (int n = 0; n < count && n < static_cast<int>(relations.size()); ++n) {
    const auto r = facts::angle_relation_at(relations[n]);
    const auto u = figure::angle_at(r.angle1), v = figure::angle_at(r.angle2);
    const std::array<int, 2> u_lines{u.first_line, u.second_line}, v_lines{v.first_line, v.second_line};
    for (int side = 0; side < 2; ++side) {
      // The pair is compared with the sides at position `side` of both equal angles. With sides
      // (u1, u2) and (v1, v2), if {v1, u1} is this perpendicular pair, then v2 ⟂ u2.
      if (figure::same_pair(lines[0], lines[1], v_lines[side], u_lines[side]) == 0) continue;
      const reason_rec reason =
          with_rule(premise, resources::rule_equal_directed_angles, facts::kind_angle_relations, relations[n]);
      STEP(add_perpendicular_lines({v_lines[1 - side], u_lines[1 - side]}, reason, budget).result);
    }
  }
  return result;
}

// The right angle at `apex` on `apex_line` of an isosceles triangle whose
// base `base` lies on the parallel `base_line`: the base is twice the
// distance PQ between the parallels.
struct parallel_strip {
  int foot, other_foot, across;  // P, Q and the perpendicular U
};
// Each apex on one parallel and each pair of points on the other is checked as the vertex and base
// of an isosceles right triangle.
int isosceles_right_on(int apex_line, int base_line, const parallel_strip& strip, const reason_rec& start) {
  return over_apexes_and_bases(apex_line, base_line, [&](int apex, int sj, int sk) {
    std::string text;
    const int angle = std::abs(figure::angle_number(sj, apex, sk, text, 0));
    // Only an angle whose stored value is exactly "90" qualifies.
    if (angle == 0 || figure::angle_at(angle).value != "90") return result_nothing;
    reason_rec reason = start;
    facts::add_premise(facts::kind_angle_relations, figure::angle_at(angle).value_relation, 0, 0, reason.head);
    // The legs from the apex must already be known to be equal. The check may add its premises to
    // `reason`.
    if (!facts::equal_segments_known(sj, apex, apex, sk, reason)) return result_nothing;
    int pa = 0, pm = 0, pb = 0, line = 0, midpoint = 0;
    // The search goes on only when find_midpoint returns 0.
    if (facts::find_midpoint(sk, 0, sj, pa, pm, pb, line, midpoint) != 0) return result_nothing;
    int at_j = 0, at_k = 0, at_p = 0, at_q = 0;
    // The positions of the points on their lines are passed to the ratio store along with the
    // lines.
    figure::point_position_on_line(sj, figure::line_at(base_line), at_j);
    figure::point_position_on_line(sk, figure::line_at(base_line), at_k);
    figure::point_position_on_line(strip.foot, figure::line_at(strip.across), at_p);
    figure::point_position_on_line(strip.other_foot, figure::line_at(strip.across), at_q);
    // The altitude from the right angle equals the distance PQ between the parallels, and the base
    // is twice that altitude. A distance PQ = 3 therefore gives a base of 6, stored as ratio 2.
    return facts::add_segment_ratio({sj, sk, strip.foot, strip.other_foot, "2", {at_j, at_k, at_p, at_q},
                                     {base_line, strip.across}},
                                    reason, facts::budget_store_only)
        .result;
  });
}

// A perpendicular across two parallels, and an isosceles triangle right-
// angled on one of them with its base on the other.
int isosceles_right_between_parallels(std::array<int, 2> lines, int foot, const reason_rec& premise) {
  int result = result_nothing;
  if (foot <= 0) return result;
  for (int f : first_order<parallel_lines_table>()) {
    const auto parallel = parallel_lines_table::live(f).lines;
    for (int side = 0; side < 2; ++side) {
      // s is the parallel that is one of the two perpendicular lines, u is the other perpendicular
      // line, and t is the other parallel.
      const int s = parallel[side], t = parallel[1 - side];
      if (s != lines[0] && s != lines[1]) continue;
      const int u = s == lines[0] ? lines[1] : lines[0];
      const int q = figure::common_point_of_lines(u, t);
      // Q is where u meets t. If Q is missing or equals the foot, there is no strip to measure,
      // and the pair is left.
      if (q <= 0 || q == foot) break;
      const reason_rec reason = with_rule(premise, resources::rule_none, facts::kind_parallel_lines, f);
      const parallel_strip strip{foot, q, u};
      // Both ways round are tried: the apex on t with the base on s, then the apex on s with the
      // base on t.
      STEP(isosceles_right_on(t, s, strip, reason));
      STEP(isosceles_right_on(s, t, strip, reason));
      break;
    }
  }
  return result;
}

}  // namespace

int perpendicular_consequences(int record, const reason_rec& premise, int& budget) {
  int result = result_nothing;
  const perpendicular_lines_layer_rec fact = perpendicular_lines_table::live(record);
  const std::array<int, 2> lines = fact.lines;
  // An invalid line on either side ends the run with result_nothing before any rule is tried.
  if (!figure::valid_line(lines[0]) || !figure::valid_line(lines[1])) return result;
  STEP(external_bisector(lines, fact.foot, premise, budget));
  STEP(altitudes(record, lines[0], lines[1], fact.foot, premise, budget));
  STEP(altitudes(record, lines[1], lines[0], fact.foot, premise, budget));
  STEP(right_angles_at_foot(lines, fact.foot, premise, budget));
  STEP(tangents_at_foot(lines, premise, budget));
  STEP(perpendicular_to_a_parallel(lines, premise, budget));
  STEP(diameters_across_chords(lines, fact.foot, premise));
  STEP(perpendiculars_to_one_line(record, lines, premise, budget));
  STEP(perpendicular_sides_of_equal_angles(lines, premise, budget));
  STEP(isosceles_right_between_parallels(lines, fact.foot, premise));
  // The diameter-chord rule's own result is what is returned. Earlier results up to result_stored
  // are not carried into it.
  return apply_diameter_chord_rule(record, budget);
}

#undef STEP

}  // namespace rules
