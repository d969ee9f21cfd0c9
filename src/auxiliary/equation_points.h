// Points suggested by a stored equation that says one term is the sum of
// two others: for plain segments the shorter of the whole and a part is
// cut off the longer from their common end; for products of two segments
// whose pairs make equal angles, a point that makes the two triangles
// similar. Each is tried in the frame of a construction.
#pragma once

namespace auxiliary {

// Equation q read as W = N + O (by its coefficients); the cut-off point or
// the similar-triangle point. A result byte.
int aux_points_for_equation(int q);

// The products a·b and c·d (segments a1a2, b1b2, c1c2, d1d2) with two of
// their segments meeting in equal angles: the point X on the second
// angle's ray with XV2 : X2V2 = Y1V1 : X1V1. A result byte.
int aux_point_for_product_equation(int a1, int a2, int c1, int c2, int d1, int d2, int b1, int b2);

}  // namespace auxiliary
