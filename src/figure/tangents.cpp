/*
 * Computes the common tangents of two circles as guide segments that run from one touch point to
 * the other, with slots 4 and 5 holding the outer tangents and slots 6 and 7 the inner ones. The
 * smaller circle is worked as s and the larger as l, with u the unit vector from l's centre to
 * s's. When that order swapped a and b, the segments are turned around at the end so that each
 * runs from circle a to circle b.
 */
#include "figure/tangents.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "figure/data/tables.h"
#include "figure/geometry.h"
#include "figure/lines.h"

namespace figure {

namespace {

constexpr int outer_first = 4, outer_second = 5, inner_first = 6, inner_second = 7;

void set_mark(int k, double x1, double y1, double x2, double y2) {
  auto& mark = figure_data.guide_segments[k];
  mark.x1 = round_even(x1);
  mark.y1 = round_even(y1);
  mark.x2 = round_even(x2);
  mark.y2 = round_even(y2);
  mark.state = mark_to_paint;
}

guide_segment_rec reversed(guide_segment_rec mark) {
  std::swap(mark.x1, mark.x2);
  std::swap(mark.y1, mark.y2);
  return mark;
}

// The inner tangent at a figure point where the circles touch: through it,
// perpendicular to the line of centres. False when no such point is listed.
bool touching_tangent(const circle_layer_rec& s, const circle_layer_rec& l) {
  int pa = 0, pb = 0;
  const int centre_line = draw_line_between_points(s.centre, l.centre, pa, pb, 1, 0, 0);
  if (!valid_line(centre_line)) return false;
  const auto& points = line_at(centre_line).points_on;
  for (int i = 1; i <= points.count; ++i) {
    const int p = points.at(i);
    if (p == s.centre || p == l.centre || !valid_point(p)) continue;
    if (!s.points_on.contains(p) || !l.points_on.contains(p)) continue;
    const auto& at = point_at(p);
    auto& mark = figure_data.guide_segments[inner_first];
    // The mark runs from the point plus the centre line turned a quarter turn to the point minus
    // it, so it is perpendicular to the line of centres and twice as long as the distance between
    // centres.
    mark.x1 = at.x + s.cy - l.cy;
    mark.y1 = at.y + l.cx - s.cx;
    mark.x2 = at.x + l.cy - s.cy;
    mark.y2 = at.y + s.cx - l.cx;
    mark.state = mark_to_paint;
    return true;
  }
  return false;
}

}  // namespace

void common_tangents_of_two_circles(int a, int b, int skip) {
  // A skip of -1 leaves every mark as it was.
  if (skip == -1 || !valid_circle(a) || !valid_circle(b)) return;
  const bool swapped = circle_at(b).radius < circle_at(a).radius;
  const circle_layer_rec s = swapped ? circle_at(b) : circle_at(a);
  const circle_layer_rec l = swapped ? circle_at(a) : circle_at(b);

  const std::int64_t dx = s.cx - l.cx, dy = s.cy - l.cy;
  const std::int64_t d2 = dx * dx + dy * dy;
  if (d2 == 0) return;  // one centre: no direction between the circles
  // The unrounded distance keeps every touch point on its circle.
  const double d = std::sqrt(double(d2));
  const double ux = dx / d, uy = dy / d;
  auto& marks = figure_data.guide_segments;

  if (s.radius != l.radius) {
    const int g = l.radius - s.radius;
    if (d2 < std::int64_t(g) * g) {
      // One circle inside the other: no common tangent touches both.
      for (int k : {outer_first, outer_second}) {
        marks[k].x1 = marks[k].y1 = marks[k].x2 = marks[k].y2 = unplaced;
      }
      return;
    }
    // The unit normal w of an outer tangent satisfies u·w = g/d. For l at (0,0) with radius 3 and
    // s at (10,0) with radius 1: g = 2, c = 0.2, sn ≈ 0.98, w4 ≈ (0.2, 0.98), touch points ≈
    // (10.2, 0.98) on s and (0.6, 2.94) on l.
    const double c = g / d;
    const double sn = std::sqrt(double(d2 - std::int64_t(g) * g)) / d;
    const double w4x = c * ux - sn * uy, w4y = sn * ux + c * uy;
    const double w5x = c * ux + sn * uy, w5y = -sn * ux + c * uy;
    set_mark(outer_first, s.cx + s.radius * w4x, s.cy + s.radius * w4y, l.cx + l.radius * w4x,
             l.cy + l.radius * w4y);
    set_mark(outer_second, s.cx + s.radius * w5x, s.cy + s.radius * w5y, l.cx + l.radius * w5x,
             l.cy + l.radius * w5y);
  } else {
    // With equal radii the tangents are the line of centres shifted by one radius to either side.
    const double ox = uy * s.radius, oy = -ux * s.radius;
    set_mark(outer_first, s.cx - ox, s.cy - oy, l.cx - ox, l.cy - oy);
    set_mark(outer_second, s.cx + ox, s.cy + oy, l.cx + ox, l.cy + oy);
  }

  const int sum = l.radius + s.radius;
  // A touch point listed on both circles gives the single inner tangent and skips this
  // computation; otherwise inner tangents exist only when the circles lie apart, with the sum of
  // radii below the distance.
  if (!touching_tangent(s, l) && std::int64_t(sum) * sum < d2) {
    // Here u·w = -(sum)/d, with s touched at -w and l at +w, so each inner tangent crosses between
    // the circles.
    const double k = sum / d;
    const double sn = std::sqrt(double(d2 - std::int64_t(sum) * sum)) / d;
    const double w6x = k * ux - sn * uy, w6y = sn * ux + k * uy;
    const double w7x = k * ux + sn * uy, w7y = -sn * ux + k * uy;
    set_mark(inner_first, s.cx - s.radius * w6x, s.cy - s.radius * w6y, l.cx + l.radius * w6x,
             l.cy + l.radius * w6y);
    set_mark(inner_second, s.cx - s.radius * w7x, s.cy - s.radius * w7y, l.cx + l.radius * w7x,
             l.cy + l.radius * w7y);
  }

  if (!swapped) return;
  // Every mark runs from circle a to circle b.
  marks[inner_first] = reversed(marks[inner_first]);
  marks[inner_second] = reversed(marks[inner_second]);
  // The outer pair also trade slots, and each is reversed so that it starts on circle a.
  const guide_segment_rec old4 = marks[outer_first];
  marks[outer_first] = reversed(marks[outer_second]);
  marks[outer_second] = reversed(old4);
}

}  // namespace figure
