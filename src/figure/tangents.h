// The common tangents of two circles, shown as the measuring marks 4 to 7
// for the user to pick one: 4 and 5 the outer tangents, 6 and 7 the inner
// ones, each running from its touch point on circle a to that on circle b.
#pragma once

namespace figure {

// Recomputes marks 4 to 7 for circles a and b (state 1 for every mark
// computed); nothing at all when `skip` is -1. Circles inside one another
// get the outer marks at (-1000, -1000) and nothing else; concentric circles
// leave the marks as they were.
void common_tangents_of_two_circles(int a, int b, int skip);

}  // namespace figure
