#include "figure/constructions.h"

#include <algorithm>
#include <array>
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

void move_point(int point, exact_place to) { put_exact_place(point, to); }

void insert_into(int point, int line, int show) {
  int position = 0;
  if (lies_on_line(point, line)) insert_point_on_line(point, line, position, show);
}

// Inradius and incentre of a triangle, unrounded; false for three places
// on one line. Collinearity is told by the sides' cross product, not by
// Heron's product of differences, which keeps a rounding residual for three
// places on one line.
bool incircle_xy(exact_place a, exact_place b, exact_place c, double& r, exact_place& incentre) {
  const auto length = [](exact_place p, exact_place q) { return std::hypot(p.x - q.x, p.y - q.y); };
  const double la = length(b, c), lb = length(c, a), lc = length(a, b);
  const double twice_area = std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
  const double longest = std::max({la, lb, lc});
  if (!(twice_area > 1e-9 * longest * longest)) return false;
  const double s = (la + lb + lc) / 2.0;
  r = twice_area / 2.0 / s;
  incentre = {(a.x * la + b.x * lb + c.x * lc) / s / 2.0, (a.y * la + b.y * lb + c.y * lc) / s / 2.0};
  return true;
}

// The incircle drawn already: a circle with a centre point at the incentre
// and the inradius, whatever order its triangle was named in. Drawing it
// again would erase it on the board.
int drawn_incircle(exact_place incentre, double r) {
  for (int c = 1; c <= table_counts.circles_count; ++c) {
    const auto& circle = circle_at(c);
    if (!valid_point(circle.centre) || circle.radius != round_even(r)) continue;
    const exact_place o = exact_place_of(circle.centre);
    if (std::hypot(o.x - incentre.x, o.y - incentre.y) < 0.5) return c;
  }
  return 0;
}

// The point of the circle that lies on line PQ, where it touches the side;
// 0 when it lists none there.
int listed_touch_point(int circle, int p, int q) {
  int pa = 0, pb = 0;
  const int side = search_line_with_two_points(p, q, pa, pb, 0);
  if (!valid_line(side)) return 0;
  const auto& on = circle_at(circle).points_on;
  for (int i = 1; i <= on.count; ++i)
    if (line_at(side).points_on.contains(on.at(i))) return on.at(i);
  return 0;
}

}  // namespace

void add_point_dividing_segment(int a, int b, int c, int d, int& point, int /*flag*/) {
  if (c + d == 0 || !valid_point(a) || !valid_point(b)) return;
  const int line = draw_shown_line(a, b);
  if (point == 0) point = append_point();
  if (!valid_point(point)) return;
  exact_place at;
  weighted_point_position(exact_place_of(a), exact_place_of(b), c, d, at);
  auto& layer = point_at(point);
  layer.changed = 0;
  layer.freedom = freedom_constructed;
  layer.drawn = 1;
  put_exact_place(layer, at);
  // Painted even where no line could be drawn (A and B too close), so that
  // its state tells the truth when it is taken off again.
  insert_into(point, line, -1);
  paint_point(board(), layer);
}

void add_segment_midpoint(int a, int b, int& point, int flag) {
  add_point_dividing_segment(a, b, 1, 1, point, flag);
}

void add_foot_of_perpendicular(int p, int a, int b, int& foot, int show) {
  exact_place f;
  if (!valid_point(p) || !foot_of_perpendicular_xy(exact_place_of(p), exact_place_of(a), exact_place_of(b), f))
    return;
  int pa = 0, pb = 0;
  const int base = draw_line_between_points(a, b, pa, pb, 1, 0, 0);
  // The foot on the line as its farthest listed points give it: two close
  // points of a longer line give its direction poorly.
  exact_place from = exact_place_of(a), to = exact_place_of(b);
  farthest_listed_places(base, from, to);
  const exact_place at = exact_place_of(p);
  if (!foot_of_perpendicular_xy(at, from, to, f)) return;
  // A point whose foot rounds to its own pixel is its own foot; the two give
  // no direction for a perpendicular.
  const bool on_base = pixel_place(f) == place_of(p);
  if (on_base) f = at;
  foot = new_point_at_exact(f, freedom_constructed);
  if (foot == 0) return;
  insert_into(foot, base, -1);
  // Painted after the insertion, which counts the point as not on the board.
  paint_point(board(), point_at(foot));
  if (on_base) return;
  const int perpendicular = draw_line_between_points(p, foot, pa, pb, 1, show, 0);
  // Recorded only where the line through the point and its rounded foot
  // does stand at right angles to the base.
  if (nearly_perpendicular(place_of(p), place_of(foot), place_of(a), place_of(b)))
    mark_lines_perpendicular(perpendicular, base, 0);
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
  exact_place centre;
  if (!incircle_xy(exact_place_of(a), exact_place_of(b), exact_place_of(c), r, centre)) return;
  // A triangle too thin for an incircle of one pixel (two of its vertices
  // on one pixel) has none to draw, not a dot.
  if (round_even(r) == 0) return;
  draw_shown_line(a, b);
  draw_shown_line(c, b);
  draw_shown_line(a, c);
  const int drawn = drawn_incircle(centre, r);
  if (incentre == 0) incentre = drawn != 0 ? circle_at(drawn).centre : append_point();
  if (!valid_point(incentre)) return;
  // The centre of the incircle drawn already stays as it is; any other
  // point given for the incentre is placed there.
  const bool drawn_centre = drawn != 0 && incentre == circle_at(drawn).centre;
  if (!drawn_centre) {
    auto& i = point_at(incentre);
    put_exact_place(i, centre);
    i.drawn = 1;
    i.freedom = freedom_constructed;
    i.changed = 0;
  }
  if (drawn != 0) {
    // The same incircle: its touch points are those it lists on the sides.
    circle = drawn;
    if (!drawn_centre) paint_point(board(), point_at(incentre));
    const std::array<std::array<int, 2>, 3> sides{{{b, c}, {c, a}, {a, b}}};
    const std::array<int*, 3> touches{&t_a, &t_b, &t_c};
    for (int k = 0; k < 3; ++k) {
      *touches[k] = listed_touch_point(circle, sides[k][0], sides[k][1]);
      if (*touches[k] != 0) continue;
      add_foot_of_perpendicular(incentre, sides[k][0], sides[k][1], *touches[k], 0);
      add_point_to_circle(*touches[k], circle);
    }
    return;
  }

  circle = create_figure_circle();
  auto& layer = circle_at(circle);
  layer = blank_circle_layer;
  layer.radius = round_even(r);
  layer.centre = incentre;
  layer.cx = point_at(incentre).x;
  layer.cy = point_at(incentre).y;
  layer.drawn = 1;
  layer.colour_kind = circle_condition;
  paint_circle(board(), layer);
  paint_point(board(), point_at(incentre));

  add_foot_of_perpendicular(incentre, b, c, t_a, 0);
  add_foot_of_perpendicular(incentre, c, a, t_b, 0);
  add_foot_of_perpendicular(incentre, a, b, t_c, 0);
  for (int touch : {t_a, t_b, t_c}) add_point_to_circle(touch, circle);
}

void midpoint_position(int p, int q, int m) {
  move_point(m, midpoint_position(exact_place_of(p), exact_place_of(q)));
}

void weighted_point_position(int p, int q, int w_q, int w_p, int r) {
  exact_place at;
  if (weighted_point_position(exact_place_of(p), exact_place_of(q), w_q, w_p, at)) move_point(r, at);
}

void triangle_midpoints_and_centroid(int a, int b, int c, int centroid, int m_bc, int m_ca, int m_ab) {
  midpoint_position(b, c, m_bc);
  midpoint_position(a, c, m_ca);
  midpoint_position(a, b, m_ab);
  weighted_point_position(a, m_bc, 2, 1, centroid);
}

void recompute_altitudes_and_orthocentre(int a, int b, int c, int orthocentre, int f_a, int f_b,
                                         int f_c) {
  const exact_place pa = exact_place_of(a), pb = exact_place_of(b), pc = exact_place_of(c);
  exact_place f;
  if (foot_of_perpendicular_xy(pa, pb, pc, f)) move_point(f_a, f);
  if (foot_of_perpendicular_xy(pb, pc, pa, f)) move_point(f_b, f);
  if (foot_of_perpendicular_xy(pc, pa, pb, f)) move_point(f_c, f);
  exact_place h;
  if (intersect_two_lines(pa, exact_place_of(f_a), pb, exact_place_of(f_b), h)) move_point(orthocentre, h);
}

void recompute_incircle_points(int a, int b, int c, int incentre, int& radius, int t_a, int t_b,
                               int t_c) {
  double r = 0;
  exact_place centre;
  const exact_place pa = exact_place_of(a), pb = exact_place_of(b), pc = exact_place_of(c);
  if (!incircle_xy(pa, pb, pc, r, centre)) return;
  radius = round_even(r);
  move_point(incentre, centre);
  exact_place f;
  if (foot_of_perpendicular_xy(centre, pb, pc, f)) move_point(t_a, f);
  if (foot_of_perpendicular_xy(centre, pc, pa, f)) move_point(t_b, f);
  if (foot_of_perpendicular_xy(centre, pa, pb, f)) move_point(t_c, f);
}

void circle_through_three_points(circle_layer_rec& circle) {
  if (circle.points_on.count < 3) return;
  const exact_place p1 = exact_place_of(circle.points_on.at(1));
  exact_place centre;
  double r = 0;
  int cx, cy;
  if (!circumcentre_xy(p1, exact_place_of(circle.points_on.at(2)), exact_place_of(circle.points_on.at(3)), centre,
                       r) ||
      !round_to_pixel16(centre.x, cx) || !round_to_pixel16(centre.y, cy))
    return;
  circle.radius = round_even(r);
  if (valid_point(circle.centre)) {
    move_point(circle.centre, centre);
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
