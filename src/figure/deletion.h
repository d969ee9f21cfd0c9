// Taking points, lines and circles out of the figure and keeping every
// reference to the later records right; the selection sets' adders; the
// registration of a line with a point.
#pragma once

namespace figure {

// Removes point p with what was built on it. show -1 takes it off the board
// and repaints the lines it shortens; remove_from_lines 0 puts a line that
// holds p back to its layer-1 copy, non-zero takes p out of the line.
void delete_point(int point, int show, int remove_from_lines);
void remove_point_from_line(int point, int line, int show, int remove_from_lines);
void remove_point_from_circle(int point, int circle);
// The point leaves relation line r; later numbers are lowered, signs kept.
void remove_point_from_relation_line(int point, int relation_line);
// Point numbers above `point` in the lettered slots of sentence `row` are
// lowered by one.
void renumber_sentence_points(int point, int row);

// Removes a circle record; the later circles move down and every reference
// to them follows, in the figure and in the circle slots of sentence rows (a
// sentence slot naming the removed circle is cleared).
void delete_circle(int circle);
// Empties a line record and drops every reference to it; the record stays.
void clear_line(int line);
// Removes a line record; the later lines move down and every reference to
// them follows.
void delete_line_record(int line);

// Enters `line` in the point's lines_through, keeping the point's layer 0 in
// layer 1 first. False when the point is on 26 lines already.
bool register_line_on_point(int line, int point);

// The selection sets: each adder does nothing when the element is in the
// set already or the set is full.
void reset_selection_lists();
void add_highlighted_point(int point);
void add_highlighted_line(int line);
void add_highlighted_circle(int circle);
void note_temporary_point(int point);
void add_guide_line(int line);
void add_guide_circle(int circle);

}  // namespace figure
