// Points that lay a segment off on a line: from a point of the line, in
// the direction of two of its points, the point X at the segment's length.
// Many textbook proofs cut off or lay off a segment so that two triangles
// become congruent or a sum of segments becomes one segment.
#pragma once

namespace auxiliary {

// AB = CD known, as a test only.
bool segments_known_equal(int a, int b, int c, int d);

// The distance of two points on the board, in pixels.
double pixel_distance(int p, int q);

// On line cd, from e in the direction from c to d, the point X with
// eX = ab; stores eX = ab. Nothing (0) when c is d, when a point of the
// line on that side already stands at that distance as far as is known,
// when the copy was made before (its key stays filed for the problem), or
// when a point within 9 pixels of X is known to stand at that distance.
int aux_point_on_line_equal_segment(int a, int b, int c, int d, int e);

// Two ranges of points: on line r the positions after g up to h, on line t
// those after l up to m. Each segment from r's point at g to a point of the
// first range that equals no segment from t's point at l to a point of the
// second range is laid off on t from its point at l towards its point at m.
int aux_equal_segments_along_lines(int g, int h, int r, int l, int m, int t);

}  // namespace auxiliary
