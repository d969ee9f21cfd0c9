/*
 * Geometric tests on figure points, lines and circles; most answer -1 for yes and 0 for no, and
 * write found positions through references. Some read the stored point lists; others compute on
 * point places in pixels with a tolerance of 6.
 */
#include "facts/index/figure_predicates.h"

#include <cmath>
#include <cstdlib>

#include "figure/geometry.h"

#include "figure/hit_test.h"
#include "figure/lines.h"
#include "figure/points.h"

namespace facts {

// position is written only when the point is found.
int point_position_on_line(int point, const figure::line_layer_rec& line, int& position) {
  const int found = line.points_on.position_of_abs(point);
  if (found == 0) return 0;
  position = found;
  return -1;
}

int point_on_circle(int point, int circle) {
  if (!figure::valid_circle(circle)) return 0;
  return figure::circle_at(circle).points_on.contains(point) ? -1 : 0;
}

int common_point_of_lines(int a, int b, int& position_a, int& position_b) {
  if (!figure::valid_line(a) || !figure::valid_line(b)) return 0;
  const auto& la = figure::line_at(a);
  const auto& lb = figure::line_at(b);
  // Two lines sharing an own_index of 1 or more count as one line, so they get no common point.
  if (la.own_index >= 1 && la.own_index == lb.own_index) return 0;
  // Returns the first shared point in a's order, with its positions on both lines, rather than -1.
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

int lines_coincide_on_board(int a, int b) {
  if (!figure::valid_line(a) || !figure::valid_line(b)) return 0;
  const auto& la = figure::line_at(a);
  const auto& lb = figure::line_at(b);
  // Prover-kind lines never coincide here. Each end of b must pass foot_on_segment against a's
  // ends with tolerance 6.
  if (la.line_kind == figure::line_kind_prover || lb.line_kind == figure::line_kind_prover) return 0;
  const figure::place a1 = figure::place_of(la.end1), a2 = figure::place_of(la.end2);
  for (int end : {lb.end1, lb.end2}) {
    const figure::place p = figure::place_of(end);
    int fx, fy;
    float t;
    if (!figure::foot_on_segment(a1, a2, p.x, p.y, fx, fy, t, 6)) return 0;
  }
  return -1;
}

int points_degenerate(int a, int b, int c, int& line, int& position_a, int& position_b,
                      int& position_c) {
  if (a == b || b == c || a == c) return -1;
  line = figure::line_of_two_points(a, b, position_a, position_b);
  const int other = figure::line_of_two_points(b, c, position_b, position_c);
  // The points are degenerate when the line found through a and b equals the one through b and c;
  // otherwise every output is reset to 0.
  if (line == other) return -1;
  line = position_a = position_b = position_c = 0;
  return 0;
}

long long angle_sign_at_vertex(int p, int l, int n) {
  const figure::place P = figure::place_of(p), L = figure::place_of(l), N = figure::place_of(n);
  const auto square = [](figure::place u, figure::place v) {
    const double dx = double(u.x) - v.x, dy = double(u.y) - v.y;
    return dx * dx + dy * dy;
  };
  // The sum is twice the dot product of PL and NL. Its sign is therefore positive for an acute
  // angle at L, 0 for a right angle and negative for an obtuse one. Example: P(1,0), L(0,0),
  // N(0,1) give 1 + 1 - 2 = 0.
  return static_cast<long long>(figure::round_even(square(P, L) + square(N, L) - square(P, N)));
}

int point_near_circle(int x, int y, const figure::circle_layer_rec& circle) {
  const double dx = double(x) - circle.cx, dy = double(y) - circle.cy;
  const int distance = figure::round_even(std::sqrt(dx * dx + dy * dy));
  return std::abs(distance - circle.radius) < 6 ? -1 : 0;
}

int perpendicular_foot_coordinates(int x, int y, int a, int b, int c, int mode, int& out_x, int& out_y,
                                   float& ratio) {
  const figure::place A = figure::place_of(a), B = figure::place_of(b);
  const double dx = double(B.x) - A.x, dy = double(B.y) - A.y;
  const double s = static_cast<double>(figure::round_even(dx * dx + dy * dy));
  // A rounded squared length under 4 means A and B are less than 2 pixels apart.
  if (s < 4) return 0;
  const figure::place C = c == 0 ? A : figure::place_of(c);
  const double px = double(x) - C.x, py = double(y) - C.y;
  double t, fx, fy;
  // Example: A(0,0), B(10,0), C = A and (3,5). Mode 0 gives t = 0.3 and the foot (3,0); mode 1
  // gives t = -0.5 and the foot (0,5).
  if (mode == 0) {
    t = (dx * px + dy * py) / s;
    fx = C.x + dx * t;
    fy = C.y + dy * t;
  } else {
    t = (dy * px - dx * py) / s;
    fx = C.x + dy * t;
    fy = C.y - dx * t;
  }
  out_x = figure::round_even(fx);
  out_y = figure::round_even(fy);
  ratio = static_cast<float>(t);
  return -1;
}

}  // namespace facts
