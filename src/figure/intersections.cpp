#include "figure/intersections.h"

#include <cmath>
#include <cstdlib>

#include "figure/circles.h"
#include "figure/line_order.h"
#include "figure/points.h"
#include "figure/predicates.h"

namespace figure {

namespace {

template <typename ListA, typename ListB>
int common_entries(const ListA& first, const ListB& second, int& point, int& other) {
  point = 0;
  other = 0;
  int found = 0;
  for (int i = 1; i <= first.count; ++i)
    for (int j = 1; j <= second.count; ++j) {
      if (first.at(i) != second.at(j)) continue;
      point = first.at(i);
      if (++found == 2) return 2;
    }
  return found;
}

// A number below 1 stands for a circle record that is all zero.
const circle_layer_rec& circle_or_blank(int circle) {
  return valid_circle(circle) ? circle_at(circle) : blank_circle_layer;
}

const line_layer_rec& line_or_blank(int line) {
  return valid_line(line) ? line_at(line) : blank_line_layer;
}

// The code of a meeting point picked on the board: base for two records,
// raised by 1 for a first number 0 and by 2 for a second number 0; a
// number below 0 leaves no code.
int placement_code(int base, int a, int b) {
  if (a < 0 || b < 0) return 0;
  return base + (a == 0 ? 1 : 0) + (b == 0 ? 2 : 0);
}

// The meeting point within 3 pixels of the click (x, y), first or second,
// with its placement base: `first_base` for the first, 4 more for the
// second. False when the click is near neither.
bool meeting_point_under_click(int x, int y, place first, place second, int first_base, int& base,
                               place& at) {
  const auto near = [x, y](place p) { return std::abs(x - p.x) < 4 && std::abs(y - p.y) < 4; };
  if (near(first)) {
    base = first_base, at = first;
    return true;
  }
  if (near(second)) {
    base = first_base + 4, at = second;
    return true;
  }
  return false;
}

// A circle number below 1 names no circle and takes any point.
bool takes_a_point(int circle) { return circle < 1 || circle_has_room(circle); }

// A new constructed point at a meeting point, on the circles that exist.
// None is made (0) when a circle it meets is full: a meeting point that its
// circle does not list would not follow it.
int new_meeting_point(exact_place at, int a, int b) {
  if (!takes_a_point(a) || !takes_a_point(b)) return 0;
  const int p = new_point_at_exact(at, freedom_constructed);
  if (p == 0) return 0;
  if (a >= 1) add_point_to_circle(p, a);
  if (b >= 1) add_point_to_circle(p, b);
  return p;
}

}  // namespace

exact_circle exact_circle_of(const circle_layer_rec& circle) {
  exact_circle e{{double(circle.cx), double(circle.cy)}, double(circle.radius)};
  const auto& on = circle.points_on;
  if (valid_point(circle.centre)) {
    e.centre = exact_place_of(circle.centre);
  } else if (on.count >= 3 && on.at(1) > 0 && on.at(2) > 0 && on.at(3) > 0) {
    exact_circle through;
    if (circumcentre_xy(exact_place_of(on.at(1)), exact_place_of(on.at(2)), exact_place_of(on.at(3)), through.centre,
                        through.radius) &&
        std::fabs(through.radius - circle.radius) <= 1.0)
      return through;
    return e;
  }
  // A second entry of -1 keeps the radius whatever the points do.
  if (on.at(1) <= 0 || on.at(2) == -1) return e;
  const exact_place first = exact_place_of(on.at(1));
  const double r = std::hypot(first.x - e.centre.x, first.y - e.centre.y);
  if (circle.radius == 0 || std::fabs(r - circle.radius) <= 1.0) e.radius = r;
  return e;
}

exact_circle exact_circle_of(int circle) { return exact_circle_of(circle_or_blank(circle)); }

void tangent_circle_centres(const circle_layer_rec& circle, place q, place r, tangent_circles& out,
                            int which) {
  tangent_circle_centres(circle.cx, circle.cy, circle.radius, q, r, out, which);
}

int intersect_two_circles(const circle_layer_rec& c1, const circle_layer_rec& c2, int& x1, int& y1,
                          int& x2, int& y2, std::int64_t& square, float& distance) {
  return intersect_two_circles_xy(c1.cx, c1.cy, c1.radius, c2.cx, c2.cy, c2.radius, x1, y1, x2, y2,
                                  square, distance);
}

void intersect_line_circle(place base, bool along, place q1, place q2, const circle_layer_rec& circle,
                           place& centre, place& first_on_circle, int& x1, int& y1, int& x2, int& y2,
                           int mode) {
  centre = circle.centre > 0 ? place_of(circle.centre) : place{circle.cx, circle.cy};
  double r2 = double(circle.radius) * circle.radius;
  if (circle.radius == 0 && circle.points_on.count > 0) {
    first_on_circle = place_of(circle.points_on.first());
    const double dx = first_on_circle.x - centre.x, dy = first_on_circle.y - centre.y;
    r2 = dx * dx + dy * dy;
  }
  intersect_line_circle_xy(base, along, q1, q2, centre, r2, x1, y1, x2, y2, mode);
}

int intersect_line_circle_points(place end1, place end2, const circle_layer_rec& circle, int& x1,
                                 int& y1, int& x2, int& y2) {
  place centre, first;
  intersect_line_circle(end1, true, end1, end2, circle, centre, first, x1, y1, x2, y2, 0);
  const bool none = x1 == no_solution && y1 == no_solution && x2 == no_solution && y2 == no_solution;
  return none ? 0 : 1;
}

bool intersect_line_circle_other(int e, int a, int f, int circle, exact_place& out) {
  if (!valid_circle(circle)) return false;
  if (e == f) e = (a == f) ? 0 : a;
  exact_place unused;
  return intersect_line_circle_xy(exact_place_of(f), true, exact_place_of(e), exact_place_of(f),
                                  exact_circle_of(circle).centre, 0, out, unused, 3);
}

void intersect_line_circle_other(int e, int a, int f, int circle, int& x, int& y) {
  if (!valid_circle(circle)) return;
  if (e == f) e = (a == f) ? 0 : a;
  const place pf = place_of(f), pe = place_of(e);
  const circle_layer_rec& c = circle_at(circle);
  const double dx = pf.x - pe.x, dy = pf.y - pe.y;
  const float n = float(dx * dx + dy * dy);
  int sx, sy;
  if (n == 0.0f) {
    // Two equal places give no line to follow to the other side.
    x = y = no_solution;
    return;
  }
  const float k = 2.0f * (float(dx) * float(c.cx - pf.x) + float(dy) * float(c.cy - pf.y)) / n;
  if (!round_to_pixel16(k * dx, sx) || !round_to_pixel16(k * dy, sy)) {
    x = y = no_solution;
    return;
  }
  x = pf.x + sx;
  y = pf.y + sy;
}

int common_points_of_two_circles(const circle_layer_rec& a, const circle_layer_rec& b, int& point,
                                 int& second) {
  return common_entries(a.points_on, b.points_on, point, second);
}

int common_points_of_line_and_circle(const line_layer_rec& line, const circle_layer_rec& circle,
                                     int& point, int& second) {
  return common_entries(line.points_on, circle.points_on, point, second);
}

int circles_intersection_at_click(int a, int b, int x, int y, int& point) {
  const circle_layer_rec& c1 = circle_or_blank(a);
  const circle_layer_rec& c2 = circle_or_blank(b);
  const std::int64_t dx = c1.cx - c2.cx, dy = c1.cy - c2.cy;
  std::int64_t square = dx * dx + dy * dy;
  float d = std::sqrt(float(square));
  const float sum = float(c1.radius + c2.radius);
  const float difference = float(std::abs(c1.radius - c2.radius));
  if (d > sum + 5.0f || d < difference - 5.0f) return -1;
  // Circles that nearly touch are taken to touch.
  if (sum < d && d <= sum + 5.0f) {
    d = sum;
  } else if (difference - 5.0f <= d && d < difference) {
    d = difference;
  }

  int known = 0, found = 0;
  for (int i = 1; i <= c1.points_on.count && found < 3; ++i)
    for (int j = 1; j <= c2.points_on.count && found < 3; ++j)
      if (c1.points_on.at(i) == c2.points_on.at(j)) {
        known = c1.points_on.at(i);
        ++found;
      }

  const exact_circle e1 = exact_circle_of(c1), e2 = exact_circle_of(c2);
  if (found == 1) {
    // Circles with one centre that share a point have no line of centres to
    // reflect in: no second meeting point.
    exact_place other;
    if (square == 0 || !reflect_in_line_of_centres(e1.centre, e2.centre, exact_place_of(known), other)) return -1;
    point = new_meeting_point(other, a, b);
    return point == 0 ? -1 : placement_code(22, a, b);
  }
  if (found >= 2) return -1;

  int x1, y1, x2, y2;
  // Circles that do not meet make no point; 0 would read as a new free point.
  if (intersect_two_circles(c1, c2, x1, y1, x2, y2, square, d) == 0) return -1;
  int base;
  place at;
  if (!meeting_point_under_click(x, y, {x1, y1}, {x2, y2}, 26, base, at)) return -1;
  // The point itself where the circles meet exactly; circles taken to
  // touch keep the place found for them.
  exact_place m1, m2, exact_at = exact(at);
  if (intersect_two_circles_xy(e1.centre, e1.radius, e2.centre, e2.radius, m1, m2) == 1)
    exact_at = base == 26 ? m1 : m2;
  point = new_meeting_point(exact_at, a, b);
  return point == 0 ? -1 : placement_code(base, a, b);
}

int line_circle_intersection_at_click(int a, int b, int x, int y, int& point) {
  const line_layer_rec& line = line_or_blank(a);
  const circle_layer_rec& circle = circle_or_blank(b);
  const place c = circle.centre >= 1 ? place_of(circle.centre) : place{circle.cx, circle.cy};
  const place end1 = place_of(line.end1), end2 = place_of(line.end2);
  // A line whose ends coincide has no direction and meets nothing. (A line
  // far from the circle needs no test of its own: every later step sets a
  // code or refuses.)
  int distance = 0;
  if (!signed_distance_point_line(c, end1, end2, distance)) return -1;

  int known = 0, found = 0;
  for (int i = 1; i <= line.points_on.count && found < 2; ++i)
    for (int j = 1; j <= circle.points_on.count && found < 2; ++j)
      if (line.points_on.at(i) == circle.points_on.at(j)) {
        if (found == 0) known = line.points_on.at(i);
        else point = line.points_on.at(i);
        ++found;
      }
  if (found >= 2) return -1;

  // The new point goes on the line, into its pairs, and on the circle.
  const auto make_point = [&](exact_place at, int drawn) {
    if (!takes_a_point(b)) return 0;
    const int p = new_meeting_point(at, 0, 0);
    if (p == 0) return 0;
    point_at(p).drawn = static_cast<std::uint8_t>(drawn);
    if (a >= 1) {
      int position = 0;
      insert_point_on_line(p, a, position, -1);
      register_point_pairs_of_line(a);
    }
    if (b >= 1) add_point_to_circle(p, b);
    return p;
  };

  const exact_place e1 = exact_place_of(line.end1), e2 = exact_place_of(line.end2);
  const exact_circle on = exact_circle_of(circle);
  if (found == 1) {
    // The other meeting: the known one's mirror in the foot of the centre.
    exact_place other, unused;
    if (!intersect_line_circle_xy(exact_place_of(known), true, e1, e2, on.centre, 0, other, unused, 3)) return -1;
    point = make_point(other, 1);
    return point == 0 ? -1 : placement_code(10, a, b);
  }

  int x1, y1, x2, y2;
  if (intersect_line_circle_points(end1, end2, circle, x1, y1, x2, y2) != 1) return -1;
  int base;
  place at;
  if (!meeting_point_under_click(x, y, {x1, y1}, {x2, y2}, 14, base, at)) return -1;
  exact_place m1, m2, exact_at = exact(at);
  if (intersect_line_circle_xy(e1, true, e1, e2, on.centre, on.radius * on.radius, m1, m2, 0))
    exact_at = base == 14 ? m1 : m2;
  point = make_point(exact_at, 0);
  return point == 0 ? -1 : placement_code(base, a, b);
}

}  // namespace figure
