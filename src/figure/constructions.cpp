#include "figure/constructions.h"

#include <cmath>
#include <cstdint>

#include "figure/circles.h"
#include "figure/line_classes.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure/new_circle.h"
#include "figure/paint.h"
#include "figure/points.h"

namespace figure {

namespace {

void move_point(int point, place to) {
  if (!valid_point(point)) return;
  point_at(point).x = to.x;
  point_at(point).y = to.y;
}

void insert_into(int point, int line, int show) {
  int position = 0;
  if (lies_on_line(point, line)) insert_point_on_line(point, line, position, show);
}

// Inradius and incentre of a triangle, rounded once from the unrounded
// values; false for three places on one line.
bool incircle_xy(place a, place b, place c, double& r, place& incentre) {
  const auto length = [](place p, place q) { return std::hypot(double(p.x - q.x), double(p.y - q.y)); };
  const double la = length(b, c), lb = length(c, a), lc = length(a, b);
  const double s = (la + lb + lc) / 2.0;
  if (!(s > 0.0)) return false;
  const double area_over_s = (s - lb) * (s - la) * (s - lc) / s;
  if (!(area_over_s > 0.0)) return false;
  r = std::sqrt(area_over_s);
  incentre = {round_even((a.x * la + b.x * lb + c.x * lc) / s / 2.0),
              round_even((a.y * la + b.y * lb + c.y * lc) / s / 2.0)};
  return true;
}

}  // namespace

void add_point_dividing_segment(int a, int b, int c, int d, int& point, int /*flag*/) {
  if (c + d == 0 || !valid_point(a) || !valid_point(b)) return;
  const int line = draw_shown_line(a, b);
  if (point == 0) point = append_point();
  if (!valid_point(point)) return;
  const place pa = place_of(a), pb = place_of(b);
  auto& layer = point_at(point);
  layer.changed = 0;
  layer.freedom = freedom_constructed;
  layer.drawn = 1;
  layer.x = round_even(double(d * pa.x + c * pb.x) / (c + d));
  layer.y = round_even(double(d * pa.y + c * pb.y) / (c + d));
  // Painted even where no line could be drawn (A and B too close), so that
  // its state tells the truth when it is taken off again.
  insert_into(point, line, -1);
  paint_point(board(), layer);
}

void add_segment_midpoint(int a, int b, int& point, int flag) {
  add_point_dividing_segment(a, b, 1, 1, point, flag);
}

void add_foot_of_perpendicular(int p, int a, int b, int& foot, int show) {
  place f;
  if (!valid_point(p) || !foot_of_perpendicular_xy(place_of(p), place_of(a), place_of(b), f)) return;
  int pa = 0, pb = 0;
  const int base = draw_line_between_points(a, b, pa, pb, 1, 0, 0);
  // The foot on the line as its farthest listed points give it: two close
  // points of a longer line give its direction poorly.
  place from = place_of(a), to = place_of(b);
  farthest_listed_places(base, from, to);
  const place at = place_of(p);
  if (!foot_of_perpendicular_xy(at, from, to, f)) return;
  // A point within a pixel of the line is its own foot; the two give no
  // direction for a perpendicular.
  const bool on_base = std::hypot(double(f.x) - at.x, double(f.y) - at.y) < 1.0;
  if (on_base) f = at;
  foot = new_point_at(f, freedom_constructed);
  if (foot == 0) return;
  insert_into(foot, base, -1);
  // Painted after the insertion, which counts the point as not on the board.
  paint_point(board(), point_at(foot));
  if (on_base) return;
  const int perpendicular = draw_line_between_points(p, foot, pa, pb, 1, show, 0);
  // Recorded only where the line through the point and its rounded foot
  // does stand at right angles to the base.
  if (nearly_perpendicular(at, f, from, to)) mark_lines_perpendicular(perpendicular, base, 0);
}

void draw_triangle_medians(int a, int b, int c, int& centroid, int& m_bc, int& m_ca, int& m_ab,
                           int flag) {
  draw_shown_line(a, b);
  draw_shown_line(b, c);
  draw_shown_line(a, c);
  add_segment_midpoint(b, c, m_bc, flag);
  add_segment_midpoint(a, c, m_ca, flag);
  add_segment_midpoint(a, b, m_ab, flag);
  draw_shown_line(a, m_bc);
  const int m2 = draw_shown_line(b, m_ca);
  const int m3 = draw_shown_line(c, m_ab);
  add_point_dividing_segment(a, m_bc, 2, 1, centroid, flag);
  insert_into(centroid, m2, 0);
  insert_into(centroid, m3, 0);
}

void draw_triangle_altitudes(int a, int b, int c, int& orthocentre, int& f_a, int& f_b, int& f_c,
                             int show, int /*flag*/) {
  draw_shown_line(a, b);
  draw_shown_line(b, c);
  draw_shown_line(a, c);
  add_foot_of_perpendicular(a, b, c, f_a, show);
  add_foot_of_perpendicular(b, c, a, f_b, show);
  add_foot_of_perpendicular(c, a, b, f_c, show);
  int pa = 0, pb = 0;
  const int h1 = line_of_two_points(a, f_a, pa, pb);
  const int h2 = line_of_two_points(b, f_b, pa, pb);
  add_intersection_of_lines(a, f_a, b, f_b, h1, h2, orthocentre);
  const int h3 = draw_shown_line(c, f_c);
  if (valid_point(orthocentre)) insert_into(orthocentre, h3, -1);
}

void incircle_of_triangle(int a, int b, int c, int& incentre, int& circle, int& t_a, int& t_b,
                          int& t_c) {
  double r = 0;
  place centre;
  if (!incircle_xy(place_of(a), place_of(b), place_of(c), r, centre)) return;
  draw_shown_line(a, b);
  draw_shown_line(c, b);
  draw_shown_line(a, c);
  if (incentre == 0) incentre = append_point();
  if (!valid_point(incentre)) return;
  auto& i = point_at(incentre);
  i.x = centre.x;
  i.y = centre.y;
  i.drawn = 1;
  i.freedom = freedom_constructed;
  i.changed = 0;

  circle = create_figure_circle();
  auto& layer = circle_at(circle);
  layer = blank_circle_layer;
  layer.radius = round_even(r);
  layer.centre = incentre;
  layer.cx = centre.x;
  layer.cy = centre.y;
  layer.drawn = 1;
  layer.colour_kind = circle_condition;
  paint_circle(board(), layer);
  paint_point(board(), i);

  add_foot_of_perpendicular(incentre, b, c, t_a, 0);
  add_foot_of_perpendicular(incentre, c, a, t_b, 0);
  add_foot_of_perpendicular(incentre, a, b, t_c, 0);
  for (int touch : {t_a, t_b, t_c}) add_point_to_circle(touch, circle);
}

void midpoint_position(int p, int q, int m) { move_point(m, midpoint_position(place_of(p), place_of(q))); }

void weighted_point_position(int p, int q, int w_q, int w_p, int r) {
  place at;
  if (weighted_point_position(place_of(p), place_of(q), w_q, w_p, at)) move_point(r, at);
}

void triangle_midpoints_and_centroid(int a, int b, int c, int centroid, int m_bc, int m_ca, int m_ab) {
  midpoint_position(b, c, m_bc);
  midpoint_position(a, c, m_ca);
  midpoint_position(a, b, m_ab);
  weighted_point_position(a, m_bc, 2, 1, centroid);
}

void recompute_altitudes_and_orthocentre(int a, int b, int c, int orthocentre, int f_a, int f_b,
                                         int f_c) {
  const place pa = place_of(a), pb = place_of(b), pc = place_of(c);
  place f;
  if (foot_of_perpendicular_xy(pa, pb, pc, f)) move_point(f_a, f);
  if (foot_of_perpendicular_xy(pb, pc, pa, f)) move_point(f_b, f);
  if (foot_of_perpendicular_xy(pc, pa, pb, f)) move_point(f_c, f);
  int x, y;
  if (intersect_two_lines(pa, place_of(f_a), pb, place_of(f_b), x, y)) move_point(orthocentre, {x, y});
}

void recompute_incircle_points(int a, int b, int c, int incentre, int& radius, int t_a, int t_b,
                               int t_c) {
  double r = 0;
  place centre;
  if (!incircle_xy(place_of(a), place_of(b), place_of(c), r, centre)) return;
  radius = round_even(r);
  move_point(incentre, centre);
  place f;
  if (foot_of_perpendicular_xy(centre, place_of(b), place_of(c), f)) move_point(t_a, f);
  if (foot_of_perpendicular_xy(centre, place_of(c), place_of(a), f)) move_point(t_b, f);
  if (foot_of_perpendicular_xy(centre, place_of(a), place_of(b), f)) move_point(t_c, f);
}

void circle_through_three_points(circle_layer_rec& circle) {
  if (circle.points_on.count < 3) return;
  const place p1 = place_of(circle.points_on.at(1));
  const place p2 = place_of(circle.points_on.at(2));
  const place p3 = place_of(circle.points_on.at(3));
  const float x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y, x3 = p3.x, y3 = p3.y;
  const float d = x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2);
  if (d == 0.0f) return;
  const float s1 = x1 * x1 + y1 * y1, s2 = x2 * x2 + y2 * y2, s3 = x3 * x3 + y3 * y3;
  int cx, cy;
  if (!round_to_pixel16((s1 * (y2 - y3) + s2 * (y3 - y1) + s3 * (y1 - y2)) / (2.0f * d), cx) ||
      !round_to_pixel16((s1 * (x3 - x2) + s2 * (x1 - x3) + s3 * (x2 - x1)) / (2.0f * d), cy))
    return;
  circle.radius = round_even(std::hypot(double(p1.x - cx), double(p1.y - cy)));
  if (valid_point(circle.centre)) {
    move_point(circle.centre, {cx, cy});
  } else {
    circle.cx = cx;
    circle.cy = cy;
  }
}

void circumcentre_of_three_points(place p1, place p2, place p3, int colour, int& cx, int& cy,
                                  int& radius, int draw) {
  if (circumcentre_xy(p1, p2, p3, cx, cy, radius)) {
    if (draw == -1) platform::draw_circle(board(), cx, cy, radius, palette(colour));
    return;
  }
  // Collinear: the segment between the two outer places.
  const bool along_y = std::abs(p1.x - p3.x) < 5;
  const auto coordinate = [along_y](place p) { return std::int64_t(along_y ? p.y : p.x); };
  const auto strictly_between = [&](place m, place u, place v) {
    return (coordinate(m) - coordinate(u)) * (coordinate(v) - coordinate(m)) >= 1;
  };
  place from, to;
  if (strictly_between(p2, p1, p3)) {
    from = p1, to = p3;
  } else if (strictly_between(p1, p2, p3)) {
    from = p2, to = p3;
  } else if (strictly_between(p3, p1, p2)) {
    from = p1, to = p2;
  } else {
    return;
  }
  paint_line_styled(board(), palette(colour), style_plain, from, to, 0);
}

}  // namespace figure
