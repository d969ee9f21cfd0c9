// The steps of the auxiliary search that hand their candidates to the
// parallel constructions, the segment copies and the congruent copy. Each
// walks its source with the bound taken when it starts, stores every
// construction's result in `result` (left alone when it tries none) and
// gives it back, stopping at the first above 1.
#pragma once

namespace auxiliary {

// Two equal angles: the sides about them copied towards congruent
// triangles, and, for angles whose sides lie on each other's lines, the
// points of one side laid off on the other.
int equal_angles_copied_sides(int& result);

// Angles a and b with a side of one on the line of a side of the other (a's
// first on b's second, or a's second on b's first), V a's vertex: the
// segments from V to the points of a's other side laid off on b's other
// side from V, each unless one there is known equal to it already, then
// the same from b's other side onto a's. Nothing when the sides lie
// otherwise.
int equal_angle_side_copies(int a, int b, int& result);

// Midpoints: the parallels through the third of their three points.
int midpoint_parallels(int& result);

// Two segment lengths on one line end to end (r's second point s's first,
// or s's second r's first): the parallels through the far end.
int length_parallels(int r, int s, int& result);

// The stated conclusions: a ratio of two adjacent segments of one line gets
// the parallels through its far end; equal segments with a common end get
// the mirror images of the points of the base.
int stated_conclusion_trials(int& result);

// Ratios of two adjacent segments of one line: as for a stated ratio.
int ratio_parallels(int& result);

// Through each point the parallel to each line, met with each other line,
// for lines that miss the point: with `known_parallel` only points on a
// line of a parallel-lines fact, else every ordinary point.
int parallels_through_points(bool known_parallel, int& result);

// The triangle pairs the rules found one point short of congruent: lists 1
// and 2 by a segment copy, list 3 by a congruent copy.
int triangle_pair_points(int& result);

}  // namespace auxiliary
