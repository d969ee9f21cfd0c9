/*
 * Answers questions about the figure's tables and board places: where a point lies on a line,
 * which circles hold it, what two lines or circles share, and pixel tests such as whether two
 * lines coincide on the board, how wide an angle is, or where a perpendicular foot falls. Most
 * answers are -1 for yes and 0 for no, with results written to reference arguments only on
 * success.
 */
#include "figure/predicates.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "facts/data/line_fact_tables.h"
#include "figure/geometry.h"

#include "figure/hit_test.h"
#include "figure/lines.h"
#include "figure/points.h"

namespace figure {

int point_position_on_line(int point, const line_layer_rec& line, int& position) {
  // The sign of a line entry is ignored; on a miss `position` is left unchanged.
  const int found = line.points_on.position_of_abs(point);
  if (found == 0) return 0;
  position = found;
  return -1;
}

int point_on_circle(int point, int circle) {
  if (!valid_circle(circle)) return 0;
  return circle_at(circle).points_on.contains(point) ? -1 : 0;
}

int common_point_of_lines(int a, int b, int& position_a, int& position_b) {
  if (!valid_line(a) || !valid_line(b)) return 0;
  const auto& la = line_at(a);
  const auto& lb = line_at(b);
  // Two lines with the same own_index of 1 or more are treated as sharing no point.
  if (la.own_index >= 1 && la.own_index == lb.own_index) return 0;
  // The first match in line a's order wins.
  for (int i = 1; i <= la.points_on.count; ++i)
    for (int j = 1; j <= lb.points_on.count; ++j) {
      if (la.points_on.at(i) != lb.points_on.at(j)) continue;
      position_a = i;
      position_b = j;
      return la.points_on.at(i);
    }
  position_a = position_b = 0;
  return 0;
}

int common_point_of_lines(int a, int b) {
  int position_a = 0, position_b = 0;
  return common_point_of_lines(a, b, position_a, position_b);
}

int lines_coincide_on_board(int a, int b) {
  if (!valid_line(a) || !valid_line(b)) return 0;
  const auto& la = line_at(a);
  const auto& lb = line_at(b);
  // Prover lines never count as coinciding on the board.
  if (la.line_kind == line_kind_prover || lb.line_kind == line_kind_prover) return 0;
  const place a1 = place_of(la.end1), a2 = place_of(la.end2);
  for (int end : {lb.end1, lb.end2}) {
    const place p = place_of(end);
    int fx, fy;
    float t;
    // Both ends of line b must fall within 6 pixels of segment a; one end outside gives 0.
    if (!foot_on_segment(a1, a2, p.x, p.y, fx, fy, t, 6)) return 0;
  }
  return -1;
}

long long angle_sign_at_vertex(int p, int l, int n) {
  const place P = place_of(p), L = place_of(l), N = place_of(n);
  const auto square = [](place u, place v) {
    const double dx = double(u.x) - v.x, dy = double(u.y) - v.y;
    return dx * dx + dy * dy;
  };
  // PL² + NL² − PN² equals 2·PL·NL·cos of the angle at L, so its sign tells acute (positive),
  // right (0) or obtuse (negative); P(1,0), L(0,0), N(0,1) gives 1 + 1 − 2 = 0.
  return static_cast<long long>(round_even(square(P, L) + square(N, L) - square(P, N)));
}

int point_near_circle(int x, int y, const circle_layer_rec& circle) {
  const double dx = double(x) - circle.cx, dy = double(y) - circle.cy;
  const int distance = round_even(std::sqrt(dx * dx + dy * dy));
  // Strict bound: a point exactly 6 pixels off the drawn radius is not near.
  return std::abs(distance - circle.radius) < 6 ? -1 : 0;
}

int perpendicular_foot_coordinates(int x, int y, int a, int b, int c, int mode, int& out_x, int& out_y,
                                   float& ratio) {
  const place A = place_of(a), B = place_of(b);
  const double dx = double(B.x) - A.x, dy = double(B.y) - A.y;
  const double s = static_cast<double>(round_even(dx * dx + dy * dy));
  // A side of squared length below 4 gives 0 with the outputs unchanged.
  if (s < 4) return 0;
  const place C = c == 0 ? A : place_of(c);
  const double px = double(x) - C.x, py = double(y) - C.y;
  double t, fx, fy;
  // Mode 0 projects onto AB through C, otherwise onto its normal: A(0,0), B(10,0), c 0, point
  // (3,4) gives t 0.3 and foot (3,0), or in the other mode t −0.4 and foot (0,4).
  if (mode == 0) {
    t = (dx * px + dy * py) / s;
    fx = C.x + dx * t;
    fy = C.y + dy * t;
  } else {
    t = (dy * px - dx * py) / s;
    fx = C.x + dy * t;
    fy = C.y - dx * t;
  }
  out_x = round_even(fx);
  out_y = round_even(fy);
  ratio = static_cast<float>(t);
  return -1;
}

int line_in_perpendicular_list(int a, int b) {
  if (!valid_line(a)) return 0;
  return line_at(a).perpendiculars.contains(b) ? -1 : 0;
}

int find_circle_through_point(int start, int p) {
  // A start below 1 is read as 1; a caller resumes after a found circle by passing it plus 1.
  for (int c = std::max(start, 1); c <= table_counts.circles_count; ++c)
    if (circle_at(c).points_on.contains(p)) return c;
  return 0;
}

int circle_with_centre_through_point(int p, int q) {
  for (int c = 1; c <= table_counts.circles_count; ++c) {
    const auto& circle = circle_at(c);
    if (circle.centre == q && circle.points_on.contains(p)) return c;
  }
  return 0;
}

int two_common_points_of_circles(int a, int b, int& p, int& q) {
  if (!valid_circle(a) || !valid_circle(b)) return 0;
  const auto& first = circle_at(a).points_on;
  const auto& second = circle_at(b).points_on;
  bool one = false;
  for (int i = 1; i <= first.count; ++i) {
    if (!second.contains(first.at(i))) continue;
    // p is written at the first shared point, so p can be set even when the result is 0.
    if (!one) {
      p = first.at(i);
      one = true;
      continue;
    }
    q = first.at(i);
    return -1;
  }
  return 0;
}

int two_common_points_of_line_and_circle(const line_layer_rec& line, const circle_layer_rec& circle,
                                         int& r, int& s) {
  r = s = 0;
  int count = 0;
  // Stops at two shared points; the count returned is 0, 1 or 2.
  for (int i = 1; i <= line.points_on.count && count < 2; ++i) {
    const int point = line.points_on.at(i);
    if (!circle.points_on.contains(point)) continue;
    (count == 0 ? r : s) = point;
    ++count;
  }
  return count;
}

int find_parallel_line_through_point(int p, int& fact, int& line) {
  for (int i = 1; i <= table_counts.parallel_lines_count; ++i) {
    // Only the live layer of each parallel fact is searched; the first fact and line holding p
    // win.
    const auto& lines = facts::line_facts.parallel_lines[i].layers[live_layer].lines;
    for (int l : lines) {
      int position = 0;
      if (!valid_line(l) || !point_position_on_line(p, line_at(l), position)) continue;
      fact = i;
      line = l;
      return -1;
    }
  }
  return 0;
}

}  // namespace figure
