/*
 * Registers a point newly added to the figure and derives what it brings. First the lines from the
 * point to every other point are looked up under a line index scope. Then triangles with every
 * pair of other points are stored, and the point's defining lines and circles are recorded. After
 * that come collinearity along its lines, right angles where its lines are stored perpendicular,
 * circle consequences, angles in a semicircle, intersecting chords, the common chord, and
 * relations of earlier angle facts. Any step whose result exceeds result_stored ends registration
 * with that result.
 */
#include "facts/follow_ups/new_points.h"

#include <array>
#include <cstdlib>
#include <string>

#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/regular_polygons.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/store_skeleton.h"
#include "facts/follow_ups/angle_relation_consequences.h"
#include "facts/stores/collinear_points.h"
#include "facts/follow_ups/common_chord.h"
#include "facts/stores/new_fact_report.h"
#include "facts/follow_ups/points_on_circles.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/line_index.h"
#include "figure/lines.h"
#include "figure/predicates.h"
#include "resources/theorem_selection.h"

namespace facts {

namespace {

// The angle's absolute number, 0 when the figure has no such angle.
int angle_of(int first, int vertex, int second) {
  std::string text;
  return std::abs(figure::angle_number(first, vertex, second, text, 0));
}

// Zero is never recorded. When both slots are already filled, the number is dropped.
void record_in_free_slot(std::array<int, 2>& slots, int number) {
  if (number == 0) return;
  for (int& slot : slots)
    if (slot == 0) {
      slot = number;
      return;
    }
}

// a with every two other points of line l.
int collinear_on_line(int a, int l, const reason_rec& reason, int budget, int marked) {
  // A line holding two points or fewer forms no triple with a.
  if (!figure::valid_line(l)) return result_nothing;
  const auto on = figure::line_at(l).points_on;
  if (on.count <= 2) return result_nothing;
  int result = result_nothing;
  // Each unordered pair of other points is taken once. With four points on l, one of them a, three
  // triples are stored.
  for (int i = 2; i <= on.count; ++i)
    for (int k = 1; k < i; ++k) {
      if (on.at(i) == a || on.at(k) == a) continue;
      result = add_collinear_points({a, on.at(i), on.at(k), marked}, reason, budget).result;
      if (result > result_stored) return result;
    }
  return result;
}

// Where two lines stored perpendicular meet, each angle between an end of
// the one and an end of the other is right.
int right_angles_at_the_foot(int l1, int l2, int budget) {
  int fact = 0;
  // A stored perpendicular fact with a record number is needed, since that record becomes the only
  // premise.
  if (lines_known_perpendicular(l1, l2, fact) == 0 || fact == 0) return result_nothing;
  int pa = 0, pb = 0;
  const int foot = figure::common_point_of_lines(l1, l2, pa, pb);
  if (foot == 0) return result_nothing;
  const auto first = figure::line_at(l1).points_on, second = figure::line_at(l2).points_on;
  int result = result_nothing;
  // The first and last points on each line give up to four angles. Each angle's reason is built
  // fresh from the perpendicular fact alone, not from the new point's reason.
  for (int e1 : {first.at(1), first.at(first.count)})
    for (int e2 : {second.at(1), second.at(second.count)}) {
      const int angle = angle_of(e1, foot, e2);
      if (angle == 0) continue;
      reason_rec right;
      add_premise(kind_perpendicular_lines, fact, 0, 0, right.head);
      result = add_angle_value(angle, "90", right, budget).result;
      if (result > result_stored) return result;
    }
  return result;
}

// a on circle c and on line l through its centre: with P the other end of
// the diameter, every other point K of the circle sees a-P at a right angle.
int angles_in_a_semicircle(int a, int l, int c, const reason_rec& reason, int budget) {
  if (!resources::rule_selected(resources::rule_angle_in_semicircle) || !figure::valid_line(l) ||
      !figure::valid_circle(c))
    return result_nothing;
  const auto line_points = figure::line_at(l).points_on;
  const auto on = figure::circle_at(c).points_on;
  const int centre = figure::circle_at(c).centre;
  // The centre must lie on l, so l carries a diameter.
  if (centre == 0 || !line_points.contains(centre)) return result_nothing;
  int result = result_nothing;
  for (int i = 1; i <= on.count; ++i) {
    const int p = on.at(i);
    // p is another point of the circle on l, the far end of the diameter from a.
    if (p == a || !line_points.contains(p)) continue;
    for (int j = 1; j <= on.count; ++j) {
      const int k = on.at(j);
      if (k == a || k == p) continue;
      // k is the vertex: the angle a-k-p stands on the diameter and is set to 90.
      const int angle = angle_of(a, k, p);
      if (angle == 0) continue;
      reason_rec local = reason;
      local.head.rule = resources::rule_angle_in_semicircle;
      result = add_angle_relation({{angle, 0, 0}, {"1", "0", "0"}, "90"}, local, budget).result;
      if (result > result_stored) return result;
    }
  }
  return result;
}

// a where chords of lines l1 and l2 cross: for four stored concyclic points,
// two on each line, a-Pi : a-Pl = a-Pj : a-Pk.
int crossing_chord_parts(int a, int l1, int l2, const reason_rec& reason, int budget) {
  if (!resources::rule_selected(resources::rule_intersecting_chords) || !figure::valid_line(l1) ||
      !figure::valid_line(l2))
    return result_nothing;
  const auto first = figure::line_at(l1).points_on, second = figure::line_at(l2).points_on;
  int result = result_nothing;
  // Every pair of points on l1 is taken with every pair on l2.
  for (int i = 1; i <= first.count; ++i)
    for (int k = i + 1; k <= first.count; ++k)
      for (int l = 1; l <= second.count; ++l)
        for (int j = l + 1; j <= second.count; ++j) {
          const int pi = first.at(i), pk = first.at(k), pl = second.at(l), pj = second.at(j);
          if (pi == a || pk == a || pl == a || pj == a) continue;
          int record = 0, position = position_test_only;
          std::array<int, 5> positions{};
          std::array<int, 4> ordered{};
          concyclic_points_layer_rec key;
          // The test-only position asks whether the four points are stored concyclic without
          // storing them. A zero record skips the quadruple.
          if (judge_concyclic_points(pi, pk, pl, pj, record, position, positions, ordered, key, 0) == 0 || record == 0)
            continue;
          reason_rec local = reason;
          add_premise(kind_concyclic_points, record, 0, 0, local.head);
          local.head.rule = resources::rule_intersecting_chords;
          // The concyclic record is added as a premise on the copied reason, so the caller's
          // reason keeps its own premises.
          result = add_proportional_segments({{a, pi, a, pl, a, pj, a, pk}}, local, budget).result;
          if (result > result_stored) return result;
        }
  return result;
}

}  // namespace

int register_new_point(int a, const reason_rec& reason, int l1, int l2, int c1, int c2, int position1, int position2,
                       int& budget, int& marked) {
  // An exhausted budget or a point that is not valid gives result_nothing at once.
  if (budget == budget_nothing || !figure::valid_point(a)) return result_nothing;
  // A construction registers its point outside the prover's run, and pairs
  // the point with every other, asking for the same lines again and again.
  const figure::line_index_scope lines_indexed;
  const int count = figure::table_counts.points_count;
  // The line numbers and positions found here are dropped; the calls only fill the index before
  // the steps below ask for the same lines.
  for (int p = 1; p <= count; ++p) {
    if (p == a) continue;
    int pa = 0, pb = 0;
    figure::line_of_two_points(p, a, pa, pb);
  }
  int result = result_nothing;
  // A triangle is stored with a and every unordered pair of other points.
  for (int i = 1; i <= count; ++i)
    for (int k = 1; k < i; ++k) {
      if (i == a || k == a) continue;
      triangle_layer_rec scratch;
      int number = 0, code = 0;
      std::array<int, 3> angles{};
      result = add_triangle(a, i, k, scratch, number, angles, code, reason, budget);
      if (result > result_stored) return result;
    }
  // The lines and circles go into the first free slots. A zero argument leaves the slots
  // untouched.
  record_in_free_slot(figure::point_at(a).defining_lines, l1);
  record_in_free_slot(figure::point_at(a).defining_lines, l2);
  record_in_free_slot(figure::point_at(a).defining_circles, c1);
  record_in_free_slot(figure::point_at(a).defining_circles, c2);
  for (int l : {l1, l2}) {
    if (l == 0) continue;
    result = collinear_on_line(a, l, reason, budget, marked);
    if (result > result_stored) return result;
  }
  // Right angles need both lines, and so does the chord rule further down.
  if (l1 != 0 && l2 != 0) {
    result = right_angles_at_the_foot(l1, l2, budget);
    if (result > result_stored) return result;
  }
  for (int c : {c1, c2}) {
    if (c == 0) continue;
    result = new_point_on_circle_consequences(a, c, reason, budget);
    if (result > result_stored) return result;
  }
  // meeting_circles is written whole, zeros included, only after the circle consequences have run.
  figure::point_at(a).meeting_circles = {c1, c2};
  // Only the first line is paired with the first circle for the semicircle rule.
  if (l1 != 0 && c1 != 0) {
    result = angles_in_a_semicircle(a, l1, c1, reason, budget);
    if (result > result_stored) return result;
  }
  if (l1 != 0 && l2 != 0) {
    result = crossing_chord_parts(a, l1, l2, reason, budget);
    if (result > result_stored) return result;
  }
  // On two circles: the chord their common points make.
  if (c1 != 0 && c2 != 0) {
    result = common_chord_perpendicular(c1, c2, budget);
    if (result > result_stored) return result;
  }
  // Facts stored before the point existed may now meet at it.
  const int met = angle_relation_consequences(a, reason, l1, l2, budget);
  // When the earlier facts yield nothing, the result of the last step above is returned instead.
  return met == result_nothing ? result : met;
}

}  // namespace facts
