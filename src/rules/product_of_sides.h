// The product of the two sides at a vertex of a triangle and its area, each
// from the other and the sine of the angle there.
#pragma once

#include "facts/data/triangle_tables.h"

namespace rules {

// Triangle `triangle` (its copy `t`) has an area: the two sides at vertex
// position `v` multiply to 2·area / sin V, posed as the value of their
// product term; the sine is that of the angle's size, or the one its
// trigonometric values give. Nothing without an exact sine. Gives a result
// byte.
int product_of_sides_from_area(int triangle, const facts::triangle_layer_rec& t, int v, int budget);

// Term `term` is a product of two sides of a triangle with a value: when
// the angle between them is known and not both sides are, the triangle's
// area is half the product times the angle's sine. Only while the area by
// the sine is among the theorems. Gives a result byte.
int apply_area_formula_to_product(int term);

}  // namespace rules
