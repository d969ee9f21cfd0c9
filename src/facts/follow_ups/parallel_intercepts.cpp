/*
 * Turns a parallel-lines fact into new midpoints. Where one line of the pair passes through a
 * stored midpoint of a quadrilateral's leg or a triangle's side, its crossing with the opposite
 * leg or other side is stored as that segment's midpoint. apply_parallel_intercept_rules walks the
 * stored quadrilateral tables, each gated by a selected rule, through
 * apply_parallel_through_leg_midpoint, then tries triangles through triangle_midlines. Every walk
 * keeps the last result other than result_nothing and returns at once on any result above
 * result_stored.
 */
#include "facts/follow_ups/parallel_intercepts.h"

#include <array>

#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/follow_ups/known_midpoints.h"
#include "facts/stores/new_fact_report.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/predicates.h"
#include "resources/theorem_selection.h"

namespace facts {

namespace {


using figure::line_through;

// An invalid line number gives false before line_at is reached; otherwise the result is true when
// the figure finds the point on the line.
bool lies_on(int point, int line) {
  int position = 0;
  return figure::valid_line(line) && figure::point_position_on_line(point, figure::line_at(line), position) != 0;
}

// The other line of the parallel pair `lines`, when `line` is one of them.
int other_of(const std::array<int, 2>& lines, int line) {
  // Zero or negative line numbers, as from a failed line_through, give 0, the same as a line not
  // in the pair.
  if (line <= 0) return 0;
  if (lines[0] == line) return lines[1];
  if (lines[1] == line) return lines[0];
  return 0;
}

// The midpoint M of GX lies on L, a parallel of XY: L meets GY at its
// midpoint. Nothing when GY's midpoint is known already.
int halve_second_side(int parallel, int l, int g, int x, int y, int budget) {
  const known_midpoint of_gx = stored_midpoint(g, x);
  // Nothing is restated: a known midpoint of GY stops the rule, and M must be stored and must also
  // lie on L.
  if (of_gx.point <= 0 || stored_midpoint(g, y).point > 0 || !lies_on(of_gx.point, l)) return result_nothing;
  int pos_l = 0, pos_gy = 0;
  const int gy = line_through(g, y);
  const int j = gy > 0 ? figure::common_point_of_lines(l, gy, pos_l, pos_gy) : 0;
  if (j <= 0) return result_nothing;
  reason_rec reason;
  add_premise(kind_parallel_lines, parallel, 0, 0, reason.head);
  add_premise(kind_midpoints, of_gx.fact, 0, 0, reason.head);
  reason.head.rule = resources::rule_side_midpoint_parallel;
  return store_midpoint_of(g, j, y, reason, budget);
}

// Triangles GXY with side XY on one line of the pair and G on no line of
// any stored parallel pair.
int triangle_midlines(int parallel, int budget, int& result) {
  const auto lines = parallel_lines_table::live(parallel).lines;
  for (int side = 0; side < 2; ++side) {
    // L is the pair's line opposite the side line: side 0 puts XY on lines[0] with L = lines[1],
    // and side 1 the reverse.
    const int l = lines[1 - side];
    if (!figure::valid_line(lines[side]) || !figure::valid_line(l)) continue;
    const auto on = figure::line_at(lines[side]).points_on;
    const int points = figure::table_counts.points_count;
    for (int i = 1; i <= on.count; ++i)
      for (int k = i + 1; k <= on.count; ++k)
        for (int g = 1; g <= points; ++g) {
          int fact = 0, line = 0;
          if (figure::find_parallel_line_through_point(g, fact, line) == -1) continue;
          // Both orders of each point pair are tried, so the known midpoint may be on GX or on GY.
          // For points 3 and 5 on the side, the first pass takes X=3, Y=5 and the second X=5, Y=3.
          for (const auto& [x, y] : {std::array{on.at(i), on.at(k)}, std::array{on.at(k), on.at(i)}}) {
            const int r = halve_second_side(parallel, l, g, x, y, budget);
            if (r != result_nothing) result = r;
            if (r > result_stored) return r;
          }
        }
  }
  return result;
}

}  // namespace

int apply_parallel_through_leg_midpoint(int parallel, int a, int b, int c, int d, int mode, const reason_rec& given,
                                        int budget) {
  reason_rec reason = given;
  add_premise(kind_parallel_lines, parallel, 0, 0, reason.head);
  reason.head.rule = resources::rule_leg_midpoint_parallel;
  // Mode 0 keeps ABCD, giving bases AB and CD and legs AD and BC. Mode 1 rotates to DABC, giving
  // bases DA and BC and legs DC and AB. The legs are p[0]p[3] and p[1]p[2] in both modes.
  const std::array<int, 4> p = mode == 0 ? std::array{a, b, c, d} : std::array{d, a, b, c};
  const auto lines = parallel_lines_table::live(parallel).lines;
  // l is the fact's line that carries no base: the line paired with AB's line (in mode 0),
  // otherwise the line paired with CD's. It is 0 when neither base lies on the fact.
  int l = other_of(lines, line_through(p[0], p[1]));
  if (l == 0) l = other_of(lines, line_through(p[2], p[3]));
  if (l == 0) return result_nothing;
  const known_midpoint first_leg = stored_midpoint(p[0], p[3]);
  const known_midpoint second_leg = stored_midpoint(p[1], p[2]);
  if (first_leg.point <= 0 && second_leg.point <= 0) return result_nothing;
  // From the leg whose midpoint is known to the other.
  const bool from_first = first_leg.point > 0;
  // When both leg midpoints are stored, only the first leg p[0]p[3] is used.
  const known_midpoint m = from_first ? first_leg : second_leg;
  const int q1 = from_first ? p[1] : p[0], q2 = from_first ? p[2] : p[3];
  if (!lies_on(m.point, l)) return result_nothing;
  add_premise(kind_midpoints, m.fact, 0, 0, reason.head);
  int pos_l = 0, pos_leg = 0;
  const int other_leg = line_through(q1, q2);
  // E, where l meets the other leg, is stored as that leg's midpoint. No line through the leg, or
  // no crossing, gives nothing.
  const int e = other_leg > 0 ? figure::common_point_of_lines(l, other_leg, pos_l, pos_leg) : 0;
  if (e <= 0) return result_nothing;
  return store_midpoint_of(q1, e, q2, reason, budget);
}

int apply_parallel_intercept_rules(int parallel, int budget) {
  int result = result_nothing;
  const auto through = [&](int kind, int record, const std::array<int, 4>& v, int mode) {
    reason_rec reason;
    add_premise(kind, record, 0, 0, reason.head);
    const int r = apply_parallel_through_leg_midpoint(parallel, v[0], v[1], v[2], v[3], mode, reason, budget);
    if (r != result_nothing) result = r;
    return r > result_stored;
  };
  const auto corners = [](int quadrilateral) { return quadrilateral_at(quadrilateral).vertices; };
  // Trapezoids use mode 0 under the leg-midpoint rule, while parallelograms and rectangles use
  // mode 1 under the equal-intercepts rule.
  if (resources::rule_selected(resources::rule_leg_midpoint_parallel)) {
    for (int r = 1; r <= figure::table_counts.trapezoids_count; ++r)
      if (through(kind_trapezoids, r, trapezoids_table::live(r).vertices, 0)) return result;
  }
  if (resources::rule_selected(resources::rule_equal_intercepts)) {
    for (int r = 1; r <= figure::table_counts.parallelograms_count; ++r)
      if (through(kind_parallelograms, r, corners(parallelograms_table::live(r).quadrilateral), 1))
        return result;
    for (int r = 1; r <= figure::table_counts.rectangles_count; ++r)
      if (through(kind_rectangles, r, corners(rectangles_table::live(r).quadrilateral), 1)) return result;
  }
  // Four-vertex regular polygons, rhombi and then triangles are gated by the side-midpoint rule
  // alone.
  if (!resources::rule_selected(resources::rule_side_midpoint_parallel)) return result;
  for (int r = 1; r <= figure::table_counts.regular_polygons_count; ++r) {
    const auto& polygon = regular_polygons_table::live(r);
    if (polygon.vertex_count != 4) continue;
    const std::array<int, 4> v{polygon.vertices[0], polygon.vertices[1], polygon.vertices[2], polygon.vertices[3]};
    if (through(kind_regular_polygons, r, v, 1)) return result;
  }
  for (int r = 1; r <= figure::table_counts.rhombi_count; ++r)
    if (through(kind_rhombi, r, corners(rhombi_table::live(r).quadrilateral), 1)) return result;
  // The result so far is passed in, so an earlier outcome survives when the triangles yield
  // nothing.
  return triangle_midlines(parallel, budget, result);
}

}  // namespace facts
