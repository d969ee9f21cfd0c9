// Constructions for conclusions about a circle: the diameter through the
// point where a tangent touches, and for a product PX·PY of two segments
// on one line the chord through P at right angles to the radius line or
// the tangent from P that the power of P needs.
#pragma once

#include "facts/data/segment_fact_tables.h"

namespace auxiliary {

// The keep flag of the chord and tangent constructions: this value asks
// that a trial which does not reach the conclusions be taken back; any
// other keeps it standing for the rest of the search.
constexpr int keep_none = -1;

// The circle in which, scanning the circles after `after` in order and the
// points of each in order, the second point equal to a or to b is met; the
// count runs on from one circle to the next. 0 when fewer than two are met.
int find_second_circle_through(int a, int b, int after);

// For the tangent conclusion g (the line touching its circle at P): the far
// end N of the diameter through P, on the line PO and on the circle
// ("过P作⊙O的直径PN", not announced). Nothing when a point of the circle
// lies on PO already.
int aux_tangent_point_diameter(int g);

// For the segments ab and cd that share an end P, with X and Y their other
// ends and h the circle that find_second_circle_through gives for X and Y:
// when P lies between X and Y (by the order of the letters) the chord MN
// through P at right angles to OP with OP ⊥ MN; otherwise the point T where
// a tangent from P touches h, with the tangent PT. Nothing where the figure
// has no such chord or tangent (P at the centre, the line through P
// missing h, P inside h), when the chord or a tangent from P is known, or
// without a circle. 6 with 25 points or more.
int aux_tangent_circle_construction(int a, int b, int c, int d, int keep);

// For AB/CD = EF/GH: the construction for AB and GH when they lie on one
// line, then for CD and EF when they do.
int aux_tangent_pair_dispatch(const facts::proportion_layer_rec& record, int keep);

}  // namespace auxiliary
