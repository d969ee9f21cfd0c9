// A move step as the board makes it, for the tests of the recomputation:
// rows stated by their slots, circles about a centre through a point.
#pragma once

#include <cmath>
#include <initializer_list>
#include <utility>

#include "construct/move_figure.h"
#include "construct/move_state.h"
#include "construct/recompute.h"
#include "construct_fixture.h"

namespace construct::testing {

using figure::place;

class RecomputeTest : public ConstructTest {
 protected:
  void SetUp() override {
    ConstructTest::SetUp();
    platform::resize_canvas(*picture, 400, 400);
    platform::clear_canvas(*picture);
  }

  // A row of `kind` with the given slots (letters are not read here).
  static int row_with(int kind, std::initializer_list<std::pair<int, int>> slots) {
    const int row = sentence(kind, U"");
    for (auto [k, v] : slots) row_of(row).slots[k] = v;
    return row;
  }
  // The circle centred on `centre` through `first`, of colour kind 1.
  static int circle_about(int centre, int first) {
    const place c = place_of(centre), q = place_of(first);
    const int circle = add_circle(c.x, c.y, int(std::lround(std::hypot(q.x - c.x, q.y - c.y))), centre);
    auto& layer = figure::circle_at(circle);
    layer.points_on.append(first);
    layer.colour_kind = figure::circle_condition;
    layer.drawn = 2;
    return circle;
  }

  // The first half of the board's move step: the figure saved, the point
  // placed at the mouse and marked, every row recomputed; nothing repainted.
  static void move_without_repaint(int point, int x, int y) {
    place_moving_point(point, x, y);
    move_circles_with_points(point, move_state.drag_delta);
    for (int row = 0; row < figure::table_counts.problem_rows_count; ++row) update_construction_step(row);
  }
  // A whole move step as the board makes it.
  static void drag(int point, int x, int y) {
    place_moving_point(point, x, y);
    restore_and_update_figure(point, move_state.drag_delta);
  }
  static bool marked(int point) { return figure::point_at(point).changed == change_mark; }
};

}  // namespace construct::testing
