#include "figure/angle_descriptor.h"

#include <cstdint>

#include "figure/flags.h"
#include "figure/hit_test.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "figure/predicates.h"

namespace figure {

namespace {

bool usable(int point) {
  return point >= 1 && point <= table_counts.points_count && !point_at(point).name.empty();
}

bool strictly_between(int middle, int end1, int end2) {
  return (end1 < middle && middle < end2) || (end2 < middle && middle < end1);
}

}  // namespace

int straight_angle_value(int a, int b, int c, angle_layer_rec& angle, std::string& text) {
  if (a == b || b == c || a == c || !usable(a) || !usable(b) || !usable(c)) return 0;
  if (point_at(b).exclusion != exclusion_ordinary || point_at(a).exclusion >= exclusion_auxiliary_centre ||
      point_at(c).exclusion >= exclusion_auxiliary_centre)
    return 0;

  // The lines a-b and b-c, found or added; one line (or none to be had)
  // makes the points degenerate.
  int pa = 0, pb = 0, pc = 0;
  const int lines_before = table_counts.lines_count;
  const int line_ab = line_of_two_points(a, b, pa, pb);
  const int b_on_ab = pb;
  const int line_bc = line_of_two_points(b, c, pb, pc);
  if (line_ab == line_bc) {
    text = strictly_between(pb, pa, pc) ? "180" : "0";
    return 0;
  }

  // A vertex within 6 pixels of the line a-c and between a and c along it
  // makes a straight angle, not an angle. The test runs along a-c so that
  // both namings of the three points agree. d is twice the area of a b c,
  // the distance of b from the line a-c times the length of a-c: a vertex
  // more than 20 pixels off the line needs no test (when it holds, b lies
  // within 6 pixels of the rounded foot on each axis, so within 9 of the line).
  const place vertex = place_of(b);
  const std::int64_t d = std::int64_t(point_at(a).y - vertex.y) * (point_at(c).x - vertex.x) -
                         std::int64_t(point_at(c).y - vertex.y) * (point_at(a).x - vertex.x);
  const double ac_x = double(point_at(c).x) - point_at(a).x, ac_y = double(point_at(c).y) - point_at(a).y;
  if (double(d) * double(d) <= 400.0 * (ac_x * ac_x + ac_y * ac_y)) {
    int fx = 0, fy = 0;
    float t = 0;
    if (foot_on_segment(place_of(a), place_of(c), vertex.x, vertex.y, fx, fy, t, 6) &&
        compare_points_on_line(a, b, a, c) == 1 && compare_points_on_line(b, c, a, c) == 1)
      return 0;
  }
  if (d == 0) return 0;
  const int sign = d > 0 ? 1 : -1;
  angle.first_point = sign > 0 ? a : c;
  angle.vertex = b;
  angle.second_point = sign > 0 ? c : a;

  int first_ray = 0, vertex_on_first = 0, vertex_on_second = 0, second_ray = 0;
  if (line_ab != 0 && line_bc != 0 && table_counts.lines_count == lines_before) {
    // Both rays' lines stood already and were found above, with the
    // points' places on them: the rays lie on those two.
    angle.first_line = sign > 0 ? line_ab : line_bc;
    first_ray = sign > 0 ? pa : pc;
    vertex_on_first = sign > 0 ? b_on_ab : pb;
    angle.second_line = sign > 0 ? line_bc : line_ab;
    vertex_on_second = sign > 0 ? pb : b_on_ab;
    second_ray = sign > 0 ? pc : pa;
  } else {
    angle.first_line = add_line_record(angle.first_point, b, first_ray, vertex_on_first, figure_line_mode,
                                      tables_only, arrow_none);
    angle.second_line = add_line_record(b, angle.second_point, vertex_on_second, second_ray, figure_line_mode,
                                       tables_only, arrow_none);
  }
  if (angle.first_line != angle.second_line && angle.first_line != 0 && angle.second_line != 0) {
    angle.first_forward = vertex_on_first < first_ray ? 1 : 0;
    angle.second_forward = vertex_on_second < second_ray ? 1 : 0;
    text = "1000";
    return sign;
  }
  text = strictly_between(vertex_on_first, first_ray, second_ray) ? "180" : "0";
  return 0;
}

}  // namespace figure
