/*
 * Finds or creates figure circles from points, a centre point or a drawn circle.
 * find_or_add_circle is the entry: with a centre point it searches the existing circles; otherwise
 * it hands off to add_circle_through_three_points. That function appends a circle by place, then
 * attaches its points, and deletes the circle again if any point cannot be added.
 */
#include "rules/drawn_circles.h"

#include <cmath>
#include <cstdlib>

#include "figure/circles.h"
#include "figure/circumcentre.h"
#include "figure/data/settings.h"
#include "figure/deletion.h"
#include "figure/new_circle.h"
#include "figure/points.h"

namespace rules {

std::uint8_t circle_colour_kind(int colour) {
  // Checked in this order, so a palette colour used for two roles takes the first.
  if (colour == figure::settings.condition_colour) return figure::circle_condition;
  if (colour == figure::settings.conclusion_colour) return figure::circle_conclusion;
  if (colour == figure::settings.auxiliary_colour) return figure::circle_auxiliary;
  return 0;
}

namespace {

int append_circle(figure::place centre, int radius, std::uint8_t drawn, int colour) {
  const int c = figure::create_figure_circle();
  if (c == 0) return 0;
  auto& circle = figure::circle_at(c);
  // Centre 0: the circle has a centre place but no centre point.
  circle.centre = 0;
  circle.cx = centre.x;
  circle.cy = centre.y;
  circle.radius = radius;
  circle.drawn = drawn;
  circle.colour_kind = circle_colour_kind(colour);
  return c;
}

// Puts the points on a circle just appended; a full list takes the circle
// away again.
int with_points(int c, std::initializer_list<int> points) {
  for (int point : points)
    if (!figure::add_point_to_circle(point, c)) {
      figure::delete_circle(c);
      return 0;
    }
  return c;
}

}  // namespace

int add_circle_through_three_points(figure::place centre, int p1, int p2, int p3, int radius, std::uint8_t drawn,
                                    int colour) {
  if (!figure::valid_point(p1) || !figure::valid_point(p2)) return 0;
  if (p3 == 0) {
    if (radius < 1) {
      const figure::place a = figure::place_of(p1), b = figure::place_of(p2);
      // For p1 at (0, 0) and p2 at (10, 4), the centre is (5, 2) and the radius is round_even of
      // √29 ≈ 5.39, so 5.
      centre = {figure::round_even((a.x + b.x) / 2.0), figure::round_even((a.y + b.y) / 2.0)};
      radius = figure::round_even(std::hypot(double(a.x - centre.x), double(a.y - centre.y)));
    }
    const int c = append_circle(centre, radius, drawn, colour);
    return c == 0 ? 0 : with_points(c, {p1, p2});
  }
  // With three points, a radius is not accepted. An existing circle already listing all three is
  // reused before a circumcentre is computed, and that computation fails for collinear points.
  if (radius != 0 || !figure::valid_point(p3)) return 0;
  if (const int found = figure::circle_holding_three_points(p1, p2, p3)) return found;
  figure::place at;
  int r = 0;
  if (!figure::circumcentre(figure::place_of(p1), figure::place_of(p2), figure::place_of(p3), at, r)) return 0;
  const int c = append_circle(at, r, drawn, colour);
  return c == 0 ? 0 : with_points(c, {p1, p2, p3});
}

int add_drawn_circle(const figure::circle_layer_rec& drawn_circle, std::uint8_t drawn, int colour) {
  const auto& on = drawn_circle.points_on;
  // points_on is read from index 1; missing entries become 0.
  int p1 = on.count >= 1 ? on.at(1) : 0;
  int p2 = on.count >= 2 ? on.at(2) : 0;
  int p3 = on.count >= 3 ? on.at(3) : 0;
  int radius = drawn_circle.radius;
  figure::place centre{drawn_circle.cx, drawn_circle.cy};
  return find_or_add_circle(drawn_circle.centre, centre, p1, p2, p3, radius, drawn, colour);
}

int find_or_add_circle(int centre_point, figure::place centre, int p1, int p2, int p3, int radius, std::uint8_t drawn,
                       int colour) {
  if (centre_point == 0) return add_circle_through_three_points(centre, p1, p2, p3, radius, drawn, colour);
  if (!figure::valid_point(centre_point)) return 0;
  for (int c = 1; c <= figure::table_counts.circles_count; ++c) {
    auto& circle = figure::circle_at(c);
    if (circle.centre != centre_point) continue;
    // With p1 given, only membership counts; otherwise radii within 9 pixels (difference below 10)
    // match.
    const bool found = p1 != 0 ? circle.points_on.contains(p1) : std::abs(circle.radius - radius) < 10;
    if (!found) continue;
    // drawn is only ever raised, while the colour kind is always replaced, and becomes 0 for a
    // colour with no role.
    if (circle.drawn < drawn) circle.drawn = drawn;
    circle.colour_kind = circle_colour_kind(colour);
    return c;
  }
  const figure::place at = figure::place_of(centre_point);
  // Only p1 is attached to a new centred circle; p2 and p3 play no part on this path.
  if (radius == 0 && figure::valid_point(p1)) {
    const figure::place on = figure::place_of(p1);
    radius = figure::round_even(std::hypot(double(on.x - at.x), double(on.y - at.y)));
  }
  const int c = figure::create_figure_circle();
  if (c == 0) return 0;
  auto& circle = figure::circle_at(c);
  circle.centre = centre_point;
  circle.cx = at.x;
  circle.cy = at.y;
  circle.radius = radius;
  circle.drawn = drawn;
  circle.colour_kind = circle_colour_kind(colour);
  if (p1 != 0 && !figure::add_point_to_circle(p1, c)) {
    figure::delete_circle(c);
    return 0;
  }
  return c;
}

}  // namespace rules
