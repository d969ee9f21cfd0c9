// Two angles whose sides lie pairwise on parallel lines, or pairwise on
// perpendicular lines, are equal or make 180 together.
#pragma once

#include "facts/data/reason_records.h"

namespace facts {

// Lines a and b parallel and c and d parallel (`kind` 5), or a
// perpendicular to b and c to d (`kind` 6): the angle between a and c
// against the one between b and d, and the angle between a and d against
// the one between b and c, wherever those lines meet in figure points.
int apply_parallel_perpendicular_sides_rules(int a, int b, int c, int d, const reason_rec& reason, int kind,
                                             int budget);

}  // namespace facts
