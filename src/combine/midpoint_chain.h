// A new midpoint fact with the other midpoint facts: the ratios between
// the remaining segments of two that share a segment, the midline of a
// trapezoid (or the line of the midpoints parallel to a known parallel
// pair of joining lines), and the parallelogram whose diagonals bisect
// each other.
#pragma once

namespace combine {

int combine_midpoint_chain(int midpoint, int budget);

// New midpoint N and the older midpoint fact whose segment `column` is N's
// segment `index`: the ratios of their other segments.
int combine_midpoints_sharing_segment(int midpoint, int index, int column, int budget);

}  // namespace combine
