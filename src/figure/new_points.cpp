/*
 * Registers a newly placed point a with the prover's tables: it looks up the line through a and
 * each other point, adds a triangle fact for a with every pair of other points, files the defining
 * lines and circles in the point's record, then adds collinear, on-circle and angle-relation facts
 * in that order. Any step that reports more than result_stored ends the work at once, and its
 * result is passed up.
 */
#include "figure/new_points.h"

#include <array>

#include "facts/tables1/store_skeleton.h"
#include "facts/tables1/triangle_tables.h"
#include "facts/tables2/new_fact_report.h"
#include "figure/collinear_points.h"
#include "figure/lines.h"
#include "figure/points_on_circles.h"
#include "figure/tables.h"
#include "prover/angle_relation_consequences.h"

namespace figure {

namespace {

// Fills the first empty (zero) slot; a zero number is ignored, and when both slots are taken the
// number is dropped.
void record_in_free_slot(std::array<int, 2>& slots, int number) {
  if (number == 0) return;
  for (int& slot : slots)
    if (slot == 0) {
      slot = number;
      return;
    }
}

// a with every two other points of line l.
int collinear_on_line(int a, int l, const prover::reason_rec& reason, int budget, int marked) {
  if (!valid_line(l)) return facts::result_nothing;
  const auto on = line_at(l).points_on;
  if (on.count <= 2) return facts::result_nothing;
  int result = facts::result_nothing;
  // Each unordered pair of positions k < i is tried once: a four-point line with a at position 2
  // gives the pairs (3,1), (4,1) and (4,3).
  for (int i = 2; i <= on.count; ++i)
    for (int k = 1; k < i; ++k) {
      if (on.at(i) == a || on.at(k) == a) continue;
      // Each call gets its own copy of the reason, so one call's changes never reach the next.
      prover::reason_rec local = reason;
      int q = 0;
      result = add_collinear_points(a, on.at(i), on.at(k), local, q, budget, marked);
      if (result > facts::result_stored) return result;
    }
  return result;
}

}  // namespace

int register_new_point(int a, const prover::reason_rec& reason, int l1, int l2, int c1, int c2, int position1,
                       int position2, int& budget, int& marked) {
  if (budget == facts::budget_nothing || !valid_point(a)) return facts::result_nothing;
  const int count = table_counts.points_count;
  for (int p = 1; p <= count; ++p) {
    if (p == a) continue;
    int pa = 0, pb = 0;
    line_of_two_points(p, a, pa, pb);
  }
  int result = facts::result_nothing;
  for (int i = 1; i <= count; ++i)
    for (int k = 1; k < i; ++k) {
      if (i == a || k == a) continue;
      facts::triangle_layer_rec scratch;
      int number = 0, code = 0;
      std::array<int, 3> angles{};
      result = facts::add_triangle(a, i, k, scratch, number, angles, code, reason, budget);
      if (result > facts::result_stored) return result;
    }
  record_in_free_slot(point_at(a).defining_lines, l1);
  record_in_free_slot(point_at(a).defining_lines, l2);
  record_in_free_slot(point_at(a).defining_circles, c1);
  record_in_free_slot(point_at(a).defining_circles, c2);
  for (int l : {l1, l2}) {
    if (l == 0) continue;
    result = collinear_on_line(a, l, reason, budget, marked);
    if (result > facts::result_stored) return result;
  }
  for (int c : {c1, c2}) {
    if (c == 0) continue;
    result = new_point_on_circle_consequences(a, c, reason, budget);
    if (result > facts::result_stored) return result;
  }
  point_at(a).meeting_circles = {c1, c2};
  // Facts stored before the point existed may now meet at it.
  const int met = prover::angle_relation_consequences(a, reason, l1, l2, budget);
  // Returns the angle step's result unless it found nothing; otherwise it returns whatever the
  // last earlier step produced.
  return met == facts::result_nothing ? result : met;
}

}  // namespace figure
