// The transformation tool's set-up, the picking of the figure to transform,
// the drawing of the picked figure with its copy, and the undo.
#include <algorithm>
#include <cmath>

#include "board/board_state.h"
#include "board/shell_steps.h"
#include "board/transformations.h"
#include "board/transformations_support.h"
#include "construct/move_figure.h"
#include "figure/circles.h"
#include "figure/data/settings.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "figure/data/tool_state.h"
#include "figure/deletion.h"
#include "figure/hit_test.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "figure/polygons.h"
#include "figure/selection.h"
#include "platform/canvas.h"
#include "platform/ui.h"
#include "resources/string_table.h"

namespace board {

namespace {

constexpr int set_line_hint = 731;     // "图形变换,设置变换直线。"
constexpr int set_polygon_hint = 283;  // "图形变换,设置变换多边形。"
constexpr int set_circle_hint = 732;   // "图形变换,设置变换圆。"
constexpr int choose_way_hint = 201;   // "图形变换，请选择变换方式"
// Passed as the mode of draw_line_between_points for the sides drawn while picking.
constexpr int auxiliary_line_mode = 2;

void status(int text) { platform::set_status(1, resources::string_text(text)); }

// Records the kind for the transformation items and enables choosing a way; picking stays disabled
// until the undo.
void picked(int kind) {
  figure::tool_picks.transform_figure_kind = std::uint8_t(kind);
  platform::set_enabled("set_change_type", true);
  platform::set_enabled("set_picture_for_change", false);
}

// Layer 0 of every figure line and circle into layer 1; the relation lines
// of the sentences are dropped while the copy is shown.
void save_figure_for_transform() {
  for (int l = 1; l <= figure::table_counts.lines_count; ++l) figure::line_at(l, 1) = figure::line_at(l);
  for (int c = 1; c <= figure::table_counts.circles_count; ++c) figure::circle_at(c, 1) = figure::circle_at(c);
  figure::table_counts.relation_lines_count = 0;
}

void restore_figure_after_transform() {
  // Without a set-up, layer 1 holds no saved figure: the lines and circles
  // stay as they are.
  const int lines_at_setup = figure::tool_state.transform_lines_at_setup;
  if (lines_at_setup < 0) return;
  // A line made while picking has no saved layer: it leaves the figure.
  // Taking it out forgets the set-up (see follow_deletion), so the count
  // saved at set-up is read once, before.
  while (figure::table_counts.lines_count > lines_at_setup) {
    const int line = figure::table_counts.lines_count;
    figure::clear_line(line);
    figure::delete_line_record(line);
    if (figure::table_counts.lines_count == line) break;  // a saved level holds it
  }
  // Lines and circles come back from layer 1 as they were saved at set-up.
  for (int l = 1; l <= figure::table_counts.lines_count; ++l) figure::line_at(l) = figure::line_at(l, 1);
  for (int c = 1; c <= figure::table_counts.circles_count; ++c) figure::circle_at(c) = figure::circle_at(c, 1);
  figure::table_counts.relation_lines_count = 0;
  // -1 marks that no set-up is active, so a second undo leaves the figure alone.
  figure::tool_state.transform_lines_at_setup = -1;
}

void set_up(int submode, int hint) {
  figure::tool_state.current_operation = change_picture_operation;
  figure::set_board_mode(figure::tool_state.previous_operation);
  // Counted before anything is picked: the sides drawn while picking become lines above this
  // count, which the undo removes.
  figure::tool_state.transform_lines_at_setup = figure::table_counts.lines_count;
  save_figure_for_transform();
  figure::tool_state.operation_submode = submode;
  figure::tool_state.previous_operation = change_picture_operation;
  // Only the record of the kind being picked is reset; the others keep their contents.
  switch (submode) {
    case submode_pick_polygon:
      figure::tool_state.transform_polygon = {};
      break;
    case submode_pick_segment:
      figure::tool_state.transform_segment = {};
      break;
    case submode_pick_circle:
      figure::tool_state.transform_circle = {};
      break;
  }
  // The cover picture is copied onto the board; the transform redraws later combine the board with
  // it.
  platform::copy_picture(platform::picture(cover_picture_name), figure::board(), platform::raster_op::source_copy);
  figure::tool_state.transform_preview_shown = true;
  status(hint);
  platform::set_focus("Draw_form");
}

void draw_auxiliary_side(int a, int b) {
  int pa = 0, pb = 0;
  figure::draw_line_between_points(a, b, pa, pb, auxiliary_line_mode, -1, 0);
}

// A vertex of the polygon being picked; true when the press closed it.
bool pick_polygon_vertex(int point) {
  auto& shape = figure::tool_state.transform_polygon.shape;
  const int n = shape.vertex_count;
  if (n > 0 && point == shape.vertices[0]) {
    draw_auxiliary_side(shape.vertices[0], shape.vertices[n - 1]);
    figure::tool_state.picked_figure_kind = figure::transform_polygon_kind;
    figure::tool_state.transform_ready = true;
    picked(figure::transform_polygon_kind);
    status(choose_way_hint);
    return true;
  }
  // Room for sixteen vertices; a seventeenth press changes nothing.
  if (n >= figure::polygon_vertex_capacity) return false;
  // The copy starts on the vertex itself.
  figure::select_point(figure::board(), point, 0);
  const figure::place at = figure::place_of(point);
  shape.xs[n] = at.x;
  shape.ys[n] = at.y;
  shape.vertices[n] = point;
  if (n > 0) draw_auxiliary_side(shape.vertices[n - 1], point);
  shape.vertex_count = n + 1;
  // The centre is the rounded mean of the vertices so far, and the moved centre is set equal to
  // it: (0, 0), (10, 0), (10, 5) give (7, 2).
  double sx = 0, sy = 0;
  for (int i = 0; i <= n; ++i) {
    sx += shape.xs[i];
    sy += shape.ys[i];
  }
  shape.centre_x = shape.moved_centre_x = figure::round_even(sx / (n + 1));
  shape.centre_y = shape.moved_centre_y = figure::round_even(sy / (n + 1));
  return false;
}

void polygon_press(int point) {
  auto& step = figure::tool_state.operation_step;
  const auto& shape = figure::tool_state.transform_polygon.shape;
  // A point of 0 is ignored.
  if (point == 0) return;
  if (step == 0) {
    // Nothing new is picked while a figure is already picked. When vertices remain from an earlier
    // pick, the step moves on instead.
    if (figure::tool_state.picked_figure_kind != 0) return;
    if (shape.vertex_count > 0) {
      step = 2;
      return;
    }
    // A new copy starts unmirrored, whatever an earlier figure was left as.
    figure::tool_state.transform_colour_toggle = 1;
    pick_polygon_vertex(point);
    step = 1;
    return;
  }
  if (step == 1) {
    // Step 2 follows a closing press, or a second vertex, since two vertices cannot close a
    // polygon yet.
    if (pick_polygon_vertex(point) || shape.vertex_count == 2) step = 2;
    return;
  }
  // With two vertices, step 2 takes a third vertex and returns to step 1; a press on the first
  // vertex only records the kind. With more vertices, step 2 takes no presses.
  if (step == 2 && shape.vertex_count == 2) {
    // Two vertices make no figure.
    if (point == shape.vertices[0]) {
      figure::tool_state.picked_figure_kind = figure::transform_polygon_kind;
      return;
    }
    pick_polygon_vertex(point);
    step = 1;
  }
}

void pick_segment(int a, int b) {
  auto& seg = figure::tool_state.transform_segment;
  int i = 0, j = 0;
  // i and j are the two points' positions on the shared line. They are ordered so the segment runs
  // from i to j, and the points between are copied, at most transform_segment_points_capacity of
  // them.
  const int line = figure::line_of_two_points(a, b, i, j);
  if (!figure::valid_line(line)) return;
  if (i > j) std::swap(i, j);
  const auto& points = figure::line_at(line).points_on;
  seg.ends = {points.at(i), points.at(j)};
  seg.point_count = std::min(j - i + 1, figure::transform_segment_points_capacity);
  for (int k = 0; k < seg.point_count; ++k) {
    seg.points[k] = points.at(i + k);
    const figure::place at = figure::place_of(seg.points[k]);
    seg.xs[k] = at.x;
    seg.ys[k] = at.y;
  }
  const figure::place e1 = figure::place_of(seg.ends[0]), e2 = figure::place_of(seg.ends[1]);
  // Midpoint rounded half to even: ends (0, 0) and (5, 3) give (2, 2).
  seg.centre = {figure::round_even((e1.x + e2.x) / 2.0), figure::round_even((e1.y + e2.y) / 2.0)};
  seg.moved_centre = seg.centre;
  // The copy starts on the segment, so redraw_segment_transform draws nothing until the copy
  // moves.
  seg.copy_end1 = e1;
  seg.copy_end2 = e2;
  seg.motion.scale = 1;
  seg.motion.angle = 0;
  draw_auxiliary_side(seg.ends[0], seg.ends[1]);
  picked(figure::transform_segment_kind);
  figure::tool_state.picked_figure_kind = figure::transform_segment_kind;
  figure::tool_state.transform_ready = true;
}

void segment_press(int point) {
  auto& step = figure::tool_state.operation_step;
  if (point == 0) return;
  if (step == 0) {
    if (figure::tool_state.picked_figure_kind != 0) return;
    figure::tool_state.transform_colour_toggle = 1;
    figure::select_point(figure::board(), point, 0);
    figure::tool_picks.picked_points[0] = point;
    step = 1;
    return;
  }
  // The step stays: a later press picks again from the first point.
  const int first = figure::tool_picks.picked_points[0];
  // A second press on the first point is ignored. If the two points share no line, pick_segment
  // changes nothing.
  if (point == first) return;
  figure::select_point(figure::board(), point, 0);
  pick_segment(first, point);
}

bool pick_circle(int point) {
  for (int c = 1; c <= figure::table_counts.circles_count; ++c) {
    auto& circle = figure::circle_at(c);
    // The first drawn circle whose centre equals the pressed point is picked.
    if (circle.drawn == 0 || circle.centre != point) continue;
    // A circle with a centre point takes its stored centre from that point's current place.
    if (circle.centre >= 1) {
      circle.cx = figure::point_at(circle.centre).x;
      circle.cy = figure::point_at(circle.centre).y;
    }
    figure::toggle_circle_selection(c);
    auto& record = figure::tool_state.transform_circle;
    record.circle = c;
    // The copy starts on the circle, with the same radius.
    record.copy_centre = {circle.cx, circle.cy};
    record.copy_radius = circle.radius;
    for (int k = 0; k < std::min(circle.points_on.count, figure::circle_points_capacity); ++k) {
      const figure::place at = figure::place_of(circle.points_on.at(k + 1));
      record.xs[k] = at.x;
      record.ys[k] = at.y;
    }
    picked(figure::transform_circle_kind);
    return true;
  }
  return false;
}

void hatched_outline_width(platform::canvas& canvas) {
  // Outlines are at least 2 pixels wide; the pen width is restored after each hatched drawing.
  platform::set_pen_width(canvas, std::max<int>(2, figure::settings.pen_width));
}

}  // namespace

// The outline is closed back to the first place, then filled with the given hatch from the rounded
// mean of the places. Nothing is drawn for an empty list.
void draw_hatched_polygon(const figure::place* places, int count, int colour, platform::fill_style style) {
  if (count <= 0) return;
  auto& canvas = figure::board();
  hatched_outline_width(canvas);
  const platform::colour value = figure::palette(colour);
  platform::set_fill_colour(canvas, value);
  platform::set_fill_style(canvas, style);
  double sx = 0, sy = 0;
  for (int i = 0; i < count; ++i) {
    figure::paint_line_styled(canvas, value, figure::style_plain, places[i], places[(i + 1) % count], 0);
    sx += places[i].x;
    sy += places[i].y;
  }
  platform::flood_fill(canvas, figure::round_even(sx / count), figure::round_even(sy / count), value);
  platform::set_pen_width(canvas, figure::settings.pen_width);
}

// Outline and hatch fill for a circle, flood-filled from its centre.
void draw_hatched_circle(figure::place centre, int radius, int colour, platform::fill_style style) {
  auto& canvas = figure::board();
  hatched_outline_width(canvas);
  const platform::colour value = figure::palette(colour);
  platform::set_fill_colour(canvas, value);
  platform::set_fill_style(canvas, style);
  platform::draw_circle(canvas, centre.x, centre.y, radius, value);
  platform::flood_fill(canvas, centre.x, centre.y, value);
  platform::set_pen_width(canvas, figure::settings.pen_width);
}

// Layer 0 while the toggle is 1 (copy not flipped), otherwise layer 1. The mirror and flip code
// fill layer 1 with each vertex mirrored across the vertical through the polygon centre.
figure::place polygon_base(int i) {
  const int point = figure::tool_state.transform_polygon.shape.vertices[i];
  return figure::place_of(point, figure::tool_state.transform_colour_toggle == 1 ? 0 : 1);
}

// 12 for an unflipped copy, 10 after an odd number of flips.
int polygon_copy_colour() { return figure::tool_state.transform_colour_toggle == 1 ? 12 : 10; }

// The board shows the figure as it was at set-up with the picked polygon
// hatched and its copy over it.
void redraw_polygon_transform(bool filled) {
  auto& canvas = figure::board();
  const auto& shape = figure::tool_state.transform_polygon.shape;
  const int n = std::min(shape.vertex_count, figure::polygon_vertex_capacity);
  // Drawn with the copy pen on a cleared board: the original hatched one way in colour 3, the copy
  // hatched the other way or left hollow, and the vertex letters at the copy places.
  platform::clear_canvas(canvas);
  platform::set_draw_mode(canvas, platform::draw_mode::copy_pen);
  figure::place own[figure::polygon_vertex_capacity], copy[figure::polygon_vertex_capacity];
  for (int i = 0; i < n; ++i) {
    own[i] = figure::place_of(shape.vertices[i]);
    copy[i] = {shape.xs[i], shape.ys[i]};
  }
  draw_hatched_polygon(own, n, 3, platform::fill_style::down_diagonal);
  draw_hatched_polygon(copy, n, polygon_copy_colour(),
                       filled ? platform::fill_style::up_diagonal : platform::fill_style::transparent);
  for (int i = 0; i < n; ++i) figure::paint_point_highlighted(canvas, shape.vertices[i], copy[i].x, copy[i].y);
  // The result is combined with the cover picture by AND. The not-xor pen and a hollow fill are
  // then left set; the move code's erasing by drawing again relies on them.
  platform::copy_picture(canvas, platform::picture(cover_picture_name), platform::raster_op::source_and);
  platform::set_draw_mode(canvas, platform::draw_mode::not_xor_pen);
  platform::set_fill_style(canvas, platform::fill_style::transparent);
}

// Like the polygon redraw, but the copy is always colour 12 and a centre point is lettered at the
// copy centre. Nothing is drawn for an invalid circle.
void redraw_circle_transform(bool filled) {
  auto& canvas = figure::board();
  const auto& record = figure::tool_state.transform_circle;
  if (!figure::valid_circle(record.circle)) return;
  const auto& circle = figure::circle_at(record.circle);
  platform::clear_canvas(canvas);
  platform::set_draw_mode(canvas, platform::draw_mode::copy_pen);
  draw_hatched_circle({circle.cx, circle.cy}, circle.radius, 3, platform::fill_style::down_diagonal);
  const auto style = filled ? platform::fill_style::up_diagonal : platform::fill_style::transparent;
  draw_hatched_circle(record.copy_centre, record.copy_radius, 12, style);
  for (int k = 0; k < std::min(circle.points_on.count, figure::circle_points_capacity); ++k)
    figure::paint_point_highlighted(canvas, circle.points_on.at(k + 1), record.xs[k], record.ys[k]);
  if (circle.centre >= 1)
    figure::paint_point_highlighted(canvas, circle.centre, record.copy_centre.x, record.copy_centre.y);
  platform::copy_picture(canvas, platform::picture(cover_picture_name), platform::raster_op::source_and);
  platform::set_draw_mode(canvas, platform::draw_mode::not_xor_pen);
  platform::set_fill_style(canvas, platform::fill_style::transparent);
}

// Drawn with the not-xor pen and inverting letters: a second call takes it
// off. Nothing while the copy lies on the segment itself.
void redraw_segment_transform(int colour) {
  const auto& seg = figure::tool_state.transform_segment;
  if (seg.copy_end1 == figure::place_of(seg.ends[0]) && seg.copy_end2 == figure::place_of(seg.ends[1])) return;
  auto& canvas = figure::board();
  // The points are lettered at their copy places, then the line between the copy ends is drawn.
  for (int k = 0; k < seg.point_count; ++k) figure::paint_point_highlighted(canvas, seg.points[k], seg.xs[k], seg.ys[k]);
  figure::paint_line_styled(canvas, figure::palette(colour), figure::style_plain, seg.copy_end1, seg.copy_end2, 0);
}

void set_polygon_for_change_Click() { set_up(submode_pick_polygon, set_polygon_hint); }
void set_change_line_Click() { set_up(submode_pick_segment, set_line_hint); }
void set_circle_for_change_Click() { set_up(submode_pick_circle, set_circle_hint); }

void set_change_type_Click() {
  // Runs once until the undo clears transform_menu_drawn; a pen of width 1 is widened to 2 first.
  if (figure::tool_state.transform_menu_drawn) return;
  if (figure::settings.pen_width == 1) {
    figure::settings.pen_width = 2;
    platform::set_pen_width(figure::board(), 2);
  }
  const int kind = figure::tool_picks.transform_figure_kind;
  if (kind == figure::transform_polygon_kind) redraw_polygon_transform(false);
  if (kind == figure::transform_circle_kind) redraw_circle_transform(false);
  figure::tool_state.transform_menu_drawn = true;
}

void delete_picture_change_Click() {
  // The board is cleared and the figure restored before it is redrawn. The picking items are then
  // enabled again and the picked kind is forgotten.
  platform::clear_canvas(figure::board());
  restore_figure_after_transform();
  construct::redraw_whole_figure(figure::board());
  figure::tool_picks.transform_figure_kind = 0;
  platform::set_enabled("set_picture_for_change", true);
  platform::set_enabled("set_change_type", false);
  figure::tool_state.picked_figure_kind = 0;
  figure::tool_state.transform_menu_drawn = false;
}

// True in the three picking submodes, so the mouse-down handler stops there; false lets the
// transformation itself take the press.
bool pick_press(int x, int y) {
  const int point = figure::point_under_mouse(x, y);
  switch (figure::tool_state.operation_submode) {
    case submode_pick_polygon: polygon_press(point); return true;
    case submode_pick_segment: segment_press(point); return true;
    case submode_pick_circle:
      if (pick_circle(point)) figure::tool_state.picked_figure_kind = figure::transform_circle_kind;
      return true;
    default: return false;
  }
}

// Binds each menu item name to its handler above.
void install_transformation_commands() {
  shell_steps.set_menu_command("set_polygon_for_change", set_polygon_for_change_Click);
  shell_steps.set_menu_command("set_change_line", set_change_line_Click);
  shell_steps.set_menu_command("set_circle_for_change", set_circle_for_change_Click);
  shell_steps.set_menu_command("set_change_type", set_change_type_Click);
  shell_steps.set_menu_command("move_part", move_part_Click);
  shell_steps.set_menu_command("turn_part", turn_part_Click);
  shell_steps.set_menu_command("fd_sx_p", fd_sx_p_Click);
  shell_steps.set_menu_command("zhouduicheng", zhouduicheng_Click);
  shell_steps.set_menu_command("zhongxinduichen", zhongxinduichen_Click);
  shell_steps.set_menu_command("turn_over", turn_over_Click);
  shell_steps.set_menu_command("delete_picture_change", delete_picture_change_Click);
}

}  // namespace board
