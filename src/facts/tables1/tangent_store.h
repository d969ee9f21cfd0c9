// The store of tangents (kind 81): a line touches a circle at a point, or
// two circles at two points (a common tangent). A tangent gives the radius
// to its point of contact perpendicular to it, the radii of a common
// tangent parallel, equal tangent lengths from one point with the centre
// line halving their angle, the equal touch segments and parallel chords
// of two common tangents, the tangent-chord angle and the tangent-secant
// proportion.
#pragma once

#include <string>

#include "facts/tables1/store_skeleton.h"
#include "prover/data/reason_records.h"

namespace facts {

// Line `line` touches circle c1 at t1 and, for a common tangent, c2 at t2
// (0 and 0 for one circle). `fact_number` 0 finds or adds (on return the
// record found, extended or added), 1 or more runs that record's
// consequences once. The depth of the reason is written into `reason`.
// Refused (0): budget 255, depth above 30. A stored tangent to one of the
// circles on the same line is extended to both.
int add_tangent(int line, int t1, int c1, int t2, int c2, prover::reason_rec& reason, int& fact_number, int budget);

// "AB是⊙O的切线", or "AB是⊙O和⊙P 的切线" for a common tangent.
std::string tangent_text(int record);

}  // namespace facts
