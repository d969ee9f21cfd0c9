// The figure's records on two lines that proved to be one, brought onto
// the merged line before any fact is rewritten: the line's display kind,
// the side lines of the quadrilaterals, and the angle groups with their
// angles.
#pragma once

#include "facts/data/reason_records.h"

namespace facts {

// `first` and `second` are the old lines (0 takes part in nothing). A group
// between the two old lines names angles of 0 or 180 degrees: the relations
// on its angles take those sizes and are stored again, and the group and
// its angles leave. A group between an old line and a third line becomes
// the merged line's group with that line, or joins the group that exists.
// A result byte; above 1 at once.
int bring_angles_onto_merged_line(int merged, int first, int second, int point, const reason_head_rec& reason);

}  // namespace facts
