/*
 * Drives the chosen point along the drawn track one step per main-timer tick, and turns a push or
 * a click into the run's direction and speed. push_point starts a run from a paused state, picking
 * its direction from the press-to-release movement. move_along_line and move_along_circle then
 * loop in run until the stop word or the wait ends. While a run is going, change_motion_speed
 * adjusts the main timer's interval. The record figure::dynamic_figure is shared with the mouse
 * handlers: motion_running, animation_stop and timer_tick coordinate them with the run.
 */
#include "board/dynamic_figure_motion.h"

#include <cmath>
#include <cstdlib>

#include "board/board_state.h"
#include "board/dynamic_figure.h"
#include "construct/move_figure.h"
#include "construct/move_state.h"
#include "figure/data/dynamic_figure_state.h"
#include "figure/data/settings.h"
#include "figure/data/timers.h"
#include "figure/data/tool_state.h"
#include "figure/geometry.h"
#include "figure/measures.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "platform/timers.h"
#include "platform/ui.h"
#include "resources/string_table.h"

namespace board {

namespace {

// Every push resets the interval to 500 ms, so a speed set earlier is lost.
constexpr int push_interval = 500;  // milliseconds between steps after a push
constexpr int fastest_interval = 50;
constexpr int interval_step = 50;
constexpr int moving_hint = 154;  // "点击运动顶点暂停，点击前方加速，点击后方减速"
// This is in radians per tick. On a track of radius 100, for example, one step moves about 2
// pixels.
constexpr float angle_step = 0.02f;
constexpr float full_turn = 6.283185308f;
constexpr float full_turn_bound = 6.2831854820251465f;

bool on_line_track() {
  const int state = figure::tool_state.motion_state;
  return state == motion_on_line_track || state == motion_paused_on_line;
}

figure::place driven_place() { return figure::place_of(construct::move_state.moving_point); }

// Whether (x, y) lies ahead of the driven point going forward: along the
// straight track from its start to its end, or round the circle with
// growing angle.
bool ahead_going_forward(figure::place from, int x, int y) {
  const auto& d = figure::dynamic_figure;
  if (on_line_track()) {
    const auto& t = d.line_track;
    // This is the dot product of the track's direction with the offset to the click. For example,
    // on a track from (0,0) to (100,0) with the point at (40,0), a click at (60,5) gives 100*20 >
    // 0, which is ahead.
    return double(t.end_x - t.start_x) * (x - from.x) + double(t.end_y - t.start_y) * (y - from.y) > 0;
  }
  const auto& c = d.circle_track;
  // This is the cross product of centre-to-point and centre-to-click. For example, with centre
  // (0,0), point (10,0) and click (0,10), it gives 100 > 0, which is ahead; that matches the angle
  // growing in move_along_circle, where y adds r*sin.
  return double(from.x - c.centre_x) * (y - c.centre_y) - double(from.y - c.centre_y) * (x - c.centre_x) > 0;
}

void redraw_track() {
  auto& canvas = figure::board();
  const platform::colour colour = figure::palette(figure::settings.auxiliary_colour);
  // The track is drawn with a copy pen so the steps cannot erase it. The not-xor pen is then
  // restored for the rubber bands.
  platform::set_draw_mode(canvas, platform::draw_mode::copy_pen);
  const auto& d = figure::dynamic_figure;
  if (on_line_track()) {
    platform::draw_line(canvas, d.line_track.start_x, d.line_track.start_y, d.line_track.end_x, d.line_track.end_y,
                        colour);
  } else {
    const auto& c = d.circle_track;
    platform::draw_ellipse(canvas, c.centre_x - c.radius, c.centre_y - c.radius, c.centre_x + c.radius,
                           c.centre_y + c.radius, colour);
  }
  platform::set_draw_mode(canvas, platform::draw_mode::not_xor_pen);
}

// One step of a run: the point placed and the figure following it.
void step_to(int point, int x, int y) {
  construct::place_moving_point(point, x, y);
  construct::restore_and_update_figure(point, construct::move_state.drag_delta);
  redraw_track();
  figure::list_measures();
}

// Runs `step` once per tick of the main timer until the stop word is -1;
// a wait that ends without a tick (quit, new problem) ends the run too.
template <typename Step>
void run(Step step) {
  auto& d = figure::dynamic_figure;
  d.motion_running = true;
  platform::set_timer_enabled(figure::main_timer, true);
  // After each step timer_tick is set back to 0, so the next wait blocks until the following tick.
  while (platform::wait_until([&d] { return d.timer_tick == -1; })) {
    step();
    d.timer_tick = 0;
    // The stop word is checked only after a step, so a stop requested by a press still lets one
    // more step run.
    if (d.animation_stop == -1) break;
  }
  // Stop, timer and running flag are all cleared on every way out of the loop.
  d.animation_stop = 0;
  platform::set_timer_enabled(figure::main_timer, false);
  d.motion_running = false;
}

void take_direction(int direction) {
  if (direction == figure::motion_forward || direction == figure::motion_backward)
    figure::dynamic_figure.motion_direction = direction;
}

}  // namespace

void move_along_line(int direction, int point) {
  auto& d = figure::dynamic_figure;
  const auto& t = d.line_track;
  if (t.length <= 0 || !construct::point_in_figure(point)) return;
  take_direction(direction);
  const figure::place p = figure::place_of(point);
  // s is the point's projection along the track in pixels. The point is placed on the track line
  // from the first step, whatever its distance from it.
  float s = (float(t.end_x - t.start_x) * float(p.x - t.start_x) + float(t.end_y - t.start_y) * float(p.y - t.start_y)) /
            t.length;
  run([&] {
    // The point advances one pixel along the track per tick.
    s += d.motion_direction == figure::motion_forward ? 1.0f : -1.0f;
    const float a = s / t.length;
    const int x = figure::round_even(t.start_x + float(t.end_x - t.start_x) * a);
    const int y = figure::round_even(t.start_y + float(t.end_y - t.start_y) * a);
    // Bounces between the ends; a point accepted beyond an end walks back.
    if (s > t.length) d.motion_direction = figure::motion_backward;
    else if (s < 0) d.motion_direction = figure::motion_forward;
    step_to(point, x, y);
  });
}

void move_along_circle(int direction, int point) {
  auto& d = figure::dynamic_figure;
  const auto& c = d.circle_track;
  if (!construct::point_in_figure(point)) return;
  take_direction(direction);
  const figure::place p = figure::place_of(point);
  // The start angle is normalised into [0, 2π) so the wrap test below applies from the first step.
  float angle = std::atan2(float(p.y - c.centre_y), float(p.x - c.centre_x));
  if (angle < 0) angle += full_turn;
  run([&] {
    angle += d.motion_direction == figure::motion_forward ? angle_step : -angle_step;
    const int x = figure::round_even(c.centre_x + c.radius * std::cos(double(angle)));
    const int y = figure::round_even(c.centre_y + c.radius * std::sin(double(angle)));
    // The angle is wrapped after the position is computed, so a step is never skipped at the seam.
    if (angle > full_turn_bound) angle -= full_turn;
    else if (angle < 0) angle += full_turn;
    step_to(point, x, y);
  });
}

void push_point(int x, int y) {
  auto& d = figure::dynamic_figure;
  const int from_x = board_state.press_x, from_y = board_state.press_y;
  // A movement within 8 pixels on both axes is not a push, and the point stays paused.
  if (std::abs(from_x - x) <= 8 && std::abs(from_y - y) <= 8) return;
  // The run that was paused has not reached its next tick yet: it ends
  // there, and this push starts nothing.
  if (d.motion_running) return;
  const bool straight = figure::tool_state.motion_state == motion_paused_on_line;
  // Direction uses the same dot and cross product tests as ahead_going_forward, but measured from
  // the press position rather than from the point.
  int direction = figure::motion_backward;
  if (straight) {
    const auto& t = d.line_track;
    if (double(t.end_x - t.start_x) * (x - from_x) + double(t.end_y - t.start_y) * (y - from_y) > 0)
      direction = figure::motion_forward;
  } else {
    const auto& c = d.circle_track;
    if (double(from_x - c.centre_x) * (y - c.centre_y) - double(from_y - c.centre_y) * (x - c.centre_x) > 0)
      direction = figure::motion_forward;
  }
  // The state goes from 25 to 17 or from 26 to 18 before the run starts, so presses during the run
  // pause it or change its speed.
  figure::tool_state.motion_state = straight ? motion_on_line_track : motion_on_circle_track;
  platform::set_timer_interval(figure::main_timer, push_interval);
  platform::set_status(1, resources::string_text(moving_hint));
  // The stop word is cleared so the run's first tick does not end it.
  d.animation_stop = 0;
  const int point = construct::move_state.moving_point;
  if (straight) move_along_line(direction, point);
  else move_along_circle(direction, point);
}

void change_motion_speed(int x, int y) {
  const bool ahead = ahead_going_forward(driven_place(), x, y);
  const bool forward = figure::dynamic_figure.motion_direction == figure::motion_forward;
  const int interval = platform::timer_interval(figure::main_timer);
  // A click ahead in the direction of travel speeds the run up. For example, 500 ms becomes 450,
  // down to a floor of 50 ms.
  if (ahead == forward) {
    if (interval > fastest_interval) platform::set_timer_interval(figure::main_timer, interval - interval_step);
    return;
  }
  // A click behind slows the run by 50 ms each time, with no upper bound.
  platform::set_timer_interval(figure::main_timer, interval + interval_step);
}

}  // namespace board
