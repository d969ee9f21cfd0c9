// Arguments to which the figure's routines give a meaning by number. The
// numbers stay as they are; call sites use the names.
#pragma once

namespace figure {

// `show`: paint the change on the board, or change the tables only.
constexpr int show_on_board = -1;
constexpr int tables_only = 0;

// `mode` of the line routines and of paint_line_record: which table.
constexpr int figure_line_mode = 1;
constexpr int relation_line_mode = 2;

// `arrow` of a line: none, or arrowheads one way or the other.
constexpr int arrow_none = 0;

// `remove_from_lines` of delete_point: a line holding the point goes back
// to its before-move copy, or the point is taken out of it.
constexpr int lines_back_to_before_move = 0;
constexpr int take_point_off_lines = 1;

}  // namespace figure
