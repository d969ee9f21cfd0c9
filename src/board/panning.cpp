/*
 * figure_bounds gives the box that the figure's points and drawn circles fill. pan_to moves every
 * point by the mouse's step since the last click stored in construct::input_wait, moves the
 * circles along with them, and then stores this position so the next step is measured from here.
 */
#include "board/panning.h"

#include <algorithm>
#include <cstdlib>

#include "construct/input_wait.h"
#include "construct/move_figure.h"
#include "figure/data/tables.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/selection.h"

namespace board {

bounds_rec figure_bounds() {
  const figure::place first = figure::place_of(1);
  bounds_rec box{first.x, first.y, first.x, first.y};
  const auto grow = [&box](int left, int top, int right, int bottom) {
    box.left = std::min(box.left, left);
    box.top = std::min(box.top, top);
    box.right = std::max(box.right, right);
    box.bottom = std::max(box.bottom, bottom);
  };
  for (int p = 1; p <= figure::table_counts.points_count; ++p) {
    const figure::place at = figure::place_of(p);
    grow(at.x, at.y, at.x, at.y);
  }
  for (int c = 1; c <= figure::table_counts.circles_count; ++c) {
    const auto& circle = figure::circle_at(c);
    if (circle.drawn == 0) continue;
    grow(circle.cx - circle.radius, circle.cy - circle.radius, circle.cx + circle.radius, circle.cy + circle.radius);
  }
  return box;
}

void pan_to(int x, int y) {
  auto& click = construct::input_wait;
  const int dx = x - click.last_click_x;
  const int dy = y - click.last_click_y;
  // When the mouse has not moved, nothing happens.
  if (std::abs(dx) + std::abs(dy) < 1) return;
  // A step that would take a point beyond the bound of stored places is not
  // taken.
  for (int p = 1; p <= figure::table_counts.points_count; ++p) {
    const figure::place at = figure::place_of(p);
    if (!figure::within_coordinate_bound(at.x + dx) || !figure::within_coordinate_bound(at.y + dy)) return;
  }
  figure::save_figure_layers();
  for (int p = 1; p <= figure::table_counts.points_count; ++p) {
    auto& point = figure::point_at(p);
    point.x += dx;
    point.y += dy;
    point.changed = figure::changed_mark;
  }
  construct::move_circles_with_points(0, {dx, dy});
  // For example, going from (100,100) to (104,103) shifts the figure by (4,3), and the next step
  // is measured from (104,103).
  click.last_click_x = x;
  click.last_click_y = y;
  construct::redraw_moved_figure(figure::board());
}

}  // namespace board
