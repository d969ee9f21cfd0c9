// Where a line standing parallel or perpendicular to another meets a third:
// the figure's own lines through the point are tried first, by the facts
// known about them.
#pragma once

#include "figure/data/place.h"

namespace facts {

// Where the line through point p parallel (or perpendicular) to line r
// meets line s. A line through p already known to stand so to r that
// shares a point with s gives that point's place and 0; otherwise the place
// is computed and the result is -1. 0 with nothing written when a number or
// an end is 0, when p lies on s, or when no place can be computed.
int meet_parallel_or_perpendicular_with_line(int p, bool parallel, int r, int s, figure::exact_place& out);

}  // namespace facts
