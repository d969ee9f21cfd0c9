/*
 * Brings the circles up to date with the points they depend on, then repaints the board from the
 * live tables. move_circles_with_points reads point places, so it has to run after the points have
 * moved and before redraw_moved_figure paints the circles.
 */
#include "construct/moved_figure.h"

#include <cmath>

#include "figure/geometry.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/tables.h"

namespace construct {

void move_circles_with_points() {
  for (int c = 1; c <= figure::table_counts.circles_count; ++c) {
    auto& circle = figure::circle_at(c);
    const auto& list = circle.points_on;
    if (circle.centre >= 1) {
      const figure::place centre = figure::place_of(circle.centre);
      circle.cx = centre.x;
      circle.cy = centre.y;
      // The radius comes from the first listed point only; with no such point the old radius
      // stays. Example: centre (0, 0) and first point (3, 4) give hypot 5, so the radius is 5.
      if (list.count >= 1 && list.at(1) >= 1) {
        const figure::place on = figure::place_of(list.at(1));
        circle.radius = int(std::lround(std::hypot(double(on.x - centre.x), double(on.y - centre.y))));
      }
      continue;
    }
    // A circle with no centre point and fewer than three points on it is left as it was.
    if (list.count < 3) continue;
    int cx = 0, cy = 0, radius = 0;
    // When circumcentre_xy returns false, the circle keeps its old centre and radius.
    if (figure::circumcentre_xy(figure::place_of(list.at(1)), figure::place_of(list.at(2)),
                                figure::place_of(list.at(3)), cx, cy, radius)) {
      circle.cx = cx;
      circle.cy = cy;
      circle.radius = radius;
    }
  }
}

void redraw_moved_figure() {
  platform::canvas& board = figure::board();
  // clear_canvas sits between reading and setting the draw mode, so the lines, circles and points
  // after it are painted in the mode the board had before.
  const platform::draw_mode mode = platform::current_draw_mode(board);
  platform::clear_canvas(board);
  platform::set_draw_mode(board, mode);
  for (int l = 1; l <= figure::table_counts.lines_count; ++l) {
    auto& line = figure::line_at(l);
    if (line.line_kind == figure::line_kind_on) figure::paint_line_record(board, line, 1, 0);
  }
  for (int c = 1; c <= figure::table_counts.circles_count; ++c) {
    auto& circle = figure::circle_at(c);
    if (circle.drawn != 0) figure::paint_circle(board, circle);
  }
  for (int p = 1; p <= figure::table_counts.points_count; ++p) {
    auto& point = figure::point_at(p);
    if (point.drawn != 0) figure::paint_point(board, point);
  }
}

}  // namespace construct
