// Geometry of the figure transformations: mirror images of the picked
// figure's points.
#pragma once

#include "figure/geometry.h"

namespace board {

// The mirror image of u in the line through p and q, halves rounded to
// even; (0, 0) when p and q coincide. Products are taken in 64 bits, since
// an axis and points some 800 pixels apart leave the 32-bit range.
figure::place reflect_point_about_line(figure::place u, figure::place p, figure::place q);

}  // namespace board
