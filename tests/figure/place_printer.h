// Shows board places as (x, y) in failure messages.
#pragma once

#include <ostream>

#include "figure/geometry.h"

namespace figure {
inline void PrintTo(const place& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
}  // namespace figure
