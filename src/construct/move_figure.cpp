/*
 * Updates the figure while a point is dragged. place_moving_point saves the figure layers before
 * writing the clamped position, and records the point, the mouse and the drag step in move_state.
 * restore_and_update_figure copies each line and relation line from the live layer into the saved
 * one, and moves the circles with the point. It then reruns the construction steps row by row and
 * redraws. redraw_moved_figure paints the saved record and then the live one for each marked
 * circle and point, and for each changed line. Change marks on circles and points pick out what is
 * repainted.
 */
#include "construct/move_figure.h"

#include <algorithm>
#include <cmath>

#include "construct/move_state.h"
#include "construct/recompute.h"
#include "figure/circumcentre.h"
#include "figure/line_order.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/selection.h"
#include "figure/sort_points_on_line.h"
#include "statement/sentences.h"

namespace construct {

namespace {

constexpr int live_layer = 0;
constexpr int saved_layer = 1;
constexpr int figure_line_mode = 1;
constexpr int relation_line_mode = 2;

int distance_to(figure::place from, int point) {
  const auto& p = figure::point_at(point);
  return figure::round_even(std::hypot(double(p.x) - from.x, double(p.y) - from.y));
}

}  // namespace

void move_circle_with_point(int point, figure::place displacement, figure::circle_layer_rec& circle) {
  const auto& on = circle.points_on;
  // With no point, the whole circle is translated by the displacement.
  if (point <= 0) {
    circle.cx += displacement.x;
    circle.cy += displacement.y;
  } else if (circle.centre == 0 || (on.count > 2 && on.at(3) < circle.centre)) {
    // A circle through three points: its centre follows them.
    const bool one_of_three = point == on.at(1) || point == on.at(2) || point == on.at(3);
    // A three-point circle with no centre point ignores points other than its first three, and
    // stays unmarked.
    if (!one_of_three && circle.centre == 0) return;
    // The centre stands at the circumcentre of the three points' exact
    // places, as its row builds it: from their pixels it would stand a pixel
    // or two off, and what is built on the circle with it. From pixels,
    // pulled back, only where that is off the board's coordinates.
    const auto pixel = [&on](int i) { return figure::place_of(on.at(i)); };
    figure::exact_place exact;
    figure::place centre;
    int radius = 0;
    const bool exactly =
        on.count >= 3 && figure::exact_circumcentre(on.at(1), on.at(2), on.at(3), exact, centre, radius);
    // Exact places are tried first; the pixel circumcentre is used only when that fails.
    if (exactly || (on.count >= 3 && figure::circumcentre(pixel(1), pixel(2), pixel(3), centre, radius))) {
      circle.cx = centre.x;
      circle.cy = centre.y;
      circle.radius = radius;
      if (circle.centre > 0) {
        if (exactly) {
          figure::put_exact_place(circle.centre, exact);
        } else {
          figure::point_at(circle.centre).x = centre.x;
          figure::point_at(circle.centre).y = centre.y;
        }
        mark_point(circle.centre);
      }
    }
  } else {
    // A circle given by its centre and its first point; a second entry of
    // -1 keeps its radius whatever its points do.
    if (on.at(1) <= 0 || on.at(2) == -1) return;
    if (point == circle.centre) {
      circle.cx = figure::point_at(point).x;
      circle.cy = figure::point_at(point).y;
    } else if (point != on.at(1)) {
      return;
    }
    // Centre (0,0) and first point (6,8) give radius 10.
    circle.radius = distance_to({circle.cx, circle.cy}, on.at(1));
  }
  // The mark lets redraw_moved_figure find the circle.
  circle.colour_kind = change_mark;
}

void move_circles_with_points(int point, figure::place displacement) {
  for (int c = 1; c <= figure::table_counts.circles_count; ++c)
    move_circle_with_point(point, displacement, figure::circle_at(c));
}

void place_moving_point(int point, int x, int y) {
  // A drag keeps the point within the bound of every stored place.
  x = std::clamp(x, -figure::coordinate_bound, figure::coordinate_bound);
  y = std::clamp(y, -figure::coordinate_bound, figure::coordinate_bound);
  // Saving before the point is written keeps the old positions in the saved layer for the redraw.
  figure::save_figure_layers();
  auto& live = figure::point_at(point);
  move_state.moving_point = point;
  move_state.mouse_x = x;
  move_state.mouse_y = y;
  // A point at (100,50) dragged to (110,45) gives a step of (10,−5).
  move_state.drag_delta = {x - live.x, y - live.y};
  live.x = x;
  live.y = y;
  live.changed = change_mark;
}

void restore_and_update_figure(int point, figure::place displacement, int rows) {
  for (int l = 1; l <= figure::table_counts.lines_count; ++l)
    figure::line_at(l, saved_layer) = figure::line_at(l, live_layer);
  for (int l = 1; l <= figure::table_counts.relation_lines_count; ++l)
    figure::relation_line_at(l, saved_layer) = figure::relation_line_at(l, live_layer);
  move_circles_with_points(point, displacement);
  // A negative count means every problem row.
  if (rows < 0) rows = figure::table_counts.problem_rows_count;
  // Rows are rerun in order, since later steps read points that earlier rows place.
  for (int row = 0; row < rows; ++row) update_construction_step(row);
  redraw_moved_figure(figure::board());
}

void redraw_moved_figure(platform::canvas& target) {
  const auto& counts = figure::table_counts;
  for (int c = 1; c <= counts.circles_count; ++c) {
    if (!circle_marked(c)) continue;
    auto& saved = figure::circle_at(c, saved_layer);
    auto& live = figure::circle_at(c, live_layer);
    // The old outline goes in its old colour, never the mark's.
    figure::paint_circle(target, saved);
    live.colour_kind = saved.colour_kind;
    live.drawn = saved.drawn;
    figure::paint_circle(target, live);
  }
  for (int l = 1; l <= counts.lines_count; ++l) {
    auto& live = figure::line_at(l, live_layer);
    auto& saved = figure::line_at(l, saved_layer);
    // The sort runs for every line, even those skipped below.
    figure::sort_points_on_line(live);
    if (live.line_kind == figure::line_kind_prover || live.line_kind == figure::line_kind_hidden) continue;
    const bool same_ends = live.end1 == saved.end1 && live.end2 == saved.end2;
    // A line whose ends stayed the same and are both unmarked is not repainted.
    if (same_ends && !point_marked(live.end1) && !point_marked(live.end2)) continue;
    figure::paint_line_record(target, saved, figure_line_mode, saved_layer);
    // The live line takes the saved kind before it is painted, so both paints use one kind.
    live.line_kind = saved.line_kind;
    figure::paint_line_record(target, live, figure_line_mode, live_layer);
  }
  for (int l = 1; l <= counts.relation_lines_count; ++l) {
    auto& live = figure::relation_line_at(l, live_layer);
    auto& saved = figure::relation_line_at(l, saved_layer);
    figure::paint_line_record(target, saved, relation_line_mode, saved_layer);
    live.line_kind = saved.line_kind;
    figure::sort_line_points_by_position(live);
    figure::paint_line_record(target, live, relation_line_mode, live_layer);
  }
  for (int p = 1; p <= counts.points_count; ++p) {
    if (!point_marked(p)) continue;
    auto& saved = figure::point_at(p, saved_layer);
    auto& live = figure::point_at(p, live_layer);
    // The live point takes the saved flags, so it is painted the way the saved one was.
    live.changed = saved.changed;
    figure::paint_point(target, saved);
    live.drawn = saved.drawn;
    figure::paint_point(target, live);
  }
}

void redraw_whole_figure(platform::canvas& target) {
  const auto& counts = figure::table_counts;
  for (int p = 1; p <= counts.points_count; ++p) {
    auto& live = figure::point_at(p);
    // Change marks are cleared, so every point is painted without one; points come first, then
    // lines, relation lines and circles.
    live.changed = 0;
    figure::paint_point(target, live);
  }
  for (int l = 1; l <= counts.lines_count; ++l)
    figure::paint_line_record(target, figure::line_at(l), figure_line_mode, live_layer);
  for (int l = 1; l <= counts.relation_lines_count; ++l)
    figure::paint_line_record(target, figure::relation_line_at(l), relation_line_mode, live_layer);
  for (int c = 1; c <= counts.circles_count; ++c) figure::paint_circle(target, figure::circle_at(c));
}

}  // namespace construct
