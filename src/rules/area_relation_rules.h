// The rules of a new relation between the areas of two figures (kind 84):
// areas from known areas, and the common-side and common-height rules of
// the area method.
#pragma once

#include "facts/data/reason_records.h"

namespace rules {

// Areas follow from the relation `record` and a known area of one of its
// figures. A result byte.
int areas_from_relation(int record, const facts::reason_rec& reason, int& budget);

// Two triangles on a common side: the line through their apexes cuts the
// side's line in the ratio of their areas. Two triangles of one height
// (apex shared, bases on one line): their bases stand in that ratio. A
// relation that rests on a ratio or a length does not feed back into them.
// A result byte.
int area_relation_ratios(int record, const facts::reason_rec& reason, int& budget);

}  // namespace rules
