#include "construct/quad_vertices.h"

#include <cmath>

#include "app/data/settings.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "platform/canvas.h"

namespace construct {

namespace {

figure::place along(figure::place p, float t, figure::place v) {
  return {figure::round_even(p.x + double(t) * v.x), figure::round_even(p.y + double(t) * v.y)};
}

void draw_band_segment(figure::place from, figure::place to) {
  platform::draw_line(figure::board(), from.x, from.y, to.x, to.y,
                      figure::palette(app::settings.auxiliary_colour));
}

void draw_band(int a, int b, figure::place c, figure::place d, bool d_to_c) {
  draw_band_segment(figure::place_of(b), c);
  draw_band_segment(figure::place_of(a), d);
  if (d_to_c)
    draw_band_segment(d, c);
  else
    draw_band_segment(c, d);
}

}  // namespace

void rectangle_vertices(int a, int b, figure::place p, figure::place& d, figure::place& c) {
  const figure::place pa = figure::place_of(a), pb = figure::place_of(b);
  const figure::place ab{pb.x - pa.x, pb.y - pa.y};
  const double length_squared = double(ab.x) * ab.x + double(ab.y) * ab.y;
  // A side of no length gives no direction to move P along: both vertices
  // stay at P rather than taking a quotient by zero.
  if (length_squared == 0) {
    d = c = p;
    return;
  }
  const float t = float(-((double(p.x - pa.x) * ab.x + double(p.y - pa.y) * ab.y) / length_squared));
  d = along(p, t, ab);
  c = along(p, 1.0f + t, ab);
}

void parallelogram_vertices(int a, int b, figure::place p, figure::place& c, figure::place& d) {
  const figure::place pa = figure::place_of(a), pb = figure::place_of(b);
  c = p;
  d = {p.x + pa.x - pb.x, p.y + pa.y - pb.y};
}

void isosceles_trapezoid_vertices(int a, int b, figure::place p, figure::place& c, figure::place& d) {
  const figure::place pa = figure::place_of(a), pb = figure::place_of(b);
  c = p;
  const figure::place ba{pa.x - pb.x, pa.y - pb.y};
  const int g = figure::round_even(double(ba.x) * ba.x + double(ba.y) * ba.y);
  if (g < 1) {
    d = p;
    return;
  }
  const float e =
      float((double(ba.x) * (pa.x + pb.x - 2 * p.x) + double(ba.y) * (pa.y + pb.y - 2 * p.y)) / g);
  d = along(p, e, ba);
}

void rhombus_vertices(int a, int b, figure::place p, figure::place& c, figure::place& d) {
  const figure::place pa = figure::place_of(a), pb = figure::place_of(b);
  const int s = figure::round_even(std::hypot(double(pb.x - pa.x), double(pb.y - pa.y)));
  const int u = figure::round_even(std::hypot(double(p.x - pb.x), double(p.y - pb.y)));
  if (u == 0) {
    c = {2 * pb.x - pa.x, 2 * pb.y - pa.y};
    d = pb;
    return;
  }
  c = {figure::round_even(pb.x + double(p.x - pb.x) * s / u), figure::round_even(pb.y + double(p.y - pb.y) * s / u)};
  d = {pa.x + c.x - pb.x, pa.y + c.y - pb.y};
}

void preview_rectangle(int a, int b, figure::place p, figure::place& c, figure::place& d) {
  rectangle_vertices(a, b, p, d, c);
  draw_band(a, b, c, d, false);
}

void preview_parallelogram(int a, int b, figure::place p, figure::place& c, figure::place& d) {
  parallelogram_vertices(a, b, p, c, d);
  draw_band(a, b, c, d, false);
}

void preview_isosceles_trapezoid(int a, int b, figure::place p, figure::place& c, figure::place& d) {
  isosceles_trapezoid_vertices(a, b, p, c, d);
  draw_band(a, b, c, d, true);
}

void preview_rhombus(int a, int b, figure::place p, figure::place& c, figure::place& d) {
  rhombus_vertices(a, b, p, c, d);
  draw_band(a, b, c, d, false);
}

void preview_quadrilateral(char shape_class, int a, int b, figure::place p, figure::place& c, figure::place& d) {
  switch (shape_class) {
    case preview_rectangle_class: preview_rectangle(a, b, p, c, d); break;
    case preview_parallelogram_class: preview_parallelogram(a, b, p, c, d); break;
    case preview_isosceles_trapezoid_class: preview_isosceles_trapezoid(a, b, p, c, d); break;
    case preview_rhombus_class: preview_rhombus(a, b, p, c, d); break;
    default: break;
  }
}

}  // namespace construct
