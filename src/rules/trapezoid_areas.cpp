/*
 * Derives a trapezoid's area and the sum of its bases from facts already stored on its trapezoid
 * layer. trapezoid_area_consequences builds a reason from the trapezoid, the perpendicular between
 * its height and a base, and the height's length. It then multiplies the height by half the base
 * sum or by the midline, and files the product as the area of the trapezoid's quadrilateral.
 * trapezoid_midline_sum files AB + CD as twice the midline. update_trapezoids_of_line writes a
 * height into the live table before rerunning the area step, so that step reads the new height.
 */
#include "rules/trapezoid_areas.h"

#include <string>
#include <utility>

#include "arith/plain_operations.h"
#include "facts/data/premises.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/stores/segment_sum_store.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/area_stores.h"
#include "facts/stores/new_fact_report.h"
#include "figure/data/table_counts.h"
#include "figure/lines.h"

namespace rules {

namespace {

using facts::trapezoids_table;

// Returns a reference into the live segment-length table, not a copy.
const std::string& length_value(int record) { return facts::segment_lengths_table::live(record).value; }

void add(const facts::premise_rec& premise, facts::reason_rec& reason) {
  // A premise with kind 0 or a non-positive record adds nothing, so the empty premise_rec from
  // height_perpendicular drops out of the reason.
  if (premise.kind != 0 && premise.record > 0) facts::add_premise(premise.kind, premise.record, 0, 0, reason.head);
}

// The fact that the height stands on a base: its segment's line
// perpendicular to the line of AB, else of CD; none when neither is known.
facts::premise_rec height_perpendicular(const facts::trapezoid_layer_rec& trapezoid) {
  const facts::segment_length_layer_rec& height = facts::segment_lengths_table::live(trapezoid.height_fact);
  int pa = 0, pb = 0;
  // Uses the height's own recorded line when there is one; otherwise looks up the figure line
  // through its two endpoints. pa and pb only receive output and are reused below.
  const int across = height.line > 0 ? height.line : figure::find_figure_line(height.points[0], height.points[1], pa, pb);
  // With no line for the height, no perpendicular premise can be found.
  if (across <= 0) return {};
  const auto& v = trapezoid.vertices;
  // Checks AB (vertices 0, 1) before CD (vertices 2, 3); the first base with a known perpendicular
  // wins.
  for (const auto& [p, q] : {std::pair(v[0], v[1]), std::pair(v[2], v[3])}) {
    const int base = figure::find_figure_line(p, q, pa, pb);
    int record = 0;
    // A base counts only when lines_known_perpendicular returns -1 and also gives a positive fact
    // record.
    if (base > 0 && facts::lines_known_perpendicular(base, across, record) == -1 && record > 0)
      return {facts::kind_perpendicular_lines, record};
  }
  return {};
}

}  // namespace

int trapezoid_area_consequences(int t) {
  // Copied by value, so this call sees the layer as it stood on entry.
  const facts::trapezoid_layer_rec trapezoid = trapezoids_table::live(t);
  // Without a height fact or a quadrilateral there is nothing to compute.
  if (trapezoid.height_fact == 0 || trapezoid.quadrilateral == 0) return facts::result_nothing;
  // If the quadrilateral already has an area, the step stops here, so this route files an area
  // only once.
  if (!facts::quadrilateral_at(trapezoid.quadrilateral).area.empty()) return facts::result_nothing;
  // The area from bases and a height holds for a trapezoid whose height
  // stands perpendicular on its bases: the reason names both first.
  facts::reason_rec reason;
  add({facts::kind_trapezoids, t}, reason);
  add(height_perpendicular(trapezoid), reason);
  add({facts::kind_segment_lengths, trapezoid.height_fact}, reason);
  const std::string& height = length_value(trapezoid.height_fact);
  std::string area;
  // With no midline length, the two bases supply the sum.
  if (trapezoid.midline_length == 0) {
    const auto& [first, second] = trapezoid.base_facts;
    std::string sum;
    // Both base facts must be positive segment-length records. For example, bases 6 and 10 with
    // height 4 give (16 / 2) · 4 = 32.
    if (first.kind == facts::kind_segment_lengths && first.record > 0 && second.kind == facts::kind_segment_lengths &&
        second.record > 0) {
      add(first, reason);
      add(second, reason);
      sum = arith::add(length_value(first.record), length_value(second.record));
    } else if (first.kind == facts::kind_segment_sums && first.record > 0) {
      add(first, reason);
      sum = facts::segment_sums_table::live(first.record).value;
    } else {
      // Returns before storing anything, so the premises gathered so far are dropped.
      return facts::result_nothing;
    }
    // The sum is halved first and then multiplied by the height.
    area = arith::multiply(arith::divide(sum, "2"), height);
  } else {
    // A reason holds few premises: the midline's length before its
    // midpoints.
    add({facts::kind_segment_lengths, trapezoid.midline_length}, reason);
    for (const auto& premise : trapezoid.leg_midpoint_facts) add(premise, reason);
    // The midline is half the base sum: midline 8 with height 4 gives 32, matching the bases
    // example.
    area = arith::multiply(length_value(trapezoid.midline_length), height);
  }
  // Stored with budget_store_only; the store's result is returned as it is.
  return facts::add_quadrilateral_area({trapezoid.quadrilateral, area}, reason, facts::budget_store_only).result;
}

int trapezoid_midline_sum(int t) {
  const facts::trapezoid_layer_rec trapezoid = trapezoids_table::live(t);
  // Without a midline length there is no sum to state.
  if (trapezoid.midline_length == 0) return facts::result_nothing;
  facts::reason_rec reason;
  add({facts::kind_trapezoids, t}, reason);
  add({facts::kind_segment_lengths, trapezoid.midline_length}, reason);
  for (const auto& premise : trapezoid.leg_midpoint_facts) add(premise, reason);
  const auto [a, b, c, d] = trapezoid.vertices;
  // A midline of 8 gives the text "16" for AB + CD.
  const std::string sum = arith::multiply("2", length_value(trapezoid.midline_length));
  // Coefficients "1" and "1" make this the plain sum AB + CD, the form sum_of_trapezoid_bases
  // accepts.
  return facts::add_segment_sum({a, b, c, d, "1", "1", sum}, reason, facts::budget_store_only).result;
}

int update_trapezoids_of_line(int parallel, int length) {
  int result = facts::result_nothing;
  // The trapezoid count is read once, before the loop.
  const int count = figure::table_counts.trapezoids_count;
  for (int t = 1; t <= count; ++t) {
    // Matches on the parallel-lines record that holds the bases.
    if (trapezoids_table::live(t).base_parallel_fact != parallel) continue;
    // Overwrites any earlier height of the trapezoid.
    trapezoids_table::live(t).height_fact = length;
    result = trapezoid_area_consequences(t);
    // A result above result_stored ends the loop. Otherwise each iteration replaces the result, so
    // only the last matching trapezoid's result is returned.
    if (result > facts::result_stored) return result;
  }
  return result;
}

}  // namespace rules
