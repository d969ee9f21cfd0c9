/*
 * Derives the facts that follow from a stored regular polygon; the steps hold cases for three to
 * six vertices. regular_polygon_consequences builds one polygon_steps, holding a copy of the
 * polygon, its reason and the budget, and passes it through seven steps in a fixed order. The
 * first result above result_stored ends them all. Vertex indices wrap around the polygon, so steps
 * can walk i, i + 1, i + 2 freely. Squares share state through the table's side_lines, which
 * diagonals writes before squares_on_a_common_line reads them.
 */
#include "rules/regular_polygon_consequences.h"

#include <algorithm>
#include <string>

#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "facts/data/bisection.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_merging.h"
#include "facts/data/premises.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/regular_polygons.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/regular_polygon_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/follow_ups/isosceles_axis.h"
#include "facts/follow_ups/known_midpoints.h"
#include "facts/stores/new_fact_report.h"
#include "facts/follow_ups/quadrilateral_rules.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/predicates.h"
#include "resources/string_table.h"
#include "resources/theorem_selection.h"

namespace rules {

namespace {

using facts::add_angle_value;
using facts::add_equal_segments;
using facts::add_midpoint;
using facts::add_parallel_lines;
using facts::add_perpendicular_lines;
using facts::add_segment_ratio;
using facts::apply_isosceles_axis_rule;
using facts::apply_trapezoid_midline_rules;
using facts::budget_store_only;
using facts::find_or_add_triangle;
using facts::known_midpoint;
using facts::line_merging;
using facts::reason_rec;
using facts::regular_polygon_layer_rec;
using facts::regular_polygons_table;
using facts::result_nothing;
using facts::result_stored;
using facts::stored_midpoint;
using facts::triangles_table;

// The stores the consequences call, each with a copy of the polygon's
// reason carrying the step's rule.
struct polygon_steps {
  // A copy taken when the steps begin, so side_lines written later are read from the table rather
  // than from here.
  regular_polygon_layer_rec polygon;  // the stored normal form
  // Each store gets a copy of this reason, with its rule set through with_rule.
  const reason_rec& premise;          // (89, record)
  int budget = 0;

  int n() const { return polygon.vertex_count; }
  // Wraps any index into 0..n−1, negatives included: with n = 5, index 7 gives vertex 2 and −1
  // gives vertex 4.
  int v(int i) const { return polygon.vertices[((i % n()) + n()) % n()]; }

  reason_rec with_rule(int rule) const {
    reason_rec r = premise;
    r.head.rule = rule;
    return r;
  }
  int line(int a, int b) const {
    int pa = 0, pb = 0;
    return figure::line_of_two_points(v(a), v(b), pa, pb);
  }
  int angle(int a, int b, int c) const {
    std::string text;
    // The angle number without its sign, since the sign only follows the order of the points.
    return std::abs(figure::angle_number(v(a), v(b), v(c), text, 0));
  }
  int equal(int a, int b, int c, int d, int rule = resources::rule_none) const {
    reason_rec r = with_rule(rule);
    return add_equal_segments({v(a), v(b), v(c), v(d)}, r, budget).result;
  }
  int ratio(int a, int b, int c, int d, const std::string& value) const {
    reason_rec r = premise;
    // Ratios keep the premise's own rule rather than taking a new one.
    return add_segment_ratio({v(a), v(b), v(c), v(d), value}, r, budget).result;
  }
  int angle_value(int a, int b, int c, const std::string& size, int rule) const {
    return add_angle_value(angle(a, b, c), size, with_rule(rule), budget).result;
  }
  int parallel(int l1, int l2, int rule) const { return add_parallel_lines({l1, l2}, with_rule(rule), budget).result; }
  int perpendicular(int l1, int l2, int rule) const {
    return add_perpendicular_lines({l1, l2}, with_rule(rule), budget).result;
  }
};

// A result above 1 ends the consequences at once.
#define STEP(call)                                \
  do {                                            \
    result = (call);                              \
    if (result > result_stored) return result;    \
  } while (false)

// Every triangle of three vertices is marked, and every two sides are equal.
int triangles_and_equal_sides(int record, const polygon_steps& s) {
  int result = result_nothing;
  // For each pair j < i, the sides starting at vertices i and j are made equal. For each triple m
  // < j < i, the triangle of those vertices is found or added and marked with this polygon.
  for (int i = 1; i < s.n(); ++i) {
    for (int j = 0; j < i; ++j) {
      for (int m = 0; m < j; ++m) {
        int code = 0;
        const int t = find_or_add_triangle(s.v(i), s.v(j), s.v(m), code);
        // Only a triangle record of 1 or more is marked.
        if (t >= 1) triangles_table::live(t).regular_polygon = record;
      }
      STEP(s.equal(i, i + 1, j, j + 1));
    }
  }
  return result;
}

// Equal diagonals and the fixed ratios of diagonal to side.
int diagonals(int record, const polygon_steps& s) {
  int result = result_nothing;
  switch (s.n()) {
    case 4:
      // The square's side lines, for squares that share one.
      for (int k = 0; k < 4; ++k) regular_polygons_table::live(record).side_lines[k] = s.line(k, k + 1);
      if (resources::rule_selected(resources::rule_square_diagonals))
        STEP(s.equal(0, 2, 1, 3, resources::rule_square_diagonals));
      for (int k = 0; k < 4; ++k)
        for (int d = 0; d < 2; ++d) STEP(s.ratio(d, d + 2, k, k + 1, "'2"));
      return result;
    case 5: {
      // The pentagon's single ratio of diagonal to side, built unsimplified and then halved, used
      // for every ratio below.
      const std::string golden = arith::divide(arith::add("1", "'5", arith::unsimplified), "2");
      for (int c = 0; c < 5; ++c)
        for (int p = 0; p < 5; ++p) {
          // A pentagon's diagonals join vertices two apart, and c < p makes each pair of them
          // equal once.
          if (c < p) STEP(s.equal(c, c + 2, p, p + 2));
          STEP(s.ratio(c, c + 2, p, p + 1, golden));
        }
      return result;
    }
    case 6:
      for (int c = 0; c < 6; ++c)
        for (int p = 0; p < 6; ++p) {
          // Short diagonals join vertices two apart and long ones join opposite vertices; p < 3
          // names each of the three long ones once.
          if (c < p) STEP(s.equal(c, c + 2, p, p + 2));
          STEP(s.ratio(c, c + 2, p, p + 1, "'3"));
          if (c < p && p < 3) STEP(s.equal(c, c + 3, p, p + 3));
          if (p < 3) STEP(s.ratio(p, p + 3, c, c + 1, "2"));
        }
      return result;
    // Other vertex counts give no diagonal facts here.
    default: return result;
  }
}

struct angle_row {
  int n, a, b;
  const char* value;
};

// Each row gives the angle at vertex i + a between vertices i and i + b, for every i of an n-gon.
// Row {4, 1, 3, "45"} makes angle ABD of square ABCD 45, between side BA and diagonal BD.
constexpr angle_row side_diagonal_angles[] = {
    {4, 1, 3, "45"}, {4, 2, 3, "45"}, {5, 1, 3, "72"}, {5, 2, 3, "72"}, {5, 1, 4, "36"}, {5, 2, 4, "36"},
    {5, 3, 4, "36"}, {6, 1, 3, "90"}, {6, 2, 3, "90"}, {6, 1, 4, "60"}, {6, 2, 4, "60"}, {6, 3, 4, "60"},
    {6, 1, 5, "30"}, {6, 2, 5, "30"}, {6, 3, 5, "30"}, {6, 4, 5, "30"},
};

int angles(const polygon_steps& s) {
  int result = result_nothing;
  // Indexed by vertex count; the interior angle is taken at vertex i + 1, between vertices i and i
  // + 2.
  static constexpr const char* interior[] = {"", "", "", "60", "90", "108", "120"};
  const bool square = s.n() == 4;
  // A square's interior angles need the square-angles rule and carry it; other polygons store them
  // with no rule.
  if (!square || resources::rule_selected(resources::rule_square_angles)) {
    const int rule = square ? resources::rule_square_angles : resources::rule_none;
    for (int i = 0; i < s.n(); ++i) STEP(s.angle_value(i, i + 1, i + 2, interior[s.n()], rule));
  }
  for (const angle_row& row : side_diagonal_angles) {
    if (row.n != s.n()) continue;
    // Angles from the table are stored with rule 0.
    for (int i = 0; i < s.n(); ++i) STEP(s.angle_value(i, i + row.a, i + row.b, row.value, 0));
  }
  return result;
}

int parallels_and_perpendiculars(const polygon_steps& s) {
  int result = result_nothing;
  if (s.n() == 4) {
    for (int i = 0; i < 4; ++i) {
      // Sides i and i + 2 are opposite, so i < 2 gives AB ∥ CD and BC ∥ DA once each.
      if (i < 2 && resources::rule_selected(resources::rule_parallelogram_definition))
        STEP(s.parallel(s.line(i, i + 1), s.line(i + 2, i + 3), resources::rule_parallelogram_definition));
      STEP(s.perpendicular(s.line(i, i + 1), s.line(i + 1, i + 2), 0));
    }
    if (resources::rule_selected(resources::rule_square_angles))
      STEP(s.perpendicular(s.line(0, 2), s.line(1, 3), resources::rule_square_angles));
  }
  if (s.n() == 6) {
    // In hexagon ABCDEF, i = 0 gives AB ∥ CF, AB ∥ DE and AC ∥ DF. The three values of i name each
    // such pair once.
    for (int i = 0; i < 3; ++i) {
      STEP(s.parallel(s.line(i, i + 1), s.line(i + 2, i + 5), 0));
      STEP(s.parallel(s.line(i, i + 1), s.line(i + 3, i + 4), 0));
      STEP(s.parallel(s.line(i, i + 2), s.line(i + 3, i + 5), 0));
    }
  }
  return result;
}

// A square is a trapezoid both ways round: known midpoints of its sides give
// its midlines. Its diagonals halve each other where they cross.
int square_midlines_and_diagonals(const polygon_steps& s) {
  if (s.n() != 4) return result_nothing;
  int result = result_nothing;
  // The midline rules run with the square read from vertex 0 and from vertex 1, on the polygon's
  // reason unchanged.
  STEP(apply_trapezoid_midline_rules(s.v(0), s.v(1), s.v(2), s.v(3), s.premise, s.budget));
  STEP(apply_trapezoid_midline_rules(s.v(1), s.v(2), s.v(3), s.v(0), s.premise, s.budget));
  if (!resources::rule_selected(resources::rule_square_diagonals)) return result;
  int p0 = 0, p2 = 0, p1 = 0, p3 = 0;
  const int d1 = figure::line_of_two_points(s.v(0), s.v(2), p0, p2);
  const int d2 = figure::line_of_two_points(s.v(1), s.v(3), p1, p3);
  int x1 = 0, x2 = 0;
  const int x = figure::common_point_of_lines(d1, d2, x1, x2);
  // Diagonal lines with no common point give no midpoint facts.
  if (x == 0) return result;
  const reason_rec r = s.with_rule(resources::rule_square_diagonals);
  // The crossing x is the midpoint of each diagonal; pa, px and pb are the positions of the ends
  // and of x on that diagonal's line.
  for (const auto& [a, pa, b, pb, line, px] : {std::array{s.v(0), p0, s.v(2), p2, d1, x1},
                                              std::array{s.v(1), p1, s.v(3), p3, d2, x2}})
    STEP(add_midpoint({a, x, b, pa, px, pb, line}, r, s.budget).result);
  return result;
}

// An equilateral triangle with a known midpoint of a side: the line from
// that midpoint to the opposite vertex is an axis.
int equilateral_axes(const polygon_steps& s) {
  if (s.n() != 3) return result_nothing;
  int result = result_nothing;
  // The three sides, each with its opposite vertex: AB with C, AC with B, CB with A.
  for (const auto& [end1, end2, apex] : {std::array{0, 1, 2}, std::array{0, 2, 1}, std::array{2, 1, 0}}) {
    const known_midpoint m = stored_midpoint(s.v(end1), s.v(end2));
    // A side with no stored midpoint is skipped; a found midpoint adds its fact to the reason.
    if (m.point <= 0) continue;
    reason_rec r = s.premise;
    facts::add_premise(facts::kind_midpoints, m.fact, 0, 0, r.head);
    // The axis rule runs on the store-only budget rather than the polygon's.
    STEP(apply_isosceles_axis_rule(s.v(end1), s.v(apex), s.v(end2), m.point, r, budget_store_only));
  }
  return result;
}

// Two squares with sides on one line and a common corner, on either side of
// that line: the sides leaving the corner across the line lie on one line.
int squares_on_a_common_line(int record, const polygon_steps& s) {
  if (s.n() != 4) return result_nothing;
  const auto square = regular_polygons_table::live(record);
  int result = result_nothing;
  // Every other stored polygon of four vertices is compared with this square, and the reason cites
  // both squares.
  for (int l = 1; l <= figure::table_counts.regular_polygons_count; ++l) {
    if (l == record) continue;
    const auto other = regular_polygons_table::live(l);
    if (other.vertex_count != 4) continue;
    reason_rec r;
    r.head.premise_count = 2;
    r.head.premises[0] = {facts::kind_regular_polygons, record};
    r.head.premises[1] = {facts::kind_regular_polygons, l};
    r.head.rule = resources::rule_substitution;
    // Wraps an index into 0..3, as v does for vertices.
    const auto at = [](const auto& a, int i) { return a[((i % 4) + 4) % 4]; };
    for (int p = 0; p < 4; ++p) {
      for (int k = 0; k < 4; ++k) {
        // A zero side line is unknown and never matches.
        if (square.side_lines[k] == 0 || square.side_lines[k] != other.side_lines[p]) continue;
        int merged = result_nothing;
        // The common corner is this square's vertex k and the other's vertex p + 1. This square's
        // side arriving at k (side k + 3) and the other's side leaving p + 1 (side p + 1) are
        // merged into one line.
        if (s.v(k) == other.vertices[(p + 1) % 4]) {
          merged = line_merging.merge_lines(at(square.side_lines, k + 3), at(other.side_lines, p + 1), 0, r, 0,
                                            facts::regular_polygon_merge_budget());
        } else if (s.v(k + 1) == other.vertices[p]) {
          merged = line_merging.merge_lines(at(square.side_lines, k + 1), at(other.side_lines, p + 3), 0, r, 0,
                                            facts::regular_polygon_merge_budget());
        }
        // A merge result above result_stored ends the search at once.
        if (merged > result_stored) return merged;
      }
    }
  }
  return result;
}


}  // namespace

int regular_polygon_consequences(int record, const reason_rec& reason, int& budget) {
  // The budget is copied into the steps.
  const polygon_steps s{regular_polygons_table::live(record), reason, budget};
  int result = result_nothing;
  // The order matters: diagonals fills side_lines before squares_on_a_common_line reads them.
  STEP(triangles_and_equal_sides(record, s));
  STEP(diagonals(record, s));
  STEP(squares_on_a_common_line(record, s));
  STEP(angles(s));
  STEP(parallels_and_perpendiculars(s));
  STEP(square_midlines_and_diagonals(s));
  STEP(equilateral_axes(s));
  return result;
}

#undef STEP


}  // namespace rules
