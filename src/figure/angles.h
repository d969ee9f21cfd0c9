// The angles of the figure: one record per angle, found by three points.
// The same angle named through any points of its two rays, in either
// turning sense, is one record; the sign of its number tells the turning
// sense of the three points as given.
#pragma once

#include <string>

#include "figure/tables.h"

namespace figure {

// Plus or minus the number of the angle a-b-c (b the vertex), found or
// added; 0 when the points make no angle. `text` becomes "1000" for a
// proper angle, "180" or "0" for three points on one line. `group` 0 lets
// the angle find or create the group of its two lines.
int angle_number(int a, int b, int c, std::string& text, int group);

// The record of a descriptor (ray points to ray directions filled), found
// or added, times `sign`.
int find_or_add_angle(const angle_layer_rec& descriptor, int sign, int group);

}  // namespace figure
