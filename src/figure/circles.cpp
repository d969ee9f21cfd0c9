#include "figure/circles.h"

#include <cmath>
#include <cstdlib>

#include "figure/data/tables.h"
#include "figure/geometry.h"
#include "figure/paint.h"

namespace figure {

namespace {

// Lists a on b and b on a, each where it is missing. A link that only one
// side would hold is worse than none: the point would follow a circle that
// does not know it, or the circle would carry a point that forgets it when
// either is deleted. So both lists are checked before either changes.
bool link_point_and_circle(int a, int b) {
  auto& through = point_at(a).circles_through;
  auto& on = circle_at(b).points_on;
  const bool on_missing = !on.contains(a);
  const bool through_missing = !through.contains(b);
  if ((on_missing && on.full()) || (through_missing && through.full())) return false;
  if (on_missing) on.append(a);
  if (through_missing) through.append(b);
  return true;
}

}  // namespace

bool circle_has_room(int c) { return valid_circle(c) && !circle_at(c).points_on.full(); }

bool add_point_to_circle(int a, int b) {
  if (!valid_point(a) || !valid_circle(b)) return false;
  return link_point_and_circle(a, b);
}

bool register_point_on_circle(int a, int b) {
  if (a < 1 || !valid_point(a) || !valid_circle(b)) return false;
  if (circle_at(b).points_on.contains(a)) return point_at(a).circles_through.contains(b);
  return link_point_and_circle(a, b);
}

namespace {

// A circle about a centre point that stands where `centre` stands (itself
// or a point coinciding with it) and is drawn with `radius`: a second
// circle there would be painted over it and erase it on the board.
int circle_drawn_alike(int centre, int radius) {
  const auto& o = point_at(centre);
  for (int c = 1; c <= table_counts.circles_count; ++c) {
    const auto& circle = circle_at(c);
    if (!valid_point(circle.centre) || circle.radius != radius) continue;
    const auto& other = point_at(circle.centre);
    if (other.x == o.x && other.y == o.y) return c;
  }
  return 0;
}

}  // namespace

int find_or_add_circle_by_centre(int centre, int point, float radius) {
  if (!valid_point(centre)) return 0;
  const auto& o = point_at(centre);
  for (int c = 1; c <= table_counts.circles_count; ++c) {
    auto& circle = circle_at(c);
    if (circle.centre != centre) continue;
    if (point == 0) {
      if (std::fabs(radius - float(circle.radius)) < 5.0f) return c;
    } else if (circle.points_on.contains(point)) {
      const auto& p = point_at(point);
      const int radius_now = round_even(std::hypot(double(p.x - circle.cx), double(p.y - circle.cy)));
      // A circle on the board is taken off before its radius changes and put
      // back after, or the old circle would stay there.
      const bool on_board = circle.drawn == 2 && radius_now != circle.radius;
      if (on_board) paint_circle(board(), circle);
      circle.radius = radius_now;
      if (on_board) paint_circle(board(), circle);
      return c;
    }
  }
  // The new circle lists the point and the point the circle, or there is
  // no circle: a point on 7 circles takes no further one.
  const bool with_point = point != 0 && valid_point(point);
  const int drawn_radius =
      with_point ? round_even(std::sqrt(squared_distance({o.x, o.y}, {point_at(point).x, point_at(point).y})))
                 : round_even(radius);
  if (const int alike = circle_drawn_alike(centre, drawn_radius)) {
    // The circle asked for is that one; it takes the point.
    if (with_point && !link_point_and_circle(point, alike)) return 0;
    return alike;
  }
  if (with_point && point_at(point).circles_through.full()) return 0;
  const int c = append_circle_record();
  auto& circle = circle_at(c);
  circle = blank_circle_layer;
  circle.centre = centre;
  circle.cx = o.x;
  circle.cy = o.y;
  circle.radius = drawn_radius;
  if (with_point) link_point_and_circle(point, c);
  return c;
}

int find_and_show_circle(int centre, int point, float radius) {
  const int c = find_or_add_circle_by_centre(centre, point, radius);
  if (valid_circle(c) && circle_at(c).drawn == 0) {
    circle_at(c).drawn = 1;
    paint_circle(board(), circle_at(c));
  }
  return c;
}

int find_circle_by_centre(int centre, int& circle) {
  int found = 0;
  for (int c = 1; c <= table_counts.circles_count; ++c) {
    if (circle_at(c).centre != centre) continue;
    circle = c;
    ++found;
  }
  if (found > 1) return -1;
  return found == 1 ? circle : 0;
}

int find_circle_of_centre_and_point(int centre, int point) {
  for (int c = 1; c <= table_counts.circles_count; ++c)
    if (circle_at(c).centre == centre && circle_at(c).points_on.contains(point)) return c;
  return 0;
}

int find_circle_through_three_points(int p, int q, int r) {
  for (int c = 1; c <= table_counts.circles_count; ++c) {
    const auto& on = circle_at(c).points_on;
    if (on.count > 2 && on.contains(p) && on.contains(q) && on.contains(r)) return c;
  }
  return 0;
}

int circle_holding_three_points(int p, int q, int r) {
  for (int c = 1; c <= table_counts.circles_count; ++c) {
    const auto& on = circle_at(c).points_on;
    if (on.count <= 2) continue;
    int matches = 0;
    for (int i = 1; i <= on.count; ++i) {
      const int e = on.at(i);
      if (e == p || e == q || e == r) ++matches;
      if (matches == 3) return c;
    }
  }
  return 0;
}

}  // namespace figure
