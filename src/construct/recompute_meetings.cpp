// Points where two loci meet: two lines, a line and a circle, two circles,
// a perpendicular and its line. A selector kept in the row says which of two
// meetings the point is.
#include <cmath>
#include <cstdint>

#include "construct/bisectors.h"
#include "construct/move_state.h"
#include "construct/recompute_support.h"
#include "figure/data/tables.h"
#include "figure/geometry.h"
#include "figure/intersections.h"
#include "figure/lines.h"
#include "figure/points.h"

namespace construct::recompute_detail {

namespace {

constexpr int second_meeting = 2;

// The no-solution place: where a construction that has no solution now
// leaves its point.
constexpr figure::exact_place no_meeting{figure::no_solution, figure::no_solution};

void put_meeting(int point, int selector, figure::exact_place m1, figure::exact_place m2) {
  if (put(point, selector == second_meeting ? m2 : m1)) mark_and_follow(point);
}

void put_and_follow(int point, figure::exact_place p) {
  if (put(point, p)) mark_and_follow(point);
}

// The line through `base` along (or across) q1q2 cut with the circle; the
// selector 2 takes the second meeting, 3 the mirror of `base`, any other the
// first. No meeting puts the point at the no-solution place.
void put_line_circle_meeting(int point, figure::exact_place base, bool along, figure::exact_place q1,
                             figure::exact_place q2, const figure::exact_circle& circle, int selector) {
  figure::exact_place m1 = no_meeting, m2 = no_meeting;
  if (!figure::intersect_line_circle_xy(base, along, q1, q2, circle.centre, circle.radius * circle.radius, m1, m2,
                                        selector))
    m1 = m2 = no_meeting;
  put_meeting(point, selector, m1, m2);
}

// Two circles; the selector 1 takes the first meeting, any other the second.
void put_circles_meeting(int point, const figure::exact_circle& c1, const figure::exact_circle& c2, int selector) {
  figure::exact_place m1 = no_meeting, m2 = no_meeting;
  if (figure::intersect_two_circles_xy(c1.centre, c1.radius, c2.centre, c2.radius, m1, m2) == 0)
    m1 = m2 = no_meeting;
  put_meeting(point, selector == 1 ? 1 : second_meeting, m1, m2);
}

// The midpoint of P0P1 that a perpendicular-bisector row made, brought up
// to date when an end moved.
void bisector_midpoint(const slots_t& s) {
  if (!any_marked(s, {0, 1})) return;
  put_and_follow(s[8], figure::midpoint_position(exact_at(s[0]), exact_at(s[1])));
}

void perpendicular_bisector_meets_line(statement::sentence_rec& row) {  // kind -54
  auto& s = row.slots;
  if (!any_marked(s, {0, 1, 2, 3})) return;
  bisector_midpoint(s);
  figure::exact_place out;
  if (figure::intersect_parallel_or_perpendicular_lines(exact_at(s[8]), false, exact_at(s[0]), exact_at(s[1]),
                                                        exact_at(s[2]), true, exact_at(s[2]), exact_at(s[3]), out))
    put_and_follow(s[4], out);
}

void perpendicular_bisector_meets_circle(statement::sentence_rec& row) {  // kind -53
  auto& s = row.slots;
  if (!figure::valid_circle(s[9]) || !any_marked(s, {0, 1, 2, 3})) return;
  bisector_midpoint(s);
  put_line_circle_meeting(s[4], exact_at(s[8]), false, exact_at(s[0]), exact_at(s[1]), figure::exact_circle_of(s[9]),
                          s[7]);
}

void line_through_point_meets_line(statement::sentence_rec& row) {  // kinds -23, -22
  auto& s = row.slots;
  if (!any_marked(s, {0, 1, 2, 3, 4})) return;
  figure::exact_place out;
  if (figure::intersect_parallel_or_perpendicular_lines(exact_at(s[0]), row.kind == -22, exact_at(s[1]),
                                                        exact_at(s[2]), exact_at(s[3]), true, exact_at(s[3]),
                                                        exact_at(s[4]), out))
    put_and_follow(s[5], out);
}

void point_at_length_on_line(statement::sentence_rec& row) {  // kind -43
  auto& s = row.slots;
  if (!figure::valid_circle(s[9])) return;
  if (!circle_marked(s[9]) && !any_marked(s, {0, 1, 2})) return;
  put_line_circle_meeting(s[3], exact_at(s[0]), true, exact_at(s[0]), exact_at(s[1]), figure::exact_circle_of(s[9]),
                          s[10]);
}

void point_at_length_on_circle(statement::sentence_rec& row) {  // kind -42
  auto& s = row.slots;
  if (!figure::valid_circle(s[8]) || !figure::valid_circle(s[9])) return;
  if (!circle_marked(s[8]) && !circle_marked(s[9]) && !point_marked(s[2])) return;
  put_circles_meeting(s[3], figure::exact_circle_of(s[8]), figure::exact_circle_of(s[9]), s[10]);
}

void point_at_copied_length(statement::sentence_rec& row) {  // kinds -31, -30
  auto& s = row.slots;
  const bool on_line = row.kind == -31;
  if (!figure::valid_circle(s[13]) || (!on_line && !figure::valid_circle(s[12]))) return;
  auto& carrier = figure::circle_at(s[13]);
  // The copied segment's length, from its centre (the circle's own place
  // when it has no centre point).
  figure::exact_circle copied = figure::exact_circle_of(s[13]);
  const figure::exact_place end = exact_at(s[5]);
  copied.radius = std::hypot(end.x - copied.centre.x, end.y - copied.centre.y);
  if (carrier.centre >= 1) {
    const figure::exact_place from = exact_at(s[4]);
    copied.radius = std::hypot(end.x - from.x, end.y - from.y);
  }
  if (any_marked(s, {4, 5})) {
    int radius = 0;
    if (figure::round_to_pixel16(copied.radius, radius)) {
      carrier.radius = radius;
      carrier.colour_kind = change_mark;
    }
  }
  if (on_line) {
    if (!circle_marked(s[13]) && !any_marked(s, {0, 1})) return;
    put_line_circle_meeting(s[2], exact_at(s[0]), true, exact_at(s[0]), exact_at(s[1]), copied, s[10]);
    return;
  }
  if (!circle_marked(s[12]) && !circle_marked(s[13])) return;
  put_circles_meeting(s[2], copied, figure::exact_circle_of(s[12]), s[10]);
}

void angle_bisector_meets_line(statement::sentence_rec& row) {  // kind -51
  auto& s = row.slots;
  if (!any_marked(s, {0, 1, 2, 3, 4})) return;
  figure::exact_place out;
  if (bisector_meets_line(s[0], s[1], s[2], s[3], s[4], out) != 0) put_and_follow(s[5], out);
}

void angle_bisector_meets_circle(statement::sentence_rec& row) {  // kind -52
  auto& s = row.slots;
  if (!figure::valid_circle(s[9]) || !any_marked(s, {0, 1, 2, 3, 4})) return;
  figure::exact_place first = no_meeting, second = no_meeting;
  if (!bisector_meets_circle(s[0], s[1], s[2], s[9], first, second)) {
    // A bisector that misses the circle leaves the point at the
    // no-solution place; no bisector leaves it where it was.
    figure::exact_place m;
    if (!ratio_of_distances(s[0], s[1], s[2], m)) return;
    first = second = no_meeting;
  }
  put_and_follow(s[5], s[10] == 0 ? first : second);
}

void two_lines(statement::sentence_rec& row) {  // kind 9
  auto& s = row.slots;
  if (move_state.moving_point >= s[4] || !any_marked(s, {0, 1, 2, 3})) return;
  figure::exact_place m;
  // Parallel lines keep the point at its last place.
  if (figure::intersect_two_lines(exact_at(s[0]), exact_at(s[1]), exact_at(s[2]), exact_at(s[3]), m)) put(s[4], m);
  mark_and_follow(s[4]);
}

void line_through_point_meets_circle(statement::sentence_rec& row) {  // kinds 10, 16
  auto& s = row.slots;
  const int circle = s[10];
  if (!figure::valid_circle(circle) || !any_marked(s, {0, 1, 2, 3, 4})) return;
  put_line_circle_meeting(s[5], exact_at(s[0]), row.kind == 10, exact_at(s[1]), exact_at(s[2]),
                          figure::exact_circle_of(circle), s[7]);
}

void line_meets_circle(statement::sentence_rec& row) {  // kind 11
  auto& s = row.slots;
  const int circle = s[12];
  if (move_state.moving_point >= s[0] || !figure::valid_circle(circle)) return;
  if (!any_marked(s, {1, 2, 3, 4})) return;
  if (circle_marked(circle) && s[3] == 0) {
    auto& moved = figure::circle_at(circle);
    moved.radius = figure::round_even(std::hypot(double(at(s[4]).x) - moved.cx, double(at(s[4]).y) - moved.cy));
  }
  // A copy: finding the line may add records to the figure's tables.
  const figure::exact_circle c = figure::exact_circle_of(circle);
  if (s[7] == 0) {
    // The other meeting of the line through the known one.
    figure::exact_place other;
    if (!figure::intersect_line_circle_other(s[1], s[2], s[15], circle, other)) other = no_meeting;
    if (put(s[0], other)) mark_and_follow(s[0]);
    return;
  }
  int pa = 0, pb = 0;
  const int line = figure::search_line_with_two_points(s[1], s[2], pa, pb, 0);
  if (line == 0) return;
  const auto& l = figure::line_at(line);
  const figure::exact_place end1 = exact_at(l.end1), end2 = exact_at(l.end2);
  figure::exact_place m1, m2;
  // Without a meeting the point stays where it was, unmarked.
  if (!figure::intersect_line_circle_xy(end1, true, end1, end2, c.centre, c.radius * c.radius, m1, m2, 0)) return;
  if (s[7] != 1 && s[7] != second_meeting) return;
  put_meeting(s[0], s[7], m1, m2);
}

void two_circles(statement::sentence_rec& row) {  // kind 13
  auto& s = row.slots;
  if (move_state.moving_point >= s[0] || !figure::valid_circle(s[12]) || !figure::valid_circle(s[13])) return;
  if (!circle_marked(s[12]) && !circle_marked(s[13])) return;
  const figure::exact_circle c12 = figure::exact_circle_of(s[12]);
  const figure::exact_circle c13 = figure::exact_circle_of(s[13]);
  if (s[7] == 0) {
    figure::exact_place m;
    if (figure::reflect_in_line_of_centres(c12.centre, c13.centre, exact_at(s[15]), m) && put(s[0], m))
      mark_point(s[0]);
    return;
  }
  if (s[7] != 1 && s[7] != second_meeting) return;
  figure::exact_place m1 = no_meeting, m2 = no_meeting;
  if (figure::intersect_two_circles_xy(c12.centre, c12.radius, c13.centre, c13.radius, m1, m2) == 0)
    m1 = m2 = no_meeting;
  put_meeting(s[0], s[7], m1, m2);
}

void foot_of_perpendicular(statement::sentence_rec& row) {  // kind 14
  auto& s = row.slots;
  if (!any_marked(s, {0, 1, 2})) return;
  figure::exact_place f;
  if (!figure::foot_of_perpendicular_xy(exact_at(s[0]), exact_at(s[1]), exact_at(s[2]), f)) return;
  if (put(s[3], f)) mark_and_follow(s[3]);
}

}  // namespace

void recompute_meeting_point(statement::sentence_rec& row) {
  switch (row.kind) {
    case 9:
      two_lines(row);
      return;
    case 10:
    case 16:
      line_through_point_meets_circle(row);
      return;
    case 11:
      line_meets_circle(row);
      return;
    case 13:
      two_circles(row);
      return;
    case 14:
      foot_of_perpendicular(row);
      return;
    case -54: perpendicular_bisector_meets_line(row); return;
    case -53: perpendicular_bisector_meets_circle(row); return;
    case -52: angle_bisector_meets_circle(row); return;
    case -51: angle_bisector_meets_line(row); return;
    case -43: point_at_length_on_line(row); return;
    case -42: point_at_length_on_circle(row); return;
    case -31: case -30: point_at_copied_length(row); return;
    case -23: case -22: line_through_point_meets_line(row); return;
  }
}

}  // namespace construct::recompute_detail
