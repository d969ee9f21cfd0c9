// Points where two loci meet: two lines, a line and a circle, two circles,
// a perpendicular and its line. A selector kept in the row says which of two
// meetings the point is.
#include <cmath>
#include <cstdint>

#include "construct/move_state.h"
#include "construct/recompute_support.h"
#include "figure/geometry.h"
#include "figure/intersections.h"
#include "figure/lines.h"
#include "figure/tables.h"

namespace construct::recompute_detail {

namespace {

constexpr int second_meeting = 2;

void put_meeting(int point, int selector, int x1, int y1, int x2, int y2) {
  const bool second = selector == second_meeting;
  if (put(point, second ? x2 : x1, second ? y2 : y1)) mark_and_follow(point);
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
  auto& c = figure::circle_at(circle);
  if (circle_marked(circle) && s[3] == 0)
    c.radius = figure::round_even(std::hypot(double(at(s[4]).x) - c.cx, double(at(s[4]).y) - c.cy));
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
  }
}

}  // namespace construct::recompute_detail
