// Sentences that construct a point or a circle from points that exist:
// midpoints, circles on a diameter or through three points, and the centres
// of a triangle.
#pragma once

namespace construct {

void draw_midpoint_or_diameter_circle(int row, int budget);  // kinds 5, 15
void draw_circle_through_three_points(int row, int budget);  // kind 8
// Kinds 18 to 21; true when a wait for a click was cancelled.
bool draw_triangle_centre(int row, int budget);

}  // namespace construct
