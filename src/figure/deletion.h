// Taking points, lines and circles out of the figure and keeping every
// reference to the later records right; the selection sets' adders; the
// registration of a line with a point.
//
// A deletion paints what it takes off the board, then walks the registry:
// every table drops or mends what names the element and renumbers what
// names a record that moved. While an auxiliary level holds the element,
// the deletion is refused and nothing changes.
#pragma once

#include "figure/data/registry.h"

namespace figure {

// Removes point p with what was built on it. show (show_on_board or
// tables_only) says whether it is taken off the board, with the lines it
// shortens repainted; remove_from_lines (lines_back_to_before_move or
// take_point_off_lines) whether a line holding p goes back to its
// before-move copy or loses p from its list.
void delete_point(int point, int show, int remove_from_lines);
// The painting steps of delete_point for one line and one circle: the
// point's entry leaves the list; the later entries follow with the rest.
void remove_point_from_line(int point, int line, int show, int remove_from_lines);
void remove_point_from_circle(int point, int circle);

// Removes a circle record; the later circles move down and every reference
// to them follows.
void delete_circle(int circle);
// Empties a line record and drops every reference to it; the record stays.
void clear_line(int line);
// Removes a line record; the later lines move down and every reference to
// them follows.
void delete_line_record(int line);

// How the figure's own tables follow a deletion; registered with them.
void follow_deletion_in_points(const deleted_element& gone);
void follow_deletion_in_lines(const deleted_element& gone);
void follow_deletion_in_relation_lines(const deleted_element& gone);
void follow_deletion_in_circles(const deleted_element& gone);
void follow_deletion_in_angles(const deleted_element& gone);
void follow_deletion_in_selection(const deleted_element& gone);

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
