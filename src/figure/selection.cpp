/*
 * Paints and forgets the board's highlights and keeps the current tool's picks. Each highlight set
 * in figure_data.selection holds element numbers, with 0 for an empty slot. The select and mark
 * functions paint and then record a number; the unselect functions repaint with the same calls and
 * clear the slot. set_board_mode takes each highlight off through the unselect functions before
 * clear_selection empties the sets, and re-marks a figure picked for a transformation.
 */
#include "figure/selection.h"

#include "figure/data/dynamic_figure_state.h"
#include "figure/data/measure_tables.h"
#include "figure/data/registry.h"
#include "figure/data/settings.h"
#include "figure/data/tool_state.h"
#include "figure/deletion.h"
#include "figure/flags.h"
#include "figure/lines.h"
#include "figure/measures.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "platform/ui.h"

namespace figure {

tool_picks_rec tool_picks;

namespace {

// The current tool's picks follow their records; the rubber circles are
// scratch records of one tool step.
void follow_deletion(const deleted_element& gone) {
  for (int& point : tool_picks.picked_points) point = gone.follow(element_kind::point, point);
  for (int& line : tool_picks.picked_lines) line = gone.follow(element_kind::line, line);
  for (int& circle : tool_picks.picked_circles) circle = gone.follow(element_kind::circle, circle);
}

// No save or restore hook, so the picks are not kept per level; a new problem blanks them and
// deletions renumber them in the figure stage.
const bool registered = register_table(
    {"tool_picks", nullptr, nullptr, [] { tool_picks = tool_picks_rec{}; }, follow_deletion, follow_stage::figure});

}  // namespace

namespace {

constexpr int selection_colour = 12;
constexpr std::uint8_t recomputed_circle = 15;

// The display state of a line; an emptied record stands for the line whose
// number its first entry still holds.
int line_display_state(const line_layer_rec& line) {
  if (line.points_on.count > 0) return line.line_kind;
  const int other = line.points_on.entries[0];
  return valid_line(other) ? line_at(other).line_kind : 0;
}

void paint_segment(const line_layer_rec& line, int colour_number) {
  paint_line_styled(board(), palette(colour_number), style_plain, place_of(line.end1), place_of(line.end2), 0);
}

void paint_circle_outline(const circle_layer_rec& circle, int colour_number) {
  platform::draw_circle(board(), circle.cx, circle.cy, circle.radius, palette(colour_number));
}

void paint_dotted_circle(const circle_layer_rec& circle) {
  platform::set_pen_style(board(), platform::pen_style::dotted);
  paint_circle_outline(circle, settings.auxiliary_colour);
  platform::set_pen_style(board(), platform::pen_style::solid);
}

template <std::size_t N>
void empty(std::array<int, N>& set) {
  set.fill(0);
}

}  // namespace

void select_point(platform::canvas& target, int point, int layer) {
  if (!valid_point(point) || layer < 0 || layer >= layer_count) return;
  // A point already in the set is neither painted nor added again.
  for (int slot : figure_data.selection.highlighted_points)
    if (slot == point) return;
  const place at = place_of(point, layer);
  paint_point_image(target, at.x, at.y, image_selection);
  add_highlighted_point(point);
}

void unselect_point(int point) {
  if (point == 0) return;
  for (int& slot : figure_data.selection.highlighted_points) {
    if (slot != point) continue;
    if (valid_point(point)) {
      const place at = place_of(point);
      paint_point_image(board(), at.x, at.y, image_selection);
    }
    slot = 0;
    return;
  }
}

void toggle_line_selection(int line) {
  if (!valid_line(line)) return;
  const auto& l = line_at(line);
  // A line shown as on gets the condition colour first and the selection colour second;
  // unselect_line runs the same two paints in the opposite order.
  if (line_display_state(l) == line_kind_on) paint_segment(l, settings.condition_colour);
  paint_segment(l, selection_colour);
  add_highlighted_line(line);
}

void unselect_line(int line) {
  if (line == 0) return;
  for (int& slot : figure_data.selection.highlighted_lines) {
    if (slot != line) continue;
    if (valid_line(line)) {
      const auto& l = line_at(line);
      paint_segment(l, selection_colour);
      if (line_display_state(l) == line_kind_on) paint_segment(l, settings.condition_colour);
    }
    // There is no return here, so every slot holding this line is cleared and repainted, unlike
    // unselect_point, which stops at the first match.
    slot = 0;
  }
}

void toggle_circle_selection(int circle) {
  if (!valid_circle(circle)) return;
  const auto& c = circle_at(circle);
  // Recomputed circles skip the condition-colour paint, both here and in unselect_circle.
  if (c.colour_kind != recomputed_circle) paint_circle_outline(c, settings.condition_colour);
  paint_circle_outline(c, selection_colour);
  add_highlighted_circle(circle);
}

void unselect_circle(int circle) {
  if (circle == 0) return;
  for (int& slot : figure_data.selection.highlighted_circles) {
    if (slot != circle) continue;
    if (valid_circle(circle)) {
      const auto& c = circle_at(circle);
      paint_circle_outline(c, selection_colour);
      if (c.colour_kind != recomputed_circle) paint_circle_outline(c, settings.condition_colour);
    }
    slot = 0;
  }
}

void mark_circle_dotted(int circle) {
  if (!valid_circle(circle)) return;
  paint_dotted_circle(circle_at(circle));
  add_guide_circle(circle);
}

void unmark_circle_dotted(int circle) {
  if (circle == 0) return;
  for (int& slot : figure_data.selection.guide_circles) {
    if (slot != circle) continue;
    if (valid_circle(circle)) paint_dotted_circle(circle_at(circle));
    slot = 0;
  }
}

void clear_selection() {
  // The tool restarts at step 0, whatever step it had reached.
  tool_state.operation_step = 0;
  tool_state.motion_state = 0;
  auto& sets = figure_data.selection;
  empty(sets.highlighted_points);
  empty(sets.highlighted_lines);
  empty(sets.highlighted_circles);
  empty(sets.guide_circles);
  empty(sets.guide_points);
  empty(tool_picks.picked_points);
  empty(tool_picks.picked_lines);
  empty(tool_picks.picked_circles);
  for (auto& rubber : tool_picks.rubber_circles) {
    // A rubber circle still drawn (drawn == 2) is painted once more before its record is blanked.
    if (rubber.layers[0].drawn == 2) paint_circle(board(), rubber.layers[0]);
    rubber = circle_rec{};
  }
}

void set_board_mode(const std::string& mode_name) {
  auto& tool = tool_state;
  auto& sets = figure_data.selection;
  // The typed-value boxes are hidden only when the tool was waiting for a value, and the wait ends
  // with them.
  if (tool.awaiting_typed_value) {
    platform::set_visible("MDIForm1.Text1", false);
    platform::set_visible("MDIForm1.Text2", false);
    tool.awaiting_typed_value = false;
  }
  platform::set_visible("Draw_form.Picture1", false);
  draw_ruler(round_even(measures.pixels_per_unit), 0);
  platform::set_visible("Draw_form.HScroll1", false);
  for (int k = 0; k < 8; ++k) {
    paint_measure_mark(k);
    unselect_circle(sets.highlighted_circles[k]);
    sets.highlighted_circles[k] = 0;
    unmark_circle_dotted(sets.guide_circles[k]);
    sets.guide_circles[k] = 0;
  }
  for (int k = 0; k < 16; ++k) {
    unselect_point(sets.highlighted_points[k]);
    sets.highlighted_points[k] = 0;
    unselect_line(sets.highlighted_lines[k]);
    sets.highlighted_lines[k] = 0;
  }
  for (int k = 0; k < 8; ++k) {
    const int helper = sets.guide_points[k];
    // A guide point numbered above the point count is deleted, taken off its lines and shown so on
    // the board; a number within the count is only forgotten.
    if (helper > table_counts.points_count) delete_point(helper, show_on_board, take_point_off_lines);
    sets.guide_points[k] = 0;
  }
  tool.operation_submode = 0;
  tool.operation_step = 0;
  tool.motion_state = 0;
  // A point driven along its track stops with the tool it belonged to.
  dynamic_figure.animation_stop = -1;
  table_counts.moving_points_count = 0;
  // The highlight sets are already zero here; this call also empties the tool's picks and takes
  // the rubber circles off before the transformation figure is marked.
  clear_selection();
  // Another tool may change the figure: the transformation's saved figure
  // can no longer be put back.
  if (tool.current_operation != "change_picture") tool.transform_lines_at_setup = -1;
  // transform_figure_kind is zeroed here unless the new mode is change_picture, so the re-marking
  // below happens only for that mode.
  if (mode_name != "change_picture") {
    platform::set_enabled("set_picture_for_change", true);
    platform::set_enabled("set_change_type", false);
    tool_picks.transform_figure_kind = 0;
  }
  tool.helper_points_count = 0;

  if (tool.picked_figure_kind != 0 && tool.transform_ready) {
    if (tool_picks.transform_figure_kind == transform_segment_kind) {
      select_point(board(), tool.transform_segment.ends[0], 0);
      select_point(board(), tool.transform_segment.ends[1], 0);
    } else if (tool_picks.transform_figure_kind == transform_polygon_kind) {
      const auto& shape = tool.transform_polygon.shape;
      // At most 16 vertices are marked. The loop selects each side from vertex i-1 to i, and the
      // closing side from n-1 to 0 is added only when n > 2, so a two-vertex shape gets a single
      // line.
      const int n = std::min(shape.vertex_count, 16);
      int pa = 0, pb = 0;
      for (int i = 1; i < n; ++i) {
        select_point(board(), shape.vertices[i], 0);
        // When the search finds no line, toggle_line_selection returns without painting.
        toggle_line_selection(search_line_with_two_points(shape.vertices[i], shape.vertices[i - 1], pa, pb, 0));
      }
      select_point(board(), shape.vertices[0], 0);
      if (n > 2) toggle_line_selection(search_line_with_two_points(shape.vertices[0], shape.vertices[n - 1], pa, pb, 0));
    }
  }
  // The marks just painted stay on the board; the sets are emptied.
  clear_selection();
}

void save_figure_layers() {
  // Every record up to its table's count is copied from the live layer into the before-move layer,
  // overwriting what that layer held.
  for (int p = 1; p <= table_counts.points_count; ++p) point_at(p, before_move_layer) = point_at(p);
  for (int l = 1; l <= table_counts.lines_count; ++l) line_at(l, before_move_layer) = line_at(l);
  for (int c = 1; c <= table_counts.circles_count; ++c) circle_at(c, before_move_layer) = circle_at(c);
  for (int r = 1; r <= table_counts.relation_lines_count; ++r)
    relation_line_at(r, before_move_layer) = relation_line_at(r);
}

}  // namespace figure
