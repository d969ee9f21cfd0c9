// A point put into a line's list moves the points behind it up a place; the
// facts stored with positions on that line must follow. The facts sit above
// the figure and fill this table when the program starts.
#pragma once

namespace figure {

struct line_change_steps_rec {
  // facts::update_point_positions_on_line: `point` entered the list of `line`.
  void (*update_point_positions_on_line)(int point, int line) = nullptr;
};

inline constinit line_change_steps_rec line_change_steps{};

}  // namespace figure
