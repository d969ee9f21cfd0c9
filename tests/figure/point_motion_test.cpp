// The blinking selection mark of a point and the traces of moving points.
#include "figure/point_motion.h"

#include "app/main_timer.h"
#include "figure/data/dynamic_figure_state.h"
#include "figure/data/tool_state.h"
#include "painted_figure_fixture.h"
#include "platform/messages.h"
#include "platform/platform_state.h"

namespace figure::testing {
namespace {

class PointMotionTest : public PaintedFigureTest {
 protected:
  void SetUp() override {
    PaintedFigureTest::SetUp();
    dynamic_figure = {};
    platform::set_timer_handler(figure::main_timer, app::main_timer_tick);
  }

  // Queues one tick of the main timer; `before` runs first and sees the
  // board as the previous tick left it.
  void tick(std::function<void()> before = {}) {
    steps.push_back(std::move(before));
    platform::script_input("Draw_form", {});
  }
  void listen() {
    platform::set_input_receiver("Draw_form", [this](const platform::input_event&) {
      auto step = steps.front();
      steps.erase(steps.begin());
      if (step) step();
      platform::fire_timer(figure::main_timer);
    });
  }
  std::vector<std::function<void()>> steps;
};

TEST_F(PointMotionTest, BlinkingTogglesTheMarkUntilStoppedAndEndsWithItOff) {
  const int a = point("A", 60, 60, 0);
  const auto before = snapshot();
  std::vector<bool> mark_on;
  const auto look = [&] { mark_on.push_back(snapshot() != before); };
  tick();
  tick(look);
  tick([&] {
    look();
    dynamic_figure.animation_stop = -1;  // the board ends it
  });
  listen();

  blink_point(a);
  // On at the first tick, off at the second, on at the third, then taken off.
  EXPECT_EQ(mark_on, (std::vector<bool>{true, false}));
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(figure_data.selection.highlighted_points[0], 0);
  EXPECT_EQ(platform::timer_interval(figure::main_timer), 300);
  EXPECT_FALSE(platform::timer_enabled(figure::main_timer));
  EXPECT_EQ(dynamic_figure.timer_tick, 0);
}

TEST_F(PointMotionTest, BlinkingEndsWhenNothingCanTickAnyMore) {
  // One tick and then the waiting ends (here: the test has nothing more to
  // say; in the program: quitting or a new problem). The mark is taken off.
  const int a = point("A", 60, 60, 0);
  const auto before = snapshot();
  tick();
  listen();
  blink_point(a);
  EXPECT_EQ(snapshot(), before);
  EXPECT_FALSE(platform::timer_enabled(figure::main_timer));
}

TEST_F(PointMotionTest, TracesFollowTheMovingPointsAndAreLaidOverTheBoard) {
  const int a = point("A", 40, 100, 0);
  const int b = point("B", 150, 20, 0);
  shown_line({point("C", 10, 140, 0), point("D", 200, 140, 0)});
  figure::table_counts.moving_points_count = 2;
  dynamic_figure.moving_points[1] = {a, 40, 100};
  dynamic_figure.moving_points[2] = {b, 150, 20};

  point_at(a).x = 100;  // A moved right, B stayed
  draw_point_traces();
  point_at(a).y = 60;   // then up
  draw_point_traces();

  const auto& overlay = platform::picture("Draw_form.Picture1");
  const auto& traces = platform::picture("Draw_form.Picture2");
  EXPECT_EQ(platform::canvas_width(traces), platform::canvas_width(*picture));
  const auto trace = palette(12);
  EXPECT_EQ(platform::pixel(overlay, 70, 100), trace);   // first stretch
  EXPECT_EQ(platform::pixel(overlay, 100, 80), trace);   // second stretch
  EXPECT_EQ(platform::pixel(overlay, 30, 140), palette(3));  // the board shows through
  EXPECT_EQ(platform::pixel(overlay, 150, 60), white);
  EXPECT_EQ(at(70, 100), white);  // the board itself carries no trace
  const auto& moved = dynamic_figure.moving_points[1];
  EXPECT_EQ(moved.last_x, 100);
  EXPECT_EQ(moved.last_y, 60);
}

}  // namespace
}  // namespace figure::testing
