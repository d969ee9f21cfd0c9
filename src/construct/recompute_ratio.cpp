// Points kept by their inputs and one stored number: a ratio along a line,
// the far end of a drawn parallel or perpendicular, a midpoint, a division
// point, a point on a circle.
#include <cmath>

#include "construct/move_state.h"
#include "construct/recompute_support.h"
#include "facts/index/figure_predicates.h"
#include "figure/data/tables.h"
#include "figure/geometry.h"
#include "figure/hit_test.h"

namespace construct::recompute_detail {

namespace {

constexpr int drag_tolerance = 5;  // pixels the mouse may stray from the line

void put_midpoint(int point, figure::place a, figure::place b) {
  if (put(point, (double(a.x) + b.x) / 2, (double(a.y) + b.y) / 2)) mark_and_follow(point);
}

figure::place mouse() { return {move_state.mouse_x, move_state.mouse_y}; }

void point_on_line(statement::sentence_rec& row) {  // kind 1
  auto& s = row.slots;
  const figure::place p0 = at(s[0]), p1 = at(s[1]);
  if (any_marked(s, {0, 1})) {
    const double k = s[3] / 1000.0;
    if (put(s[2], p0.x + k * (p1.x - p0.x), p0.y + k * (p1.y - p0.y))) mark_and_follow(s[2]);
    return;
  }
  if (!point_marked(s[2])) return;
  int fx = 0, fy = 0;
  float t = 0;
  const bool near_line = figure::foot_on_segment(p0, p1, move_state.mouse_x, move_state.mouse_y, fx, fy, t,
                                                 drag_tolerance);
  if (!put(s[2], fx, fy)) return;
  if (near_line) thousandths(t, false, s[3]);
}

void far_end_of_drawn_line(statement::sentence_rec& row) {  // kinds 2, 3
  auto& s = row.slots;
  const bool perpendicular = row.kind == 3;
  const figure::place a = at(s[11]), b = at(s[12]), through = at(s[13]);
  if (any_marked(s, {11, 12, 13})) {
    const double k = s[7] / 1000.0;
    const double dx = perpendicular ? b.y - a.y : b.x - a.x;
    const double dy = perpendicular ? -(b.x - a.x) : b.y - a.y;
    if (put(s[14], through.x + k * dx, through.y + k * dy)) mark_and_follow(s[14]);
    return;
  }
  if (!point_marked(s[14])) return;
  int x = 0, y = 0;
  float k = 0;
  if (facts::perpendicular_foot_coordinates(mouse().x, mouse().y, s[11], s[12], s[13], perpendicular ? -1 : 0, x, y, k) !=
      0)
    put(s[14], x, y);
  thousandths(k, false, s[7]);
}

void division_point(statement::sentence_rec& row) {  // kind 6
  auto& s = row.slots;
  if (!any_marked(s, {1, 2})) return;
  const double m = s[3], n = s[4];
  if (m + n == 0) return;
  const figure::place p1 = at(s[1]), p2 = at(s[2]);
  if (put(s[0], (n * p1.x + m * p2.x) / (m + n), (n * p1.y + m * p2.y) / (m + n))) mark_and_follow(s[0]);
}

void point_on_circle(statement::sentence_rec& row) {  // kind 7
  auto& s = row.slots;
  if (!figure::valid_circle(s[7])) return;
  if (!circle_marked(s[7]) && !point_marked(s[2])) return;
  const auto& c = figure::circle_at(s[7]);
  const figure::place p = at(s[2]);
  const float dx = float(p.x - c.cx), dy = float(p.y - c.cy);
  const float d = std::sqrt(dx * dx + dy * dy);
  if (d == 0) return;
  if (put(s[2], c.cx + double(dx) * c.radius / d, c.cy + double(dy) * c.radius / d)) mark_and_follow(s[2]);
}

}  // namespace

void recompute_ratio_point(statement::sentence_rec& row) {
  auto& s = row.slots;
  switch (row.kind) {
    case 1:
      point_on_line(row);
      return;
    case 2:
    case 3:
      far_end_of_drawn_line(row);
      return;
    case 5:
      if (move_state.moving_point >= s[2] || !any_marked(s, {0, 1})) return;
      put_midpoint(s[2], at(s[0]), at(s[1]));
      return;
    case 6:
      division_point(row);
      return;
    case 7:
      point_on_circle(row);
      return;
    case 15:
      if (s[0] < move_state.moving_point && s[1] < move_state.moving_point) return;
      if (!any_marked(s, {0, 1})) return;
      put_midpoint(s[2], at(s[0]), at(s[1]));
      return;
    case 29:
      // Only shows the bisected segment's midpoint: placed on every pass,
      // never marked.
      put(s[3], (double(at(s[1]).x) + at(s[2]).x) / 2, (double(at(s[1]).y) + at(s[2]).y) / 2);
      return;
  }
}

}  // namespace construct::recompute_detail
