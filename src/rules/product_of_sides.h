// The product of the two sides at a vertex of a triangle from its area and
// the sine of the angle there.
#pragma once

#include "facts/data/triangle_tables.h"

namespace rules {

// Triangle `triangle` (its copy `t`) has an area: the two sides at vertex
// position `v` multiply to 2·area / sin V, posed as the value of their
// product term. Nothing without an exact sine. Gives a result byte.
int product_of_sides_from_area(int triangle, const facts::triangle_layer_rec& t, int v, int budget);

}  // namespace rules
