// Sentences whose point is where two lines, a line and a circle, or two
// circles meet. Where two meetings exist the row keeps which one the point
// is (1 the first, 2 the second, 3 the other meeting through a point of the
// circle) in the order of the recomputation that follows the figure.
#pragma once

namespace construct {

void draw_intersection_of_lines(int row, int budget);                  // kind 9
void draw_parallel_or_perpendicular_meets_circle(int row, int budget); // kinds 10, 16
void draw_line_circle_intersection(int row, int budget);               // kind 11
void draw_circle_circle_intersection(int row, int budget);             // kind 13

}  // namespace construct
