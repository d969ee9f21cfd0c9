// What a right angle in a triangle lets the prover find: the other sides
// and angles from a side ratio, an acute angle or a known side, and the
// median to the hypotenuse.
#pragma once

#include "facts/tables1/triangle_tables.h"

namespace rules {

// Triangle `tri` (its caller's working copy `t`) has the right angle at
// position b; c is one of the other positions. Mode 0 first applies the
// median to the hypotenuse, 1 skips it. The side ratios and lengths found
// are recorded in the live layer of the triangle. The result byte of the
// last store; 2 or more is handed back at once.
int right_triangle_consequences(int tri, facts::triangle_layer_rec& t, int b, int c, int mode, int budget);

}  // namespace rules
