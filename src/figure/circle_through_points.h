// The circle through three points, found among the figure's circles or
// added for them.
#pragma once

#include <cstdint>

#include "figure/geometry.h"

namespace figure {

// The circle whose point list holds b, d and e, or a new one listing them,
// with no centre point, its centre and radius computed, the drawn state
// given and `colour_kind` (1 condition, 2 conclusion, 3 auxiliary). 0 when
// the three points lie on one line or a list has no room.
int find_or_add_circle_through(int b, int d, int e, std::uint8_t drawn, std::uint8_t colour_kind);

}  // namespace figure
