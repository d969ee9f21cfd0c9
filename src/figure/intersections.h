// Meeting points of the figure's circles and lines, read from their records.
// Outputs of 10000 mean that there is no such point.
#pragma once

#include <cstdint>

#include "figure/data/tables.h"
#include "figure/geometry.h"

namespace figure {

// A circle's centre and radius as its points give them exactly: the centre
// point's exact place (the record's place for a circle without one, or the
// circumcentre of its first three points when it passes through them), and
// the exact distance to its first point where that is what the recorded
// radius rounds; the recorded radius otherwise (a radius kept whatever the
// points do, a circle listing no point).
struct exact_circle {
  exact_place centre;
  double radius = 0;
};
exact_circle exact_circle_of(const circle_layer_rec& circle);
exact_circle exact_circle_of(int circle);

// The circles through q and r (or centred at q when r lies beyond 29999
// pixels, a point at infinity) that touch the circle of the record.
void tangent_circle_centres(const circle_layer_rec& circle, place q, place r, tangent_circles& out,
                            int which);

// Meeting points of two circles; `square` and `distance` as for
// intersect_two_circles_xy. 1 with two points, 0 without.
int intersect_two_circles(const circle_layer_rec& c1, const circle_layer_rec& c2, int& x1, int& y1,
                          int& x2, int& y2, std::int64_t& square, float& distance);

// The line through `base` along q2 - q1 (along true) or across it, cut with
// the circle. `centre` receives the centre used, `first_on_circle` the place
// of the circle's first point when its distance stood in for a radius of 0.
void intersect_line_circle(place base, bool along, place q1, place q2, const circle_layer_rec& circle,
                           place& centre, place& first_on_circle, int& x1, int& y1, int& x2, int& y2,
                           int mode);

// The line through two places cut with the circle; 1 when a point was found.
int intersect_line_circle_points(place end1, place end2, const circle_layer_rec& circle, int& x1,
                                 int& y1, int& x2, int& y2);

// The second meeting point of a line with circle `circle` when point f on it
// is known; e is another point of the line, a the one taken when e is f.
// The no-solution marker when the line has no direction.
void intersect_line_circle_other(int e, int a, int f, int circle, int& x, int& y);
// The same on exact places; false when there is no line or no circle.
bool intersect_line_circle_other(int e, int a, int f, int circle, exact_place& out);

// Common points of the point lists of two circles, or of a line and a
// circle: 0, 1 or 2 (found a second, which `point` then holds).
int common_points_of_two_circles(const circle_layer_rec& a, const circle_layer_rec& b, int& point,
                                 int& second);
int common_points_of_line_and_circle(const line_layer_rec& line, const circle_layer_rec& circle,
                                     int& point, int& second);

// The meeting point of circles a and b under a click at (x, y), found by a
// known common point or computed, made as a new point on both circles.
// Returns the placement code: 22 (the other meeting point of a known common
// point), 26 (the first meeting point), 30 (the second), each raised by 1
// when a is 0, by 2 when b is 0, and 0 when a number is below 0; -1, no
// point made, when the circles do not meet, the click is on neither meeting
// point or the circles share two points already.
int circles_intersection_at_click(int a, int b, int x, int y, int& point);

// The meeting point of line a and circle b under a click, found by a known
// common point or computed, made as a new point on both. Codes as for two
// circles, from 10 (the other meeting point of a known common point), 14
// (the first meeting point) and 18 (the second); -1, no point made, when
// the line has no direction, the click is on neither meeting point, the line
// misses the circle or they share two points already.
int line_circle_intersection_at_click(int a, int b, int x, int y, int& point);

}  // namespace figure
