// Shapes that keep their class while their free vertices move: isosceles
// and right isosceles triangles, the special quadrilaterals, the trapezoid,
// the regular polygons; and points kept at a length: the fourth point of
// two equal segments, a segment of given length, a point on an angle
// bisector.
#include <cmath>

#include "construct/bisectors.h"
#include "construct/move_state.h"
#include "construct/quad_vertices.h"
#include "construct/recompute_support.h"
#include "figure/data/tables.h"
#include "figure/polygons.h"
#include "figure/predicates.h"

namespace construct::recompute_detail {

namespace {

// Which vertex the drawing handler of a special quadrilateral constructed.
constexpr int fourth_constructed = 1;  // D from A, B and C
constexpr int third_constructed = 2;   // C from A, B and D

void put_and_follow(int point, figure::exact_place p) {
  if (put(point, p)) mark_and_follow(point);
}

float distance(figure::place a, figure::place b) {
  const float dx = float(b.x - a.x), dy = float(b.y - a.y);
  return std::sqrt(dx * dx + dy * dy);
}

// `point` keeps its direction from `centre` at distance `radius`; false
// when it sits on the centre.
bool keep_direction(int point, figure::place centre, double radius) {
  const figure::place p = at(point);
  const float d = distance(centre, p);
  if (d == 0) return false;
  return put(point, centre.x + double(p.x - centre.x) * radius / d, centre.y + double(p.y - centre.y) * radius / d);
}

// Nearest 16-bit integer; false when the value does not fit.
bool nearest16(double v, int& out) { return figure::round_to_pixel16(v, out); }

void isosceles_right_triangle(statement::sentence_rec& row) {  // kind -17
  auto& s = row.slots;
  if (!any_marked(s, {0, 1})) return;
  const figure::place p0 = at(s[0]), p1 = at(s[1]);
  const int dx = p1.x - p0.x, dy = p1.y - p0.y;
  if (s[10] == 0) put(s[2], p0.x - dy, p0.y + dx);
  if (s[10] == 1) put(s[2], p0.x + dy, p0.y - dx);
  mark_and_follow(s[2]);
}

void isosceles_triangle(statement::sentence_rec& row) {  // kind -18
  auto& s = row.slots;
  if (!any_marked(s, {0, 1})) return;
  if (keep_direction(s[2], at(s[0]), distance(at(s[0]), at(s[1])))) mark_and_follow(s[2]);
}

void special_quadrilateral(statement::sentence_rec& row) {  // kinds -14, -13, -11, -10
  auto& s = row.slots;
  figure::exact_place c, d;
  if (s[4] == fourth_constructed) {
    if (!any_marked(s, {0, 1, 2})) return;
    const figure::exact_place p = exact_at(s[2]);
    switch (row.kind) {
      case -14: isosceles_trapezoid_vertices(s[0], s[1], p, c, d); break;
      case -13: rectangle_vertices(s[0], s[1], p, d, c); break;
      case -11: parallelogram_vertices(s[0], s[1], p, c, d); break;
      case -10: rhombus_vertices(s[0], s[1], p, c, d); break;
    }
  } else if (s[4] == third_constructed) {
    if (!any_marked(s, {0, 1, 3})) return;
    if (row.kind != -14 && row.kind != -11) return;
    // Built the other way round: D is given and C comes from it.
    figure::exact_place from_d_c, from_d_d;
    if (row.kind == -14) isosceles_trapezoid_vertices(s[1], s[0], exact_at(s[3]), from_d_c, from_d_d);
    else parallelogram_vertices(s[1], s[0], exact_at(s[3]), from_d_c, from_d_d);
    c = from_d_d;
    d = from_d_c;
  } else {
    return;
  }
  put_and_follow(s[2], c);
  put_and_follow(s[3], d);
}

void trapezoid(statement::sentence_rec& row) {  // kind -15
  auto& s = row.slots;
  if (s[4] != fourth_constructed || !any_marked(s, {0, 1, 2})) return;
  const figure::place p0 = at(s[0]), p1 = at(s[1]), p2 = at(s[2]);
  const double k = s[5] / 1000.0;
  if (put(s[3], p2.x + k * (p0.x - p1.x), p2.y + k * (p0.y - p1.y))) mark_and_follow(s[3]);
  const figure::place p3 = at(s[3]);
  // A side AB standing upright keeps its ratio through the y coordinates.
  const bool upright = std::abs(p1.x - p0.x) < 6;
  const double across = upright ? double(p0.y - p1.y) : double(p0.x - p1.x);
  if (across == 0) return;
  const double along = upright ? double(p3.y - p2.y) : double(p3.x - p2.x);
  nearest16(1000.0 * along / across, s[5]);
}

void regular_polygon(statement::sentence_rec& row, int n) {  // kinds -16, -12, -9, -8
  auto& s = row.slots;
  if (!any_marked(s, {0, 1})) return;
  if (s[10] < 1 || s[10] > figure::table_counts.polygons_count) return;
  figure::regular_polygon_vertices(n, figure::polygon_table.polygons[s[10]]);
  for (int i = 2; i < n; ++i) mark_and_follow(s[i]);
}

void equal_segment_by_circle(statement::sentence_rec& row) {  // kind -1
  auto& s = row.slots;
  if (!figure::valid_circle(s[8])) return;
  auto& c = figure::circle_at(s[8]);
  if (any_marked(s, {0, 1})) {
    const figure::place p0 = at(s[0]), p1 = at(s[1]);
    const double r = c.centre >= 1 ? std::hypot(double(p1.x - p0.x), double(p1.y - p0.y))
                                   : std::hypot(double(p1.x - c.cx), double(p1.y - c.cy));
    int radius = 0;
    if (nearest16(r, radius)) c.radius = radius;
  } else if (!any_marked(s, {2, 3})) {
    return;
  }
  if (keep_direction(s[3], at(s[2]), c.radius)) mark_point(s[3]);
}

void segment_of_given_length(statement::sentence_rec& row) {  // kind -6
  auto& s = row.slots;
  if (!figure::valid_circle(s[8])) return;
  const int mx = move_state.mouse_x, my = move_state.mouse_y;
  if (s[0] == move_state.moving_point) {
    if (put(s[1], double(mx) + s[17], double(my) + s[18])) mark_and_follow(s[1]);
    return;
  }
  if (s[1] != move_state.moving_point) return;
  const figure::place p0 = at(s[0]);
  const double d = std::hypot(double(mx - p0.x), double(my - p0.y));
  if (d == 0) return;
  const double r = figure::circle_at(s[8]).radius;
  int ox = 0, oy = 0;
  if (!nearest16(r * (mx - p0.x) / d, ox) || !nearest16(r * (my - p0.y) / d, oy)) return;
  if (!put(s[1], double(p0.x) + ox, double(p0.y) + oy)) return;
  s[17] = ox;
  s[18] = oy;
}

void point_on_angle_bisector(statement::sentence_rec& row) {  // kind -50
  auto& s = row.slots;
  const figure::place p0 = at(s[0]);
  const float arms = distance(p0, at(s[2])) + distance(p0, at(s[3]));
  if (any_marked(s, {0, 2, 3})) {
    const figure::exact_place b = exact_at(s[0]);
    figure::exact_place q;
    ratio_of_distances(s[2], s[0], s[3], q);
    const double t = std::hypot(q.x - b.x, q.y - b.y);
    if (t <= 0) return;
    const double k = arms / t * (s[7] / 1000.0);
    if (put(s[1], b.x + k * (q.x - b.x), b.y + k * (q.y - b.y))) mark_and_follow(s[1]);
    return;
  }
  if (!point_marked(s[1])) return;
  int x = 0, y = 0;
  float k = 0;
  if (figure::perpendicular_foot_coordinates(move_state.mouse_x, move_state.mouse_y, s[0], s[1], s[0], 0, x, y, k) == 0)
    return;
  if (!put(s[1], x, y) || arms == 0) return;
  nearest16(1000.0 * double(distance(p0, at(s[1])) / arms), s[7]);
}

}  // namespace

void recompute_shape_point(statement::sentence_rec& row) {
  switch (row.kind) {
    case -18: isosceles_triangle(row); return;
    case -17: isosceles_right_triangle(row); return;
    case -16: regular_polygon(row, 3); return;
    case -12: regular_polygon(row, 4); return;
    case -9: regular_polygon(row, 5); return;
    case -8: regular_polygon(row, 6); return;
    case -15: trapezoid(row); return;
    case -14: case -13: case -11: case -10: special_quadrilateral(row); return;
    case -6: if (row.slots[8] > 0) segment_of_given_length(row); return;
    case -1:
      // A row that ties a free point (slot 4) is read by that point's row,
      // not recomputed as a segment copied with a circle.
      if (row.slots[8] > 0 && row.slots[4] == 0) equal_segment_by_circle(row);
      return;
    case -50: point_on_angle_bisector(row); return;
  }
}

}  // namespace construct::recompute_detail
