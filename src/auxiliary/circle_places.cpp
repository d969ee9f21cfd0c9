#include "auxiliary/circle_places.h"

#include <cmath>
#include <cstdint>

#include "figure/data/tables.h"
#include "figure/geometry.h"
#include "figure/intersections.h"
#include "figure/points.h"
#include "figure/predicates.h"

namespace auxiliary {

namespace {

using figure::place;

// Places closer than this stand for one point (the board's direction sign
// gives 0 there).
bool same_place(place p, place q) { return figure::segment_direction_sign(p, q) == 0; }

place centre_of(const figure::circle_layer_rec& circle) { return {circle.cx, circle.cy}; }

// The centre as the meeting routines take it: the centre point's place
// when the circle has one.
place centre_point_place(const figure::circle_layer_rec& circle) {
  return circle.centre > 0 ? figure::place_of(circle.centre) : centre_of(circle);
}

// The meeting point of line AB with the circle on the ray from A through B
// that lies nearest to A; false when there is none.
bool nearest_meeting_on_ray(place a, place b, const figure::circle_layer_rec& circle, place& out) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (figure::intersect_line_circle_points(a, b, circle, x1, y1, x2, y2) == 0) return false;
  const int toward_b = figure::segment_direction_sign(a, b);
  bool found = false;
  double nearest = 0;
  for (const place p : {place{x1, y1}, place{x2, y2}}) {
    if (figure::segment_direction_sign(a, p) != toward_b) continue;
    const double distance = std::hypot(double(p.x - a.x), double(p.y - a.y));
    if (!found || distance < nearest) {
      found = true;
      nearest = distance;
      out = p;
    }
  }
  return found;
}

}  // namespace

figure::exact_place exact_line_circle_meeting(int line, int circle, place near) {
  const figure::exact_place pixel = figure::exact(near);
  if (!figure::valid_line(line) || !figure::valid_circle(circle)) return pixel;
  const figure::exact_place e1 = figure::exact_place_of(figure::line_at(line).end1),
                            e2 = figure::exact_place_of(figure::line_at(line).end2);
  const figure::exact_circle on = figure::exact_circle_of(circle);
  figure::exact_place m[2];
  if (!figure::intersect_line_circle_xy(e1, true, e1, e2, on.centre, on.radius * on.radius, m[0], m[1], 0)) return pixel;
  for (const figure::exact_place& meeting : m)
    if (std::hypot(meeting.x - pixel.x, meeting.y - pixel.y) < 2.0) return meeting;
  return pixel;
}

bool circle_point_at(int circle, place at) {
  const auto& on = figure::circle_at(circle).points_on;
  for (int i = 1; i <= on.count; ++i)
    if (same_place(figure::place_of(on.at(i)), at)) return true;
  return false;
}

bool listed_on_line(int point, int line) {
  int position = 0;
  return figure::valid_line(line) && figure::point_position_on_line(point, figure::line_at(line), position) != 0;
}

bool other_circle_point_on_line(int circle, int p, int line) {
  const auto& on = figure::circle_at(circle).points_on;
  for (int i = 1; i <= on.count; ++i)
    if (on.at(i) != p && listed_on_line(on.at(i), line)) return true;
  return false;
}

bool second_meeting_on_ray(int a, int b, int line, int circle, place& out) {
  if (!figure::valid_line(line) || !figure::valid_circle(circle)) return false;
  const place pa = figure::place_of(a), pb = figure::place_of(b);
  const int toward_b = figure::segment_direction_sign(pa, pb);
  if (toward_b == 0) return false;
  int shared = 0, second = 0;
  const int common =
      figure::common_points_of_line_and_circle(figure::line_at(line), figure::circle_at(circle), shared, second);
  if (common >= 2) return false;
  place x;
  if (figure::point_on_circle(a, circle) != 0) {
    figure::intersect_line_circle_other(b, b, a, circle, x.x, x.y);
    if (x == figure::no_solution_place) return false;
    if (common == 1 && figure::segment_direction_sign(x, figure::place_of(shared)) == toward_b) return false;
  } else {
    // A is no point of the circle (the centre of another circle): the new
    // point is where the ray from A first reaches the circle, which the
    // reflection through A would not put on it.
    if (!nearest_meeting_on_ray(pa, pb, figure::circle_at(circle), x)) return false;
    if (common == 1 && same_place(x, figure::place_of(shared))) return false;
  }
  if (figure::segment_direction_sign(pa, x) != toward_b) return false;
  out = x;
  return true;
}

bool parallel_chord_end(int pi, int line, int circle, figure::exact_place& out) {
  if (!figure::valid_line(line) || !figure::valid_circle(circle)) return false;
  const auto& l = figure::line_at(line);
  const figure::exact_place a = figure::exact_place_of(l.end1), b = figure::exact_place_of(l.end2),
                            p = figure::exact_place_of(pi);
  const double dx = a.x - b.x, dy = a.y - b.y;
  const double s = dx * dx + dy * dy;
  if (s == 0) return false;
  const figure::exact_place o = figure::exact_circle_of(circle).centre;
  const double t = -2.0 * (dx * (p.x - o.x) + dy * (p.y - o.y)) / s;
  const figure::exact_place x{p.x + t * dx, p.y + t * dy};
  place pixel;
  if (!figure::round_to_pixel16(x.x, pixel.x) || !figure::round_to_pixel16(x.y, pixel.y)) return false;
  // At Pi itself the parallel only touches; at another point of the circle
  // the chord is there already. Either way a new point would stand on an
  // old one.
  if (same_place(pixel, figure::place_of(pi)) || circle_point_at(circle, pixel)) return false;
  out = x;
  return true;
}

bool chord_ends_across_radius_line(int p, int circle, place& first, place& second) {
  if (!figure::valid_circle(circle)) return false;
  const auto& c = figure::circle_at(circle);
  const place pp = figure::place_of(p);
  place centre, first_on_circle;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  figure::intersect_line_circle(pp, false, centre_point_place(c), pp, c, centre, first_on_circle, x1, y1, x2, y2, 0);
  const place m{x1, y1}, n{x2, y2};
  if (m == figure::no_solution_place || same_place(m, n)) return false;
  if (circle_point_at(circle, m) || circle_point_at(circle, n)) return false;
  first = m;
  second = n;
  return true;
}

bool tangent_point_from(int p, int circle, place& out) {
  if (!figure::valid_circle(circle)) return false;
  const auto& c = figure::circle_at(circle);
  const place pp = figure::place_of(p);
  const int mx = figure::round_even((pp.x + c.cx) / 2.0), my = figure::round_even((pp.y + c.cy) / 2.0);
  const int radius = figure::round_even(std::hypot(double(pp.x - mx), double(pp.y - my)));
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::int64_t square = 0;
  float distance = 0;
  if (figure::intersect_two_circles_xy(c.cx, c.cy, c.radius, mx, my, radius, x1, y1, x2, y2, square, distance) == 0)
    return false;
  const place t{x1, y1};
  if (same_place(t, pp) || circle_point_at(circle, t)) return false;
  out = t;
  return true;
}

}  // namespace auxiliary
