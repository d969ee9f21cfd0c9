// The dynamic figure: one point of the figure moved by hand or driven along
// a straight or circular track, one step per tick of the main timer, while
// every dependent point follows and observed points leave their traces.
// Its record is figure::dynamic_figure (figure/data/dynamic_figure_state.h).
#pragma once

#include "platform/messages.h"

namespace board {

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
