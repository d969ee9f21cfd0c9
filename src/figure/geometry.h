// Board geometry on pixel places: meeting points of lines and circles, feet,
// centres, tangent points, reflections, areas and distances. Everything here
// works on coordinates only and creates nothing in the figure tables; the
// routines that create points call these.
#pragma once

#include <cstdint>

#include "figure/data/place.h"

namespace figure {

// Nearest integer, halves to the even integer (the board's rounding).
int round_even(double v);
// An exact place rounded to pixels the same way.
place pixel_place(exact_place p);

// Rounds to a board coordinate that fits 16 bits; false when the value is not
// finite or does not fit, so that callers report no solution instead of
// writing garbage.
bool round_to_pixel16(double v, int& out);

// The default direction of the board between two places: 1 when p2 lies to
// the right of p1 on a mainly horizontal segment or above it on a steep one,
// -1 the other way, 0 for places less than 4 pixels apart.
int segment_direction_sign(place p1, place p2);

// True when the line pq stands at right angles to the line ab within what
// rounding to pixels allows a recorded right angle (a cosine of 0.02);
// false when either is a single place.
bool nearly_perpendicular(place p, place q, place a, place b);

// True when the line pq runs side by side with the line ab within the same
// tolerance (a sine of 0.02); false when either is a single place.
bool nearly_parallel(place p, place q, place a, place b);
bool nearly_parallel(exact_place p, exact_place q, exact_place a, exact_place b);

// The same within the sine `sine`.
bool parallel_within(exact_place p, exact_place q, exact_place a, exact_place b, double sine);

// Meeting point of line p1p2 and line p3p4; false (nothing written) when they
// are parallel or one of them is a single place.
bool intersect_two_lines(place p1, place p2, place p3, place p4, int& x, int& y);

// Meeting point of the line through p parallel (parallel1) or perpendicular to
// ab and the line through q parallel or perpendicular to cd. A coordinate 0
// stands for a place not given and writes nothing (false), as does a = b.
// Parallel directions give a far point on the first line.
bool intersect_parallel_or_perpendicular_lines(place p, bool parallel1, place a, place b, place q,
                                               bool parallel2, place c, place d, place& out);

// The circles through u and v (or centred at q when r stands for a point at
// infinity) that touch the circle (cx, cy, rho). `which` 1 or 2 also gives
// the touch point of the first or second circle.
struct tangent_circles {
  int d1 = 0, d2 = 0;  // radii
  place o1, o2;        // centres
  place t1, t2;        // touch points
};
void tangent_circle_centres(int cx, int cy, int rho, place q, place r, tangent_circles& out,
                            int which);

// Twice the signed area of a triangle, in integers.
std::int64_t twice_signed_area(int x1, int y1, int x2, int y2, int x3, int y3);
// The signed area of a triangle, rounded; the sign tells the turning sense.
int signed_triangle_area(place p1, place p2, place p3);
// Squared distance in single precision.
float squared_distance(place p1, place p2);
// Distance in single precision; `square` receives the rounded squared distance.
float distance_and_square(place p1, place p2, std::int64_t& square);

// Signed distance of p from line ab, rounded; false (nothing written) when
// a = b. The sign tells the side of ab on which p lies.
bool signed_distance_point_line(place p, place a, place b, int& distance);

// Orthogonal projection of p on line ab; false (nothing written) when a = b.
bool foot_of_perpendicular_xy(place p, place a, place b, place& f);

place midpoint_position(place p, place q);

// Circumcentre and radius in double precision; false for collinear places.
bool circumcentre_xy(place p1, place p2, place p3, int& cx, int& cy, int& radius);

// Meeting points of two circles. `square` and `distance` may carry the
// squared distance of the centres and the distance; a square of 0 makes
// them computed here. 1 with two points; 0 without, the outputs then being
// the no-solution marker.
int intersect_two_circles_xy(int cx1, int cy1, int r1, int cx2, int cy2, int r2, int& x1, int& y1,
                             int& x2, int& y2, std::int64_t& square, float& distance);

// The two points where the tangents from p touch the circle (o, r); 0 and the
// no-solution marker when p lies inside or on the circle.
int tangent_points_from_point(place o, place p, int r, int& x1, int& y1, int& x2, int& y2);

// The line through b along d = q2 - q1 (along true) or across it, cut with the
// circle of centre c and squared radius r2. Mode above 2 gives the mirror of
// b instead (first point only). Outputs the no-solution marker when the line
// misses the circle by more than half a pixel or d is a single place; a line
// within half a pixel touches it, both points at the foot from the centre.
void intersect_line_circle_xy(place b, bool along, place q1, place q2, place c, double r2, int& x1,
                              int& y1, int& x2, int& y2, int mode);

// The same computations on exact places, for the points constructions
// build: nothing is rounded, so that a point built from built points lies
// where its construction puts it. The pixel forms above round their results
// once from these.
bool intersect_two_lines(exact_place p1, exact_place p2, exact_place p3, exact_place p4, exact_place& out);
// a = b gives nothing; parallel directions give the far point as above.
bool intersect_parallel_or_perpendicular_lines(exact_place p, bool parallel1, exact_place a, exact_place b,
                                               exact_place q, bool parallel2, exact_place c, exact_place d,
                                               exact_place& out);
bool foot_of_perpendicular_xy(exact_place p, exact_place a, exact_place b, exact_place& f);
exact_place midpoint_position(exact_place p, exact_place q);
// (w_p P + w_q Q) / (w_p + w_q); false (nothing written) when the weights
// cancel.
bool weighted_point_position(exact_place p, exact_place q, double w_q, double w_p, exact_place& r);
bool circumcentre_xy(exact_place p1, exact_place p2, exact_place p3, exact_place& centre, double& radius);
// 1 with the two meeting points, 0 (nothing written) without; circles that
// touch but for rounding noise touch.
int intersect_two_circles_xy(exact_place c1, double r1, exact_place c2, double r2, exact_place& m1,
                             exact_place& m2);
// Reflection of p in the line through two centres; false (nothing written)
// when the centres coincide.
bool reflect_in_line_of_centres(exact_place c1, exact_place c2, exact_place p, exact_place& out);
int tangent_points_from_point(exact_place o, exact_place p, double r, exact_place& t1, exact_place& t2);
// False (nothing written) where the pixel form gives the no-solution marker.
bool intersect_line_circle_xy(exact_place b, bool along, exact_place q1, exact_place q2, exact_place c, double r2,
                              exact_place& m1, exact_place& m2, int mode);

// floor(1000 t) for t = numerator / denominator taken in single precision,
// as a 16-bit value: 0 when the denominator is 0, and the nearest 16-bit
// bound when the value lies beyond one.
int thousandths_floor(double numerator, double denominator);

// The 16-bit value nearest to v; 0 when v is not finite.
int clamp_to_short(double v);

}  // namespace figure
