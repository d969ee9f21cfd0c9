// The angles of the figure: one record per angle, found by three points.
// The same angle named through any points of its two rays, in either
// turning sense, is one record; the sign of its number tells the turning
// sense of the three points as given.
#pragma once

#include <string>

#include "figure/data/tables.h"

namespace figure {

// Plus or minus the number of the angle a-b-c (b the vertex), found or
// added; 0 when the points make no angle. `text` becomes "1000" for a
// proper angle, "180" or "0" for three points on one line. `group` 0 lets
// the angle find or create the group of its two lines.
int angle_number(int a, int b, int c, std::string& text, int group);

// The number of the angle a-b-c made positive, found or added; 0 when
// none.
int positive_angle_number(int a, int b, int c);

// The first point that lies on both rays: the points of line1 beyond p in
// its list order (side1 1) or before p (side1 otherwise), and the same for
// q on line2. 0 when none, when the lines are one, or when p or q is not
// on its line.
int common_point_of_rays(int p, int line1, int side1, int q, int line2, int side2);

}  // namespace figure
