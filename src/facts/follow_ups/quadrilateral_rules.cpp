/*
 * Applies midline and leg-midpoint rules to stored quadrilaterals. With both leg midpoints of a
 * trapezoid known, add_midline_facts stores that the bases sum to twice the midline and that the
 * midline is parallel to each base. With only one known, a stored parallel of the bases through it
 * gives the other leg's midpoint. midpoint_consequences_in_quadrilaterals runs the midline rule
 * for a new midpoint fact across the quadrilateral tables. apply_trapezoid_parallel_legs_rule
 * turns trapezoids whose legs are known parallel into parallelograms. Each walk returns at once on
 * a result above result_stored.
 */
#include "facts/follow_ups/quadrilateral_rules.h"

#include <array>
#include <cstdlib>
#include <string>

#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/parallelogram_store.h"
#include "facts/stores/segment_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/area_relations.h"
#include "facts/lines/line_refs.h"
#include "facts/follow_ups/known_midpoints.h"
#include "facts/stores/new_fact_report.h"
#include "facts/follow_ups/new_points.h"
#include "facts/stores/quadrilateral_classes.h"
#include "facts/stores/trapezoid_store.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/point_pair_lines.h"
#include "figure/predicates.h"
#include "resources/theorem_selection.h"

namespace facts {

namespace {

using figure::line_through;

// One leg's midpoint M known: a stored parallel of the bases through M
// meets the other leg PQ at its midpoint.
int parallel_through_leg_midpoint(int base1, int base2, known_midpoint m, int p, int q, const reason_rec& reason,
                                  int budget) {
  // Without a line through the other leg no crossing can exist, so the table walk is skipped.
  const int other_leg = line_through(p, q);
  if (other_leg <= 0) return result_nothing;
  const int n = figure::table_counts.parallel_lines_count;
  const int first = figure::unindexed_counts.parallel_lines_count + 1;
  // Parallel facts are visited in sorted order from the first indexed position, and each position
  // names its record through sort slot 0.
  for (int position = first; position <= n; ++position) {
    const int record = parallel_lines_table::live(position).head.sort_slots[0];
    if (record <= 0) continue;
    const auto& lines = parallel_lines_table::live(record).lines;
    int other = 0;
    // A pair with either base on it offers its other line as the candidate parallel through M;
    // pairs touching neither base are skipped.
    if (lines[0] == base1 || lines[0] == base2)
      other = lines[1];
    else if (lines[1] == base1 || lines[1] == base2)
      other = lines[0];
    if (other <= 0 || !figure::valid_line(other)) continue;
    int at = 0;
    if (figure::point_position_on_line(m.point, figure::line_at(other), at) == 0) continue;
    int pos_l = 0, pos_leg = 0;
    const int e = figure::common_point_of_lines(other, other_leg, pos_l, pos_leg);
    if (e <= 0) continue;
    reason_rec work = reason;
    add_premise(kind_parallel_lines, record, 0, 0, work.head);
    add_premise(kind_midpoints, m.fact, 0, 0, work.head);
    work.head.rule = resources::rule_leg_midpoint_parallel;
    // Only the first parallel that passes every test is used. Its premises are that parallel fact
    // and the leg's midpoint fact.
    return store_midpoint_of(p, e, q, work, budget);
  }
  return result_nothing;
}

}  // namespace

int add_midline_facts(int a, int b, int c, int d, int m, int n, const reason_rec& given, int budget) {
  reason_rec reason = given;
  // The rule tag is forced to trapezoid_midline, whatever the caller's reason held.
  reason.head.rule = resources::rule_trapezoid_midline;
  std::array<int, 6> points{a, b, c, d, m, n};
  std::array<int, 6> positions{};
  std::array<int, 3> lines{};
  for (int k = 0; k < 3; ++k)
    lines[k] = figure::line_of_two_points(points[2 * k], points[2 * k + 1], positions[2 * k], positions[2 * k + 1]);
  // Coefficients 1, 1, -2 with constant 0 read AB + CD - 2MN = 0; for example, bases 6 and 10 give
  // a midline of 8.
  int result = add_segment_relation({points, {"1", "1", "-2"}, "0", positions, lines}, reason, budget).result;
  if (result > result_stored) return result;
  // MN is then stated parallel to each base in turn, AB's line first. A stop from any store
  // returns at once.
  for (const int base : {lines[0], lines[1]}) {
    result = add_parallel_lines({base, lines[2]}, reason, budget).result;
    if (result > result_stored) return result;
  }
  return result;
}

int apply_trapezoid_midline_rules(int a, int b, int c, int d, const reason_rec& reason, int budget) {
  const known_midpoint of_ad = stored_midpoint(a, d);
  const known_midpoint of_bc = stored_midpoint(b, c);
  // When both midpoints of the legs AD and BC are known, the midline rule applies, with both
  // midpoint facts as premises.
  if (of_ad.point > 0 && of_bc.point > 0) {
    if (!resources::rule_selected(resources::rule_trapezoid_midline)) return result_nothing;
    reason_rec work = reason;
    add_premise(kind_midpoints, of_ad.fact, of_bc.fact, 0, work.head);
    return add_midline_facts(a, b, c, d, of_ad.point, of_bc.point, work, budget);
  }
  // Neither midpoint known means no rule applies. With exactly one known, the leg-midpoint rule
  // searches parallels of AB and CD through it toward the other leg.
  if (of_ad.point == 0 && of_bc.point == 0) return result_nothing;
  if (!resources::rule_selected(resources::rule_leg_midpoint_parallel)) return result_nothing;
  const int base1 = line_through(a, b);
  const int base2 = line_through(c, d);
  if (of_ad.point > 0) return parallel_through_leg_midpoint(base1, base2, of_ad, b, c, reason, budget);
  return parallel_through_leg_midpoint(base1, base2, of_bc, a, d, reason, budget);
}

namespace {

// The new midpoint M of PQ halves one of two opposite sides of the figure
// V0..V3; with the other's midpoint known the midline follows. Only the
// legs of a trapezoid are looked at.
int midline_in_figure(int kind, int record, const std::array<int, 4>& v, bool legs_only, int p, int q, int m,
                      int fact, int budget) {
  struct pair_rec {
    std::array<int, 4> sides;  // two opposite sides
    std::array<int, 4> bases;  // the sides the midline runs along
  };
  // Pair 0 has sides V3V0 and V1V2 with bases V0V1 and V2V3, which are a trapezoid's legs and
  // bases. Pair 1 has sides V0V1 and V2V3 with bases V1V2 and V3V0. legs_only keeps pair 0 alone.
  const std::array<pair_rec, 2> pairs{{{{v[3], v[0], v[1], v[2]}, {v[0], v[1], v[2], v[3]}},
                                       {{v[0], v[1], v[2], v[3]}, {v[1], v[2], v[3], v[0]}}}};
  for (int k = 0; k < (legs_only ? 1 : 2); ++k) {
    const auto& s = pairs[k].sides;
    int other1 = 0, other2 = 0;
    // When PQ matches one side of the pair, the opposite side is the one whose midpoint is looked
    // up.
    if (figure::same_pair(p, q, s[0], s[1])) {
      other1 = s[2];
      other2 = s[3];
    } else if (figure::same_pair(p, q, s[2], s[3])) {
      other1 = s[0];
      other2 = s[1];
    } else {
      continue;
    }
    const known_midpoint other = stored_midpoint(other1, other2);
    if (other.point <= 0) continue;
    reason_rec reason;
    add_premise(kind, record, 0, 0, reason.head);
    // The premises are the figure's record, then the new midpoint fact together with the opposite
    // side's midpoint fact.
    add_premise(kind_midpoints, fact, other.fact, 0, reason.head);
    const auto& b = pairs[k].bases;
    // For example, with trapezoid ABCD, M the new midpoint of BC and N a stored midpoint of DA,
    // the midline facts run on bases AB and CD through M and N.
    return add_midline_facts(b[0], b[1], b[2], b[3], m, other.point, reason, budget);
  }
  return result_nothing;
}

std::array<int, 4> quadrilateral_vertices(int quadrilateral) { return quadrilateral_at(quadrilateral).vertices; }

}  // namespace

int midpoint_consequences_in_quadrilaterals(int record, int budget) {
  if (!resources::rule_selected(resources::rule_trapezoid_midline)) return result_nothing;
  const auto& midpoint = midpoints_table::live(record);
  // ends[1] is used as the midpoint, and ends[0] and ends[2] as the segment's ends.
  const int p = midpoint.ends[0], m = midpoint.ends[1], q = midpoint.ends[2];
  int result = result_nothing;
  // The corners come by value: the rules below may grow the tables they
  // are read from.
  const auto visit = [&](int kind, int r, std::array<int, 4> v, bool legs_only) {
    // Every call overwrites result, so the function returns the last figure's outcome,
    // result_nothing included.
    result = midline_in_figure(kind, r, v, legs_only, p, q, m, record, budget);
    return result > result_stored;
  };
  const auto& t = quadrilateral_facts;
  // Only trapezoids are limited to their legs. Parallelograms, rectangles, four-vertex regular
  // polygons and rhombi try both pairs of opposite sides.
  for (int r = 1; r <= figure::table_counts.trapezoids_count; ++r)
    if (visit(kind_trapezoids, r, t.trapezoids[r].layers[0].vertices, true)) return result;
  for (int r = 1; r <= figure::table_counts.parallelograms_count; ++r)
    if (visit(kind_parallelograms, r, quadrilateral_vertices(t.parallelograms[r].layers[0].quadrilateral),
              false))
      return result;
  for (int r = 1; r <= figure::table_counts.rectangles_count; ++r)
    if (visit(kind_rectangles, r, quadrilateral_vertices(t.rectangles[r].layers[0].quadrilateral), false))
      return result;
  for (int r = 1; r <= figure::table_counts.regular_polygons_count; ++r) {
    const auto& polygon = regular_polygons_table::live(r);
    if (polygon.vertex_count != 4) continue;
    const std::array<int, 4> v{polygon.vertices[0], polygon.vertices[1], polygon.vertices[2], polygon.vertices[3]};
    if (visit(kind_regular_polygons, r, v, false)) return result;
  }
  for (int r = 1; r <= figure::table_counts.rhombi_count; ++r)
    if (visit(kind_rhombi, r, quadrilateral_vertices(t.rhombi[r].layers[0].quadrilateral), false)) return result;
  return result;
}

int apply_trapezoid_parallel_legs_rule(int budget) {
  if (!resources::rule_selected(resources::rule_parallelogram_by_parallel_sides_and_angles)) return result_nothing;
  int result = result_nothing;
  for (int r = 1; r <= figure::table_counts.trapezoids_count; ++r) {
    if (trapezoids_table::kind.tail(r).status >= status_combined) continue;
    const auto [a, b, c, d] = trapezoids_table::live(r).vertices;
    const int da = line_through(d, a), bc = line_through(b, c);
    int parallel = 0;
    // A parallelogram follows only when both legs DA and BC have lines and lines_known_parallel
    // returns -1 with a positive record in parallel. Trapezoids at status_combined or beyond are
    // skipped earlier.
    if (da <= 0 || bc <= 0 || lines_known_parallel(da, bc, parallel) != -1 || parallel <= 0) continue;
    reason_rec reason;
    // The reason starts from the trapezoid's own header, then gains the parallel fact and this
    // rule's tag.
    reason.head = trapezoids_table::kind.head(r);
    add_premise(kind_parallel_lines, parallel, 0, 0, reason.head);
    reason.head.rule = resources::rule_parallelogram_by_parallel_sides_and_angles;
    result = add_parallelogram({a, b, c, d}, reason, budget).result;
    // The trapezoid is marked consumed after the attempt, whatever the store returned and before
    // the stop check.
    set_fact_status(trapezoids_table::kind.tail(r).status, status_flag::consumed);
    if (result > result_stored) return result;
  }
  return result;
}

}  // namespace facts
