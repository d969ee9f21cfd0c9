/*
 * Computes the two free vertices C and D of a rectangle, parallelogram, isosceles trapezoid or
 * rhombus built on side AB from a third position P, and draws the rubber band for that shape. Each
 * shape routine reads the exact places of A and B and writes exact places. quadrilateral_vertices
 * picks the routine by class letter. preview_quadrilateral rounds the result to pixels and draws
 * the three band segments. The rectangle routine takes D before C among its parameters, and the
 * dispatcher passes them in that order.
 */
#include "construct/quad_vertices.h"

#include <cmath>

#include "figure/data/settings.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "platform/canvas.h"

namespace construct {

namespace {

void draw_band_segment(figure::place from, figure::place to) {
  platform::draw_line(figure::board(), from.x, from.y, to.x, to.y, figure::palette(figure::settings.auxiliary_colour));
}

// The band runs from B to C, from A to D, and between C and D. The flag only sets which end the
// C-D segment starts from.
void draw_band(int a, int b, figure::place c, figure::place d, bool d_to_c) {
  draw_band_segment(figure::place_of(b), c);
  draw_band_segment(figure::place_of(a), d);
  if (d_to_c)
    draw_band_segment(d, c);
  else
    draw_band_segment(c, d);
}

}  // namespace

void rectangle_vertices(int a, int b, figure::exact_place p, figure::exact_place& d, figure::exact_place& c) {
  const figure::exact_place pa = figure::exact_place_of(a), pb = figure::exact_place_of(b);
  const double ab_x = pb.x - pa.x, ab_y = pb.y - pa.y;
  const double length_squared = ab_x * ab_x + ab_y * ab_y;
  // A side of no length gives no direction to move P along: both vertices
  // stay at P rather than taking a quotient by zero.
  if (length_squared == 0) {
    d = c = p;
    return;
  }
  // The projection of AP on AB, negated, moves P along AB onto the perpendicular at A. For
  // A=(0,0), B=(2,0), P=(3,1): t = -(3·2)/4 = -1.5, so D=(0,1) and C = P - 0.5·AB = (2,1).
  const double t = -((p.x - pa.x) * ab_x + (p.y - pa.y) * ab_y) / length_squared;
  d = {p.x + t * ab_x, p.y + t * ab_y};
  c = {p.x + (1 + t) * ab_x, p.y + (1 + t) * ab_y};
}

void parallelogram_vertices(int a, int b, figure::exact_place p, figure::exact_place& c, figure::exact_place& d) {
  const figure::exact_place pa = figure::exact_place_of(a), pb = figure::exact_place_of(b);
  c = p;
  d = {p.x + pa.x - pb.x, p.y + pa.y - pb.y};
}

void isosceles_trapezoid_vertices(int a, int b, figure::exact_place p, figure::exact_place& c,
                                  figure::exact_place& d) {
  const figure::exact_place pa = figure::exact_place_of(a), pb = figure::exact_place_of(b);
  c = p;
  const double ba_x = pa.x - pb.x, ba_y = pa.y - pb.y;
  const double g = ba_x * ba_x + ba_y * ba_y;
  // A and B closer than one unit (squared length below 1), coincident points included, leave D at
  // P instead of dividing by a near-zero length.
  if (g < 1) {
    d = p;
    return;
  }
  // D = P + e·BA lies on the line through P parallel to AB, and mirrors P across the bisector. For
  // A=(0,0), B=(4,0), P=(3,2): BA=(-4,0), g=16, e = (-4·(4-6))/16 = 0.5, so D=(1,2).
  const double e = (ba_x * (pa.x + pb.x - 2 * p.x) + ba_y * (pa.y + pb.y - 2 * p.y)) / g;
  d = {p.x + e * ba_x, p.y + e * ba_y};
}

void rhombus_vertices(int a, int b, figure::exact_place p, figure::exact_place& c, figure::exact_place& d) {
  const figure::exact_place pa = figure::exact_place_of(a), pb = figure::exact_place_of(b);
  const double s = std::hypot(pb.x - pa.x, pb.y - pa.y);
  const double u = std::hypot(p.x - pb.x, p.y - pb.y);
  // P within half a unit of B gives no direction. C then continues AB past B by |AB|, and D falls
  // on B.
  if (u < 0.5) {
    c = {2 * pb.x - pa.x, 2 * pb.y - pa.y};
    d = pb;
    return;
  }
  // Scales BP to the length s of AB, so BC equals AB.
  c = {pb.x + (p.x - pb.x) * s / u, pb.y + (p.y - pb.y) * s / u};
  d = {pa.x + c.x - pb.x, pa.y + c.y - pb.y};
}

void quadrilateral_vertices(char shape_class, int a, int b, figure::exact_place p, figure::exact_place& c,
                            figure::exact_place& d) {
  switch (shape_class) {
    case preview_rectangle_class: rectangle_vertices(a, b, p, d, c); break;
    case preview_parallelogram_class: parallelogram_vertices(a, b, p, c, d); break;
    case preview_isosceles_trapezoid_class: isosceles_trapezoid_vertices(a, b, p, c, d); break;
    case preview_rhombus_class: rhombus_vertices(a, b, p, c, d); break;
    default: break;
  }
}

void preview_quadrilateral(char shape_class, int a, int b, figure::place p, figure::place& c, figure::place& d) {
  const bool known = shape_class == preview_rectangle_class || shape_class == preview_parallelogram_class ||
                     shape_class == preview_isosceles_trapezoid_class || shape_class == preview_rhombus_class;
  // For an unknown letter, C and D keep their old values and nothing is drawn.
  if (!known) return;
  figure::exact_place exact_c, exact_d;
  quadrilateral_vertices(shape_class, a, b, figure::exact(p), exact_c, exact_d);
  c = figure::pixel_place(exact_c);
  d = figure::pixel_place(exact_d);
  draw_band(a, b, c, d, shape_class == preview_isosceles_trapezoid_class);
}

}  // namespace construct
