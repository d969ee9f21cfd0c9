// The store of tangents (kind 81): a line touches a circle at a point, or
// two circles at two points (a common tangent). A tangent gives the radius
// to its point of contact perpendicular to it, the radii of a common
// tangent parallel, equal tangent lengths from one point with the centre
// line halving their angle, the equal touch segments and parallel chords
// of two common tangents, the tangent-chord angle and the tangent-secant
// proportion.
#pragma once

#include <string>

#include "facts/data/reason_records.h"
#include "facts/stores/store_skeleton.h"

namespace facts {

// Expanding a record runs its consequences once; nothing runs at budget
// 255.
store_rec& tangent_store();

// Line `line` touches circle c1 at t1 and, for a common tangent, c2 at t2
// (0 and 0 for one circle).
struct tangent_operands {
  int line = 0;
  int t1 = 0, c1 = 0, t2 = 0, c2 = 0;
};

// Finds or adds the tangent; gives the record found, extended or added.
// Refused (0): budget 255, depth above 30. A stored tangent to one of the
// circles on the same line is extended to both.
store_result add_tangent(const tangent_operands& tangent, const reason_rec& reason, int budget);

// "AB是⊙O的切线", or "AB是⊙O和⊙P 的切线" for a common tangent.
std::string tangent_text(int record);

}  // namespace facts
