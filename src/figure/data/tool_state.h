// The state words of the board's tools that the figure model reads or
// resets, and the figure picked for a transformation.
#pragma once

#include <array>
#include <string>

#include "figure/data/place.h"
#include "figure/data/tables.h"

namespace figure {

// Kinds of figure picked for a transformation.
constexpr int transform_polygon_kind = 125;
constexpr int transform_circle_kind = 111;
constexpr int transform_segment_kind = 127;

// The picked polygon: its vertices in picking order and where each vertex of
// the copy lies.
struct transform_shape_rec {
  std::array<int, figure::polygon_vertex_capacity> vertices{};
  std::array<int, figure::polygon_vertex_capacity> xs{};  // the copy's vertices
  std::array<int, figure::polygon_vertex_capacity> ys{};
  int vertex_count = 0;
  int centre_x = 0;  // rounded mean of the vertices' places
  int centre_y = 0;
  int moved_centre_x = 0;  // the copy's centre: the centre moved by dx, dy
  int moved_centre_y = 0;

  bool operator==(const transform_shape_rec&) const = default;
};

// How the copy of a picked figure lies: moved by (dx, dy), turned by
// `angle` radians about its centre and scaled by `scale`.
struct transform_motion_rec {
  int dx = 0;
  int dy = 0;
  float angle = 0;
  int mode = -1;
  float scale = 1;

  bool operator==(const transform_motion_rec&) const = default;
};

struct transform_polygon_rec {
  transform_shape_rec shape;
  transform_motion_rec motion;

  bool operator==(const transform_polygon_rec&) const = default;
};

constexpr int transform_segment_points_capacity = 10;

// The picked segment: its ends along their line and every point of the line
// between them, both ends included, with where each lies in the copy.
struct transform_segment_rec {
  std::array<int, 2> ends{};
  int point_count = 0;
  std::array<int, transform_segment_points_capacity> points{};
  std::array<int, transform_segment_points_capacity> xs{};
  std::array<int, transform_segment_points_capacity> ys{};
  figure::place copy_end1, copy_end2;
  figure::place centre, moved_centre;
  transform_motion_rec motion;

  bool operator==(const transform_segment_rec&) const = default;
};

// The picked circle and where its copy lies.
struct transform_circle_rec {
  int circle = 0;
  figure::circle_layer_rec copy;  // only its centre is used: the copy's centre after a move
  std::array<int, figure::circle_points_capacity> xs{};  // the copy's points, in the circle's order
  std::array<int, figure::circle_points_capacity> ys{};
  int copy_radius = 0;
  figure::place copy_centre;
  transform_motion_rec motion;

  bool operator==(const transform_circle_rec&) const = default;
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
  // From a completed pick until the first step moves the copy: the pick's
  // highlights are still on the board.
  bool transform_ready = false;
  // 1, or -1 while the copy is mirrored (after an odd number of flips).
  int transform_colour_toggle = 1;
  // The picked figure was drawn when its transformation menu first opened.
  bool transform_menu_drawn = false;
  // The number of figure lines when the tool was set up: lines made during
  // a pick are taken out again by the undo. -1 while no set-up has saved the
  // figure, or the figure has changed since under another tool.
  int transform_lines_at_setup = -1;
  transform_polygon_rec transform_polygon;
  transform_segment_rec transform_segment;
  transform_circle_rec transform_circle;
  figure::place symmetry_axis_start, symmetry_axis_end;
  figure::place symmetry_centre;

  bool operator==(const tool_state_rec&) const = default;
};

extern tool_state_rec tool_state;

}  // namespace figure
