// The transformations of the picked figure's copy, driven by the mouse:
// translation, rotation, scaling, axial and central symmetry, and the flip
// that mirrors the copy and keeps it as a turned, moved, mirrored copy.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/board_input.h"
#include "board/board_state.h"
#include "board/transformations.h"
#include "board/transformations_support.h"
#include "construct/move_figure.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "figure/data/tool_state.h"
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

constexpr int move_segment_hint = 718;  // "图形变换,平移直线。"
constexpr int move_polygon_hint = 719;  // "图形变换,平移多边形。"
constexpr int move_circle_hint = 720;   // "图形变换,平移圆。"
constexpr int turn_hint = 283;          // "图形变换,设置变换多边形。"
constexpr int flip_hint = 885;          // "翻转选取图形"
// Palette indices for the segment copy, the lines joining points to their copies, and the axis
// with its crosses.
constexpr int segment_colour = 5;
constexpr int correspondence_colour = 7;
constexpr int axis_colour = 12;
// Each rotation drag step turns by 0.02 radians, however far the mouse moved; each scaling step
// changes the scale by 0.01.
constexpr float angle_step = 0.02f;
constexpr float scale_step = 0.01f;
// The scale is lowered only while above this bound, so stepping down by 0.01 from 1 keeps it
// positive.
constexpr float smallest_scale = 0.019999999552965164f;
constexpr float full_turn = 6.283185308f;
constexpr float full_turn_bound = 6.2831854820251465f;
constexpr float half_turn = 3.141592654f;
constexpr float half_turn_bound = 3.1415927410125732f;
constexpr int near = 5;  // pixels: a click rather than a drag, a press on an axis end

int figure_kind() { return figure::tool_picks.transform_figure_kind; }
bool polygon_picked() { return figure_kind() == figure::transform_polygon_kind; }
bool segment_picked() { return figure_kind() == figure::transform_segment_kind; }
bool circle_picked() { return figure_kind() == figure::transform_circle_kind; }

void status(int text) { platform::set_status(1, resources::string_text(text)); }

figure::place place_of(int point) { return figure::place_of(point); }
// Reflection in the current axis; when its ends coincide the result is (0, 0).
figure::place mirrored_in_axis(figure::place p) {
  return reflect_point_about_line(p, figure::tool_state.symmetry_axis_start, figure::tool_state.symmetry_axis_end);
}

// Only one turn is added or taken off. For example, 6.30 becomes about 0.017.
void keep_angle_within_a_turn(float& angle) {
  if (angle > full_turn_bound) angle -= full_turn;
  else if (angle < -full_turn_bound) angle += full_turn;
}
// Angles below π lose a half turn and the rest gain one, so 0 becomes -π and π becomes 2π.
void turn_by_half(float& angle) { angle = angle < half_turn_bound ? angle - half_turn : angle + half_turn; }

// --- what is drawn with the not-xor pen, so that a second drawing removes it

void paint_polygon_copy() {
  // The copy's vertex letters at their copy places. With the not-xor pen left set by
  // redraw_polygon_transform, a second call erases them.
  figure::paint_polygon_letters(figure::tool_state.transform_polygon.shape, polygon_copy_colour());
}

void draw_line(figure::place a, figure::place b, int colour) {
  figure::paint_line_styled(figure::board(), figure::palette(colour), figure::style_plain, a, b, 0);
}

// A 20-by-20 pixel X centred on the point, in the axis colour.
void draw_point_cross(figure::place at) {
  draw_line({at.x - 10, at.y - 10}, {at.x + 10, at.y + 10}, axis_colour);
  draw_line({at.x - 10, at.y + 10}, {at.x + 10, at.y - 10}, axis_colour);
}
void draw_axis() {
  draw_line(figure::tool_state.symmetry_axis_start, figure::tool_state.symmetry_axis_end, axis_colour);
}

// One line from each original vertex to its copy, so the pairing of the points shows.
void draw_polygon_correspondence() {
  const auto& shape = figure::tool_state.transform_polygon.shape;
  for (int i = 0; i < shape.vertex_count; ++i)
    draw_line(place_of(shape.vertices[i]), {shape.xs[i], shape.ys[i]}, correspondence_colour);
}
void draw_segment_correspondence() {
  const auto& seg = figure::tool_state.transform_segment;
  for (int k = 0; k < seg.point_count; ++k)
    draw_line(place_of(seg.points[k]), {seg.xs[k], seg.ys[k]}, correspondence_colour);
}
figure::place circle_centre() {
  const auto& c = figure::circle_at(figure::tool_state.transform_circle.circle);
  // A circle with a centre point (index 1 or more) follows that point; otherwise its stored centre
  // is used.
  return c.centre >= 1 ? place_of(c.centre) : figure::place{c.cx, c.cy};
}
void draw_circle_correspondence() {
  const auto& record = figure::tool_state.transform_circle;
  const auto& c = figure::circle_at(record.circle);
  draw_line(circle_centre(), record.copy_centre, correspondence_colour);
  // points_on is read from 1, and at most circle_points_capacity points have copy places.
  for (int k = 0; k < std::min(c.points_on.count, figure::circle_points_capacity); ++k)
    draw_line(place_of(c.points_on.at(k + 1)), {record.xs[k], record.ys[k]}, correspondence_colour);
}

// --- the copy computed from the record

void remove_pick_highlights() {
  // pa and pb only receive the results of the line search.
  int pa = 0, pb = 0;
  if (polygon_picked()) {
    const auto& shape = figure::tool_state.transform_polygon.shape;
    const int n = shape.vertex_count;
    // Vertex i and the side to vertex i-1 for i >= 1; vertex 0 and the closing side follow after
    // the loop.
    for (int i = 1; i < n; ++i) {
      figure::unselect_point(shape.vertices[i]);
      figure::unselect_line(figure::search_line_with_two_points(shape.vertices[i], shape.vertices[i - 1], pa, pb, 0));
    }
    figure::unselect_point(shape.vertices[0]);
    // With two vertices the closing side is the side already unselected in the loop. It is
    // therefore taken only from three vertices up.
    if (n > 2) figure::unselect_line(figure::search_line_with_two_points(shape.vertices[0], shape.vertices[n - 1], pa, pb, 0));
    return;
  }
  // Any other kind is handled as a segment here; apply reaches this function only for polygons and
  // segments.
  const auto& seg = figure::tool_state.transform_segment;
  figure::unselect_point(seg.ends[0]);
  figure::unselect_point(seg.ends[1]);
  figure::unselect_line(figure::search_line_with_two_points(seg.ends[0], seg.ends[1], pa, pb, 0));
}

// Each copy vertex is its base vertex turned by the accumulated angle about the polygon centre,
// scaled, and carried to the centre moved by (dx, dy). Example: centre (100, 100), dx = 20, angle
// 0, scale 2 and base (110, 100) land at (140, 100).
void compute_polygon_copy() {
  auto& record = figure::tool_state.transform_polygon;
  auto& shape = record.shape;
  const figure::place centre{shape.centre_x, shape.centre_y};
  shape.moved_centre_x = shape.centre_x + record.motion.dx;
  shape.moved_centre_y = shape.centre_y + record.motion.dy;
  for (int i = 0; i < shape.vertex_count; ++i) {
    const figure::place p = copy_position(polygon_base(i), centre, {shape.moved_centre_x, shape.moved_centre_y},
                                          record.motion.scale, record.motion.angle);
    shape.xs[i] = p.x;
    shape.ys[i] = p.y;
  }
}

// As for the polygon, with the segment's midpoint as centre. The copy ends are placed separately
// from the points between them.
void compute_segment_copy() {
  auto& seg = figure::tool_state.transform_segment;
  seg.moved_centre = {seg.centre.x + seg.motion.dx, seg.centre.y + seg.motion.dy};
  const auto at = [&](figure::place base) {
    return copy_position(base, seg.centre, seg.moved_centre, seg.motion.scale, seg.motion.angle);
  };
  seg.copy_end1 = at(place_of(seg.ends[0]));
  seg.copy_end2 = at(place_of(seg.ends[1]));
  for (int k = 0; k < seg.point_count; ++k) {
    const figure::place p = at(place_of(seg.points[k]));
    seg.xs[k] = p.x;
    seg.ys[k] = p.y;
  }
}

// Right after picking, the copy still lies on the figure, so the pick highlights are cleared
// instead of erasing a copy. Afterwards, the copy drawn last is painted again to erase it. This
// must happen before the motion changes, since the new motion rewrites xs and ys.
void apply_polygon_transform(int ddx, int ddy, float turn, float scale) {
  auto& motion = figure::tool_state.transform_polygon.motion;
  if (figure::tool_state.transform_ready) {
    remove_pick_highlights();
    figure::tool_state.transform_ready = false;
  } else {
    paint_polygon_copy();
  }
  // The scale is replaced, while moves and turns accumulate.
  motion.scale = scale;
  motion.dx += ddx;
  motion.dy += ddy;
  motion.angle += turn;
  keep_angle_within_a_turn(motion.angle);
  compute_polygon_copy();
  paint_polygon_copy();
}

// Same order as for the polygon: the old copy is erased with a second not-xor drawing before the
// copy is recomputed.
void apply_segment_transform(int ddx, int ddy, float turn, float scale) {
  auto& motion = figure::tool_state.transform_segment.motion;
  if (figure::tool_state.transform_ready) {
    remove_pick_highlights();
    figure::tool_state.transform_ready = false;
  } else {
    redraw_segment_transform(segment_colour);
  }
  motion.scale = scale;
  motion.dx += ddx;
  motion.dy += ddy;
  motion.angle += turn;
  keep_angle_within_a_turn(motion.angle);
  compute_segment_copy();
  redraw_segment_transform(segment_colour);
}

// The copy moves by shifting its centre directly. Its points are placed by copy_position about the
// stored centre (cx, cy), and the copy radius is the radius scaled: 40 at scale 1.5 gives 60. The
// whole board is redrawn, so nothing is erased first.
void apply_circle_transform(int ddx, int ddy) {
  auto& record = figure::tool_state.transform_circle;
  if (!figure::valid_circle(record.circle)) return;
  const auto& c = figure::circle_at(record.circle);
  record.copy_centre.x += ddx;
  record.copy_centre.y += ddy;
  record.copy.cx = record.copy_centre.x;
  record.copy.cy = record.copy_centre.y;
  for (int k = 0; k < std::min(c.points_on.count, figure::circle_points_capacity); ++k) {
    const figure::place p = copy_position(place_of(c.points_on.at(k + 1)), {c.cx, c.cy}, record.copy_centre,
                                          record.motion.scale, record.motion.angle);
    record.xs[k] = p.x;
    record.ys[k] = p.y;
  }
  record.copy_radius = figure::round_even(c.radius * double(record.motion.scale));
  redraw_circle_transform(true);
}

// Circles are not dispatched here; their callers use apply_circle_transform.
void apply(int ddx, int ddy, float turn, float scale) {
  if (polygon_picked()) apply_polygon_transform(ddx, ddy, turn, scale);
  else if (segment_picked()) apply_segment_transform(ddx, ddy, turn, scale);
}

figure::place moved_centre() {
  if (polygon_picked()) {
    const auto& shape = figure::tool_state.transform_polygon.shape;
    return {shape.moved_centre_x, shape.moved_centre_y};
  }
  if (segment_picked()) return figure::tool_state.transform_segment.moved_centre;
  return {figure::tool_state.transform_circle.copy.cx, figure::tool_state.transform_circle.copy.cy};
}

// Returns a reference, so the scaling drag changes the stored scale in place.
float& current_scale() {
  if (polygon_picked()) return figure::tool_state.transform_polygon.motion.scale;
  if (segment_picked()) return figure::tool_state.transform_segment.motion.scale;
  return figure::tool_state.transform_circle.motion.scale;
}

// --- symmetries and the flip

void mirror_polygon_about_axis() {
  // Layer 1 of each vertex becomes its mirror in the vertical line through the polygon centre (x'
  // = 2·centre_x - x, so centre_x 100 and x 130 give 70); polygon_base reads that layer once the
  // copy is flipped. The copy is the mirror of the original vertices in the axis.
  auto& shape = figure::tool_state.transform_polygon.shape;
  for (int i = 0; i < shape.vertex_count; ++i) {
    const figure::place p = place_of(shape.vertices[i]);
    figure::point_at(shape.vertices[i], 1).x = 2 * shape.centre_x - p.x;
    figure::point_at(shape.vertices[i], 1).y = p.y;
  }
  // Coinciding ends give no axis, and the copy keeps its places.
  if (figure::tool_state.symmetry_axis_start == figure::tool_state.symmetry_axis_end) return;
  for (int i = 0; i < shape.vertex_count; ++i) {
    const figure::place p = mirrored_in_axis(place_of(shape.vertices[i]));
    shape.xs[i] = p.x;
    shape.ys[i] = p.y;
  }
}

// The copy is rebuilt from the original points, so moving the axis never compounds earlier
// mirrors. The copy ends come from the first and last copied points.
void mirror_segment_about_axis() {
  auto& seg = figure::tool_state.transform_segment;
  for (int k = 0; k < seg.point_count; ++k) {
    const figure::place p = mirrored_in_axis(place_of(seg.points[k]));
    seg.xs[k] = p.x;
    seg.ys[k] = p.y;
  }
  seg.moved_centre = mirrored_in_axis(seg.centre);
  if (seg.point_count > 0) {
    seg.copy_end1 = {seg.xs[0], seg.ys[0]};
    seg.copy_end2 = {seg.xs[seg.point_count - 1], seg.ys[seg.point_count - 1]};
  }
}

// The copy centre mirrors the circle's centre as circle_centre gives it. The copy radius is left
// unchanged.
void mirror_circle_about_axis() {
  auto& record = figure::tool_state.transform_circle;
  if (!figure::valid_circle(record.circle)) return;
  const auto& c = figure::circle_at(record.circle);
  record.copy_centre = mirrored_in_axis(circle_centre());
  for (int k = 0; k < std::min(c.points_on.count, figure::circle_points_capacity); ++k) {
    const figure::place p = mirrored_in_axis(place_of(c.points_on.at(k + 1)));
    record.xs[k] = p.x;
    record.ys[k] = p.y;
  }
}

// A point reflection is a half turn plus a move, so the motion record is rewritten with it: the
// angle is turned by half, and dx and dy carry the polygon centre to its image. Example: polygon
// centre (100, 100) and symmetry centre (150, 120) give moved centre (200, 140), dx = 100, dy =
// 40.
void polygon_central_symmetry(figure::place centre) {
  auto& record = figure::tool_state.transform_polygon;
  auto& shape = record.shape;
  for (int i = 0; i < shape.vertex_count; ++i) {
    const figure::place p = reflect_point_through_centre(place_of(shape.vertices[i]), centre);
    shape.xs[i] = p.x;
    shape.ys[i] = p.y;
  }
  shape.moved_centre_x = 2 * centre.x - shape.centre_x;
  shape.moved_centre_y = 2 * centre.y - shape.centre_y;
  record.motion.dx = shape.moved_centre_x - shape.centre_x;
  record.motion.dy = shape.moved_centre_y - shape.centre_y;
  turn_by_half(record.motion.angle);
}

// Same as for the polygon. transform_ready is cleared so the next move erases this copy by drawing
// it again, rather than clearing pick highlights.
void segment_central_symmetry(figure::place centre) {
  auto& seg = figure::tool_state.transform_segment;
  for (int k = 0; k < seg.point_count; ++k) {
    const figure::place p = reflect_point_through_centre(place_of(seg.points[k]), centre);
    seg.xs[k] = p.x;
    seg.ys[k] = p.y;
  }
  seg.moved_centre = reflect_point_through_centre(seg.centre, centre);
  seg.motion.dx = seg.moved_centre.x - seg.centre.x;
  seg.motion.dy = seg.moved_centre.y - seg.centre.y;
  turn_by_half(seg.motion.angle);
  if (seg.point_count > 0) {
    seg.copy_end1 = {seg.xs[0], seg.ys[0]};
    seg.copy_end2 = {seg.xs[seg.point_count - 1], seg.ys[seg.point_count - 1]};
  }
  figure::tool_state.transform_ready = false;
}

// Only the copy centre and the copy points move; the copy radius stays as it was.
void circle_central_symmetry(figure::place centre) {
  auto& record = figure::tool_state.transform_circle;
  if (!figure::valid_circle(record.circle)) return;
  const auto& c = figure::circle_at(record.circle);
  record.copy_centre = reflect_point_through_centre(circle_centre(), centre);
  for (int k = 0; k < std::min(c.points_on.count, figure::circle_points_capacity); ++k) {
    const figure::place p = reflect_point_through_centre(place_of(c.points_on.at(k + 1)), centre);
    record.xs[k] = p.x;
    record.ys[k] = p.y;
  }
}

// The copy is mirrored in the axis from where it now stands, not from the original, so a flip
// composes with earlier moves. With fewer than two vertices the angle is kept.
void flip_polygon_about_axis() {
  auto& record = figure::tool_state.transform_polygon;
  auto& shape = record.shape;
  for (int i = 0; i < shape.vertex_count; ++i) {
    const figure::place p = place_of(shape.vertices[i]);
    figure::point_at(shape.vertices[i], 1).x = 2 * shape.centre_x - p.x;
    figure::point_at(shape.vertices[i], 1).y = p.y;
    const figure::place copy = mirrored_in_axis({shape.xs[i], shape.ys[i]});
    shape.xs[i] = copy.x;
    shape.ys[i] = copy.y;
  }
  const figure::place centre = mirrored_in_axis({shape.moved_centre_x, shape.moved_centre_y});
  shape.moved_centre_x = centre.x;
  shape.moved_centre_y = centre.y;
  record.motion.dx = centre.x - shape.centre_x;
  record.motion.dy = centre.y - shape.centre_y;
  // The sign change switches polygon_base to the other layer and the copy to the other colour. It
  // must come before the angle is recovered, because the copy's first side is compared with the
  // base's first side read through polygon_base.
  figure::tool_state.transform_colour_toggle = -figure::tool_state.transform_colour_toggle;
  if (shape.vertex_count >= 2)
    record.motion.angle = recover_rotation_angle({shape.xs[1], shape.ys[1]}, {shape.xs[0], shape.ys[0]},
                                                 polygon_base(1), polygon_base(0), record.motion.angle);
  figure::tool_state.transform_ready = false;
}

// Like the polygon flip. The layer used for the angle is chosen from the toggle read before it
// changes sign: a toggle of 1 before the flip means the copy is now mirrored, so layer 1 is read.
void flip_segment_about_axis() {
  auto& seg = figure::tool_state.transform_segment;
  const bool mirrored = figure::tool_state.transform_colour_toggle == 1;  // after this flip
  for (int k = 0; k < seg.point_count; ++k) {
    const figure::place p = place_of(seg.points[k]);
    figure::point_at(seg.points[k], 1).x = 2 * seg.centre.x - p.x;
    figure::point_at(seg.points[k], 1).y = p.y;
    const figure::place copy = mirrored_in_axis({seg.xs[k], seg.ys[k]});
    seg.xs[k] = copy.x;
    seg.ys[k] = copy.y;
  }
  if (seg.point_count > 0) {
    seg.copy_end1 = {seg.xs[0], seg.ys[0]};
    seg.copy_end2 = {seg.xs[seg.point_count - 1], seg.ys[seg.point_count - 1]};
  }
  seg.moved_centre = mirrored_in_axis(seg.moved_centre);
  seg.motion.dx = seg.moved_centre.x - seg.centre.x;
  seg.motion.dy = seg.moved_centre.y - seg.centre.y;
  figure::tool_state.transform_colour_toggle = -figure::tool_state.transform_colour_toggle;
  if (seg.point_count >= 2) {
    const int layer = mirrored ? 1 : 0;
    seg.motion.angle =
        recover_rotation_angle({seg.xs[0], seg.ys[0]}, {seg.xs[1], seg.ys[1]}, figure::place_of(seg.points[0], layer),
                               figure::place_of(seg.points[1], layer), seg.motion.angle);
  }
  figure::tool_state.transform_ready = false;
}

// The polygon or circle drawn mirrored with its axis, crosses and
// correspondence lines; the segment's copy replaced.
void show_axial_symmetry() {
  if (polygon_picked()) {
    mirror_polygon_about_axis();
    redraw_polygon_transform(true);
    draw_polygon_correspondence();
  } else if (circle_picked()) {
    mirror_circle_about_axis();
    redraw_circle_transform(true);
    draw_circle_correspondence();
  } else {
    // The segment copy is drawn with the not-xor pen: the old copy is drawn once more to erase it
    // before mirroring.
    redraw_segment_transform(segment_colour);
    mirror_segment_about_axis();
    redraw_segment_transform(segment_colour);
    draw_segment_correspondence();
    return;
  }
  // The polygon and circle redraws clear the board, so the axis and its end crosses are drawn
  // again on top.
  draw_axis();
  draw_point_cross(figure::tool_state.symmetry_axis_start);
  draw_point_cross(figure::tool_state.symmetry_axis_end);
}

void show_central_symmetry() {
  const figure::place centre = figure::tool_state.symmetry_centre;
  if (polygon_picked()) {
    polygon_central_symmetry(centre);
    redraw_polygon_transform(true);
    draw_point_cross(centre);
    draw_polygon_correspondence();
  } else if (segment_picked()) {
    // The old copy is erased and the centre cross drawn before the segment's copy is recomputed.
    redraw_segment_transform(segment_colour);
    draw_point_cross(centre);
    segment_central_symmetry(centre);
    redraw_segment_transform(segment_colour);
    draw_segment_correspondence();
  } else {
    circle_central_symmetry(centre);
    redraw_circle_transform(true);
    draw_point_cross(centre);
    draw_circle_correspondence();
  }
}

// Closer than 5 pixels on both axes: 4 pixels away counts, 5 does not.
bool within(figure::place a, int x, int y) { return std::abs(a.x - x) < near && std::abs(a.y - y) < near; }

// --- the mouse

void press_moving(int x, int y) {
  // Step 3 marks a drag in progress; moves act only in that step. press_x/y follows translation
  // and rotation, and mouse_x/y follows the circle's translation.
  figure::tool_state.operation_step = 3;
  board_state.press_x = x;
  board_state.press_y = y;
  board_state.mouse_x = x;
  board_state.mouse_y = y;
  // The copy is shown unfilled while dragging.
  if (polygon_picked()) redraw_polygon_transform(false);
  if (circle_picked()) redraw_circle_transform(false);
}

void drag_moving(int x, int y) {
  auto& press = board_state;
  switch (figure::tool_state.operation_submode) {
    case submode_translate:
      // The circle moves by the distance since the last move, tracked in mouse_x/y. The others
      // move by the distance from press_x/y, which is set to the mouse at the end of each step, so
      // both move incrementally.
      if (circle_picked()) {
        apply_circle_transform(x - press.mouse_x, y - press.mouse_y);
        press.mouse_x = x;
        press.mouse_y = y;
      } else {
        apply(x - press.press_x, y - press.press_y, 0, current_scale());
      }
      break;
    case submode_rotate: {
      // Circles are not turned.
      if (circle_picked()) return;
      const figure::place c = moved_centre();
      // Cross product of the vectors from the copy centre to the last and to the current mouse
      // place. On the y-down board a positive value is a clockwise drag, which adds the step,
      // matching the clockwise growth of the angle in copy_position.
      const double cross =
          double(press.press_x - c.x) * (y - c.y) - double(press.press_y - c.y) * (x - c.x);
      apply(0, 0, cross > 0 ? angle_step : -angle_step, current_scale());
      break;
    }
    case submode_scale: {
      const figure::place c = moved_centre();
      float& scale = current_scale();
      // Dot product of the drag since the press with the direction from the press to the copy
      // centre; a positive value means moving toward the centre, which shrinks the copy. Example:
      // press (100, 100), centre (200, 100) and mouse (110, 100) give 10 · 100 > 0, so the scale
      // drops by 0.01.
      const bool towards = double(x - press.press_x) * (c.x - press.press_x) + double(y - press.press_y) * (c.y - press.press_y) > 0;
      if (!towards) scale += scale_step;
      else if (scale > smallest_scale) scale -= scale_step;
      if (circle_picked()) apply_circle_transform(0, 0);
      else apply(0, 0, 0, scale);
      return;  // judged from the press every time
    }
  }
  press.press_x = x;
  press.press_y = y;
}

// The copy is drawn filled again, and step 2 waits for the next press.
void release_moving() {
  if (polygon_picked()) redraw_polygon_transform(true);
  if (circle_picked()) redraw_circle_transform(true);
  figure::tool_state.operation_step = 2;
}

// Steps: 0 no axis, 1 axis being drawn, 2 axis shown, 3 an end being dragged.
void axial_press(int x, int y) {
  auto& step = figure::tool_state.operation_step;
  auto& start = figure::tool_state.symmetry_axis_start;
  auto& end = figure::tool_state.symmetry_axis_end;
  // The first press puts both ends at the press; its release, or a later press, sets the other
  // end.
  if (step == 0) {
    start = end = {x, y};
    step = 1;
    draw_point_cross(start);
  } else if (step == 1) {
    end = {x, y};
    draw_point_cross(end);
    draw_axis();
    if (within(start, x, y)) return;
    show_axial_symmetry();
    step = 3;
  } else if (step == 2) {
    // Pressing near the start swaps the ends, so the grabbed end is always `end`, the one that
    // drags move. A press near neither end is ignored.
    if (within(start, x, y)) std::swap(start, end);
    else if (!within(end, x, y)) return;
    if (polygon_picked()) redraw_polygon_transform(false);
    if (circle_picked()) redraw_circle_transform(false);
    if (!segment_picked()) {
      draw_point_cross(start);
      draw_point_cross(end);
      if (polygon_picked()) draw_polygon_correspondence();
      else draw_circle_correspondence();
      draw_axis();
    }
    step = 3;
  } else if (step == 3) {
    // An axis less than 5 pixels long each way takes its end from the press.
    if (std::abs(end.x - start.x) <= 4 && std::abs(end.y - start.y) <= 4) end = {x, y};
  }
}

void axial_drag(int x, int y) {
  auto& step = figure::tool_state.operation_step;
  auto& end = figure::tool_state.symmetry_axis_end;
  // While the axis is drawn, the old axis is drawn once more to erase it, then the new one is
  // drawn.
  if (step == 1) {
    draw_axis();
    end = {x, y};
    draw_axis();
    return;
  }
  if (step != 3) return;
  // The axis and the end cross are erased while end still holds its old place. For polygons and
  // segments, the old copy and correspondence lines are likewise erased before mirroring.
  draw_axis();
  draw_point_cross(end);
  end = {x, y};
  if (polygon_picked()) {
    paint_polygon_copy();
    draw_polygon_correspondence();
    mirror_polygon_about_axis();
    paint_polygon_copy();
    draw_polygon_correspondence();
  } else if (segment_picked()) {
    redraw_segment_transform(segment_colour);
    draw_segment_correspondence();
    mirror_segment_about_axis();
    redraw_segment_transform(segment_colour);
    draw_segment_correspondence();
  } else {
    // The circle redraw clears the board, so everything is drawn afresh and the closing erase is
    // skipped.
    mirror_circle_about_axis();
    redraw_circle_transform(true);
    draw_circle_correspondence();
    draw_axis();
    draw_point_cross(figure::tool_state.symmetry_axis_start);
    draw_point_cross(end);
    return;
  }
  draw_axis();
  draw_point_cross(end);
}

void axial_release(int x, int y) {
  auto& step = figure::tool_state.operation_step;
  auto& start = figure::tool_state.symmetry_axis_start;
  if (step == 1) {
    // Released on the start, so this was a click rather than a drag: end is reset and step 1 waits
    // for a press that places it.
    if (within(start, x, y)) {
      figure::tool_state.symmetry_axis_end = {0, 0};
      return;
    }
    draw_point_cross(figure::tool_state.symmetry_axis_end);
    step = 2;
    show_axial_symmetry();
    return;
  }
  // The final filled drawing; the segment stays as the last drag drew it.
  if (step != 3) return;
  if (polygon_picked()) {
    mirror_polygon_about_axis();
    redraw_polygon_transform(true);
    draw_polygon_correspondence();
  } else if (circle_picked()) {
    mirror_circle_about_axis();
    redraw_circle_transform(true);
    draw_circle_correspondence();
  }
  if (!segment_picked()) {
    draw_axis();
    draw_point_cross(start);
    draw_point_cross(figure::tool_state.symmetry_axis_end);
  }
  step = 2;
}

void central_press(int x, int y) {
  auto& step = figure::tool_state.operation_step;
  auto& centre = figure::tool_state.symmetry_centre;
  // The first press places the centre and shows the symmetry at once, without a drag.
  if (step == 0) {
    centre = {x, y};
    step = 2;
    show_central_symmetry();
    return;
  }
  // Only a press within 5 pixels of the centre grabs it for dragging.
  if (step != 2 || !within(centre, x, y)) return;
  if (polygon_picked()) {
    redraw_polygon_transform(false);
    draw_point_cross(centre);
    draw_polygon_correspondence();
  } else if (circle_picked()) {
    redraw_circle_transform(true);
    draw_point_cross(centre);
    draw_circle_correspondence();
  }
  step = 3;
}

void central_drag(int x, int y) {
  if (figure::tool_state.operation_step != 3) return;
  auto& centre = figure::tool_state.symmetry_centre;
  // The cross is erased at its old place and drawn at the new one.
  draw_point_cross(centre);
  centre = {x, y};
  draw_point_cross(centre);
  if (polygon_picked()) {
    // The old correspondence lines and copy letters are erased while xs and ys still hold the old
    // copy, then drawn again after recomputing.
    draw_polygon_correspondence();
    paint_polygon_copy();
    polygon_central_symmetry(centre);
    draw_polygon_correspondence();
    paint_polygon_copy();
  } else if (segment_picked()) {
    redraw_segment_transform(segment_colour);
    draw_segment_correspondence();
    segment_central_symmetry(centre);
    redraw_segment_transform(segment_colour);
    draw_segment_correspondence();
  } else {
    circle_central_symmetry(centre);
    redraw_circle_transform(true);
    draw_point_cross(centre);
    draw_circle_correspondence();
  }
}

// The final filled drawing once the drag ends.
void central_release() {
  if (figure::tool_state.operation_step != 3) return;
  const figure::place centre = figure::tool_state.symmetry_centre;
  if (polygon_picked()) {
    polygon_central_symmetry(centre);
    redraw_polygon_transform(true);
    draw_polygon_correspondence();
    draw_point_cross(centre);
  } else if (circle_picked()) {
    circle_central_symmetry(centre);
    redraw_circle_transform(true);
    draw_circle_correspondence();
    draw_point_cross(centre);
  }
  figure::tool_state.operation_step = 2;
}

// Step 0 is set first, so a release on the press point also ends the flip.
void flip_release(int x, int y) {
  auto& start = figure::tool_state.symmetry_axis_start;
  auto& end = figure::tool_state.symmetry_axis_end;
  end = {x, y};
  figure::tool_state.operation_step = 0;
  // Released where it was pressed: no axis to flip about.
  if (within(start, x, y)) return;
  // The axis is the drag turned a quarter about its midpoint, that is, its perpendicular bisector,
  // so the flip carries the press point onto the release point. Example: press (100, 100) and
  // release (140, 100) give midpoint (120, 100) and axis ends (120, 80) and (120, 120).
  const double mx = (start.x + end.x) / 2.0, my = (start.y + end.y) / 2.0;
  const figure::place new_start{figure::round_even(mx + (end.y - my)), figure::round_even(my - (end.x - mx))};
  const figure::place new_end{figure::round_even(2 * mx - new_start.x), figure::round_even(2 * my - new_start.y)};
  start = new_start;
  end = new_end;
  if (polygon_picked()) {
    flip_polygon_about_axis();
    redraw_polygon_transform(true);
  } else if (circle_picked()) {
    // A circle's copy is mirrored from the circle itself, not from its current copy.
    mirror_circle_about_axis();
    redraw_circle_transform(true);
  } else if (segment_picked()) {
    redraw_segment_transform(segment_colour);
    flip_segment_about_axis();
    redraw_segment_transform(segment_colour);
  }
}

bool tool_chosen() { return figure::tool_state.current_operation == change_picture_operation; }

// The board mode is set from the operation used before; previous_operation then becomes this tool.
void choose(int submode, int hint) {
  figure::tool_state.current_operation = change_picture_operation;
  figure::set_board_mode(figure::tool_state.previous_operation);
  figure::tool_state.operation_submode = submode;
  figure::tool_state.previous_operation = change_picture_operation;
  status(hint);
  platform::set_focus("Draw_form");
}

}  // namespace

// The board is cleared and the whole figure redrawn before the copy, since the segment copy is
// drawn with the not-xor pen over what is already there.
void move_part_Click() {
  figure::tool_state.current_operation = change_picture_operation;
  figure::set_board_mode(figure::tool_state.previous_operation);
  platform::clear_canvas(figure::board());
  construct::redraw_whole_figure(figure::board());
  figure::tool_state.operation_submode = submode_translate;
  figure::tool_state.previous_operation = change_picture_operation;
  if (segment_picked()) {
    redraw_segment_transform(segment_colour);
    status(move_segment_hint);
  } else if (polygon_picked()) {
    redraw_polygon_transform(false);
    status(move_polygon_hint);
  } else if (circle_picked()) {
    redraw_circle_transform(false);
    status(move_circle_hint);
  }
}

void turn_part_Click() { choose(submode_rotate, turn_hint); }
void fd_sx_p_Click() { choose(submode_scale, turn_hint); }
void turn_over_Click() { choose(submode_flip, flip_hint); }

// Choosing the same symmetry again keeps its step, so an axis already placed stays. A new choice
// starts from step 0.
void zhouduicheng_Click() {
  if (figure::tool_state.operation_submode == submode_axial_symmetry) return;
  figure::tool_state.operation_submode = submode_axial_symmetry;
  figure::tool_state.operation_step = 0;
}

void zhongxinduichen_Click() {
  if (figure::tool_state.operation_submode == submode_central_symmetry) return;
  figure::tool_state.operation_submode = submode_central_symmetry;
  figure::tool_state.operation_step = 0;
}

bool transformation_mouse_down(int button, int x, int y) {
  if (!tool_chosen() || button != left_button) return false;
  // pick_press takes every press while a picking submode is active.
  if (pick_press(x, y)) return true;
  switch (figure::tool_state.operation_submode) {
    case submode_translate:
    case submode_rotate:
    case submode_scale: press_moving(x, y); break;
    case submode_axial_symmetry: axial_press(x, y); break;
    case submode_central_symmetry: central_press(x, y); break;
    // The first press sets both axis ends; a press at step 1 moves only the end. The release turns
    // the drag into an axis.
    case submode_flip:
      if (figure::tool_state.operation_step == 0) {
        figure::tool_state.symmetry_axis_start = figure::tool_state.symmetry_axis_end = {x, y};
        figure::tool_state.operation_step = 1;
      } else {
        figure::tool_state.symmetry_axis_end = {x, y};
      }
      break;
  }
  return true;
}

bool transformation_mouse_move(int button, int x, int y) {
  if (!tool_chosen() || button != left_button) return false;
  const int submode = figure::tool_state.operation_submode;
  // Translation, rotation and scaling act only during a drag that press_moving started.
  if ((submode == submode_translate || submode == submode_rotate || submode == submode_scale) &&
      figure::tool_state.operation_step == 3)
    drag_moving(x, y);
  else if (submode == submode_axial_symmetry) axial_drag(x, y);
  else if (submode == submode_central_symmetry) central_drag(x, y);
  return true;
}

bool transformation_mouse_up(int button, int x, int y) {
  if (!tool_chosen() || button != left_button) return false;
  const int submode = figure::tool_state.operation_submode;
  if ((submode == submode_translate || submode == submode_rotate || submode == submode_scale) &&
      figure::tool_state.operation_step == 3)
    release_moving();
  else if (submode == submode_axial_symmetry) axial_release(x, y);
  else if (submode == submode_central_symmetry) central_release();
  else if (submode == submode_flip && figure::tool_state.operation_step == 1)
    flip_release(x, y);
  return true;
}

}  // namespace board
