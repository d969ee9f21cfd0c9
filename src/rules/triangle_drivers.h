// The rules one newly known element of a triangle brings into play, each
// run for the vertex position i that the element belongs to. A driver reads
// and writes `t`, its own working copy of the live layer of triangle `tri`;
// what must last it writes into the live layer too. It runs its theorems
// in a fixed order and returns the result byte of the last one, handing a
// byte of 2 or more (goal reached, run stopped) back at once. V0, V1, V2
// below are the vertices at i, i + 1 and i + 2 (mod 3).
#pragma once

#include "facts/data/triangle_tables.h"

namespace rules {

// The midpoint of side i: the median from V0, the isosceles axis, the
// median to the hypotenuse, the centroid and both midlines through it.
int triangle_driver_midline_median(int tri, facts::triangle_layer_rec& t, int i, int budget);

// The altitude from V0: the orthocentre, the isosceles axis and the area
// from base and height.
int triangle_driver_area_orthocentre(int tri, facts::triangle_layer_rec& t, int i, int budget);

// The bisector of the angle at V0: the isosceles axis, the bisector's
// proportion on the opposite side and, with one other bisector known, the
// incentre and the third bisector.
int triangle_driver_angle_bisector(int tri, facts::triangle_layer_rec& t, int i, int budget);

// The angle at V0: with no right angle in the triangle the area from two
// sides, the equilateral triangle, the angle sum and the laws of sines and
// cosines; a right angle at V0 is marked in the triangle.
int triangle_driver_isosceles_special(int tri, facts::triangle_layer_rec& t, int i, int budget);

// The length of side i: the isosceles axes at V1 and V2, and without a
// right angle Heron's formula, the areas and the law of cosines.
int triangle_driver_lengths(int tri, facts::triangle_layer_rec& t, int i, int budget);

// The ratio of the sides at V0: the isosceles axis, the law of sines and
// the third side's ratio from a known angle by the law of cosines.
int triangle_driver_side_ratio(int tri, facts::triangle_layer_rec& t, int i, int budget);

}  // namespace rules
