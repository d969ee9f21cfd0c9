// Two figures with known areas side by side: the areas of their union,
// their difference or the triangles a diagonal cuts off, and, for two
// triangles of one height over bases on one line, the ratio of the bases
// (the co-height rule of the area method, when selected).
#pragma once

#include "facts/data/area_tables.h"
#include "facts/data/reason_records.h"

namespace rules {

// Figure A (the newer area) with figure B; `reason` holds the two area
// facts and the substitution rule. The result of the last store, 0 when
// none; a result above 1 is given back at once.
int combine_triangle_pair(const facts::area_layer_rec& a, const facts::area_layer_rec& b,
                          const facts::reason_rec& reason);

}  // namespace rules
