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

}  // namespace board
