// Finding and creating the lines of the figure: figure lines through two
// points, the prover's own lines, the relation lines that show named
// segments, and putting a line on the board.
#pragma once

#include "figure/data/tables.h"

namespace figure {

// The figure line holding both a and b, with their positions; created by
// add_line (not indexed, not shown) when none does. `arrow` 0 asks for
// nothing; 1 asks for arrowheads from a towards b, -1 from b towards a, and
// the line is repainted with its new arrow. 0 when a or b is 0 or a = b.
int search_line_with_two_points(int a, int b, int& pos_a, int& pos_b, int arrow);

// The first figure line holding both a and b, with their positions on it; 0
// when none does.
int find_figure_line(int a, int b, int& pos_a, int& pos_b);

// search_line_with_two_points, then the first relation line holding both
// points by absolute value; `relation_line` and its positions are written
// only when one is found.
int lines_holding_two_points(int a, int b, int& pos_a, int& pos_b, int& relation_line,
                             int& rel_pos_a, int& rel_pos_b, int arrow);

// The figure line holding a and b, found through the point-pair index or by
// a search, or created for the prover (not shown); with both positions.
int line_of_two_points(int a, int b, int& pos_a, int& pos_b);

// The same line when the positions are not needed.
int line_through(int a, int b);

// The prover's way of creating a line: an ordered two-point record
// registered with both points; mode 1 also indexes the pair. `arrow` is
// negated when a and b swap places. 0 when refused: the same point, a point
// 0, a point that is an auxiliary circle's centre, points too close to
// order, or a point that is on 26 lines already.
int add_line(int a, int b, int& pos_a, int& pos_b, int mode, int& arrow);

// Finds or creates the line through a and b among the figure lines (mode 1)
// or the relation lines (mode 2). `show` -1 asks for a shown line.
int add_line_record(int a, int b, int& pos_a, int& pos_b, int mode, int show, int arrow);

// add_line_record, then paints the record as asked. The one way
// constructions put a line on the board.
int draw_line_between_points(int a, int b, int& pos_a, int& pos_b, int mode, int show, int arrow);

// The vector direction mark of a line (1 towards its second end, -1
// towards its first, 0 none): its own, and while the vector method is
// chosen 1 for every line that has none, so that every line of the figure
// carries vectors then.
int vector_mark(const line_layer_rec& line);
int vector_mark(int line);

// Whether every point listed on line `line` is listed on line `other`.
bool every_point_on(int line, int other);

// The shown figure line AB, found or created and painted, for constructions
// that want the line but not the points' positions on it.
int draw_shown_line(int a, int b);

}  // namespace figure
