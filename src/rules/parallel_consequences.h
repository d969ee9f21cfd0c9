// What two parallel lines bring: a trapezoid whose legs they are turns
// parallelogram, the trapezoids between them, equal chords and bisected chords
// of circles, perpendiculars carried over, other parallel pairs, similar
// triangles where transversals cross, the angles of transversals, intercepts
// and parallels from equal angles. The rule entries run it after every new
// pair of parallel lines.
#pragma once

#include "facts/data/reason_records.h"

namespace rules {

int parallel_consequences(int record, const facts::reason_rec& reason, int& budget);

}  // namespace rules
