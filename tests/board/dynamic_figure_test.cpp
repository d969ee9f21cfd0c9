// Dragging a point of the figure by hand: the tool's menu item, the board's
// mouse, and the figure following as one exclusive-or repaint per step.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/main_timer.h"
#include "app/menu_commands.h"
#include "board/board_menus.h"
#include "board/dynamic_figure.h"
#include "construct/construct_fixture.h"
#include "construct/move_figure.h"
#include "construct/move_state.h"
#include "figure/data/dynamic_figure_state.h"
#include "figure/data/tool_state.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/selection.h"
#include "platform/messages.h"
#include "platform/timers.h"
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
  EXPECT_EQ(figure::tool_state.current_operation, "move_point");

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
  // The circle through A, B and D: centre (235.71, 235.71), radius 150.17.
  EXPECT_EQ(moved_circle.radius, 150);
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


// The automatic motion: a track drawn, the point put on it and pushed, each
// tick of the main timer one step. What the user does during a run arrives
// as scripted steps, one per pumped message, so the run itself pumps them.
class AutomaticMotionTest : public DynamicFigureTest {
 protected:
  void SetUp() override {
    DynamicFigureTest::SetUp();
    p = free_point("P", 150, 250);
    figure::point_at(p).drawn = 0;
    platform::set_timer_handler(figure::main_timer, app::main_timer_tick);
    platform::set_input_receiver("test.script", [this](const platform::input_event&) {
      auto step = script.front();
      script.erase(script.begin());
      step();
    });
  }
  // Queues one step of the user's, run while a wait pumps messages.
  void then(std::function<void()> step) {
    script.push_back(std::move(step));
    platform::script_input("test.script", {});
  }
  void then_tick() {
    then([] { platform::fire_timer(figure::main_timer); });
  }
  // A straight track from (100,300) to (300,300) with P put on it.
  void p_on_straight_track() {
    app::menu_item_clicked("auto");
    judge("yes");
    press(100, 300);
    move_held(200, 300);
    move_held(300, 300);
    release(300, 300);
    press(150, 250);
    move_held(150, 302);
    release(150, 302);
  }
  static int interval() { return platform::timer_interval(figure::main_timer); }
  // An item of the board's yes/no menu, which "自动" captions with the two
  // kinds of track.
  static void judge(const std::string& item) {
    for (auto& [name, command] : board_menu_commands())
      if (name == item) return command();
  }

  int p = 0;
  std::vector<std::function<void()>> script;
};

TEST_F(AutomaticMotionTest, APushedPointStepsAlongItsTrackAndPressesSetThePaceAndPause) {
  app::menu_item_clicked("auto");
  EXPECT_EQ(platform::status_text(1), "作点移动的轨线");
  EXPECT_EQ(platform::caption_of("yes"), "设置直线轨道");
  EXPECT_EQ(platform::caption_of("no"), "设置圆形轨道");
  judge("yes");
  press(100, 300);
  move_held(200, 300);
  move_held(300, 300);
  release(300, 300);
  EXPECT_EQ(figure::tool_state.motion_state, 9);
  EXPECT_EQ(platform::status_text(1), "请将动点移到运动轨迹上");

  press(150, 250);
  move_held(150, 302);
  release(150, 302);
  EXPECT_EQ(figure::tool_state.motion_state, 17);
  EXPECT_EQ(platform::status_text(1), "请推动动点");
  EXPECT_EQ(place_of(p), (place{150, 302}));  // not snapped onto the track

  std::vector<place> steps;
  std::vector<int> intervals;
  std::string while_running;
  then([&] {
    while_running = platform::status_text(1);
    EXPECT_EQ(interval(), 500);
    EXPECT_TRUE(platform::timer_enabled(figure::main_timer));
    platform::fire_timer(figure::main_timer);
  });
  then([&] {
    steps.push_back(place_of(p));
    platform::fire_timer(figure::main_timer);
  });
  then([&] { steps.push_back(place_of(p)); press(250, 300); });  // ahead: faster
  then([&] {
    intervals.push_back(interval());
    app::menu_item_clicked("by_hand");  // refused while the run drives the point
    EXPECT_EQ(figure::tool_state.operation_submode, submode_line_track);
    press(50, 300);  // behind: slower
  });
  then([&] { intervals.push_back(interval()); press(152, 300); });  // on P: pause
  then([&] {
    EXPECT_EQ(figure::tool_state.motion_state, 25);
    EXPECT_EQ(platform::status_text(1), "暂停动态变化,推动运动点继续，按其它功能键退出");
    platform::fire_timer(figure::main_timer);  // the step under way ends the run
  });
  then_tick();  // nothing runs any more: the timer is off

  press(150, 302);  // on P: paused
  EXPECT_EQ(figure::tool_state.motion_state, 25);
  release(170, 302);  // pushed forward: the run goes on inside this release

  EXPECT_EQ(while_running, "点击运动顶点暂停，点击前方加速，点击后方减速");
  EXPECT_EQ(steps, (std::vector<place>{{151, 300}, {152, 300}}));
  EXPECT_EQ(intervals, (std::vector<int>{450, 500}));
  EXPECT_EQ(place_of(p), (place{153, 300}));
  EXPECT_FALSE(platform::timer_enabled(figure::main_timer));
  EXPECT_EQ(figure::tool_state.motion_state, 25);
  EXPECT_EQ(figure::dynamic_figure.animation_stop, 0);
  EXPECT_FALSE(figure::dynamic_figure.motion_running);
}

TEST_F(AutomaticMotionTest, ShortPushesAndPushesDuringARunStartNothing) {
  p_on_straight_track();
  press(150, 302);
  release(158, 310);  // at most 8 pixels each way
  EXPECT_EQ(figure::tool_state.motion_state, 25);
  EXPECT_EQ(place_of(p), (place{150, 302}));

  // Paused and pushed again before the run reached its next tick: the run
  // ends at that tick and the second push has started nothing under it.
  int runs_seen = 0;
  then_tick();
  then([&] { press(151, 300); });
  then([&] { release(200, 300); });
  then([&] {
    runs_seen += figure::dynamic_figure.motion_running ? 1 : 0;
    platform::fire_timer(figure::main_timer);
  });
  press(150, 302);
  release(170, 302);
  EXPECT_EQ(runs_seen, 1);
  EXPECT_EQ(place_of(p), (place{152, 300}));
  EXPECT_FALSE(platform::timer_enabled(figure::main_timer));
  EXPECT_EQ(figure::tool_state.motion_state, 25);

  // By hand is refused only while a run drives the point.
  app::menu_item_clicked("by_hand");
  EXPECT_EQ(figure::tool_state.operation_submode, submode_by_hand);
}

TEST_F(AutomaticMotionTest, ARunEndsWhenANewProblemIsAskedForOrTheToolChanges) {
  p_on_straight_track();
  then_tick();
  then([] { platform::request_reset(); });
  press(150, 302);
  release(170, 302);
  platform::clear_reset_request();
  EXPECT_EQ(place_of(p), (place{151, 300}));
  EXPECT_FALSE(platform::timer_enabled(figure::main_timer));
  EXPECT_FALSE(figure::dynamic_figure.motion_running);

  // Choosing the tool again switches the board's mode: the run ends after
  // the step under way.
  figure::tool_state.motion_state = 25;
  then_tick();
  then([] { app::menu_item_clicked("auto"); });
  then_tick();
  then_tick();
  release(200, 300);
  EXPECT_EQ(place_of(p), (place{153, 300}));
  EXPECT_EQ(figure::tool_state.motion_state, 0);
  EXPECT_FALSE(platform::timer_enabled(figure::main_timer));
}

TEST_F(AutomaticMotionTest, ACircularTrackDrivesThePointRoundItsCentre) {
  app::menu_item_clicked("auto");
  judge("no");
  press(200, 200);
  move_held(250, 200);
  release(260, 200);
  EXPECT_EQ(figure::tool_state.motion_state, 10);
  EXPECT_EQ(figure::dynamic_figure.circle_track.radius, 60);
  press(150, 250);
  move_held(259, 203);
  release(259, 203);
  EXPECT_EQ(figure::tool_state.motion_state, 18);
  press(259, 203);
  then_tick();
  then_tick();
  then([] { figure::dynamic_figure.animation_stop = -1; platform::fire_timer(figure::main_timer); });
  release(259, 230);  // pushed towards growing angles (y downwards)
  EXPECT_EQ(figure::dynamic_figure.motion_direction, figure::motion_forward);
  const place at = place_of(p);
  EXPECT_NEAR(std::hypot(at.x - 200, at.y - 200), 60, 1);
  EXPECT_GT(at.y, 203);
}

TEST_F(DynamicFigureTest, ObservedPointsArePickedOnTheCoverAndLeaveTracesWhenDragged) {
  app::menu_item_clicked("set_view_point");
  EXPECT_EQ(platform::status_text(1), "请用鼠标选择观察点");
  EXPECT_TRUE(platform::is_visible(cover_picture));
  const auto cover = [](platform::input_kind kind, int x, int y) {
    platform::input_event event;
    event.kind = kind;
    event.x = x;
    event.y = y;
    event.button = left_button;
    platform::deliver_input(cover_picture, event);
  };
  cover(platform::input_kind::mouse_down, 200, 100);  // M
  cover(platform::input_kind::mouse_down, 201, 101);  // M again: kept once
  cover(platform::input_kind::mouse_down, 20, 20);    // nothing
  EXPECT_EQ(figure::table_counts.moving_points_count, 1);
  EXPECT_EQ(figure::dynamic_figure.moving_points[1].point, m);
  // Room for eight: a ninth is ignored.
  for (int i = 0; i < 9; ++i) free_point(std::string(1, char('F' + i)), 20 + 30 * i, 380);
  for (int i = 0; i < 9; ++i) cover(platform::input_kind::mouse_down, 20 + 30 * i, 380);
  EXPECT_EQ(figure::table_counts.moving_points_count, 8);

  app::menu_item_clicked("by_hand");
  EXPECT_EQ(figure::tool_state.current_operation, "move_point_");
  cover(platform::input_kind::mouse_down, 100, 100);
  cover(platform::input_kind::mouse_move, 120, 140);
  cover(platform::input_kind::mouse_up, 120, 140);
  EXPECT_EQ(place_of(a), (place{120, 140}));
  EXPECT_EQ(place_of(e), (place{194, 206}));
  // M's trace from its old place to its new one lies over the board.
  EXPECT_EQ(platform::pixel(platform::picture(cover_picture), 205, 110), figure::palette(12));

  // Another tool: nothing is observed any more and the cover is gone.
  figure::set_board_mode(figure::tool_state.previous_operation);
  EXPECT_EQ(figure::table_counts.moving_points_count, 0);
  EXPECT_FALSE(platform::is_visible(cover_picture));
}

}  // namespace
}  // namespace board
