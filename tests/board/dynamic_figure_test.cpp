// Dragging a point of the figure by hand: the tool's menu item, the board's
// mouse, and the figure following as one exclusive-or repaint per step.
#include <gtest/gtest.h>

#include "app/menu_commands.h"
#include "board/dynamic_figure.h"
#include "board/tool_state.h"
#include "construct/construct_fixture.h"
#include "construct/move_figure.h"
#include "construct/move_state.h"
#include "figure/lines.h"
#include "platform/ui.h"

namespace board {
namespace {

using figure::place;

class DynamicFigureTest : public construct::testing::ConstructTest {
 protected:
  void SetUp() override {
    ConstructTest::SetUp();
    platform::resize_canvas(*picture, 400, 400);
    platform::clear_canvas(*picture);
    // Square ABCD; E where its diagonals meet, M the midpoint of AB, and
    // the circle through A, B and D about O.
    a = free_point("A", 100, 100);
    b = free_point("B", 300, 100);
    c = free_point("C", 300, 300);
    d = free_point("D", 100, 300);
    e = point("E", 200, 200);
    m = point("M", 200, 100);
    o = point("O", 200, 200);
    int pa = 0, pb = 0;
    for (auto [u, v] : {std::pair{a, c}, {b, d}, {a, b}})
      figure::line_at(figure::add_line_record(u, v, pa, pb, 1, -1, 0)).line_kind = figure::line_kind_on;
    circle = add_circle(200, 200, 141, o);
    auto& layer = figure::circle_at(circle);
    for (int p : {a, b, d}) layer.points_on.append(p);
    layer.colour_kind = figure::circle_condition;
    layer.drawn = 2;
    row({0, {{0, a}, {1, b}, {2, c}, {3, d}}});
    row({9, {{0, a}, {1, c}, {2, b}, {3, d}, {4, e}}});
    row({5, {{0, a}, {1, b}, {2, m}}});
    row({8, {{0, a}, {1, b}, {2, d}, {3, o}, {12, circle}}});
    construct::redraw_whole_figure(*picture);
  }

  struct row_spec {
    int kind;
    std::vector<std::pair<int, int>> slots;
  };
  static void row(const row_spec& spec) {
    const int r = sentence(spec.kind, U"");
    for (auto [k, v] : spec.slots) row_of(r).slots[k] = v;
  }
  int free_point(const std::string& name, int x, int y) {
    const int p = point(name, x, y);
    figure::point_at(p).freedom = figure::freedom_free;
    return p;
  }
  // The board window hands its mouse to "Draw_form" as these do.
  static void mouse(platform::input_kind kind, int x, int y) {
    platform::input_event event;
    event.kind = kind;
    event.x = x;
    event.y = y;
    event.button = left_button;
    platform::deliver_input("Draw_form", event);
  }
  static void press(int x, int y) { mouse(platform::input_kind::mouse_down, x, y); }
  static void move_held(int x, int y) { mouse(platform::input_kind::mouse_move, x, y); }
  static void release(int x, int y) { mouse(platform::input_kind::mouse_up, x, y); }
  std::vector<platform::colour> fresh_drawing() {
    platform::clear_canvas(*picture);
    construct::redraw_whole_figure(*picture);
    return snapshot();
  }

  int a = 0, b = 0, c = 0, d = 0, e = 0, m = 0, o = 0, circle = 0;
};

TEST_F(DynamicFigureTest, DraggingAFreePointByHandCarriesTheFigureAndRepaintsItExactly) {
  app::menu_item_clicked("by_hand");
  EXPECT_EQ(platform::status_text(1), "请用鼠标拖动一自由点");
  EXPECT_EQ(tool_state.current_operation, "move_point");

  press(100, 100);
  move_held(110, 120);
  move_held(120, 140);
  release(120, 140);

  EXPECT_EQ(place_of(a), (place{120, 140}));
  EXPECT_EQ(place_of(e), (place{194, 206}));
  EXPECT_EQ(place_of(m), (place{210, 120}));
  const auto& moved_circle = figure::circle_at(circle);
  EXPECT_EQ((place{moved_circle.cx, moved_circle.cy}), (place{236, 236}));
  EXPECT_EQ(place_of(o), (place{236, 236}));
  EXPECT_EQ(moved_circle.radius, 151);
  EXPECT_EQ(moved_circle.colour_kind, figure::circle_condition);
  for (int p = 1; p <= points_count(); ++p) EXPECT_NE(figure::point_at(p).changed, construct::change_mark) << p;
  const auto after_drag = snapshot();
  EXPECT_EQ(after_drag, fresh_drawing());

  // A midpoint is fixed by its construction: picked, never moved.
  press(210, 120);
  move_held(250, 250);
  release(250, 250);
  EXPECT_EQ(place_of(m), (place{210, 120}));
  EXPECT_EQ(place_of(a), (place{120, 140}));
  EXPECT_EQ(snapshot(), fresh_drawing());
}

TEST_F(DynamicFigureTest, MovesWithoutTheToolOrWithoutAPickedPointMoveNothing) {
  press(100, 100);  // no tool chosen
  move_held(150, 150);
  EXPECT_EQ(place_of(a), (place{100, 100}));

  app::menu_item_clicked("by_hand");
  press(20, 20);  // on no point
  move_held(150, 150);
  release(150, 150);
  for (int p : {a, b, c, d}) EXPECT_NE(place_of(p), (place{150, 150}));
  EXPECT_EQ(construct::move_state.moving_point, 0);
}

}  // namespace
}  // namespace board
