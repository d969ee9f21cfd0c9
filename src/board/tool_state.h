// The state words of the board's tools that the figure model reads or
// resets, and the figure picked for a transformation.
#pragma once

#include <array>
#include <string>

#include "figure/tables.h"

namespace board {

// Kinds of figure picked for a transformation.
constexpr int transform_polygon_kind = 125;
constexpr int transform_circle_kind = 111;
constexpr int transform_segment_kind = 127;

struct transform_shape_rec {
  std::array<int, figure::polygon_vertex_capacity> vertices{};
  std::array<int, figure::polygon_vertex_capacity> xs{};  // the vertices' places when picked
  std::array<int, figure::polygon_vertex_capacity> ys{};
  int vertex_count = 0;

  bool operator==(const transform_shape_rec&) const = default;
};

struct tool_state_rec {
  std::string current_operation;
  std::string previous_operation;  // the tool in use before the current one
  int operation_submode = 0;
  int operation_step = 0;
  int motion_state = 0;
  int helper_points_count = 0;
  // -1 when a circle through three points gets a centre point of its own.
  int circle_with_centre = -1;
  // 1 while the circle of a tangent tool is picked by three of its points.
  int circle_by_three_points = 0;
  // Which candidate a drag reshapes into a touching circle: 1 the one
  // through the far point, 2 the one through the near point.
  int tangent_circle_choice = 1;
  bool awaiting_typed_value = false;
  // True while "Draw_form.Picture1" holds the figure as it was before a
  // highlight or a transformation preview was drawn over it.
  bool transform_preview_shown = false;
  int picked_figure_kind = 0;
  bool transform_ready = false;
  std::array<int, 2> transform_segment{};  // its two end points
  transform_shape_rec transform_polygon;

  bool operator==(const tool_state_rec&) const = default;
};

extern tool_state_rec tool_state;

}  // namespace board
