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

namespace construct::recompute_detail {

namespace {

constexpr int second_meeting = 2;

void put_meeting(int point, int selector, int x1, int y1, int x2, int y2) {
  const bool second = selector == second_meeting;
  if (put(point, second ? x2 : x1, second ? y2 : y1)) mark_and_follow(point);
}

void put_and_follow(int point, figure::place p) {
  if (put(point, p.x, p.y)) mark_and_follow(point);
}

figure::place centre_of(int circle) {
  const auto& c = figure::circle_at(circle);
  return {c.cx, c.cy};
}

// The line through `base` along (or across) q1q2 cut with the circle; the
// selector 2 takes the second meeting, any other the first.
void put_line_circle_meeting(int point, figure::place base, bool along, figure::place q1, figure::place q2,
                             int circle, int selector) {
  figure::place centre, first_on_circle;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  figure::intersect_line_circle(base, along, q1, q2, figure::circle_at(circle), centre, first_on_circle, x1, y1, x2,
                                y2, selector);
  put_meeting(point, selector, x1, y1, x2, y2);
}

// Two circles; the selector 1 takes the first meeting, any other the second.
void put_circles_meeting(int point, int circle1, int circle2, int selector) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::int64_t square = 0;
  float distance = 0;
  figure::intersect_two_circles(figure::circle_at(circle1), figure::circle_at(circle2), x1, y1, x2, y2, square,
                                distance);
  put_meeting(point, selector == 1 ? 1 : second_meeting, x1, y1, x2, y2);
}

// The midpoint of P0P1 that a perpendicular-bisector row made, brought up
// to date when an end moved.
void bisector_midpoint(const slots_t& s) {
  if (!any_marked(s, {0, 1})) return;
  put_and_follow(s[8], figure::midpoint_position(at(s[0]), at(s[1])));
}

void perpendicular_bisector_meets_line(statement::sentence_rec& row) {  // kind -54
  auto& s = row.slots;
  if (!any_marked(s, {0, 1, 2, 3})) return;
  bisector_midpoint(s);
  figure::place out;
  if (figure::intersect_parallel_or_perpendicular_lines(at(s[8]), false, at(s[0]), at(s[1]), at(s[2]), true, at(s[2]),
                                                        at(s[3]), out))
    put_and_follow(s[4], out);
}

void perpendicular_bisector_meets_circle(statement::sentence_rec& row) {  // kind -53
  auto& s = row.slots;
  if (!figure::valid_circle(s[9]) || !any_marked(s, {0, 1, 2, 3})) return;
  bisector_midpoint(s);
  put_line_circle_meeting(s[4], at(s[8]), false, at(s[0]), at(s[1]), s[9], s[7]);
}

void line_through_point_meets_line(statement::sentence_rec& row) {  // kinds -23, -22
  auto& s = row.slots;
  if (!any_marked(s, {0, 1, 2, 3, 4})) return;
  figure::place out;
  if (figure::intersect_parallel_or_perpendicular_lines(at(s[0]), row.kind == -22, at(s[1]), at(s[2]), at(s[3]), true,
                                                        at(s[3]), at(s[4]), out))
    put_and_follow(s[5], out);
}

void point_at_length_on_line(statement::sentence_rec& row) {  // kind -43
  auto& s = row.slots;
  if (!figure::valid_circle(s[9])) return;
  if (!circle_marked(s[9]) && !any_marked(s, {0, 1, 2})) return;
  put_line_circle_meeting(s[3], at(s[0]), true, at(s[0]), at(s[1]), s[9], s[10]);
}

void point_at_length_on_circle(statement::sentence_rec& row) {  // kind -42
  auto& s = row.slots;
  if (!figure::valid_circle(s[8]) || !figure::valid_circle(s[9])) return;
  if (!circle_marked(s[8]) && !circle_marked(s[9]) && !point_marked(s[2])) return;
  put_circles_meeting(s[3], s[8], s[9], s[10]);
}

void point_at_copied_length(statement::sentence_rec& row) {  // kinds -31, -30
  auto& s = row.slots;
  const bool on_line = row.kind == -31;
  if (!figure::valid_circle(s[13]) || (!on_line && !figure::valid_circle(s[12]))) return;
  auto& carrier = figure::circle_at(s[13]);
  if (any_marked(s, {4, 5})) {
    // The copied segment's length, read as the circle's own when it has no
    // centre point.
    const figure::place centre = carrier.centre >= 1 ? at(s[4]) : centre_of(s[13]);
    int radius = 0;
    if (figure::round_to_pixel16(std::hypot(double(at(s[5]).x) - centre.x, double(at(s[5]).y) - centre.y), radius)) {
      carrier.radius = radius;
      carrier.colour_kind = change_mark;
    }
  }
  if (on_line) {
    if (!circle_marked(s[13]) && !any_marked(s, {0, 1})) return;
    put_line_circle_meeting(s[2], at(s[0]), true, at(s[0]), at(s[1]), s[13], s[10]);
    return;
  }
  if (!circle_marked(s[12]) && !circle_marked(s[13])) return;
  put_circles_meeting(s[2], s[13], s[12], s[10]);
}

void angle_bisector_meets_line(statement::sentence_rec& row) {  // kind -51
  auto& s = row.slots;
  if (!any_marked(s, {0, 1, 2, 3, 4})) return;
  figure::place out;
  if (bisector_meets_line(s[0], s[1], s[2], s[3], s[4], out) != 0) put_and_follow(s[5], out);
}

void angle_bisector_meets_circle(statement::sentence_rec& row) {  // kind -52
  auto& s = row.slots;
  if (!figure::valid_circle(s[9]) || !any_marked(s, {0, 1, 2, 3, 4})) return;
  figure::place first, second;
  if (!bisector_meets_circle(s[0], s[1], s[2], s[9], first, second)) return;
  put_and_follow(s[5], s[10] == 0 ? first : second);
}

void two_lines(statement::sentence_rec& row) {  // kind 9
  auto& s = row.slots;
  if (move_state.moving_point >= s[4] || !any_marked(s, {0, 1, 2, 3})) return;
  int x = 0, y = 0;
  // Parallel lines keep the point at its last place.
  if (figure::intersect_two_lines(at(s[0]), at(s[1]), at(s[2]), at(s[3]), x, y)) put(s[4], x, y);
  mark_and_follow(s[4]);
}

void line_through_point_meets_circle(statement::sentence_rec& row) {  // kinds 10, 16
  auto& s = row.slots;
  const int circle = s[10];
  if (!figure::valid_circle(circle) || !any_marked(s, {0, 1, 2, 3, 4})) return;
  figure::place centre, first_on_circle;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  figure::intersect_line_circle(at(s[0]), row.kind == 10, at(s[1]), at(s[2]), figure::circle_at(circle), centre,
                                first_on_circle, x1, y1, x2, y2, s[7]);
  put_meeting(s[5], s[7], x1, y1, x2, y2);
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
  const figure::circle_layer_rec c = figure::circle_at(circle);
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (s[7] == 0) {
    figure::intersect_line_circle_other(s[1], s[2], s[15], circle, x1, y1);
    if (put(s[0], x1, y1)) mark_and_follow(s[0]);
    return;
  }
  int pa = 0, pb = 0;
  const int line = figure::search_line_with_two_points(s[1], s[2], pa, pb, 0);
  if (line == 0) return;
  const auto& l = figure::line_at(line);
  // Without a meeting the point stays where it was, unmarked.
  if (figure::intersect_line_circle_points(at(l.end1), at(l.end2), c, x1, y1, x2, y2) != 1) return;
  if (s[7] != 1 && s[7] != second_meeting) return;
  put_meeting(s[0], s[7], x1, y1, x2, y2);
}

void two_circles(statement::sentence_rec& row) {  // kind 13
  auto& s = row.slots;
  if (move_state.moving_point >= s[0] || !figure::valid_circle(s[12]) || !figure::valid_circle(s[13])) return;
  if (!circle_marked(s[12]) && !circle_marked(s[13])) return;
  const auto& c12 = figure::circle_at(s[12]);
  const auto& c13 = figure::circle_at(s[13]);
  if (s[7] == 0) {
    int x = 0, y = 0;
    figure::reflect_point_in_centre_line(c12, c13, s[15], x, y);
    if (put(s[0], x, y)) mark_point(s[0]);
    return;
  }
  if (s[7] != 1 && s[7] != second_meeting) return;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::int64_t square = 0;
  float distance = 0;
  figure::intersect_two_circles(c12, c13, x1, y1, x2, y2, square, distance);
  put_meeting(s[0], s[7], x1, y1, x2, y2);
}

void foot_of_perpendicular(statement::sentence_rec& row) {  // kind 14
  auto& s = row.slots;
  if (!any_marked(s, {0, 1, 2})) return;
  figure::place f;
  if (!figure::foot_of_perpendicular_xy(at(s[0]), at(s[1]), at(s[2]), f)) return;
  if (put(s[3], f.x, f.y)) mark_and_follow(s[3]);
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
