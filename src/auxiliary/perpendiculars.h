// Feet of perpendiculars as auxiliary points: the perpendicular from a
// point to a line, cut by a third line (or by the line itself) in a new
// point.
#pragma once

namespace auxiliary {

// The point X where the perpendicular from point a to line b meets line c,
// made in the frame of a construction with the fact b ⊥ XA. Nothing (0)
// when a line through a and a point of c is known perpendicular to b, a
// lies on c, the trial was made before, or the perpendicular meets c in a
// named point already or nowhere near the board.
int aux_perpendicular_meet(int a, int b, int c);

// The same trial, made only when the stored perpendiculars leave
// something new: a known perpendicular from a to b that meets c in a named
// point, or runs parallel to c, gives 0. With c = b: the foot on b.
int aux_drop_perpendicular(int a, int b, int c);

// The feet that could give the equal segments AB = CD of conclusion g a
// matching right triangle: for triangles on AB and on CD with equal angles
// at one pair of base points and a right angle at the other base point of
// one, the foot of the perpendicular from the equal angle's base point of
// the other; then, for a line known perpendicular to AB through A or B
// that holds C (or D), the foot from D (or C) on it, and the same with the
// segments exchanged. Stops at the first result above 1.
int aux_perpendiculars_for_equal_segments(int g);

}  // namespace auxiliary
