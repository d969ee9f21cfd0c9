#include "figure/circumcircle.h"

#include "figure/circles.h"
#include "figure/circumcentre.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/points.h"

namespace figure {

namespace {

// The circle on the board with that centre and radius: a second record
// would be painted over the same pixels and take the first off the board.
int circle_shown_at(place middle, int radius) {
  for (int c = 1; c <= table_counts.circles_count; ++c) {
    const auto& rec = circle_at(c);
    const place at = valid_point(rec.centre) ? place_of(rec.centre) : place{rec.cx, rec.cy};
    if (rec.drawn == 2 && rec.radius == radius && at == middle) return c;
  }
  return 0;
}

}  // namespace

int add_circle_by_centre_and_point(int p1, int p2, int p3, int& centre) {
  int circle = circle_holding_three_points(p1, p2, p3);
  place middle;
  int radius = 0;
  const bool needs_place = circle == 0 || circle_at(circle).radius == 0;
  if (needs_place && !circumcentre(place_of(p1), place_of(p2), place_of(p3), middle, radius)) return 0;
  // The centre stands where the exact places of the three points put it, as
  // it does once they are moved: from their pixels it could stand a pixel or
  // two off, and what is built on the circle would stand further off still.
  exact_place exact_centre;
  const bool exact = needs_place && exact_circumcentre(p1, p2, p3, exact_centre, middle, radius);
  // Three points on a circle that lists only some of them.
  if (circle == 0) circle = circle_shown_at(middle, radius);

  // A circle found again keeps its centre point; a new one would stay
  // where no construction places it.
  if (circle != 0 && centre == 0 && valid_point(circle_at(circle).centre)) centre = circle_at(circle).centre;
  bool new_centre = false;
  if (centre == 0) {
    centre = append_point();
    if (centre == 0) return 0;
    new_centre = true;
  }
  const bool new_circle = circle == 0;
  if (new_circle) {
    circle = append_circle_record();
    auto& rec = circle_at(circle);
    rec.drawn = 1;
    rec.centre = centre;
    rec.colour_kind = circle_condition;
  }
  auto& rec = circle_at(circle);
  if (rec.radius == 0) {
    point_at(centre).x = middle.x;
    point_at(centre).y = middle.y;
    if (exact) put_exact_place(centre, exact_centre);
    rec.radius = radius;
    rec.cx = point_at(centre).x;
    rec.cy = point_at(centre).y;
  } else if (new_centre) {
    // A found circle without a centre point gets one at its centre.
    point_at(centre).x = rec.cx;
    point_at(centre).y = rec.cy;
    rec.centre = centre;
  }
  // The circle lists its three points, so that it is found again.
  for (int p : {p1, p2, p3}) add_point_to_circle(p, circle);

  draw_shown_line(p1, p2);
  draw_shown_line(p3, p2);
  draw_shown_line(p1, p3);

  // A circle found again is on the board already; only a new one is painted,
  // and a centre point made now.
  if (new_circle) paint_circle(board(), circle_at(circle));
  if (new_centre) point_at(centre).drawn = 1;
  if (new_circle || new_centre) paint_point(board(), point_at(centre));
  return circle;
}

}  // namespace figure
