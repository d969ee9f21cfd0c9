// The walks that choose which segment to lay off on which line: from two
// equal angles towards congruent triangles, from an equal-segments
// conclusion with a common end towards a symmetric figure, from a sum of
// segments towards one segment, and from the triangle pairs the rules
// found one point short of congruent.
#pragma once

#include <array>

#include "facts/data/triangle_tables.h"

namespace auxiliary {

// For each triangle at angle a (with its sides exchanged) and each at
// angle b that are not known congruent: with one pair of sides about the
// angles known equal, the other side of one angle is laid off on the
// other's from its vertex, each way.
int aux_points_for_equal_angles_sas(int a, int b);

// Conclusion k, SX = SY: for each further point M of line XY that is not
// known as its midpoint, the point Z of that line with M's distance from
// one end taken from the other end.
int aux_symmetric_points_for_equal_segments(int k);

// Conclusion k, S = P + Q written as a relation of three segments with the
// value 0: S laid off on P's line from P's first point towards its second,
// then on Q's line from Q's first point.
int aux_points_for_segment_sum(int k);

// Segments s1, s2, s3 (each by its two ends, in either order), the
// shorter part, the other part and the whole of a segment sum: the triangle
// pairs of the rules' first list whose first sides are s1 and s2 (either
// way round) get the second triangle's first side extended beyond its
// second vertex by the first triangle's; then the pairs of the second list
// with one first side s3 and the other s1 or s2 get the first triangle's
// first side laid off on the second's from its first vertex.
int aux_points_from_triangle_pairs(const std::array<int, 2>& s1, const std::array<int, 2>& s2,
                                   const std::array<int, 2>& s3);

// A triangle pair t, u of the rules' candidate lists: u's first side
// extended beyond its second vertex by the length of t's first side.
int aid_triangle_pair_point(const facts::triangle_view_rec& t, const facts::triangle_view_rec& u);

// The same pair with t's first side laid off on u's from u's second vertex
// towards its first; when that gains nothing and both triangles are right
// at their second vertices, u's first side extended instead.
int aid_triangle_pair_point_crossed(const facts::triangle_view_rec& t, const facts::triangle_view_rec& u);

}  // namespace auxiliary
