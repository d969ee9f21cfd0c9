// The circle tool: circles dragged from their centre, through three clicked
// points or on a diameter, and the tangency a finished circle is asked about.
#include <gtest/gtest.h>

#include "board_tool_fixture.h"
#include "facts/data/prover_state.h"
#include "figure/circles.h"
#include "figure/data/tool_state.h"
#include "platform/ui.h"

namespace board {
namespace {

class CircleTool : public testing::BoardToolTest {
 protected:
  static void move_to(int x, int y) { board_mouse_move(no_button, x, y); }
  // A click with the mouse moved there first, as a hand does.
  static void hover_click(int x, int y) {
    move_to(x, y);
    left_click(x, y);
  }
  static platform::colour cyan() { return figure::palette(3); }
  static int circles() { return figure::table_counts.circles_count; }
};

TEST_F(CircleTool, ThreeClicksMakeTheCircleAndItsCentre) {
  choose("d_circle");
  move_to(100, 60);
  EXPECT_EQ(platform::status_text(1), "画圆,按鼠标左键画三点圆，按鼠标左键画以为圆心的圆。");
  hover_click(100, 60);
  hover_click(60, 100);
  hover_click(140, 100);
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(row_of(0).kind, 8);
  EXPECT_EQ(text_of_row(0), "过点A、B、C作⊙D(A)");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(slot(0, i), i + 1) << i;
  EXPECT_EQ(slot(0, 12), 1);
  EXPECT_EQ(circles(), 1);
  EXPECT_EQ(where("D"), (figure::place{100, 100}));
  EXPECT_EQ(figure::point_at(named("D")).description, "过A、B、C三点圆的圆心");
  EXPECT_EQ(figure::circle_at(1).centre, named("D"));
  EXPECT_EQ(at(100, 140), cyan());
  // The outline shown while the third point was awaited is gone.
  EXPECT_EQ(at(80, 108), white);
  EXPECT_EQ(figure::tool_state.operation_step, 0);
}

// A third point on the line of the first two lies on no circle with them.
// The preview follows the mouse while it stays near it, so a hand can lead
// it almost flat: the press there is refused with a message and leaves
// nothing, and the tool starts afresh.
TEST_F(CircleTool, AThirdPointOnTheLineOfTheFirstTwoIsRefused) {
  choose("d_circle");
  hover_click(60, 200);
  hover_click(160, 200);
  // From the top of the circle on AB as diameter, along and down to a
  // hundredth off line AB as seen from B.
  for (int x = 110; x <= 260; ++x) move_to(x, 150);
  for (int y = 151; y <= 199; ++y) move_to(260, y);
  hover_click(260, 199);

  ASSERT_FALSE(platform::questions_asked().empty());
  EXPECT_EQ(platform::questions_asked().back().text, "三点共线，不能确定圆！");
  EXPECT_EQ(rows(), 0);
  EXPECT_EQ(circles(), 0);
  EXPECT_EQ(figure::table_counts.points_count, 2) << "the third point is taken away";

  hover_click(100, 60);
  hover_click(60, 100);
  hover_click(140, 100);
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(row_of(0).kind, 8);
  EXPECT_EQ(circles(), 1);
}

// Three points standing on one line, a segment's ends and its midpoint,
// picked for a circle in any order: the third press, on a point the
// preview cannot reach, is refused with the same message and leaves no
// row and no circle; the tool starts afresh.
TEST_F(CircleTool, ThreeStandingPointsOfOneLineAreRefused) {
  const figure::place a{60, 200}, b{160, 200}, midpoint{110, 200};
  const struct {
    const char* order;
    figure::place picks[3];
  } cases[] = {
      {"end, midpoint, end", {a, midpoint, b}},
      {"end, end, midpoint", {a, b, midpoint}},
      {"midpoint, end, end", {midpoint, b, a}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.order);
    figure::reset_for_new_problem();
    platform::clear_canvas(*picture);
    choose("midpoint");
    left_click(a.x, a.y);
    left_click(b.x, b.y);
    ASSERT_EQ(rows(), 1);
    ASSERT_EQ(where("C"), midpoint);

    choose("d_circle");
    const std::size_t asked = platform::questions_asked().size();
    for (const figure::place& at : c.picks) hover_click(at.x, at.y);
    ASSERT_EQ(platform::questions_asked().size(), asked + 1);
    EXPECT_EQ(platform::questions_asked().back().text, "三点共线，不能确定圆！");
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(circles(), 0);
    EXPECT_EQ(figure::table_counts.points_count, 3);

    // The tool starts afresh: two of the points and one off their line.
    hover_click(a.x, a.y);
    hover_click(b.x, b.y);
    hover_click(110, 150);
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(row_of(1).kind, 8);
    EXPECT_EQ(circles(), 1);
  }
}

// The circle through the same three points drawn again is the circle that
// is there: no second circle or centre is painted over it, which would take
// both off the board.
TEST_F(CircleTool, TheCircleThroughThreePointsDrawnAgainIsReused) {
  choose("d_circle");
  for (int round = 0; round < 2; ++round) {
    hover_click(100, 60);
    hover_click(60, 100);
    hover_click(140, 100);
  }
  EXPECT_EQ(circles(), 1);
  EXPECT_EQ(figure::table_counts.points_count, 4);
  EXPECT_EQ(rows(), 1);
  EXPECT_EQ(at(100, 140), cyan());
  EXPECT_NE(at(100, 100), white);  // the centre D
}

TEST_F(CircleTool, WithoutCentreTheCircleHasNoCentrePoint) {
  choose("d_circle_without_center");
  hover_click(100, 60);
  hover_click(60, 100);
  hover_click(140, 100);
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(named("D"), 0);
  EXPECT_EQ(slot(0, 3), 0);
  EXPECT_EQ(text_of_row(0), "过点A、B、C作圆");
  EXPECT_EQ(figure::circle_at(1).centre, 0);
}

TEST_F(CircleTool, TheFirstPointAgainMakesTheCircleOnTheDiameter) {
  for (const bool hover_first : {false, true}) {
    SCOPED_TRACE(hover_first ? "after the preview followed the mouse" : "straight away");
    figure::reset_for_new_problem();
    platform::clear_canvas(*picture);
    choose("d_circle");
    hover_click(100, 60);
    hover_click(60, 100);
    if (hover_first) move_to(140, 100);
    hover_click(100, 60);
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(row_of(0).kind, 15);
    EXPECT_EQ(text_of_row(0), "以AB为直径作⊙C(A)");
    EXPECT_EQ(where("C"), (figure::place{80, 80}));
    ASSERT_EQ(circles(), 1);
    EXPECT_EQ(figure::circle_at(1).radius, 28);
    EXPECT_EQ(figure::circle_at(1).centre, named("C"));
    EXPECT_EQ(at(80, 108), cyan());
    EXPECT_EQ(at(100, 140), white);
  }
}

TEST_F(CircleTool, AbandonedThreePointCirclesLeaveNothing) {
  struct case_rec {
    const char* what;
    int ending;
  };
  for (const case_rec c : {case_rec{"right button", 1}, case_rec{"third click off the preview", 2},
                           case_rec{"another tool chosen", 3}}) {
    figure::reset_for_new_problem();
    platform::clear_canvas(*picture);
    choose("d_circle");
    hover_click(100, 60);
    hover_click(60, 100);
    move_to(140, 100);
    EXPECT_EQ(at(100, 140), figure::palette(7)) << c.what;
    if (c.ending == 1) {
      board_mouse_down(right_button, 90, 90);
      board_mouse_up(right_button, 90, 90);
    } else if (c.ending == 2) {
      left_click(300, 300);
    } else {
      choose("paralandverti");
    }
    EXPECT_EQ(circles(), 0) << c.what;
    EXPECT_EQ(rows(), 0) << c.what;
    EXPECT_EQ(at(100, 140), white) << c.what;
    EXPECT_EQ(at(80, 108), white) << c.what;
    EXPECT_EQ(figure::tool_state.operation_step, 0) << c.what;
  }
}

TEST_F(CircleTool, ASecondPressOnTheFirstPointStillAwaitsTheSecond) {
  choose("d_circle");
  hover_click(100, 60);
  hover_click(100, 60);
  EXPECT_EQ(figure::tool_state.operation_step, 2);
  hover_click(60, 100);
  hover_click(140, 100);
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(text_of_row(0), "过点A、B、C作⊙D(A)");
  EXPECT_EQ(figure::circle_at(1).radius, 40);
}

TEST_F(CircleTool, ADragTakesItsRadiusFromTheReleasePoint) {
  choose("d_circle");
  left_drag(100, 100, 150, 100);
  ASSERT_EQ(circles(), 1);
  EXPECT_EQ(figure::circle_at(1).radius, 50);
  EXPECT_EQ(figure::circle_at(1).centre, named("A"));
  EXPECT_EQ(at(100, 150), cyan());

  // Released on the centre itself: no circle.
  board_mouse_down(left_button, 200, 200);
  board_mouse_move(left_button, 230, 200);
  board_mouse_up(left_button, 200, 200);
  EXPECT_EQ(circles(), 1);
  EXPECT_EQ(at(200, 230), white);
  EXPECT_EQ(figure::tool_state.operation_step, 0);
}

class CircleTangency : public CircleTool {
 protected:
  void SetUp() override {
    CircleTool::SetUp();
    b = point("B", 60, 150);
    d = point("D", 160, 150);
    c = point("C", 260, 150);
    shown_line({b, d, c});
    choose("d_circle");
  }
  int b = 0, c = 0, d = 0;
};

TEST_F(CircleTangency, YesWritesTheLineAsATangentAtTheTouchPoint) {
  platform::queue_reply(platform::box_reply::yes);
  left_drag(160, 100, 160, 150);
  ASSERT_EQ(platform::questions_asked().size(), 1u);
  EXPECT_EQ(platform::questions_asked()[0].text, "直线BC与圆A相切?");
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(row_of(0).kind, -33);
  EXPECT_EQ(text_of_row(0), "过B作⊙A(D)的切线BC.");
  const int expected[] = {b, named("A"), d, c};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(slot(0, i), expected[i]) << i;
  EXPECT_EQ(slot(0, 10), 0);
  EXPECT_EQ(slot(0, 11), d);
  EXPECT_EQ(slot(0, 12), 0);
}

TEST_F(CircleTangency, NoWritesNothing) {
  platform::queue_reply(platform::box_reply::no);
  left_drag(160, 100, 160, 150);
  EXPECT_EQ(platform::questions_asked().size(), 1u);
  EXPECT_EQ(rows(), 0);
  EXPECT_EQ(circles(), 1);
}

TEST_F(CircleTangency, ANewPointOnTheTouchingLineIsAskedOnce) {
  platform::queue_reply(platform::box_reply::yes);
  left_drag(110, 100, 110, 150);
  ASSERT_EQ(platform::questions_asked().size(), 1u);
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(row_of(0).kind, -33);
  EXPECT_EQ(slot(0, 11), named("E"));
  EXPECT_EQ(slot(0, 10), 0);
}

TEST_F(CircleTool, ACircleThroughAPointOfATouchingCircleAsksAboutIt) {
  const int q = point("Q", 200, 100);
  const int d = point("D", 150, 100);
  const int other = add_circle(200, 100, 50, q);
  figure::add_point_to_circle(d, other);
  figure::circle_at(other).drawn = 1;
  choose("d_circle");
  platform::queue_reply(platform::box_reply::yes);
  left_drag(100, 100, 150, 100);
  ASSERT_EQ(platform::questions_asked().size(), 1u);
  const int a = named("A");
  EXPECT_EQ(platform::questions_asked()[0].text, "圆A与圆Q相切?");
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(row_of(0).kind, 12);
  EXPECT_EQ(slot(0, 0), a);
  EXPECT_EQ(slot(0, 2), q);
  EXPECT_EQ(slot(0, 4), d);
  EXPECT_EQ(slot(0, 9), 1);
}

TEST_F(CircleTool, NothingIsDrawnWhileTheProverRuns) {
  choose("d_circle");
  facts::state.prover_phase = 1;
  left_drag(100, 100, 150, 100);
  facts::state.prover_phase = 0;
  EXPECT_EQ(points_count(), 0);
  EXPECT_EQ(circles(), 0);
}

}  // namespace
}  // namespace board
