/*
 * Classifies three points as an angle at vertex b. Repeated, unnamed or excluded points are
 * refused. A collinear triple is reported only through `text`: "180" when b lies strictly between
 * the others, else "0". Otherwise the angle is oriented by the sign of a cross product, its two
 * sides are filed as line records, and that sign is returned with `text` "1000".
 */
#include "facts/tables1/angle_descriptor.h"

#include <cstdint>

#include "figure/flags.h"
#include "figure/hit_test.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "figure/predicates.h"

namespace facts {


namespace {

// A point counts only when it is numbered within the figure's point count and has a non-empty
// name.
bool usable(int point) {
  return point >= 1 && point <= figure::table_counts.points_count && !figure::point_at(point).name.empty();
}

bool strictly_between(int middle, int end1, int end2) {
  return (end1 < middle && middle < end2) || (end2 < middle && middle < end1);
}

}  // namespace

int straight_angle_value(int a, int b, int c, figure::angle_layer_rec& angle, std::string& text) {
  if (a == b || b == c || a == c || !usable(a) || !usable(b) || !usable(c)) return 0;
  if (figure::point_at(b).exclusion != figure::exclusion_ordinary || figure::point_at(a).exclusion >= figure::exclusion_auxiliary_centre ||
      figure::point_at(c).exclusion >= figure::exclusion_auxiliary_centre)
    return 0;

  int line = 0, pa = 0, pb = 0, pc = 0;
  if (figure::points_degenerate(a, b, c, line, pa, pb, pc)) {
    text = strictly_between(pb, pa, pc) ? "180" : "0";
    return 0;
  }

  // A vertex within 6 pixels of the line a-c and between a and c along it
  // makes a straight angle, not an angle. The test runs along a-c so that
  // both namings of the three points agree.
  int fx = 0, fy = 0;
  float t = 0;
  const figure::place vertex = figure::place_of(b);
  if (figure::foot_on_segment(figure::place_of(a), figure::place_of(c), vertex.x, vertex.y, fx, fy, t, 6) &&
      figure::compare_points_on_line(a, b, a, c) == 1 && figure::compare_points_on_line(b, c, a, c) == 1)
    return 0;

  // Cross product of b→a and b→c, in 64 bits so that products of coordinate differences cannot
  // overflow int. With b at (0,0), a at (1,0) and c at (0,1), d = 0·0 − 1·1 = −1, so sign is −1
  // and c becomes the first point.
  const std::int64_t d = std::int64_t(figure::point_at(a).y - vertex.y) * (figure::point_at(c).x - vertex.x) -
                         std::int64_t(figure::point_at(c).y - vertex.y) * (figure::point_at(a).x - vertex.x);
  if (d == 0) return 0;
  const int sign = d > 0 ? 1 : -1;
  angle.first_point = sign > 0 ? a : c;
  angle.vertex = b;
  angle.second_point = sign > 0 ? c : a;

  int first_ray = 0, vertex_on_first = 0, vertex_on_second = 0, second_ray = 0;
  angle.first_line = figure::add_line_record(angle.first_point, b, first_ray, vertex_on_first, figure::figure_line_mode,
                                              figure::tables_only, figure::arrow_none);
  angle.second_line = figure::add_line_record(b, angle.second_point, vertex_on_second, second_ray, figure::figure_line_mode,
                                               figure::tables_only, figure::arrow_none);
  // When both sides fall on one line, or a line record could not be made, the angle is flat: "180"
  // when the vertex's position on the first line lies strictly between the two ray points, else
  // "0".
  if (angle.first_line != angle.second_line && angle.first_line != 0 && angle.second_line != 0) {
    angle.first_forward = vertex_on_first < first_ray ? 1 : 0;
    angle.second_forward = vertex_on_second < second_ray ? 1 : 0;
    text = "1000";
    return sign;
  }
  text = strictly_between(vertex_on_first, first_ray, second_ray) ? "180" : "0";
  return 0;
}

}  // namespace facts
