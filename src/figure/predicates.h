// Small questions about the figure that the prover, the constructions and
// the board share: where a point stands on a line, whether it is on a
// circle, which point two lines share, whether two drawn lines lie on each
// other. They read layer 0 and change nothing.
#pragma once

#include "figure/data/tables.h"

namespace figure {

// -1 and the position (from 1) of the first entry whose absolute value is
// `point`; 0 with the position left alone when the point is not listed.
int point_position_on_line(int point, const line_layer_rec& line, int& position);

// -1 when circle `circle` lists the point.
int point_on_circle(int point, int circle);

// The first point of line a's list that line b also lists, with its
// positions in both; 0 with both positions 0 when there is none, and 0 with
// the positions untouched when a or b is 0 or both are one line.
int common_point_of_lines(int a, int b, int& position_a, int& position_b);

// The same point when the positions are not needed.
int common_point_of_lines(int a, int b);

// -1 when both lines are drawn and both ends of b lie within 6 pixels of the
// whole line through a's ends.
int lines_coincide_on_board(int a, int b);

// -1 when b is in a's list of perpendicular lines.
int line_in_perpendicular_list(int a, int b);

// The first circle from `start` on whose list holds p; 0 when none.
int find_circle_through_point(int start, int p);

// The first circle with centre q whose list holds p; 0 when none.
int circle_with_centre_through_point(int p, int q);

// -1 with the first two points circles a and b both list (in a's order);
// 0 with fewer (p may be written).
int two_common_points_of_circles(int a, int b, int& p, int& q);

// How many points (up to 2) the line and the circle both list, the first
// in r and the second in s (0 where none).
int two_common_points_of_line_and_circle(const line_layer_rec& line, const circle_layer_rec& circle,
                                         int& r, int& s);

// -1 with the first stored parallel-lines fact one of whose lines holds p,
// and that line.
int find_parallel_line_through_point(int p, int& fact, int& line);

// |PL|^2 + |NL|^2 - |PN|^2, twice |PL|·|NL|·cos PLN: positive when the angle
// at L is acute, 0 right, negative obtuse.
long long angle_sign_at_vertex(int p, int l, int n);

// -1 when the board position (x, y) lies on the circle's line within 5
// pixels.
int point_near_circle(int x, int y, const circle_layer_rec& circle);

// The point through C (0: A) along AB (mode 0) or perpendicular to AB (any
// other mode) nearest to (x, y), with its ratio t along the direction: -1.
// 0 with the outs unchanged when A and B are closer than 2 pixels.
int perpendicular_foot_coordinates(int x, int y, int a, int b, int c, int mode, int& out_x, int& out_y,
                                   float& ratio);

}  // namespace figure
