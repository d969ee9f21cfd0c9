/*
 * Turns a mouse position into figure elements and, when asked, into a point. Each search scans its
 * table upward from a start index and returns the first hit, so a second element is found by
 * searching again from one past the first; 0 means nothing was found. snap_to_figure only
 * classifies a click, testing points, then lines, then circles, while place_point_at_click also
 * reuses or creates the point, inserting a new one on a single line or adding it to a single
 * circle, and uses the point count from before the click to tell new points from old.
 */
#include "figure/hit_test.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "figure/circles.h"
#include "figure/data/tables.h"
#include "figure/deletion.h"
#include "figure/flags.h"
#include "figure/intersections.h"
#include "figure/line_order.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/predicates.h"
#include "platform/ui.h"
#include "resources/string_table.h"

namespace figure {

int point_under_mouse(int x, int y) {
  for (int p = 1; p <= table_counts.points_count; ++p) {
    const auto& point = point_at(p);
    // Within 8 pixels on both axes; the first point in table order wins, and the caption shows its
    // description, or string 1088 when it has none.
    if (std::abs(x - point.x) >= 9 || std::abs(y - point.y) >= 9) continue;
    platform::set_caption("Draw_form.Label2",
                          point.description.empty() ? resources::string_text(1088) : point.description);
    return p;
  }
  return 0;
}

bool foot_on_segment(place a, place b, int x, int y, int& fx, int& fy, float& t, int tolerance) {
  fx = x;
  fy = y;
  const int dx = b.x - a.x, dy = b.y - a.y;
  // fx and fy hold the click until a foot exists, so a refusal returns them that way. t is not
  // held to 0..1, so a near click beyond an end still counts. Example: a (0,0), b (100,0), click
  // (50,3) give t = 0.5, foot (50,0), and 3 < 5 passes.
  if (std::abs(dx) >= 10001 || std::abs(dy) >= 10001 || a == b) return false;
  const float n = float(std::int64_t(dx) * dx + std::int64_t(dy) * dy);
  t = (float(dx) * float(x - a.x) + float(dy) * float(y - a.y)) / n;
  fx = round_even(a.x + dx * t);
  fy = round_even(a.y + dy * t);
  return std::abs(fx - x) < tolerance && std::abs(fy - y) < tolerance;
}

int line_under_mouse(int from, int x, int y, int& fx, int& fy) {
  for (int l = std::max(from, 1); l <= table_counts.lines_count; ++l) {
    const auto& line = line_at(l);
    // Lines of the prover and off kinds are never hit; the first line whose foot is closer than 5
    // pixels on both axes wins.
    if (line.line_kind == line_kind_prover || line.line_kind == line_kind_off) continue;
    float t = 0;
    if (foot_on_segment(place_of(line.end1), place_of(line.end2), x, y, fx, fy, t, 5)) return l;
  }
  fx = x;
  fy = y;
  return 0;
}

int circle_under_mouse(int from, int x, int y, int& gx, int& gy) {
  for (int c = std::max(from, 1); c <= table_counts.circles_count; ++c) {
    const auto& circle = circle_at(c);
    const float dx = float(x - circle.cx), dy = float(y - circle.cy);
    const float d = std::sqrt(dx * dx + dy * dy);
    // A click on the very centre has no nearest place on the outline; such
    // a circle is passed over and the others are still looked at.
    if (d == 0.0f) continue;
    // gx and gy are written only on a hit, as the outline place on the ray from the centre through
    // the click.
    if (std::fabs(d - float(circle.radius)) < 4.0f) {
      gx = round_even(circle.cx + circle.radius * dx / d);
      gy = round_even(circle.cy + circle.radius * dy / d);
      return c;
    }
  }
  return 0;
}

bool point_on_circle_near_mouse(int centre_x, int centre_y, int radius, int x, int y, int& gx,
                                int& gy) {
  const double dx = x - centre_x, dy = y - centre_y;
  const int d = round_even(std::sqrt(dx * dx + dy * dy));
  // Unlike circle_under_mouse, the distance is rounded first and a miss of exactly 4 still counts.
  if (std::abs(d - radius) > 4 || d == 0) return false;
  gx = round_even(centre_x + radius * dx / d);
  gy = round_even(centre_y + radius * dy / d);
  return true;
}

bool normal_offset_point(place p, place a, place b, int x, int y, place& q, float& s) {
  const int dx = b.x - a.x, dy = b.y - a.y;
  const std::int64_t n = std::int64_t(dx) * dx + std::int64_t(dy) * dy;
  if (n == 0) return false;
  s = (float(dy) * float(x - a.x) - float(dx) * float(y - a.y)) / float(n);
  // q is p moved across ab by the click's signed offset from ab: a (0,0), b (10,0), p (2,0), click
  // (7,6) give s = −0.6 and q = (2, 6).
  q = {round_even(p.x + dy * s), round_even(p.y - dx * s)};
  return std::abs(q.x - x) > 5 && std::abs(q.y - y) > 5;
}

bool ratio_on_segment(place p1, place p2, place p3, int& thousandths) {
  const bool near_x = std::abs(p1.x - p3.x) < 6;
  if (near_x && std::abs(p1.y - p3.y) < 6) {
    thousandths = 500;
    return false;
  }
  // y is used when p1 and p3 lie within 5 on x, else x; the early return leaves the chosen axis at
  // least 6 apart, so the divisor is never zero. p1 (0,0), p2 (30,0), p3 (100,0) give 300.
  const float c1 = float(near_x ? p1.y : p1.x);
  const float c2 = float(near_x ? p2.y : p2.x);
  const float c3 = float(near_x ? p3.y : p3.x);
  thousandths = round_even(1000.0f * ((c1 - c2) / (c1 - c3)));
  return true;
}

int mark_under_mouse(int x, int y) {
  // Entries 0 and 1 are never tested, so 0 is free to mean no mark.
  for (int k = 2; k < guide_segment_count; ++k) {
    const auto& mark = figure_data.guide_segments[k];
    int fx, fy;
    float t;
    if (foot_on_segment({mark.x1, mark.y1}, {mark.x2, mark.y2}, x, y, fx, fy, t, 5)) return k;
  }
  return 0;
}

int snap_to_figure(int x, int y, int& first, int& second, place& at) {
  if (const int p = point_under_mouse(x, y)) {
    first = p;
    at = place_of(p);
    return click_point;
  }
  int fx, fy;
  // at takes this line's foot, then the two lines' meeting point when a second line is hit and
  // they are not parallel; with a circle it stays at the foot, and for circles alone it is not
  // written.
  if (const int line = line_under_mouse(1, x, y, fx, fy)) {
    first = line;
    at = {fx, fy};
    int gx, gy;
    if (const int other = line_under_mouse(line + 1, x, y, gx, gy)) {
      second = other;
      int mx, my;
      const auto& l1 = line_at(line);
      const auto& l2 = line_at(other);
      if (intersect_two_lines(place_of(l1.end1), place_of(l1.end2), place_of(l2.end1), place_of(l2.end2), mx, my))
        at = {mx, my};
      return click_two_lines;
    }
    if (const int circle = circle_under_mouse(1, x, y, gx, gy)) {
      second = circle;
      return click_line_circle;
    }
    return click_line;
  }
  int gx, gy;
  const int circle = circle_under_mouse(1, x, y, gx, gy);
  if (circle == 0) return snap_nothing;
  first = circle;
  if (const int other = circle_under_mouse(circle + 1, x, y, gx, gy)) {
    second = other;
    return click_two_circles;
  }
  return click_circle;
}

namespace {

// Where a click puts a point on a line: the click's foot on the line
// through the exact places of its ends, so that the point lies on the line
// itself; `pixel` when the ends give no line.
exact_place on_line_at_click(int line, int x, int y, place pixel) {
  exact_place f;
  const auto& l = line_at(line);
  if (!foot_of_perpendicular_xy(exact(place{x, y}), exact_place_of(l.end1), exact_place_of(l.end2), f)) return exact(pixel);
  return f;
}

// The same on a circle: the place of the circle in the click's direction
// from the exact centre.
exact_place on_circle_at_click(int circle, int x, int y, place pixel) {
  const exact_circle c = exact_circle_of(circle);
  const double dx = x - c.centre.x, dy = y - c.centre.y, d = std::hypot(dx, dy);
  if (d == 0) return exact(pixel);
  return {c.centre.x + c.radius * dx / d, c.centre.y + c.radius * dy / d};
}

}  // namespace

int place_point_at_click(int x, int y, int& first, int& second, int& point) {
  if (const int p = point_under_mouse(x, y)) {
    first = point = p;
    return click_point;
  }
  const int points_before = table_counts.points_count;
  int f1x, f1y;
  if (const int l1 = line_under_mouse(1, x, y, f1x, f1y)) {
    first = l1;
    int previous = l1, l2 = 0, f2x = 0, f2y = 0;
    for (int from = l1 + 1;; from = l2 + 1) {
      l2 = line_under_mouse(from, x, y, f2x, f2y);
      // Lines lying on the previous one on the board are passed over, so l2 ends as the next
      // distinct line or 0.
      if (l2 == 0 || lines_coincide_on_board(previous, l2) == 0) break;
      previous = l2;
    }
    if (l2 != 0) {
      second = l2;
      const auto& a = line_at(l1);
      const auto& b = line_at(l2);
      int meeting = 0;
      add_intersection_of_lines(a.end1, a.end2, b.end1, b.end2, l1, l2, meeting);
      if (valid_point(meeting)) {
        const place m = place_of(meeting);
        // A meeting within 3 pixels of the click on either axis is the answer; one farther off
        // that this click created, as told by points_before, is deleted again.
        if (std::abs(m.x - x) < 4 || std::abs(m.y - y) < 4) {
          point = meeting;
          return click_two_lines;
        }
        if (meeting > points_before) delete_point(meeting, show_on_board, take_point_off_lines);
      }
      int d1 = 0, d2 = 0;
      signed_distance_point_line({x, y}, place_of(line_at(l1).end1), place_of(line_at(l1).end2), d1);
      signed_distance_point_line({x, y}, place_of(line_at(l2).end1), place_of(line_at(l2).end2), d2);
      // The click then goes to whichever line lies nearer; a distance that cannot be taken stays
      // 0.
      if (std::abs(d2) < std::abs(d1)) {
        first = l2;
        f1x = f2x, f1y = f2y;
      }
    }
    int gx, gy;
    // From here second names the circle or is 0; a second line found above is not kept in it.
    second = circle_under_mouse(1, x, y, gx, gy);
    if (second == 0) {
      point = new_point_at_exact(on_line_at_click(first, x, y, {f1x, f1y}), freedom_on_curve);
      if (point == 0) return click_none;
      // Inserting with the line repainted leaves the point's drawn state
      // at 1, so it is painted after.
      int position = 0;
      insert_point_on_line(point, first, position, -1);
      paint_point(board(), point_at(point));
      return click_line;
    }
    const int code = line_circle_intersection_at_click(first, second, x, y, point);
    // Codes 10 to 21 come with a point to mark drawn and paint; any other code is returned as it
    // is.
    if (code < 10 || code > 21) return code;
    point_at(point).drawn = 1;
    paint_point(board(), point_at(point));
    return code;
  }

  int gx, gy;
  const int c1 = circle_under_mouse(1, x, y, gx, gy);
  if (c1 == 0) {
    // Neither line nor circle: a free point at the click.
    point = new_point_at({x, y}, freedom_free);
    if (point == 0) return click_none;
    paint_point(board(), point_at(point));
    return click_new_point;
  }
  first = c1;
  int hx, hy;
  const int c2 = circle_under_mouse(c1 + 1, x, y, hx, hy);
  if (c2 == 0) {
    // A full circle takes no further point: a point that claims to be on it
    // but is not listed there would not follow it.
    if (!circle_has_room(c1)) return click_none;
    point = new_point_at_exact(on_circle_at_click(c1, x, y, {gx, gy}), freedom_on_curve);
    if (point == 0) return click_none;
    add_point_to_circle(point, c1);
    paint_point(board(), point_at(point));
    return click_circle;
  }
  second = c2;
  const int code = circles_intersection_at_click(c1, c2, x, y, point);
  // Only a point created by this click is painted here; an existing point found at the meeting is
  // left as it was.
  if (valid_point(point) && point > points_before) paint_point(board(), point_at(point));
  return code;
}

}  // namespace figure
