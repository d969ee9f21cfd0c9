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

// The place rounded to whole pixels, where the crowding checks look; false
// when it is no board coordinate.
bool rounded(figure::exact_place at, place& out) {
  return figure::round_to_pixel16(at.x, out.x) && figure::round_to_pixel16(at.y, out.y);
}

// The meeting point of line AB with the circle on the ray from A through B
// that lies nearest to A, from exact places; false when there is none.
bool nearest_meeting_on_ray(int a, int b, int circle, figure::exact_place& out) {
  const figure::exact_place ea = figure::exact_place_of(a), eb = figure::exact_place_of(b);
  const figure::exact_circle on = figure::exact_circle_of(circle);
  figure::exact_place m[2];
  if (!figure::intersect_line_circle_xy(ea, true, ea, eb, on.centre, on.radius * on.radius, m[0], m[1], 0))
    return false;
  const place pa = figure::place_of(a);
  const int toward_b = figure::segment_direction_sign(pa, figure::place_of(b));
  bool found = false;
  double nearest = 0;
  for (const figure::exact_place& meeting : m) {
    place p;
    if (!rounded(meeting, p) || figure::segment_direction_sign(pa, p) != toward_b) continue;
    const double distance = std::hypot(meeting.x - ea.x, meeting.y - ea.y);
    if (!found || distance < nearest) {
      found = true;
      nearest = distance;
      out = meeting;
    }
  }
  return found;
}

}  // namespace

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

bool second_meeting_on_ray(int a, int b, int line, int circle, figure::exact_place& out) {
  if (!figure::valid_line(line) || !figure::valid_circle(circle)) return false;
  const place pa = figure::place_of(a), pb = figure::place_of(b);
  const int toward_b = figure::segment_direction_sign(pa, pb);
  if (toward_b == 0) return false;
  int shared = 0, second = 0;
  const int common =
      figure::common_points_of_line_and_circle(figure::line_at(line), figure::circle_at(circle), shared, second);
  if (common >= 2) return false;
  figure::exact_place x;
  place pixel;
  if (figure::point_on_circle(a, circle) != 0) {
    if (!figure::intersect_line_circle_other(b, b, a, circle, x) || !rounded(x, pixel)) return false;
    if (common == 1 && figure::segment_direction_sign(pixel, figure::place_of(shared)) == toward_b) return false;
  } else {
    // A is no point of the circle (the centre of another circle): the new
    // point is where the ray from A first reaches the circle, which the
    // reflection through A would not put on it.
    if (!nearest_meeting_on_ray(a, b, circle, x) || !rounded(x, pixel)) return false;
    if (common == 1 && same_place(pixel, figure::place_of(shared))) return false;
  }
  if (figure::segment_direction_sign(pa, pixel) != toward_b) return false;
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
  if (!rounded(x, pixel)) return false;
  // At Pi itself the parallel only touches; at another point of the circle
  // the chord is there already. Either way a new point would stand on an
  // old one.
  if (same_place(pixel, figure::place_of(pi)) || circle_point_at(circle, pixel)) return false;
  out = x;
  return true;
}

bool chord_ends_across_radius_line(int p, int circle, figure::exact_place& first, figure::exact_place& second) {
  if (!figure::valid_circle(circle)) return false;
  const figure::exact_place ep = figure::exact_place_of(p);
  const figure::exact_circle on = figure::exact_circle_of(circle);
  figure::exact_place m, n;
  place pm, pn;
  if (!figure::intersect_line_circle_xy(ep, false, on.centre, ep, on.centre, on.radius * on.radius, m, n, 0) ||
      !rounded(m, pm) || !rounded(n, pn) || same_place(pm, pn))
    return false;
  if (circle_point_at(circle, pm) || circle_point_at(circle, pn)) return false;
  first = m;
  second = n;
  return true;
}

bool tangent_point_from(int p, int circle, figure::exact_place& out) {
  if (!figure::valid_circle(circle)) return false;
  const figure::exact_place ep = figure::exact_place_of(p);
  const figure::exact_circle on = figure::exact_circle_of(circle);
  const figure::exact_place middle = figure::midpoint_position(ep, on.centre);
  figure::exact_place t, other;
  place pt;
  if (figure::intersect_two_circles_xy(on.centre, on.radius, middle, std::hypot(ep.x - middle.x, ep.y - middle.y), t,
                                       other) == 0 ||
      !rounded(t, pt))
    return false;
  if (same_place(pt, figure::place_of(p)) || circle_point_at(circle, pt)) return false;
  out = t;
  return true;
}

bool diameter_far_end(int p, int circle, figure::exact_place& out) {
  if (!figure::valid_circle(circle)) return false;
  const figure::exact_place ep = figure::exact_place_of(p), centre = figure::exact_circle_of(circle).centre;
  const figure::exact_place n{2 * centre.x - ep.x, 2 * centre.y - ep.y};
  place pixel;
  if (!rounded(n, pixel) || circle_point_at(circle, pixel)) return false;
  out = n;
  return true;
}

}  // namespace auxiliary
