// What two parallel lines give for one transversal and for the triangles
// between them: the angles the transversal makes with both, the equal
// areas of triangles on one base with their apexes on the other line, and
// the distance of the lines from a right isosceles triangle standing on one.
#pragma once

#include "facts/data/reason_records.h"

namespace facts {

// Lines a and b parallel, P on a and Q on b; `reason` holds the parallel
// fact. Stores nothing itself; gives the result of the last store called
// (0 when none), above 1 at once.
int parallel_line_angles(int a, int b, int p, int q, const reason_rec& reason, int budget);

}  // namespace facts
