// A small figure on a small white board in not-xor mode, with the default
// settings, an empty statement, an empty point-pair index, no tool at work
// and fresh platform records (emptied again afterwards, so that timer
// handlers and pictures never reach the next test).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "figure/data/registry.h"
#include "figure/data/settings.h"
#include "figure/data/tool_state.h"
#include "figure/figure.h"
#include "figure/point_pair_lines.h"
#include "figure_fixture.h"
#include "platform/canvas.h"
#include "platform/platform_state.h"
#include "platform/ui.h"
#include "statement/sentences.h"

namespace figure::testing {

class PaintedFigureTest : public FigureTest {
 protected:
  void SetUp() override {
    platform::reset_platform();
    FigureTest::SetUp();
    figure::reset_for_new_problem();
    settings = settings_rec{};
    tool_state = {};
    tool_picks = {};
    picture = &board();
    platform::resize_canvas(*picture, 220, 160);
    platform::clear_canvas(*picture);
    platform::set_draw_mode(*picture, platform::draw_mode::not_xor_pen);
    platform::set_pen_width(*picture, 1);
    platform::set_pen_style(*picture, platform::pen_style::solid);
  }
  void TearDown() override {
    platform::reset_platform();
    FigureTest::TearDown();
  }

  // A named point placed at (x, y), on the board as far as its state goes.
  int point(const std::string& name, int x, int y, std::uint8_t drawn = 2) {
    const int p = add_point(name, x, y);
    point_at(p).drawn = drawn;
    return p;
  }

  // Points A, B, C, ... every 40 pixels along y = 50 from x = 20, the row
  // most line figures start from: `const auto [a, b, c] = points_in_a_row<3>();`
  template <int n>
  auto points_in_a_row() {
    return [this]<std::size_t... i>(std::index_sequence<i...>) {
      return std::tuple{point(std::string(1, char('A' + i)), 20 + 40 * int(i), 50)...};
    }(std::make_index_sequence<n>{});
  }

  // A shown figure line through the given points, in their order.
  int shown_line(const std::vector<int>& points) {
    int pa = 0;
    int pb = 0;
    const int line =
        draw_line_between_points(points.front(), points.back(), pa, pb, 1, -1, 0);
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
      int position = 0;
      insert_point_on_line(points[i], line, position, -1);
    }
    return line;
  }

  std::vector<platform::colour> snapshot() const {
    std::vector<platform::colour> pixels;
    for (int y = 0; y < platform::canvas_height(*picture); ++y)
      for (int x = 0; x < platform::canvas_width(*picture); ++x)
        pixels.push_back(platform::pixel(*picture, x, y));
    return pixels;
  }

  bool board_is_white() const {
    for (auto value : snapshot())
      if (value != white) return false;
    return true;
  }

  platform::colour at(int x, int y) const { return platform::pixel(*picture, x, y); }

  static std::vector<int> entries(const line_layer_rec& line) {
    std::vector<int> list;
    for (int i = 1; i <= line.points_on.count; ++i) list.push_back(line.points_on.at(i));
    return list;
  }

  static constexpr platform::colour white = 0xFFFFFF;
  platform::canvas* picture = nullptr;
};

}  // namespace figure::testing
