/*
 * Works out what a new segment length or segment ratio implies. A length is entered into each
 * triangle that has the segment as a side, where it may complete the perimeter. It then runs
 * through the trapezoid, rhombus and square steps, and is divided into each earlier indexed length
 * so the quotient takes the ratio path. The ratio path tries the side rules of a triangle formed
 * by two segments with a shared end, the co-side rule for collinear adjacent segments, the
 * equal-segment rules for ratio 1, the half-length rule for 2 or 1/2, and then the area method. A
 * result above result_stored stops every walk at once and is passed up.
 */
#include "rules/length_rules.h"

#include <cstdlib>

#include "arith/add.h"
#include "arith/divide.h"
#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/orientation_codes.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/segment_sum_judgement.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/new_fact_report.h"
#include "facts/follow_ups/points_on_circles.h"
#include "facts/follow_ups/triangle_dispatch.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "rules/area_method.h"
#include "rules/equal_segment_rules.h"
#include "rules/quadrilateral_lengths.h"
#include "rules/regular_polygon_lengths.h"
#include "rules/side_length_rules.h"
#include "rules/triangle_lines_and_centres.h"
#include "rules/triangle_pairs.h"

namespace rules {

namespace {


// The circle about `centre` that passes through `point`, or 0.
int circle_about_through(int centre, int point) {
  // Circles are one-based; invalid slots are skipped, and the first match wins.
  for (int c = 1; c <= figure::table_counts.circles_count; ++c) {
    if (!figure::valid_circle(c)) continue;
    const auto& circle = figure::circle_at(c);
    if (circle.centre == centre && circle.points_on.contains(point)) return c;
  }
  return 0;
}

// The sum XP1 + XP2 when it is known: a stored sum of the two, or the
// lengths of both; what it rests on joins `premises`.
bool known_sum_of_sides(int x, int p1, int p2, std::string& sum, facts::reason_head_rec& premises) {
  std::string first, second;
  const int r1 = facts::known_segment_length(x, p1, first);
  const int r2 = facts::known_segment_length(x, p2, second);
  int approximate = 0;
  // Both lengths known: the sum is their simplified total, resting on both length records. A sum
  // containing 'F' is refused.
  if (r1 > 0 && r2 > 0) {
    sum = arith::add_value(first, second, arith::simplified, approximate);
    facts::add_premise(facts::kind_segment_lengths, r1, r2, 0, premises);
    return sum.find('F') == std::string::npos;
  }
  facts::segment_sum_judgement_rec judged;
  // Test-only mode asks whether a stored sum XP1 + XP2 exists, with unit coefficients, without
  // storing anything new.
  judged.mode = facts::position_test_only;
  facts::reason_head_rec relied_on;
  // Only a judgement returning 1 with a live segment-sum record is used; anything else means the
  // sum is unknown.
  if (facts::judge_segment_sum(x, p1, x, p2, 0, 0, 0, 0, 0, 0, "1", "1", "", judged, relied_on) != 1 ||
      judged.kind != facts::kind_segment_sums || judged.record <= 0)
    return false;
  sum = facts::segment_sums_table::live(judged.record).value;
  facts::merge_premises(relied_on, premises);
  facts::add_premise(facts::kind_segment_sums, judged.record, 0, 0, premises);
  return !sum.empty();
}

// Side P1P2 of length record a completes the perimeter of triangle t when
// the sum of its other two sides is known; the perimeter is carried to the
// triangles congruent or similar to it.
int complete_perimeter(int t, int x, int a) {
  // A perimeter already present is kept as it is, so each triangle gets its perimeter once.
  if (!facts::triangles_table::live(t).perimeter.empty()) return facts::result_nothing;
  const auto& side = facts::segment_lengths_table::live(a);
  std::string sum;
  facts::reason_head_rec premises;
  if (!known_sum_of_sides(x, side.points[0], side.points[1], sum, premises)) return facts::result_nothing;
  int approximate = 0;
  const std::string perimeter = arith::add_value(side.value, sum, arith::simplified, approximate);
  if (perimeter.find('F') != std::string::npos) return facts::result_nothing;
  // The side's own length joins the premises of the two other sides.
  facts::add_premise(facts::kind_segment_lengths, a, 0, 0, premises);
  auto& live = facts::triangles_table::live(t);
  live.perimeter = perimeter;
  live.perimeter_premises = premises;
  // With the perimeter set, the corresponding-parts rules can carry it to congruent or similar
  // triangles.
  return apply_corresponding_parts_rules(t);
}

// Segment a enters every triangle X, P1, P2 as the side opposite X, and a
// side whose length was unknown runs the rules of a known side.
int enter_length_into_triangles(int a, int budget) {
  const int p1 = facts::segment_lengths_table::live(a).points[0];
  const int p2 = facts::segment_lengths_table::live(a).points[1];
  int result = facts::result_nothing;
  for (int x = 1; x <= figure::table_counts.points_count; ++x) {
    if (x == p1 || x == p2 || !figure::valid_point(x)) continue;
    int code = 0;
    // The triangle is found or created with X as the apex. `code` gives the order in which X, P1,
    // P2 sit in the stored triangle.
    const int t = facts::find_or_add_triangle(x, p1, p2, code);
    if (t <= 0) continue;
    // The perimeter is tried before the side slot, so it also runs for triangles whose side was
    // already set.
    result = complete_perimeter(t, x, a);
    if (result > facts::result_stored) return result;
    // Turns the apex's orientation code into the index of the side opposite X.
    const int i = facts::combine_orientation_codes(code, 0);
    auto& live = facts::triangles_table::live(t);
    // A side slot already holding a length is left alone; only a newly known side triggers the
    // rules.
    if (live.side_lengths[i] != 0) continue;
    live.side_lengths[i] = a;
    // The dispatcher gets a snapshot taken after the side is set, with side i as the single
    // changed element.
    const facts::triangle_layer_rec copy = live;
    result = facts::triangle_rules_dispatch(t, copy, facts::no_element, i, facts::no_element, facts::no_element,
                                            facts::no_element, facts::no_element, facts::no_element, facts::no_element,
                                            facts::single_element, budget);
    if (result > facts::result_stored) return result;
  }
  return result;
}

}  // namespace

int put_point_on_radius_circle(int a, int b, int c, const facts::reason_rec& reason, int budget) {
  const int through_a = circle_about_through(b, a);
  const int through_c = circle_about_through(b, c);
  // Exactly one of the two circles about B must exist. With both or neither, nothing is done,
  // since AB = CB gives no new incidence.
  if (through_a > 0 && through_c == 0) return facts::put_point_on_circle(c, through_a, reason, budget);
  if (through_c > 0 && through_a == 0) return facts::put_point_on_circle(a, through_c, reason, budget);
  return facts::result_nothing;
}

// Two segments of one line that meet end to end: the three points, in
// their order along the line, go to the co-side rule of the area method
// with the ratio of the first piece to the second.
int co_side_of_adjacent_segments(int a, int b, int c, int d, const std::string& value,
                                 const std::array<int, 4>& positions, int line, const facts::reason_rec& reason) {
  // Index 0..3 stand for a, b, c, d. The product is negative only when the middle position lies
  // strictly between the other two, e.g. positions 0, 2, 5 give (2-0)*(2-5) = -6.
  const auto between = [&positions](int middle, int one, int other) {
    return (positions[middle] - positions[one]) * (positions[middle] - positions[other]) < 0;
  };
  // AB : BD with B between A and D; the points go in line order A, B, D, and the ratio is passed
  // unchanged.
  if (b == c && between(1, 0, 3)) return apply_area_method_co_side(a, b, d, line, value, reason);
  // AB : CA with A between C and B; in line order C, A, B, the first piece is CA, so the ratio is
  // inverted.
  if (a == d && between(0, 1, 2))
    return apply_area_method_co_side(c, a, b, line, arith::divide("1", value), reason);
  if (a == c && between(0, 1, 3)) return apply_area_method_co_side(b, a, d, line, value, reason);
  if (b == d && between(1, 0, 2)) return apply_area_method_co_side(a, b, c, line, value, reason);
  return facts::result_nothing;
}

int ratio_consequences_in_triangle(int a, int b, int c, int d, const std::string& value,
                                   const std::array<int, 4>& positions, const std::array<int, 2>& lines,
                                   const facts::reason_rec& reason, int budget) {
  // Two segments count as collinear only when both lines are known and are the same.
  const bool one_line = lines[0] != 0 && lines[0] == lines[1];
  int result = facts::result_nothing;
  // Only for a ratio resting on a single premise. The first shared end found in this order is the
  // vertex, with e1 and e2 the two far ends.
  if (!one_line && reason.head.premise_count == 1) {
    int v = 0, e1 = 0, e2 = 0;
    if (a == c) {
      v = a, e1 = b, e2 = d;
    } else if (a == d) {
      v = a, e1 = b, e2 = c;
    } else if (b == c) {
      v = b, e1 = a, e2 = d;
    } else if (b == d) {
      v = b, e1 = a, e2 = c;
    }
    if (v != 0) result = apply_triangle_side_length_rules(e1, v, e2, reason, value);
    if (result > facts::result_stored) return result;
  }
  if (one_line) {
    result = co_side_of_adjacent_segments(a, b, c, d, value, positions, lines[0], reason);
    if (result > facts::result_stored) return result;
  }
  // Matches only the exact string "1"; an equal ratio written otherwise does not reach the
  // equal-segment rules.
  if (value == "1") {
    result = angle_rules({a, b, c, d}, positions, lines, {}, reason, 0, budget);
    if (result > facts::result_stored) return result;
  }
  // A segment from the midpoint of another that is half as long.
  if (value == "2" || value == "1/2") {
    // The shorter segment always goes first: for AB : CD = 2 that is CD, for 1/2 it is AB.
    result = value == "2" ? apply_median_half_side_rule(c, d, a, b, reason)
                          : apply_median_half_side_rule(a, b, c, d, reason);
    if (result > facts::result_stored) return result;
  }
  // The result of the last store that ran: the area method's when it
  // stored anything.
  const int area_method = area_method_consequences(a, b, c, d, lines[0], lines[1], value, reason);
  return area_method != facts::result_nothing ? area_method : result;
}

int length_consequences(int a, int& budget) {
  // The budget is passed by reference, so the caller sees it lowered.
  if (budget >= 1 && budget < facts::budget_nothing) --budget;
  int result = enter_length_into_triangles(a, budget);
  if (result > facts::result_stored) return result;
  // Each step's stored result replaces the running one; a step with nothing to add keeps the
  // earlier result.
  for (const auto step : {trapezoid_lengths, rhombus_lengths, square_areas}) {
    const int stored = step(a);
    if (stored > facts::result_stored) return stored;
    if (stored != facts::result_nothing) result = stored;
  }
  // The ratio of every earlier length to this one.
  for (int h = figure::unindexed_counts.segment_lengths_count + 1; h < a; ++h) {
    const auto& earlier = facts::segment_lengths_table::live(h);
    const auto& current = facts::segment_lengths_table::live(a);
    if (earlier.value.empty() || current.value.empty()) continue;
    facts::reason_rec reason;
    // The ratio rests on both length records together.
    facts::add_premise(facts::kind_segment_lengths, h, a, 0, reason.head);
    int approximate = 0;
    // E.g. earlier 6 and current 4 give "3/2" as AB : CD, with AB the earlier segment.
    const std::string ratio = arith::divide_value(earlier.value, current.value, arith::simplified, approximate);
    result = ratio_consequences_in_triangle(
        earlier.points[0], earlier.points[1], current.points[0], current.points[1], ratio,
        {earlier.positions[0], earlier.positions[1], current.positions[0], current.positions[1]},
        {earlier.line, current.line}, reason, facts::budget_store_only);
    if (result > facts::result_stored) return result;
  }
  return result;
}

int length_rule_step(int record, const facts::reason_rec&, int& budget) {
  // Regular polygons holding the segment are tried first; a stopping result skips the length
  // consequences.
  const int polygons = regular_polygon_lengths(record);
  if (polygons > facts::result_stored) return polygons;
  const int result = length_consequences(record, budget);
  // The polygons' result is returned only when the length consequences stored nothing.
  return result != facts::result_nothing ? result : polygons;
}

int ratio_rule_step(int record, const facts::reason_rec& reason, int& budget) {
  // `r` is a copy, so the value, positions and lines passed by reference stay fixed while the
  // rules store.
  const auto r = facts::segment_ratios_table::live(record);
  return ratio_consequences_in_triangle(r.points[0], r.points[1], r.points[2], r.points[3], r.value, r.positions,
                                        r.lines, reason, budget);
}

}  // namespace rules
