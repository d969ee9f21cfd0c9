// Condition sentences that take a new point on a line or circle under a
// condition on a length, and the meeting of a parallel or perpendicular
// through a point with a line.
#pragma once

namespace construct {

void draw_equal_length_point_on_line(int row, int budget);    // "在□□上取一点□使得□□＝□□"
void draw_equal_length_point_on_circle(int row, int budget);  // "在⊙□_上取一点□使得□□＝□□"
void draw_given_length_point_on_line(int row, int budget);    // "在□□上取一点□使得□□＝_"
void draw_line_through_point_meets_line(int row, int budget); // "过□点平行□□的直线交□□于□", "过□点垂直..."

}  // namespace construct
