// Two segments known equal: every pair of triangles standing on them is
// tested with the congruence criteria, and a pair that meets one is stored
// as congruent, apex to apex and end to end.
#pragma once

#include <array>
#include <vector>

#include "facts/data/reason_records.h"
#include "facts/data/triangle_tables.h"

namespace facts {

// Every triangle on segment p1p2 with an apex not known collinear with it
// (found or added), seen as (apex, first end, second end) and marked when
// the apex is the given point; with `both_orders` each also with the ends
// exchanged.
void triangles_on_segment(int p1, int p2, int given, std::vector<triangle_view_rec>& list, bool both_orders);

// AB = CD with `reason` (the equality's); with `given` not 0 only pairs
// with the point as an apex are tested. Gives the last store's result, or
// the first above 1 at once.
int triangles_from_equal_segments(int a, int b, int c, int d, const reason_rec& reason, int given, int budget);

}  // namespace facts
