// Points that conditions construct from segments and triangles: dividing
// points, midpoints, feet of perpendiculars, centroids, orthocentres,
// incentres and circumcentres. The creating routines add points, lines and
// circles and paint them; their recomputing twins only move places while a
// free point is dragged.
#pragma once

#include "figure/data/tables.h"
#include "figure/geometry.h"

namespace figure {

// The point P on AB with AP : PB = c : d, made (point 0) or moved there.
void add_point_dividing_segment(int a, int b, int c, int d, int& point, int flag);
void add_segment_midpoint(int a, int b, int& point, int flag);

// The foot of the perpendicular from p to line AB, a new point, with the
// perpendicular drawn as `show` asks and the two lines marked perpendicular.
// Nothing when A and B coincide.
void add_foot_of_perpendicular(int p, int a, int b, int& foot, int show);

// The side midpoints, the medians and the centroid of triangle ABC.
void draw_triangle_medians(int a, int b, int c, int& centroid, int& m_bc, int& m_ca, int& m_ab,
                           int flag);

// The feet of the three altitudes (shown as `show` asks), the altitudes and
// the orthocentre on them.
void draw_triangle_altitudes(int a, int b, int c, int& orthocentre, int& f_a, int& f_b, int& f_c,
                             int show, int flag);

// The incentre (made when 0), the incircle and its three touch points.
// Nothing for three points on one line.
void incircle_of_triangle(int a, int b, int c, int& incentre, int& circle, int& t_a, int& t_b,
                          int& t_c);

// Positions only.
void midpoint_position(int p, int q, int m);
void weighted_point_position(int p, int q, int w_q, int w_p, int r);
void triangle_midpoints_and_centroid(int a, int b, int c, int centroid, int m_bc, int m_ca, int m_ab);
void recompute_altitudes_and_orthocentre(int a, int b, int c, int orthocentre, int f_a, int f_b,
                                         int f_c);
void recompute_incircle_points(int a, int b, int c, int incentre, int& radius, int t_a, int t_b,
                               int t_c);
// The place of the circle's centre point and its radius from its first three
// points; a circle without a centre point keeps the place in its record.
void circle_through_three_points(circle_layer_rec& circle);

// Circumcentre and radius of three places; draw -1 paints the circle in
// colour number `colour`. Collinear places paint the segment between the
// outer two instead, and write nothing.
void circumcentre_of_three_points(place p1, place p2, place p3, int colour, int& cx, int& cy,
                                  int& radius, int draw);

}  // namespace figure
