// Two circles that share two points: their common chord stands
// perpendicular on the line through their centres.
#pragma once

namespace facts {

// For circles a and b: with two common points, the chord through them is
// stored perpendicular to the line of the two centres (line 0 when a
// centre is no point), with `budget`: under the theorem of intersecting
// circles from the stored equal radii, or as the figure shows it while they
// are not stored. A result byte; 0 with fewer than two common points.
int common_chord_perpendicular(int a, int b, int& budget);

// The chord rule of `circle` with every circle numbered before it; a
// result above 1 ends the walk.
int check_new_circle_against_circles(int circle, int& budget);

}  // namespace facts
