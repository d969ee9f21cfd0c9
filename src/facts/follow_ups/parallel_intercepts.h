// A line parallel to the parallel sides of a quadrilateral, or to a side of
// a triangle, through the midpoint of one leg or side halves the other.
#pragma once

#include "facts/data/reason_records.h"

namespace facts {

// A new parallel-lines fact (its record) against every stored trapezoid,
// parallelogram, rectangle, square and rhombus, and every triangle whose
// side lies on one of its lines.
int apply_parallel_intercept_rules(int parallel, int budget);

// One quadrilateral ABCD: `mode` 0 takes AB and CD as the parallel sides,
// 1 takes DA and BC. When one of those lies on a line of the fact and the
// midpoint of one leg lies on the fact's other line, that line meets the
// other leg at its midpoint.
int apply_parallel_through_leg_midpoint(int parallel, int a, int b, int c, int d, int mode,
                                        const reason_rec& reason, int budget);

}  // namespace facts
