// The foot of a position on a line through a point, along or across a
// segment, for the constructions that keep a dragged point on such a line.
#pragma once

#include "figure/geometry.h"

namespace facts {

// mode 0: the line through c along ab; any other mode: across ab. c = 0
// stands for a. Writes the foot and its parameter along (b - a), or along
// its quarter turn (dy, -dx) across, and gives -1; gives 0 and writes
// nothing when a and b are closer than 2 pixels.
int perpendicular_foot_coordinates(figure::place position, int a, int b, int c, int mode, int& out_x,
                                   int& out_y, float& ratio);

}  // namespace facts
