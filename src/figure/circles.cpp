#include "figure/circles.h"

#include <cmath>
#include <cstdlib>

#include "figure/geometry.h"
#include "figure/paint.h"
#include "figure/tables.h"

namespace figure {

void add_point_to_circle(int a, int b) {
  if (!valid_point(a) || !valid_circle(b)) return;
  auto& through = point_at(a).circles_through;
  auto& on = circle_at(b).points_on;
  if (!on.contains(a) && !on.append(a)) return;  // a full circle takes no more points
  if (!through.contains(b)) through.append(b);
}

void register_point_on_circle(int a, int b) {
  if (!valid_point(a) || !valid_circle(b)) return;
  if (add_item_unique(a, circle_at(b).points_on)) point_at(a).circles_through.append(b);
}

int find_or_add_circle_by_centre(int centre, int point, float radius) {
  if (!valid_point(centre)) return 0;
  const auto& o = point_at(centre);
  for (int c = 1; c <= tables.counts.circles_count; ++c) {
    auto& circle = circle_at(c);
    if (circle.centre != centre) continue;
    if (point == 0) {
      if (std::fabs(radius - float(circle.radius)) < 5.0f) return c;
    } else if (circle.points_on.contains(point)) {
      const auto& p = point_at(point);
      circle.radius = round_even(std::hypot(double(p.x - circle.cx), double(p.y - circle.cy)));
      return c;
    }
  }
  const int c = append_circle_record();
  auto& circle = circle_at(c);
  circle = blank_circle_layer;
  circle.centre = centre;
  circle.cx = o.x;
  circle.cy = o.y;
  if (point != 0 && valid_point(point)) {
    circle.radius = round_even(std::sqrt(squared_distance({o.x, o.y}, {point_at(point).x, point_at(point).y})));
    circle.points_on.append(point);
  } else {
    circle.radius = round_even(radius);
  }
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
  for (int c = 1; c <= tables.counts.circles_count; ++c) {
    if (circle_at(c).centre != centre) continue;
    circle = c;
    ++found;
  }
  if (found > 1) return -1;
  return found == 1 ? circle : 0;
}

int find_circle_of_centre_and_point(int centre, int point) {
  for (int c = 1; c <= tables.counts.circles_count; ++c)
    if (circle_at(c).centre == centre && circle_at(c).points_on.contains(point)) return c;
  return 0;
}

int find_circle_through_three_points(int p, int q, int r) {
  for (int c = 1; c <= tables.counts.circles_count; ++c) {
    const auto& on = circle_at(c).points_on;
    if (on.count > 2 && on.contains(p) && on.contains(q) && on.contains(r)) return c;
  }
  return 0;
}

int circle_holding_three_points(int p, int q, int r) {
  for (int c = 1; c <= tables.counts.circles_count; ++c) {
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
