// Inferences tried for an open conclusion before any new point: the
// diagonal of an isosceles trapezoid from its bases and a leg, a
// triangle's perimeter from two sums on a split side, and opposite angles
// of a cyclic quadrilateral that sum to 180 from the bisectors of two
// angles. What they store stays: no level is pushed.
#pragma once

#include <string>

#include "facts/data/reason_records.h"

namespace auxiliary {

// Length conclusion k (0-based) asks for a diagonal of an isosceles
// trapezoid whose bases and one leg are known: the diagonal's length.
// A result byte.
int isosceles_trapezoid_diagonal_length(int k);

// Perimeter conclusion k: a point X between two vertices U and W splits
// side UW; when UX + UT and WX + WT (or UX + WT and WX + UT) are known
// through equal segments, their sum is the perimeter. A result byte.
int triangle_perimeter_from_split_sides(int k);

// ab + cd known through a segment equal to ab (with `both`, also to cd):
// true with the sum in `value` and the facts it rests on in `premises`.
bool known_sum_through_equal_segment(int a, int b, int c, int d, std::string& value, facts::reason_head_rec& premises,
                                     bool both);

// Concyclic conclusion k: the relations that make opposite angles of its
// quadrilateral sum to 180. A result byte.
int aux_concyclic_angle_relations(int k);

// Angle a at the meeting point W of the bisectors of two angles at B and
// C with a = ∠BWC: 2·a + B + C = 360. A result byte.
int angle_at_bisector_meet(int a);

// a + b = 180 from two relations of the bisector kind about a and b whose
// other angles make up a quadrilateral, or two pairs that sum to 180. A
// result byte.
int supplementary_opposite_angles(int a, int b);

// What angles a, b, c, d sum to: "360" when they are the four angles of one
// quadrilateral (with `quadrilateral`); without it "180" when a with c (or
// d) and b with the other make two adjacent pairs whose unions are known to
// sum to 180, else "F". "" when the quadrilateral's angles are others.
std::string angle_quadruple_sum(int a, int b, int c, int d, bool quadrilateral);

}  // namespace auxiliary
