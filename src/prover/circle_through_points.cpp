/*
 * Finds or creates figure circles for the prover, either through three points or around a centre
 * point, and reuses a matching circle when one exists. A new circle gets a centre and radius
 * rounded from the computed values, plus its listed points. If a point cannot be listed, the
 * circle is deleted again, so no partial circle remains.
 */
#include "prover/circle_through_points.h"

#include <cmath>
#include <cstdlib>

#include "figure/circles.h"
#include "figure/data/tables.h"
#include "figure/deletion.h"
#include "figure/geometry.h"
#include "figure/new_circle.h"
#include "figure/points.h"
#include "rules/drawn_circles.h"

namespace prover {

int find_or_add_circle_through(int b, int d, int e, std::uint8_t drawn, std::uint8_t colour_kind) {
  // An existing circle that lists all three points is returned before any point is checked or any
  // centre computed.
  if (const int found = figure::circle_holding_three_points(b, d, e)) return found;
  if (!figure::valid_point(b) || !figure::valid_point(d) || !figure::valid_point(e)) return 0;
  // From the exact places: three close points rounded to whole pixels can
  // move the centre by pixels, and the circle's exact form (see
  // figure::exact_circle_of) is taken through them only while the record's
  // radius agrees with it.
  figure::exact_place centre;
  double exact_radius = 0;
  // When there is no circumcentre, as for three points on one line, the result is 0 before any
  // circle is created.
  if (!figure::circumcentre_xy(figure::exact_place_of(b), figure::exact_place_of(d), figure::exact_place_of(e), centre,
                               exact_radius))
    return 0;
  const int c = figure::create_figure_circle();
  auto& circle = figure::circle_at(c);
  // Centre 0 means the circle has no centre point; only cx and cy carry its centre.
  circle.centre = 0;
  circle.cx = figure::round_even(centre.x);
  circle.cy = figure::round_even(centre.y);
  circle.radius = figure::round_even(exact_radius);
  circle.drawn = drawn;
  circle.colour_kind = colour_kind;
  for (int point : {b, d, e})
    if (!figure::add_point_to_circle(point, c)) {
      figure::delete_circle(c);
      return 0;
    }
  return c;
}

int find_or_add_circle(int centre_point, figure::place centre, int p1, int p2, int p3, int radius,
                       std::uint8_t drawn, int colour) {
  if (centre_point == 0) return rules::add_circle_through_three_points(centre, p1, p2, p3, radius, drawn, colour);
  if (!figure::valid_point(centre_point)) return 0;
  for (int c = 1; c <= figure::table_counts.circles_count; ++c) {
    auto& circle = figure::circle_at(c);
    if (circle.centre != centre_point) continue;
    // With p1 the match is by point list; without it, by radius within 10. A stored radius of 95
    // matches a request of 100, while 90 does not.
    const bool found = p1 != 0 ? circle.points_on.contains(p1) : std::abs(circle.radius - radius) < 10;
    if (!found) continue;
    // A found circle's drawn state is only raised, never lowered, while its colour kind is always
    // replaced.
    if (circle.drawn < drawn) circle.drawn = drawn;
    circle.colour_kind = rules::circle_colour_kind(colour);
    return c;
  }
  const figure::place at = figure::place_of(centre_point);
  if (radius == 0 && figure::valid_point(p1)) {
    const figure::place on = figure::place_of(p1);
    // With no radius given, the radius is the distance to p1: centre (0,0) and p1 (30,40) give 50.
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
  circle.colour_kind = rules::circle_colour_kind(colour);
  if (p1 != 0 && !figure::add_point_to_circle(p1, c)) {
    figure::delete_circle(c);
    return 0;
  }
  return c;
}

}  // namespace prover
