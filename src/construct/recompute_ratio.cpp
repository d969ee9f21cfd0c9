// Points kept by their inputs and one stored number: a ratio along a line,
// the far end of a drawn parallel or perpendicular, a midpoint, a division
// point, a point on a circle.
#include <cmath>

#include "construct/move_state.h"
#include "construct/recompute_support.h"
#include "figure/data/tables.h"
#include "figure/geometry.h"
#include "figure/hit_test.h"
#include "figure/intersections.h"
#include "figure/predicates.h"

namespace construct::recompute_detail {

namespace {

constexpr int drag_tolerance = 5;  // pixels the mouse may stray from the line

void put_midpoint(int point, int a, int b) {
  if (put(point, figure::midpoint_position(exact_at(a), exact_at(b)))) mark_and_follow(point);
}

figure::place mouse() { return {move_state.mouse_x, move_state.mouse_y}; }

void point_on_line(statement::sentence_rec& row) {  // kind 1
  auto& s = row.slots;
  const figure::exact_place p0 = exact_at(s[0]), p1 = exact_at(s[1]);
  if (any_marked(s, {0, 1})) {
    const double k = s[3] / 1000.0;
    if (put(s[2], p0.x + k * (p1.x - p0.x), p0.y + k * (p1.y - p0.y))) mark_and_follow(s[2]);
    return;
  }
  if (!point_marked(s[2])) return;
  int fx = 0, fy = 0;
  float t = 0;
  const bool near_line = figure::foot_on_segment(at(s[0]), at(s[1]), move_state.mouse_x, move_state.mouse_y, fx, fy,
                                                 t, drag_tolerance);
  // The dragged point stays on the line: at the mouse's foot on it.
  figure::exact_place foot;
  if (!figure::foot_of_perpendicular_xy(figure::exact(mouse()), p0, p1, foot)) foot = {double(fx), double(fy)};
  if (!put(s[2], foot)) return;
  if (near_line) thousandths(t, false, s[3]);
}

void far_end_of_drawn_line(statement::sentence_rec& row) {  // kinds 2, 3
  auto& s = row.slots;
  const bool perpendicular = row.kind == 3;
  const figure::exact_place a = exact_at(s[11]), b = exact_at(s[12]), through = exact_at(s[13]);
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
  if (figure::perpendicular_foot_coordinates(mouse().x, mouse().y, s[11], s[12], s[13], perpendicular ? -1 : 0, x, y,
                                             k) != 0) {
    // The dragged end stays on its line: at the mouse's foot on it.
    const figure::exact_place along = perpendicular ? figure::exact_place{through.x + b.y - a.y, through.y - (b.x - a.x)}
                                                    : figure::exact_place{through.x + b.x - a.x, through.y + b.y - a.y};
    figure::exact_place foot;
    if (!figure::foot_of_perpendicular_xy(figure::exact(mouse()), through, along, foot)) foot = {double(x), double(y)};
    put(s[14], foot);
  }
  thousandths(k, false, s[7]);
}

void division_point(statement::sentence_rec& row) {  // kind 6
  auto& s = row.slots;
  if (!any_marked(s, {1, 2})) return;
  figure::exact_place p;
  if (figure::weighted_point_position(exact_at(s[1]), exact_at(s[2]), s[3], s[4], p) && put(s[0], p))
    mark_and_follow(s[0]);
}

void point_on_circle(statement::sentence_rec& row) {  // kind 7
  auto& s = row.slots;
  if (!figure::valid_circle(s[7])) return;
  if (!circle_marked(s[7]) && !point_marked(s[2])) return;
  const figure::exact_circle c = figure::exact_circle_of(s[7]);
  const figure::exact_place p = exact_at(s[2]);
  const double dx = p.x - c.centre.x, dy = p.y - c.centre.y;
  const double d = std::hypot(dx, dy);
  if (d == 0) return;
  if (put(s[2], c.centre.x + dx * c.radius / d, c.centre.y + dy * c.radius / d)) mark_and_follow(s[2]);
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
      put_midpoint(s[2], s[0], s[1]);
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
      put_midpoint(s[2], s[0], s[1]);
      return;
    case 29:
      // Only shows the bisected segment's midpoint: placed on every pass,
      // never marked.
      put(s[3], figure::midpoint_position(exact_at(s[1]), exact_at(s[2])));
      return;
  }
}

}  // namespace construct::recompute_detail
