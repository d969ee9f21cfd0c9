/*
 * Runs the dynamic-figure tool's menu commands and its mouse handling. The commands set the
 * operation name, sub-mode and status hint. Presses, drags and releases then advance
 * figure::tool_state.motion_state: a track is drawn as a rubber band (0 to 9 or 10), the point is
 * released onto it and becomes ready (17 or 18), and a press on it pauses it (25 or 26). These
 * calls come from the board's handlers, or from the cover's handler while observed points exist.
 * board_state carries the press position and the last rubber-band end from one mouse call to the
 * next.
 */
#include "board/dynamic_figure.h"

#include "board/dynamic_figure_motion.h"
#include "figure/data/dynamic_figure_state.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/board_input.h"
#include "board/board_state.h"
#include "board/shell_steps.h"
#include "construct/move_figure.h"
#include "construct/move_state.h"
#include "facts/data/prover_state.h"
#include "figure/data/registry.h"
#include "figure/data/settings.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "figure/data/tool_state.h"
#include "figure/hit_test.h"
#include "figure/measures.h"
#include "figure/paint.h"
#include "figure/point_motion.h"
#include "figure/points.h"
#include "figure/selection.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "platform/ui.h"
#include "resources/string_table.h"

namespace board {

namespace {

// A moving point that leaves the figure stops moving: it leaves the list
// and the later ones close up; the others follow their records.
void follow_deletion(const figure::deleted_element& gone) {
  // The list is 1-based, and slot 0 is never used. Clamping the count guards the loop when the
  // stored count lies outside 0..capacity.
  auto& count = figure::table_counts.moving_points_count;
  auto& moving = figure::dynamic_figure.moving_points;
  const int last = std::clamp(count, 0, figure::moving_points_capacity);
  // Survivors are compacted in place. For example, with points A, B, C listed and B deleted, A and
  // the renumbered C move to slots 1 and 2, and the count becomes 2.
  int kept = 0;
  for (int i = 1; i <= last; ++i) {
    figure::moving_point_rec m = moving[i];
    if (gone.is(figure::element_kind::point, m.point)) continue;
    m.point = gone.follow(figure::element_kind::point, m.point);
    moving[++kept] = m;
  }
  // Slots between the new end and the old end are reset, so no stale record is left past the
  // count.
  std::fill(moving.begin() + kept + 1, moving.begin() + last + 1, figure::moving_point_rec{});
  count = kept;
}

// The table's reset lambda clears the whole dynamic-figure record, and follow_deletion keeps its
// point numbers in step with deletions.
const bool registered = figure::register_table(
    {"dynamic_figure", nullptr, nullptr, [] { figure::dynamic_figure = figure::dynamic_figure_rec{}; }, follow_deletion});

constexpr int status_panel = 1;
constexpr int drag_free_point_hint = 172;   // "请用鼠标拖动一自由点"
constexpr int draw_track_hint = 174;        // "作点移动的轨线"
constexpr int pick_observed_hint = 737;     // "请用鼠标选择观察点"
constexpr int put_point_on_track_hint = 152;  // "请将动点移到运动轨迹上"
constexpr int push_point_hint = 153;        // "请推动动点"
constexpr int paused_hint = 135;            // "暂停动态变化,推动运动点继续，按其它功能键退出"
constexpr int straight_track_caption = 278;  // "设置直线轨道"
constexpr int circular_track_caption = 279;  // "设置圆形轨道"
constexpr int popup_offset = 5;
constexpr int track_tolerance = 5;  // pixels a released point may lie off the track's line

// One drag step is computed at a time: a move arriving meanwhile is dropped.
bool drag_busy = false;

// Each hint is looked up in the string table by its number and shown in status panel 1.
void status(int text) { platform::set_status(status_panel, resources::string_text(text)); }

bool observing() { return figure::table_counts.moving_points_count > 0; }

bool tool_chosen() { return figure::tool_state.current_operation == move_point_operation; }
bool on_cover() { return figure::tool_state.current_operation == move_point_on_cover_operation; }

platform::colour auxiliary_colour() { return figure::palette(figure::settings.auxiliary_colour); }

// The board's draw mode is the not-xor pen: drawing a band twice takes it off.
void draw_band(int x, int y) {
  const auto& track = figure::dynamic_figure.line_track;
  platform::draw_line(figure::board(), track.start_x, track.start_y, x, y, auxiliary_colour());
}
// The ellipse's bounding box is the square of side 2*radius centred on the track centre, so the
// shape drawn is a circle.
void draw_track_circle(int radius) {
  const auto& track = figure::dynamic_figure.circle_track;
  platform::draw_ellipse(figure::board(), track.centre_x - radius, track.centre_y - radius, track.centre_x + radius,
                         track.centre_y + radius, auxiliary_colour());
}
// For example, with the centre at (100,100) and the mouse at (103,104), hypot gives 5.0, which
// rounds to a radius of 5.
int rounded_distance_from_centre(int x, int y) {
  const auto& track = figure::dynamic_figure.circle_track;
  return figure::round_even(std::hypot(double(x - track.centre_x), double(y - track.centre_y)));
}

// The tool starts afresh: no cover, the board's mode switched, `submode`.
void start_tool(int submode, int hint) {
  platform::set_visible(cover_picture, false);
  figure::tool_state.current_operation = move_point_operation;
  // The board mode is set from the tool chosen before this one. That value is read before the
  // next-but-one line overwrites previous_operation.
  figure::set_board_mode(figure::tool_state.previous_operation);
  figure::tool_state.operation_submode = submode;
  figure::tool_state.previous_operation = move_point_operation;
  status(hint);
  platform::set_focus("Draw_form");
}

void pick_observed_point(int x, int y) {
  // A result of 0 means no point lies under the mouse.
  const int point = figure::point_under_mouse(x, y);
  if (point == 0) return;
  auto& count = figure::table_counts.moving_points_count;
  // A point already observed is not added a second time.
  for (int i = 1; i <= count; ++i)
    if (figure::dynamic_figure.moving_points[i].point == point) return;
  // Room for eight observed points; a ninth press is ignored.
  if (count >= figure::moving_points_capacity) return;
  ++count;
  // The point's place at pick time is stored with it, and the point is marked on the cover
  // picture, not on the board.
  figure::dynamic_figure.moving_points[count] = {point, figure::point_at(point).x, figure::point_at(point).y};
  figure::select_point(platform::picture(cover_picture), point, 0);
}

// A press while the driven point is ready or moving: on the point it
// pauses, elsewhere it changes the speed.
void press_during_motion(int x, int y) {
  // Stop is requested first, so the running loop breaks after its next step unless the speed
  // branch below clears it again.
  figure::dynamic_figure.animation_stop = -1;
  const figure::place p = figure::place_of(construct::move_state.moving_point);
  // A hit means both axes are strictly within 8 pixels of the driven point.
  if (std::abs(p.x - x) < 8 && std::abs(p.y - y) < 8) {
    status(paused_hint);
    // The offset is 25-17 = 8, so 17 becomes 25 and 18 becomes 26, pausing on whichever track the
    // point was on.
    figure::tool_state.motion_state += motion_paused_on_line - motion_on_line_track;
    return;
  }
  change_motion_speed(x, y);
  figure::dynamic_figure.animation_stop = 0;
}

void press(int x, int y) {
  const int state = figure::tool_state.motion_state;
  const int submode = figure::tool_state.operation_submode;
  // While the point is ready or moving, every press goes to the pause-or-speed logic and never
  // picks a point.
  if (state == motion_on_line_track || state == motion_on_circle_track) {
    press_during_motion(x, y);
    return;
  }
  const bool track_drawn = (state == motion_line_track_drawn || state == motion_circle_track_drawn) &&
                           (submode == submode_line_track || submode == submode_circle_track);
  // Paused states and mismatched state/sub-mode pairs ignore the press; a paused point is handled
  // by release, which treats the press-to-release movement as a push.
  if (state != motion_no_track && !track_drawn) return;
  if (submode == submode_automatic) {
    // In the automatic sub-mode the track kind is not yet chosen, so the press opens the board's
    // menu 5 pixels below and right of the mouse. It then also falls through to pick the point
    // under the mouse.
    platform::popup_menu("judge", "Draw_form", x + popup_offset, y + popup_offset);
  } else if (submode == submode_line_track && state == motion_no_track) {
    // The track's start stays fixed while the rubber band's far end follows the mouse in
    // board_state.
    figure::dynamic_figure.line_track.start_x = x;
    figure::dynamic_figure.line_track.start_y = y;
    figure::paint_point_bitmap(figure::board(), x, y, "");
    return;
  } else if (submode == submode_circle_track && state == motion_no_track) {
    figure::dynamic_figure.circle_track.centre_x = x;
    figure::dynamic_figure.circle_track.centre_y = y;
    return;
  }
  // This is reached in the by-hand and automatic sub-modes, and once a track is drawn. It stores 0
  // when nothing is under the mouse.
  construct::move_state.moving_point = figure::point_under_mouse(x, y);
}

void drag(int x, int y) {
  // Column 0 of each circle record is copied into column 1 on every move, before any of the early
  // returns below.
  for (int c = 1; c <= figure::table_counts.circles_count; ++c) figure::circle_at(c, 1) = figure::circle_at(c, 0);
  const int state = figure::tool_state.motion_state;
  const int submode = figure::tool_state.operation_submode;
  const bool track_drawn = (state == motion_line_track_drawn || state == motion_circle_track_drawn) &&
                           (submode == submode_line_track || submode == submode_circle_track);
  if (state != motion_no_track && !track_drawn) return;
  auto& band_end = board_state;
  if (submode == submode_line_track && state == motion_no_track) {
    // The band at its previous end is drawn again to erase it under the not-xor pen, and then
    // drawn at the new end.
    draw_band(band_end.mouse_x, band_end.mouse_y);
    band_end.mouse_x = x;
    band_end.mouse_y = y;
    draw_band(x, y);
    return;
  }
  if (submode == submode_circle_track && state == motion_no_track) {
    // The same erase-then-redraw is done for the circle, with its radius taken from the previous
    // and the new mouse positions.
    draw_track_circle(rounded_distance_from_centre(band_end.mouse_x, band_end.mouse_y));
    band_end.mouse_x = x;
    band_end.mouse_y = y;
    draw_track_circle(rounded_distance_from_centre(x, y));
    return;
  }
  const int point = construct::move_state.moving_point;
  // A point fixed by its construction is picked but never moved by hand.
  if (point <= 0 || !construct::point_in_figure(point) ||
      figure::point_at(point).freedom == figure::freedom_constructed)
    return;
  if (!drag_busy) {
    drag_busy = true;
    // The point is placed at the mouse first; then the figure is restored and updated from it
    // using the stored drag delta.
    construct::place_moving_point(point, x, y);
    construct::restore_and_update_figure(point, construct::move_state.drag_delta);
    drag_busy = false;
  }
  // Measures are refreshed on every accepted move, including one dropped while a step was busy.
  figure::list_measures();
  if (on_cover()) figure::draw_point_traces();
}

void release(int x, int y) {
  auto& state = figure::tool_state.motion_state;
  const int submode = figure::tool_state.operation_submode;
  if (state == motion_paused_on_line || state == motion_paused_on_circle) {
    // The movement from the press position to this release decides the push's direction.
    push_point(x, y);
    return;
  }
  if (state == motion_on_line_track || state == motion_on_circle_track) return;
  auto& line = figure::dynamic_figure.line_track;
  auto& circle = figure::dynamic_figure.circle_track;
  if (submode == submode_line_track && state == motion_no_track) {
    // The last rubber band is erased and the final segment drawn from the start to the release.
    draw_band(board_state.mouse_x, board_state.mouse_y);
    draw_band(x, y);
    line.end_x = x;
    line.end_y = y;
    figure::paint_point_bitmap(figure::board(), x, y, "");
    // The length is stored as a float. For example, from (0,0) to (30,40) it is 50.
    line.length = std::sqrt(float(line.start_x - x) * float(line.start_x - x) +
                            float(line.start_y - y) * float(line.start_y - y));
    state = motion_line_track_drawn;
    status(put_point_on_track_hint);
    return;
  }
  if (submode == submode_circle_track && state == motion_no_track) {
    // The same erase-and-draw fixes the circle's radius at the release position.
    draw_track_circle(rounded_distance_from_centre(board_state.mouse_x, board_state.mouse_y));
    circle.radius = rounded_distance_from_centre(x, y);
    draw_track_circle(circle.radius);
    state = motion_circle_track_drawn;
    status(put_point_on_track_hint);
    return;
  }
  if (state == motion_line_track_drawn && submode == submode_line_track) {
    int fx = 0, fy = 0;
    float t = 0;
    // The release position, not the point's own place, must lie within 5 pixels of the segment for
    // the point to become ready. Otherwise the state stays at track drawn and the point can be
    // dragged again.
    if (figure::foot_on_segment({line.start_x, line.start_y}, {line.end_x, line.end_y}, x, y, fx, fy, t,
                                track_tolerance)) {
      state = motion_on_line_track;
      status(push_point_hint);
    }
  } else if (state == motion_circle_track_drawn && submode == submode_circle_track) {
    int gx = 0, gy = 0;
    // For the circle, the release must be near the circle of the stored centre and radius.
    if (figure::point_on_circle_near_mouse(circle.centre_x, circle.centre_y, circle.radius, x, y, gx, gy)) {
      state = motion_on_circle_track;
      status(push_point_hint);
    }
  }
  // Measures are refreshed only when a point was picked on press.
  if (construct::move_state.moving_point >= 1) figure::list_measures();
}


// The board's own handlers act for the tool's sub-modes other than picking.
bool board_handles() { return tool_chosen() && figure::tool_state.operation_submode != submode_observe; }

}  // namespace

// Mouse on the cover: picking observed points, or the tool's own handling
// while the cover takes the mouse.
bool dynamic_figure_cover_input(const platform::input_event& e) {
  // Picking uses the cover's own handler. Other sub-modes reach press, drag and release here only
  // under the cover operation name.
  const bool picking = tool_chosen() && figure::tool_state.operation_submode == submode_observe;
  if (!picking && !on_cover()) return false;
  // Buttons other than the left one are swallowed on press and release, so the board does not act
  // on them either.
  if (e.button != left_button && e.kind != platform::input_kind::mouse_move) return true;
  switch (e.kind) {
    case platform::input_kind::mouse_down:
      // press_x/press_y keep where the press began, which a later push compares against.
      // mouse_x/mouse_y start the rubber band's last end.
      board_state.press_x = board_state.mouse_x = e.x;
      board_state.press_y = board_state.mouse_y = e.y;
      if (picking) pick_observed_point(e.x, e.y);
      else press(e.x, e.y);
      break;
    case platform::input_kind::mouse_move:
      if (e.button == left_button) drag(e.x, e.y);
      break;
    case platform::input_kind::mouse_up:
      release(e.x, e.y);
      break;
    default:
      break;
  }
  return true;
}

void set_view_point_Click() {
  figure::tool_state.current_operation = move_point_operation;
  figure::set_board_mode(figure::tool_state.previous_operation);
  figure::tool_state.operation_submode = submode_observe;
  figure::tool_state.previous_operation = move_point_operation;
  status(pick_observed_hint);
  // The cover is laid at the board's origin and filled with a copy of the board, so picks are
  // marked over the figure as drawn.
  platform::set_place(cover_picture, 0, 0);
  platform::copy_picture(platform::picture(cover_picture), figure::board(), platform::raster_op::source_copy);
  platform::set_visible(cover_picture, true);
  platform::set_focus("Draw_form");
}

void set_opera_type_Click() {
  if (tool_chosen() && observing()) {
    // Once points are observed, choosing the operation only renames the tool, so the cover goes on
    // taking the mouse.
    figure::tool_state.current_operation = move_point_on_cover_operation;
    return;
  }
  // While points are observed under another tool, this command does nothing.
  if (observing()) return;
  figure::tool_state.current_operation = move_point_operation;
  platform::set_visible(cover_picture, false);
  figure::set_board_mode(figure::tool_state.previous_operation);
}

void by_hand_Click() {
  // The point cannot be taken by hand while a run drives it.
  if (figure::dynamic_figure.motion_running) return;
  if (observing()) {
    if (tool_chosen()) figure::tool_state.current_operation = move_point_on_cover_operation;
    return;
  }
  start_tool(submode_by_hand, drag_free_point_hint);
}

void auto_Click() {
  // The track run is refused while the prover's phase is not 0.
  if (facts::state.prover_phase != 0) return;
  if (observing()) {
    if (tool_chosen()) figure::tool_state.current_operation = move_point_on_cover_operation;
    return;
  }
  // The board's yes and no items are relabelled as the straight and circular track choices.
  platform::set_caption("yes", resources::string_text(straight_track_caption));
  platform::set_caption("no", resources::string_text(circular_track_caption));
  start_tool(submode_automatic, draw_track_hint);
}

void choose_motion_track(bool straight) {
  if (!tool_chosen() || figure::tool_state.operation_submode != submode_automatic) return;
  figure::tool_state.operation_submode = straight ? submode_line_track : submode_circle_track;
}

bool dynamic_figure_mouse_down(int button, int x, int y) {
  if (!board_handles()) return false;
  // Only the right button is left to the board; any other non-left button is swallowed.
  if (button != left_button) return button != right_button;
  // Only the rubber band's end is set here, not press_x/press_y.
  board_state.mouse_x = x;
  board_state.mouse_y = y;
  press(x, y);
  return true;
}

bool dynamic_figure_mouse_move(int button, int x, int y) {
  if (!board_handles()) return false;
  if (button == left_button) drag(x, y);
  return true;
}

bool dynamic_figure_mouse_up(int button, int x, int y) {
  if (!board_handles()) return false;
  if (button == left_button) release(x, y);
  return true;
}

void install_dynamic_figure_commands() {
  // Each menu item is bound by its name to its click handler.
  shell_steps.set_menu_command("set_view_point", set_view_point_Click);
  shell_steps.set_menu_command("set_opera_type", set_opera_type_Click);
  shell_steps.set_menu_command("by_hand", by_hand_Click);
  shell_steps.set_menu_command("auto", auto_Click);
}

}  // namespace board
