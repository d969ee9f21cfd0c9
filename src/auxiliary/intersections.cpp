/*
 * Makes the meeting point of two lines as a construction, and walks the pairs of lines to meet.
 * intersect rejects invalid, equal or already meeting lines and pairs registered before, then
 * computes the crossing from the lines' end points. It marks the crossing placed only within reach
 * of the board, and build_construction does the rest. The walks (joins of points on lines,
 * trapezoid legs and joins of leg midpoints) call the public aux_intersect_two_lines repeatedly
 * and stop at the first result that stops reports. Each public entry logs through log_trial.
 */
#include "auxiliary/intersections.h"

#include <array>
#include <vector>

#include "auxiliary/construction_frame.h"
#include "auxiliary/trial_log.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/tables/tried_constructions.h"
#include "figure/data/tables.h"
#include "figure/geometry.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/predicates.h"
#include "platform/canvas.h"

namespace auxiliary {

// For a board of 800×600, x must lie in [-1200, 2000] and y in [-900, 1500].
bool within_reach_of_board(double x, double y) {
  const double w = platform::canvas_width(figure::board());
  const double h = platform::canvas_height(figure::board());
  return x >= -1.5 * w && x <= 2.5 * w && y >= -1.5 * h && y <= 2.5 * h;
}

namespace {

int intersect(int a, int b, int& point, bool keep) {
  point = 0;
  if (!figure::valid_line(a) || !figure::valid_line(b) || a == b) return facts::result_nothing;
  // A shared point of the two lines already is their meeting.
  if (figure::common_point_of_lines(a, b) != 0) return facts::result_nothing;
  // A false return from the registration ends the trial, so a pair is tried once.
  int entry = 0;
  if (!facts::register_line_relation_candidate(0, a, facts::tried_perpendicular, b, entry))
    return facts::result_nothing;

  construction_rec c;
  const auto& la = figure::line_at(a);
  const auto& lb = figure::line_at(b);
  figure::exact_place at;
  // placed stays false when the computation fails or the crossing lies out of reach. The computed
  // place is copied either way.
  c.placed = figure::intersect_two_lines(figure::exact_place_of(la.end1), figure::exact_place_of(la.end2),
                                         figure::exact_place_of(lb.end1), figure::exact_place_of(lb.end2), at) &&
             within_reach_of_board(at.x, at.y);
  c.x = at.x;
  c.y = at.y;
  c.on_lines = {a, b};
  c.text = [a, b](int p) { return "设直线" + line_name(a) + "与直线" + line_name(b) + "交于" + figure::point_name(p); };
  c.registration = registered_by::meeting_point;
  c.keep = keep;
  construction_made made;
  const int result = build_construction(c, made);
  // The made point's number is handed back even when the result reports nothing.
  point = made.point;
  return result;
}

}  // namespace

int aux_intersect_two_lines(int a, int b, int& point, bool keep, facts::reason_head_rec& premises) {
  // Nothing fills the premises; they are only cleared.
  premises = {};
  return log_trial("aux_intersect_two_lines", {a, b, keep ? 1 : 0}, intersect(a, b, point, keep));
}

int aux_intersect_two_lines(int a, int b, bool keep) {
  int point = 0;
  facts::reason_head_rec premises;
  return aux_intersect_two_lines(a, b, point, keep, premises);
}

namespace {

using facts::stops;

// The points of a line in order along it, copied: a kept construction may
// add its point to the line while the walk goes on.
std::vector<int> points_in_order(int line) {
  if (!figure::valid_line(line)) return {};
  const auto& on = figure::line_at(line).points_on;
  // Copies the first `count` entries, so points added later are not walked.
  return {on.entries.begin(), on.entries.begin() + on.count};
}

int meet_line_with_joins(int l1, int l2, int l3) {
  int result = facts::result_nothing;
  // Every ordered pair is tried. result keeps the last trial's value unless stops ends the walk
  // early.
  for (const int p : points_in_order(l1))
    for (const int q : points_in_order(l2)) {
      // Equal points have no join, and a line_through result of 0 is taken as no join.
      const int join = p == q ? 0 : figure::line_through(p, q);
      if (join == 0 || join == l3) continue;
      result = aux_intersect_two_lines(l3, join, false);
      if (stops(result)) return result;
    }
  return result;
}

int meet_joins_of_two_lines(int a, int b) {
  int result = facts::result_nothing;
  for (const int p : points_in_order(a))
    for (const int q : points_in_order(b)) {
      const int c = p == q ? 0 : figure::line_through(p, q);
      if (c == 0) continue;
      // The three rotations meet each of a, b and c with the joins of the other two.
      for (const auto& [l1, l2, l3] : {std::array{a, b, c}, std::array{b, c, a}, std::array{c, a, b}}) {
        // Goes through the public entry, so each inner walk is logged too.
        result = aux_meet_line_with_joins(l1, l2, l3);
        if (stops(result)) return result;
      }
    }
  return result;
}

}  // namespace

int aux_meet_line_with_joins(int l1, int l2, int l3) {
  return log_trial("aux_meet_line_with_joins", {l1, l2, l3}, meet_line_with_joins(l1, l2, l3));
}

int aux_meet_joins_of_two_lines(int a, int b) {
  return log_trial("aux_meet_joins_of_two_lines", {a, b}, meet_joins_of_two_lines(a, b));
}

namespace {

int midpoint_between(int a, int b) {
  int pa = 0, pm = 0, pb = 0, line = 0, record = 0;
  // The return is used as the midpoint's number, with 0 meaning none is known.
  return facts::find_midpoint(a, 0, b, pa, pm, pb, line, record);
}

int trapezoid_constructions() {
  int result = facts::result_nothing;
  const int count = figure::table_counts.trapezoids_count;
  // Each trapezoid's vertices are p[0]..p[3] in the table's order.
  for (int r = 1; r <= count; ++r) {
    const auto p = facts::trapezoids_table::live(r).vertices;
    const auto meet = [&result](int a, int b, int c, int d) {
      result = aux_intersect_two_lines(figure::line_through(a, b), figure::line_through(c, d), false);
      return stops(result);
    };
    if (meet(p[1], p[2], p[3], p[0])) return result;
    // The midpoint of p0p3 joined with p2 is met with line p0p1, and joined with p1 with line
    // p2p3; the next pair does the same for the midpoint of p1p2.
    if (const int m = midpoint_between(p[0], p[3]); m != 0)
      if (meet(m, p[2], p[0], p[1]) || meet(m, p[1], p[2], p[3])) return result;
    if (const int m = midpoint_between(p[1], p[2]); m != 0)
      if (meet(m, p[3], p[0], p[1]) || meet(m, p[0], p[2], p[3])) return result;
  }
  return result;
}

}  // namespace

int aux_trapezoid_constructions() {
  return log_trial("aux_trapezoid_constructions", {}, trapezoid_constructions());
}

}  // namespace auxiliary
