/*
 * Picks the auxiliary constructions that fit one open conclusion's kind and runs them, mostly by
 * handing the conclusion's points, lines or angles to construction routines elsewhere. Each step's
 * result byte is checked with stops, and a stopping result is passed straight up, so the order of
 * steps within a kind is the order of trials. Asked lengths and areas introduce the unknown "x"
 * once per search through the caller's flag, followed by a prover rerun. Concyclic conclusions
 * pick one of two strategies by the number of circles.
 */
#include "auxiliary/conclusion_constructions.h"

#include <algorithm>
#include <string>

#include "arith/plain_operations.h"
#include "auxiliary/angle_condition_points.h"
#include "auxiliary/conclusion_fact_steps.h"
#include "auxiliary/congruent_copy.h"
#include "auxiliary/equation_points.h"
#include "auxiliary/intersections.h"
#include "auxiliary/midpoints.h"
#include "auxiliary/parallel_and_copy_steps.h"
#include "auxiliary/parallel_constructions.h"
#include "auxiliary/perpendiculars.h"
#include "auxiliary/line_circle_constructions.h"
#include "auxiliary/segment_copy_walks.h"
#include "auxiliary/tangent_constructions.h"
#include "auxiliary/trial_log.h"
#include "auxiliary/unknowns.h"
#include "combine/angle_relations_on_lines.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/fact_tables.h"
#include "facts/data/goal_registry.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/store_protocol.h"
#include "facts/terms/terms.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "prover/main_loop.h"

namespace auxiliary {

namespace {

using facts::goal_normal_layer;
using facts::goal_registry;

// The prover's rerun after facts stored without a new point.
int rerun() { return prover::run_prover(0, 1, 1); }

using facts::stops;

// Compares numerically through arith::subtract, so two written forms of the same number still
// match; an empty string never matches.
bool equals_number(const std::string& value, const char* number) {
  return !value.empty() && arith::subtract(value, number) == "0";
}

// The line through a and b; the two positions that line_of_two_points also reports are dropped.
int line_through(int a, int b) {
  int pa = 0, pb = 0;
  return figure::line_of_two_points(a, b, pa, pb);
}

// Tries in turn the isosceles trapezoid diagonal, the asked segment's midpoint as a chord, the
// unknown "x" with a rerun, then parallels; the last call's result is given back unless one stops
// earlier.
int asked_length(int i, bool& unknown_introduced) {
  const auto s = goal_registry.conclusion_segment_lengths[i][goal_normal_layer];
  int result = isosceles_trapezoid_diagonal_length(i);
  if (stops(result)) return result;
  result = aux_midpoint_of_chord(s.points[0], s.points[1], 0);
  if (stops(result)) return result;
  // The flag is set before add_asked_unknown runs, so a failed introduction is not tried again
  // later in the same search.
  if (!unknown_introduced) {
    unknown_introduced = true;
    result = add_asked_unknown(i);
    if (!stops(result)) result = rerun();
    if (stops(result)) return result;
  }
  // Known lengths on the asked segment's line that end at one of its ends:
  // the parallels through the other end.
  const int a = s.points[0], b = s.points[1], line = s.line != 0 ? s.line : line_through(a, b);
  const facts::fact_kind_rec* lengths = facts::declared_fact_kind(facts::kind_segment_lengths);
  const int count = lengths->index.count();
  // Walks the segment-length index in its sorted order, from the first indexed slot up to the
  // count; a slot giving no record is skipped.
  for (int position = lengths->index.unindexed() + 1; position <= count; ++position) {
    const int record = lengths->index.sort_slot(position, 0);
    if (record <= 0) continue;
    const facts::segment_length_layer_rec r = facts::segment_lengths_table::live(record);
    if (r.line != line) continue;
    const int r1 = r.points[0], r2 = r.points[1];
    int third = 0;
    // Example: asked A·B and a known length A·C on the same line give third = B, so the parallels
    // are built through B for segment A·C.
    if (r2 == a || r1 == a)
      third = b;
    else if (r2 == b || r1 == b)
      third = a;
    else
      continue;
    if (third == r1 || third == r2) continue;  // the asked segment itself
    result = aux_parallels_through_third_point(r1, r2, third, line);
    if (stops(result)) return result;
  }
  return result;
}

// Only the first asked length or area of a search gets past this test; any later call returns
// nothing.
int asked_area(int i, bool& unknown_introduced) {
  if (unknown_introduced) return facts::result_nothing;
  unknown_introduced = true;
  const int result = add_asked_unknown(i);
  return stops(result) ? result : rerun();
}

// Pairs of angle relations combined for a concyclic conclusion in a figure
// of many circles: each pair once, never a relation with itself.
int pair_angle_relations() {
  const auto combined = [](int r, int s) {
    return log_trial("combine_angle_relation_pair", {r, s}, combine::combine_angle_relation_pair(r, s));
  };
  const auto& sums = facts::angle_relation_data.lists.angle_sum_relations;
  // Bounded by both the table count and the list's size.
  const int sums_count = std::min<int>(figure::table_counts.angle_sum_relations_count, int(sums.size()));
  const auto straight = [](int r) { return equals_number(facts::angle_relations_table::live(r).value, "180"); };
  // First pass: every pair of angle sums whose value is 180, each pair m < n once.
  for (int m = 0; m < sums_count; ++m) {
    if (!straight(sums[m])) continue;
    for (int n = m + 1; n < sums_count; ++n) {
      if (!straight(sums[n])) continue;
      const int result = combined(sums[m], sums[n]);
      if (stops(result)) return result;
    }
  }
  const int count = figure::table_counts.angle_relations_count;
  for (int r = 1; r <= count; ++r) {
    const auto& first = facts::angle_relations_table::live(r);
    const auto& k = first.coefficients;
    const bool one = equals_number(k[0], "1");
    const bool plus_or_minus_one = equals_number(k[1], "1") || equals_number(k[1], "-1");
    const bool zero_valued = first.value == "0";
    // A first relation qualifies when its first coefficient is 1 and it reads angle1 + angle2 =
    // 180, or angle1 ± angle2 with third coefficient other than 1 equal to 0. A partner s > r must
    // start with 1 and either have ±1, ±1 while the first's value is written exactly "0", or have
    // second coefficient 1 and value 180.
    if (!one || !((equals_number(first.value, "180") && equals_number(k[1], "1")) ||
                  (equals_number(first.value, "0") && plus_or_minus_one && !equals_number(k[2], "1"))))
      continue;
    for (int s = r + 1; s <= count; ++s) {
      const auto& second = facts::angle_relations_table::live(s);
      const auto& l = second.coefficients;
      if (!equals_number(l[0], "1")) continue;
      const bool fits =
          (zero_valued && (equals_number(l[1], "1") || equals_number(l[1], "-1")) &&
           (equals_number(l[2], "1") || equals_number(l[2], "-1"))) ||
          (equals_number(second.value, "180") && equals_number(l[1], "1"));
      if (fits) {
        const int result = combined(r, s);
        if (stops(result)) return result;
      }
    }
  }
  // Results that do not stop are not kept, so the pairing ends with nothing and concyclic reruns
  // the prover after it.
  return facts::result_nothing;
}

int concyclic(int i) {
  // Under five circles, angle relations at the conclusion's opposite vertex angles are used; from
  // five on, relations are paired and the prover is rerun.
  if (figure::table_counts.circles_count < 5) return aux_concyclic_angle_relations(i);
  const int result = pair_angle_relations();
  return stops(result) ? result : rerun();
}

int angle_relation(int i) {
  const auto r = goal_registry.conclusion_angle_relations[i][goal_normal_layer];
  // The chords that angles at a circle's drawn centre cut off.
  for (const int angle : {r.angle1, r.angle2, r.angle3}) {
    if (angle <= 0) continue;
    const int result = aux_midpoint_of_angle_chord(angle);
    if (stops(result)) return result;
  }
  const auto& k = r.coefficients;
  // Minus one is matched in both forms "-1" and "@1".
  const bool minus_one = k[1] == "-1" || k[1] == "@1";
  if (k[0] == "1" && k[1] == "1" && k[2] == "1") {
    // The three angles of one triangle: the parallel through a vertex.
    const auto g1 = figure::angle_at(r.angle1), g2 = figure::angle_at(r.angle2), g3 = figure::angle_at(r.angle3);
    // The three angles make one triangle when their lines chain round it in either direction, each
    // angle's second line being the next angle's first line.
    const bool one_triangle =
        r.angle1 > 0 && r.angle2 > 0 && r.angle3 > 0 &&
        ((g1.first_line == g2.second_line && g3.first_line == g1.second_line && g3.second_line == g2.first_line) ||
         (g1.first_line == g3.second_line && g2.first_line == g1.second_line && g2.second_line == g3.first_line));
    return one_triangle ? aux_parallel_through_point(g1.vertex, g2.vertex, g3.vertex) : facts::result_nothing;
  }
  // angle1 − angle2 = 0: the pair's constructions first, then the side copies, which also receive
  // the first call's result.
  if (k[0] == "1" && minus_one && k[2] == "0" && r.value == "0") {
    int result = aux_constructions_for_angle_pair(r.angle1, r.angle2);
    return stops(result) ? result : equal_angle_side_copies(r.angle1, r.angle2, result);
  }
  if (k[0] == "1" && k[1] == "1" && k[2] == "0" && equals_number(r.value, "180"))
    return supplementary_opposite_angles(r.angle1, r.angle2);
  // angle1 = 2·angle2 here, and 2·angle1 = angle2 on the next line with the arguments swapped, so
  // the larger angle is always passed first.
  if (k[0] == "1" && k[1] == "-2" && k[2] == "0" && r.value == "0") return aux_points_for_double_angle(r.angle1, r.angle2);
  if (k[0] == "2" && minus_one && k[2] == "0" && r.value == "0") return aux_points_for_double_angle(r.angle2, r.angle1);
  return facts::result_nothing;
}

// The conclusion number is not read: every stored equation tied to any conclusion is visited,
// newest first.
int equation(int) {
  int result = facts::result_nothing;
  for (int r = figure::table_counts.equations_count; r >= 1; --r) {
    if (facts::equations_table::kind.tail(r).conclusion_number == 0) continue;
    // Products of two segments on one line: the chord or tangent through
    // their common end.
    const auto terms = facts::equations_table::live(r).term_numbers;
    for (const int t : terms) {
      if (!facts::valid_term(t)) continue;
      const facts::term_layer_rec term = facts::term_at(t);
      // Only a product whose two factor segments lie on one positive line qualifies; its four end
      // points go to the tangent construction.
      if (term.operator_char != facts::term_product || term.lines[0] <= 0 || term.lines[0] != term.lines[1]) continue;
      result = aux_tangent_circle_construction(term.factor1[0], term.factor1[1], term.factor2[0], term.factor2[1], 0);
      if (stops(result)) return result;
    }
    result = aux_points_for_equation(r);
    if (stops(result)) return result;
  }
  return result;
}

}  // namespace

// Each case returns directly, so only the default case returns the initial nothing.
int constructions_for_conclusion(int i, bool& unknown_introduced) {
  int result = facts::result_nothing;
  switch (goal_registry.conclusion_kinds[i]) {
    case facts::kind_segment_lengths:
      return asked_length(i, unknown_introduced);
    case facts::kind_areas:
      return asked_area(i, unknown_introduced);
    // Equal segments: perpendiculars first, then the midpoint of each of the two segments as a
    // chord.
    case facts::kind_equal_segments: {
      const auto p = goal_registry.conclusion_equal_segments[i][goal_normal_layer].points;
      result = aux_perpendiculars_for_equal_segments(i);
      if (stops(result)) return result;
      result = aux_midpoint_of_chord(p[0], p[1], 0);
      return stops(result) ? result : aux_midpoint_of_chord(p[2], p[3], 0);
    }
    case facts::kind_segment_ratios: {
      const auto p = goal_registry.conclusion_segment_ratios[i][goal_normal_layer].points;
      result = aux_midpoint_of_chord(p[0], p[1], 0);
      return stops(result) ? result : aux_midpoint_of_chord(p[2], p[3], 0);
    }
    case facts::kind_trapezoids: {
      const auto p = goal_registry.conclusion_trapezoids[i][goal_normal_layer].points;
      // The vertices are taken in order, so p0·p2 and p1·p3 are the diagonals whose meeting point
      // is built.
      return aux_intersect_two_lines(line_through(p[0], p[2]), line_through(p[1], p[3]), false);
    }
    case facts::kind_perpendicular_lines: {
      const auto lines = goal_registry.conclusion_perpendicular_lines[i][goal_normal_layer].lines;
      return aux_intersect_two_lines(lines[0], lines[1], false);
    }
    case facts::kind_parallel_lines: {
      const auto lines = goal_registry.conclusion_parallel_lines[i][goal_normal_layer].lines;
      return aux_meet_joins_of_two_lines(lines[0], lines[1]);
    }
    case facts::kind_concyclic_points:
      return concyclic(i);
    case facts::kind_tangents:
      return aux_tangent_point_diameter(i);
    case facts::kind_proportional_segments:
      return aux_tangent_pair_dispatch(goal_registry.conclusion_proportional_segments[i][goal_normal_layer], 0);
    case facts::kind_triangle_perimeters:
      return triangle_perimeter_from_split_sides(i);
    case facts::kind_segment_relations:
      return aux_points_for_segment_sum(i);
    case facts::kind_equations:
      return equation(i);
    case facts::kind_angle_relations:
      return angle_relation(i);
    default: return result;
  }
}

}  // namespace auxiliary
