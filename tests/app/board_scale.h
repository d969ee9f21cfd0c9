// Whether the figure on the board is one a pupil reads at board scale: every
// point on the board, no two points closer than a letter's width, and the
// points with the circles drawn through them spanning most of the board.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "app/example_library.h"
#include "figure/data/table_counts.h"
#include "figure/figure.h"

namespace app_test {

constexpr int board_width = 800;
constexpr int board_height = 600;

struct board_extent {
  int width = board_width;
  int height = board_height;
  // The figure spans most of the board across and down, or (for a figure
  // fitted to a board of another shape) in one of the two at least.
  bool spans_both = true;
};

// What keeps the figure from board scale, one fault after another; empty
// when nothing does.
inline std::string board_scale_faults(board_extent board = {}) {
  std::string faults;
  int left = board.width, right = 0, top = board.height, bottom = 0;
  const auto take = [&](int x0, int y0, int x1, int y1) {
    left = std::min(left, x0);
    right = std::max(right, x1);
    top = std::min(top, y0);
    bottom = std::max(bottom, y1);
  };
  const int n = figure::table_counts.points_count;
  for (int p = 1; p <= n; ++p) {
    const auto& a = figure::point_at(p);
    take(a.x, a.y, a.x, a.y);
    if (a.x < 0 || a.x >= board.width || a.y < 0 || a.y >= board.height) faults += " " + a.name + " off the board;";
    for (int q = p + 1; q <= n; ++q) {
      const auto& b = figure::point_at(q);
      if (std::hypot(double(a.x - b.x), double(a.y - b.y)) < 25) faults += " " + a.name + " and " + b.name + " too close;";
    }
  }
  for (int c = 1; c <= figure::table_counts.circles_count; ++c) {
    const auto& circle = figure::circle_at(c);
    if (!circle.drawn) continue;
    take(circle.cx - circle.radius, circle.cy - circle.radius, circle.cx + circle.radius, circle.cy + circle.radius);
    if (circle.cx - circle.radius < 0 || circle.cx + circle.radius >= board.width || circle.cy - circle.radius < 0 ||
        circle.cy + circle.radius >= board.height)
      faults += " a circle off the board;";
  }
  const bool across = right - left >= board.width * 3 / 5, down = bottom - top >= board.height * 11 / 20;
  if (board.spans_both ? !(across && down) : !(across || down))
    faults += " spans " + std::to_string(right - left) + " x " + std::to_string(bottom - top) + ";";
  return faults;
}

// An example's figure: whole on the board of the smallest screen (1024 x
// 768), which lies within the 800 x 600 board, and filling it.
static_assert(app::smallest_board_width <= board_width && app::smallest_board_height <= board_height);
inline std::string example_board_faults() {
  return board_scale_faults({app::smallest_board_width, app::smallest_board_height, false});
}

}  // namespace app_test
