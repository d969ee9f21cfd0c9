// The dynamic figure: one point of the figure moved by hand or driven along
// a straight or circular track, one step per tick of the main timer, while
// every dependent point follows and observed points leave their traces.
// The number of observed points stands in figure::table_counts.moving_points_count.
#pragma once

#include <array>

#include "platform/messages.h"

namespace board {

constexpr int moving_points_capacity = 8;

struct moving_point_rec {
  int point = 0;
  int last_x = 0;  // where the point was when its trace was last extended
  int last_y = 0;

  bool operator==(const moving_point_rec&) const = default;
};

struct line_track_rec {
  int start_x = 0;
  int start_y = 0;
  int end_x = 0;
  int end_y = 0;
  float length = 0;  // the distance of the two ends

  bool operator==(const line_track_rec&) const = default;
};

struct circle_track_rec {
  int centre_x = 0;
  int centre_y = 0;
  int radius = 0;

  bool operator==(const circle_track_rec&) const = default;
};

// Which way a driven point goes: from the track's start towards its end, or
// the way of growing angles; or back.
constexpr int motion_forward = 1;
constexpr int motion_backward = 2;

struct dynamic_figure_rec {
  std::array<moving_point_rec, moving_points_capacity + 1> moving_points{};  // 1..count
  int animation_stop = 0;  // -1 ends the running animation after its step
  int timer_tick = 0;      // -1 after every tick of the main timer
  line_track_rec line_track;
  circle_track_rec circle_track;
  int motion_direction = motion_forward;  // kept from run to run, for both tracks
  bool motion_running = false;            // a run is driving the point now

  bool operator==(const dynamic_figure_rec&) const = default;
};

extern dynamic_figure_rec dynamic_figure;

// The tool's name while it is chosen; with observed points the board's cover
// receives the mouse under the second name.
inline constexpr const char* move_point_operation = "move_point";
inline constexpr const char* move_point_on_cover_operation = "move_point_";

// Sub-modes of the tool.
constexpr int submode_observe = 0;
constexpr int submode_by_hand = 1;
constexpr int submode_automatic = 2;  // the kind of track not chosen yet
constexpr int submode_line_track = 3;
constexpr int submode_circle_track = 4;

// Motion states of the tool (figure::tool_state.motion_state).
constexpr int motion_no_track = 0;
constexpr int motion_line_track_drawn = 9;
constexpr int motion_circle_track_drawn = 10;
constexpr int motion_on_line_track = 17;  // ready, or moving
constexpr int motion_on_circle_track = 18;
constexpr int motion_paused_on_line = 25;
constexpr int motion_paused_on_circle = 26;

// The cover laid over the board while points are observed; it takes the
// mouse in their stead.
inline constexpr const char* cover_picture = "Draw_form.Picture1";

// "设置观察点", "设置操作方式", "手动" and "自动".
void set_view_point_Click();
void set_opera_type_Click();
void by_hand_Click();
void auto_Click();
// The track chosen from the board's yes/no menu after "自动": straight
// (true) or circular. Nothing unless the tool waits for that choice.
void choose_motion_track(bool straight);

// The board's mouse while the tool is chosen; each returns false when the
// board handles the event itself.
bool dynamic_figure_mouse_down(int button, int x, int y);
bool dynamic_figure_mouse_move(int button, int x, int y);
bool dynamic_figure_mouse_up(int button, int x, int y);
// The cover's mouse while observed points are picked or the cover stands in
// for the board; false when the tool leaves it to the board's handlers.
bool dynamic_figure_cover_input(const platform::input_event& e);

// Drives `point` along the straight or circular track, one step per tick of
// the main timer, until the stop word is -1 or the program stops waiting
// (quit, new problem). Direction 1 forward, 2 backward, any other keeps the
// last one.
void move_along_line(int direction, int point);
void move_along_circle(int direction, int point);

// Makes the menu items of the tool run their commands.
void install_dynamic_figure_commands();

}  // namespace board
