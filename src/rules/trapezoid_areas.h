// The area of a trapezoid: half the sum of its bases, or its midline, times
// its height, filed as the area of its quadrilateral once the height is
// known; and the sum of its bases from its midline.
#pragma once

namespace rules {

// Trapezoid `t` whose quadrilateral has no area yet and whose height is
// known: its area from both base lengths, the bases' sum or the midline,
// resting on the trapezoid, the height's perpendicular to a base and the
// lengths.
// Gives the area store's result, 0 when nothing was derived.
int trapezoid_area_consequences(int t);

// Trapezoid `t` whose midline MN has a known length m: AB + CD = 2m, with
// the trapezoid and MN's length as its first premises. Gives the sum
// store's result, 0 when the midline's length is unknown.
int trapezoid_midline_sum(int t);

// Every trapezoid whose bases are the parallel-lines fact `parallel` takes
// the length fact `length` as its height and its area follows. Gives the
// last result, above 1 at once; 0 when no trapezoid matched.
int update_trapezoids_of_line(int parallel, int length);

}  // namespace rules
