// What a right angle of a triangle brings: the Pythagorean equation, the
// missing sides from a side and an acute angle, the side ratios of a known
// acute angle, the acute angles of equal legs, and the median to the
// hypotenuse.
#pragma once

#include "facts/data/triangle_tables.h"

namespace rules {

// Triangle `triangle` (its working copy `t`) has the right angle at vertex
// position `b`; `c` is another position. `mode` 0 first runs the median to
// the hypotenuse, 1 leaves it. Every side, ratio and mark learnt is written
// into the stored triangle. Gives the result byte of the last store; a
// result above 1 returns at once.
int right_triangle_consequences(int triangle, const facts::triangle_layer_rec& t, int b, int c, int mode,
                                int budget);

}  // namespace rules
