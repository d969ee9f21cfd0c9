// What a board tool has picked and shows highlighted: points with the
// selection mark, lines and circles in red, circles of a construction step
// dotted; taking all of that off again when the user switches tools; and the
// copy of the figure into layer 1 before a drag or a transformation.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "figure/data/tables.h"
#include "platform/canvas.h"

namespace figure {

// Elements the current tool picked, one per step, and the temporary circles
// of a circle tool step.
struct tool_picks_rec {
  std::array<int, 8> picked_points{};
  std::array<int, 4> picked_lines{};
  std::array<int, 4> picked_circles{};
  std::array<circle_rec, 2> rubber_circles{};
  // The kind of the figure picked for a transformation.
  std::uint8_t transform_figure_kind = 0;

  bool operator==(const tool_picks_rec&) const = default;
};
extern tool_picks_rec tool_picks;

// The selection mark at the point's place in `layer` (0 or 1); a point
// already selected is not marked twice.
void select_point(platform::canvas& target, int point, int layer);
void unselect_point(int point);
void toggle_line_selection(int line);
void unselect_line(int line);
void toggle_circle_selection(int circle);
void unselect_circle(int circle);
void mark_circle_dotted(int circle);
void unmark_circle_dotted(int circle);

// Forgets every set without painting and takes the rubber circles off.
void clear_selection();

// Leaves the current tool before the tool `mode_name` starts: every mark,
// highlight and helper point is taken off and the tool's bookkeeping
// emptied; a figure picked for a transformation stays marked.
void set_board_mode(const std::string& mode_name);

// Copies layer 0 of every figure record over layer 1.
void save_figure_layers();

}  // namespace figure
