// The prover's circles: by centre point, or through three points, found
// among the figure's circles or added for them.
#pragma once

#include <cstdint>

#include "figure/geometry.h"

namespace prover {

// The circle whose point list holds b, d and e, or a new one listing them,
// with no centre point, its centre and radius computed, the drawn state
// given and `colour_kind` (1 condition, 2 conclusion, 3 auxiliary). 0 when
// the three points lie on one line or a list has no room.
int find_or_add_circle_through(int b, int d, int e, std::uint8_t drawn, std::uint8_t colour_kind);

// The circle of centre point `centre_point`: the first one holding p1, or,
// with p1 0, the first whose radius lies within 10 pixels of `radius`; a
// circle found is raised to `drawn` and takes the colour kind of palette
// colour `colour`. Else a new circle at the centre point's place through p1,
// of `radius` or, when that is 0, of the distance to p1. Without a centre
// point the circle through the points is found or added instead
// (rules::add_circle_through_three_points with `centre`). 0 when nothing
// could be made.
int find_or_add_circle(int centre_point, figure::place centre, int p1, int p2, int p3, int radius,
                       std::uint8_t drawn, int colour);

}  // namespace prover
