// A polygon of the figure painted filled over the board, for showing a
// triangle or quadrilateral that a fact speaks of.
#pragma once

#include <vector>

#include "platform/canvas.h"

namespace construct {

// The closed polygon through the points' places in `colour`, the pen at
// least 2 wide, its inside flood-filled from the average of the vertices
// with `fill`. The pen width is put back afterwards.
void copy_polygon_positions(const std::vector<int>& points, platform::colour colour, platform::fill_style fill);

}  // namespace construct
