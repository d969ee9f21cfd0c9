// The textbook theorems about the special lines and points of one
// triangle: midlines, medians and the centroid, altitudes and the
// orthocentre, the isosceles axis, the median to the hypotenuse, and the
// diameter perpendicular to a chord. The triangle procedures read the
// caller's copy `t` of triangle `tri` (Qi its vertex i, Mi the midpoint of
// side i, the side opposite Qi); where they find a centre or a right angle
// they write it into the live record. Each tests its own theorem's
// selection and gives the result byte of the last store it called (0
// none); a byte above 1 is handed back at once.
#pragma once

#include "facts/data/reason_records.h"
#include "facts/data/triangle_tables.h"

namespace rules {

// The midpoint of side a known, b one of the other vertices: the midpoint
// of side b known gives the midline parallel to QaQb and half as long;
// unknown, a stored parallel to QaQb through Ma halves the third side.
int apply_midline_rules(int tri, const facts::triangle_layer_rec& t, int a, int b, int budget);

// The midpoint of side b (and the median from Qb) just became known.
int apply_centroid_rule(int tri, const facts::triangle_layer_rec& t, int b, int budget);
// The medians from Qq and Qr meet at the centroid G: QG : GM = 2 for both,
// and the third median through G.
int centroid_from_two_medians(int tri, const facts::triangle_layer_rec& t, int q, int r, int budget);
// The median from Qq passes through the centroid G: Qq, G and Mq
// collinear, or the line QqG halves the side opposite.
int complete_median_through_centroid(int tri, const facts::triangle_layer_rec& t, int q, int r, int s, int g,
                                     facts::reason_rec& reason, int budget);

// The altitude from Qb just became known.
int apply_orthocentre_rule(int tri, const facts::triangle_layer_rec& t, int b, int budget);
// The altitudes from Qb and Qc meet at the orthocentre H: a vertex there
// has the right angle, else the line from the third vertex through H is
// the third altitude.
int orthocentre_from_two_altitudes(int tri, const facts::triangle_layer_rec& t, int b, int c, int budget);
int third_altitude_through_orthocentre(int tri, const facts::triangle_layer_rec& t, int a, facts::reason_rec& reason,
                                       int budget);

// The midpoint of side a known: with the right angle at Qa the hypotenuse
// is twice the median; the hypotenuse known twice the median gives the
// right angle.
int apply_median_to_hypotenuse(int tri, const facts::triangle_layer_rec& t, int a, int budget);

// The sides at Qa equal: the bisector, median and altitude from Qa, any
// one known, give the others.
int apply_isosceles_rules(int tri, const facts::triangle_layer_rec& t, int a, int b, int d, int budget);

// A line through a circle's centre perpendicular to a chord halves the
// chord and its arcs, in both orientations of perpendicular-lines fact
// `perpendicular`.
int apply_diameter_chord_rule(int perpendicular, int budget);
int diameter_chord_step(int chord, int diameter, int perpendicular, int budget);

// |cd| = 2|ab| known (by `reason`) with a or b the midpoint of cd: the
// other end of ab sees cd at a right angle.
int apply_median_half_side_rule(int a, int b, int c, int d, const facts::reason_rec& reason);

}  // namespace rules
