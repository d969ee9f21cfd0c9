// Condition sentences that take a new point on a line under a condition on
// a length, and the meeting of a parallel or perpendicular through a point
// with a line.
//
// Slots beyond the letters (one layout for typed rows and the rows the
// board writes; point slots follow the letters, 2 the point taken, 3 the
// point it is measured from):
//   -31: 7 line AB, 13 circle about D of radius |EF|, 10 selector
//   -30 (board rows): 12 the given circle, 13 circle about D, 10 selector
//   -43: 8 line AB; board rows also 9 circle about D, 11 length x 100, 10 selector
//   -42 (board rows): 8 the given circle, 9 circle about D, 11 length x 100,
//   10 selector
// A selector tells which solution of the row's recomputation lies nearest
// the point: 1 or 2, 3 when the line's first point lies on the circle.
#pragma once

namespace construct {

void draw_equal_length_point_on_line(int row, int budget);    // "在□□上取一点□使得□□＝□□"
void draw_given_length_point_on_line(int row, int budget);    // "在□□上取一点□使得□□＝_"
void draw_line_through_point_meets_line(int row, int budget); // "过□点平行□□的直线交□□于□", "过□点垂直..."

}  // namespace construct
