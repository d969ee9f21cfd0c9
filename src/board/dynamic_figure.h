// The state of a dynamic figure that the figure model reads and writes: the
// observed points whose traces are drawn, the stop word that ends a running
// animation or blinking, and the tick flag of the main window's timer that
// paces them. Their number stands in figure::table_counts.moving_points_count.
#pragma once

#include <array>

namespace board {

constexpr int moving_points_capacity = 8;

struct moving_point_rec {
  int point = 0;
  int last_x = 0;  // where the point was when its trace was last extended
  int last_y = 0;

  bool operator==(const moving_point_rec&) const = default;
};

struct dynamic_figure_rec {
  std::array<moving_point_rec, moving_points_capacity + 1> moving_points{};  // 1..count
  int animation_stop = 0;  // -1 ends the running animation after its step
  int timer_tick = 0;      // -1 after every tick of the main timer

  bool operator==(const dynamic_figure_rec&) const = default;
};

extern dynamic_figure_rec dynamic_figure;

// The tool's name while it is chosen; with observed points the board's cover
// receives the mouse under the second name.
inline constexpr const char* move_point_operation = "move_point";
inline constexpr const char* move_point_on_cover_operation = "move_point_";
constexpr int submode_by_hand = 1;

// "手动": dragging a point by hand. With observed points only the cover
// takes the mouse; otherwise the tool starts afresh.
void by_hand_Click();

// The board's mouse while the tool drags by hand; each returns false when
// the tool is not in that state, so the board handles the event itself.
bool dynamic_figure_mouse_down(int button, int x, int y);
bool dynamic_figure_mouse_move(int button, int x, int y);
bool dynamic_figure_mouse_up(int button, int x, int y);

// Makes the menu items of the tool run their commands.
void install_dynamic_figure_commands();

}  // namespace board
