// Meeting points of two lines of the figure where no named point stands
// yet, and the walks that choose which pairs of lines to meet.
#pragma once

#include "facts/data/reason_records.h"

namespace auxiliary {

// The point where lines a and b meet, made in the frame of a construction;
// `point` receives its number. Nothing (0) when the lines share a point,
// are known parallel, were tried before (in either order) or meet so far
// off the board that they stand parallel in the drawing. With `keep` the
// level stays even when the conclusions are not reached. `premises` is
// emptied.
int aux_intersect_two_lines(int a, int b, int& point, bool keep, facts::reason_head_rec& premises);
// The same when the caller needs neither the point nor the premises.
int aux_intersect_two_lines(int a, int b, bool keep);

// Every join of a point of l1 with a point of l2 (in order along each
// line) that is a line other than l3, met with l3.
int aux_meet_line_with_joins(int l1, int l2, int l3);
// For a conclusion a ∥ b: every join c of a point of a with a point of b,
// and for each the joins of a and b met with c, those of b and c met with
// a, and those of c and a met with b.
int aux_meet_joins_of_two_lines(int a, int b);

// For every trapezoid: its legs met, and where a leg's midpoint is known,
// the joins of that midpoint with the far ends of the bases met with the
// other base lines.
int aux_trapezoid_constructions();

// Whether a computed place lies within the rectangle of four board widths
// and heights centred on the board. Two lines parallel in truth but drawn
// through rounded points meet far outside it; a point there would stand
// against the parallel the prover may derive.
bool within_reach_of_board(double x, double y);

}  // namespace auxiliary
