// What a new segment length gives in the special quadrilaterals that have
// the segment as a side, a diagonal or a midline: a trapezoid's area from
// its bases or midline and its height, a rhombus's missing diagonal or
// side by Pythagoras, a square's area.
#pragma once

namespace rules {

// Each takes the new length record `a` and gives the result byte of the
// last store called; a byte above 1 ends it at once.
int trapezoid_lengths(int a);
int rhombus_lengths(int a);
int square_areas(int a);

}  // namespace rules
