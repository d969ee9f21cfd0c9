// The order of points along a line: how two points are ordered on the board,
// how a point enters a line, how a relation line is put back in order after
// the figure moved, and how a line's pairs enter the point-pair index.
#pragma once

#include "figure/data/tables.h"
#include "figure/geometry.h"

namespace figure {

// 1 when p comes before q in the direction from r to s, -1 when q comes
// first, 0 when no order can be told. With r or s 0 the default direction
// runs left to right, or bottom to top on lines steeper than about 45
// degrees. Signs of the numbers are ignored.
int compare_points_on_line(int p, int q, int r = 0, int s = 0);

// Puts point a into line b in its order and gives its position. A point
// already on the line keeps its place. `show` -1 repaints the line around
// the change; a line on the board whose ends move is repainted whatever
// `show` says. Helper points (is_helper_point) listed on the line give way.
// False, with position 0 and the line unchanged, when the line holds 9
// points already or the point lies on 26 other lines.
bool insert_point_on_line(int a, int b, int& position, int show);

// Whether the point lies within the board's hit tolerance of a line (5
// pixels from the line through its ends). A point computed from two points
// of a longer line need not: when they lie a few pixels apart, the line
// through them strays far from the longer one.
bool lies_on_line(int point, int line);

// The places of the two points listed on the line that lie farthest apart,
// which give its direction best; `from` and `to` stay as they are when the
// line lists fewer than two placed points.
void farthest_listed_places(int line, exact_place& from, exact_place& to);

// Re-sorts a relation line head after a move, carrying its named segments
// (negative runs) over to the new order.
void sort_line_points_by_position(line_layer_rec& head);

// Enters every pair of the line's points in the point-pair index.
void register_point_pairs_of_line(int line);

// The meeting point of line AB and line CD. Points below 90 draw their line
// as a shown figure line (which then stands for e or f); otherwise e and f
// are the lines. When the two lines share a point, that point is given;
// otherwise a point is placed at their intersection (created when `point`
// is 0), painted and put on both lines. Parallel lines give nothing. The
// meeting is computed on each line's two farthest listed points.
void add_intersection_of_lines(int a, int b, int c, int d, int e, int f, int& point);

}  // namespace figure
