// The point-and-line tool: points, lines, midpoints and bisectors drawn with
// the mouse, and the sentences the board writes for where points land.
#include <gtest/gtest.h>

#include "app/menu_commands.h"
#include "board/draw_to_input.h"
#include "board_tool_fixture.h"
#include "figure/hit_test.h"

namespace board {
namespace {

using PointLineTool = testing::BoardToolTest;

TEST_F(PointLineTool, DragsDrawTheTriangleAndAClickOnASideStatesItsPoint) {
  choose("pandline");
  EXPECT_EQ(platform::status_text(1), "画点或直线，鼠标点击画点，拖动画直线");
  // Each drag starts on the end of the one before, so three drags make only three points, A, B and
  // C, and the three sides AB, BC and CA.
  left_drag(100, 60, 40, 160);
  left_drag(40, 160, 160, 160);
  left_drag(160, 160, 100, 60);
  ASSERT_EQ(points_count(), 3);
  EXPECT_EQ(rows(), 0);
  for (const char* name : {"A", "B", "C"}) EXPECT_EQ(figure::point_at(named(name)).freedom, 2) << name;
  for (auto [a, b] : {std::pair{"A", "B"}, {"B", "C"}, {"C", "A"}}) {
    const int line = line_through(named(a), named(b));
    ASSERT_NE(line, 0) << a << b;
    EXPECT_EQ(figure::line_at(line).line_kind, figure::line_kind_on);
  }

  // (100,160) lies on side BC, so D is a point of that line with freedom 1 rather than a free
  // point, and one row states it.
  left_click(100, 160);
  ASSERT_EQ(rows(), 1);
  const int d = named("D");
  EXPECT_EQ(figure::point_at(d).freedom, 1);
  EXPECT_EQ(row_of(0).kind, 1);
  EXPECT_EQ(slot(0, 0), named("B"));
  EXPECT_EQ(slot(0, 1), named("C"));
  EXPECT_EQ(slot(0, 2), d);
  EXPECT_EQ(slot(0, 3), 500);
  EXPECT_EQ(text_of_row(0), "直线BC上任取一点D.");

  choose("midpoint");
  // The drag runs from A at (100,60) to D at (100,160), so E lands halfway, at (100,110).
  left_drag(100, 60, 100, 160);
  ASSERT_EQ(rows(), 2);
  EXPECT_EQ(where("E").x, 100);
  EXPECT_EQ(where("E").y, 110);
  EXPECT_EQ(text_of_row(1), "取线段AD的中点E.");
  // Each undo mark keeps the points count after its row: 4 after D's row and 5 after E's.
  EXPECT_EQ(statement::statement_data.undo_marks[1].points_count, 4);
  EXPECT_EQ(statement::statement_data.undo_marks[2].points_count, 5);

  // The same midpoint asked for again writes nothing new.
  left_drag(100, 60, 100, 160);
  EXPECT_EQ(rows(), 2);
  EXPECT_EQ(points_count(), 5);
}

TEST_F(PointLineTool, ADragBeginsBeyondEightPixels) {
  choose("pandline");
  // A move of exactly 8 pixels is still a click, making one point and no line; 9 pixels make a
  // drag with two points and line AB.
  left_drag(300, 300, 308, 300);
  EXPECT_EQ(points_count(), 1);
  EXPECT_EQ(figure::table_counts.lines_count, 0);

  left_drag(300, 300, 309, 300);
  EXPECT_EQ(points_count(), 2);
  EXPECT_NE(line_through(named("A"), named("B")), 0);
}

TEST_F(PointLineTool, TheBandFollowsTheMouseAndLeavesNoTrace) {
  choose("pandline");
  const platform::colour band = figure::palette(12);
  board_mouse_down(left_button, 100, 100);
  // While the button is down, a band in palette 12 runs from the press to the mouse. Moving to
  // (200,100) erases the old diagonal through (150,150) and draws the new band along y=100.
  board_mouse_move(left_button, 200, 200);
  EXPECT_EQ(at(150, 150), band);
  board_mouse_move(left_button, 200, 100);
  EXPECT_EQ(at(150, 150), white);
  EXPECT_EQ(at(150, 100), band);
  // On release the band is replaced by the line in the condition colour.
  board_mouse_up(left_button, 200, 100);
  EXPECT_EQ(at(150, 100), figure::palette(figure::settings.condition_colour));
}

TEST_F(PointLineTool, ACrossingThatFindsAStandingPointStatesNothing) {
  const int a = point("A", 100, 100);
  const int b = point("B", 300, 100);
  const int c = point("C", 300, 110);
  shown_line({a, b});
  shown_line({a, c});
  choose("pandline");
  // AC rises 10 pixels over 200, so at x=150 it passes y=102.5, while AB stays at y=100. The click
  // at (150,103) is near both, and their crossing is A, which already stands, so no point and no
  // row are added.
  left_click(150, 103);
  EXPECT_EQ(points_count(), 3);
  EXPECT_EQ(rows(), 0);
}

class LineMeetsCircle : public PointLineTool {
 protected:
  // Puts line AB along y=100 and a drawn circle of radius 50 about O through P, with O and P at
  // the given height, then takes the point-and-line tool.
  void figure_with_centre_at(int centre_y) {
    const int a = point("A", 100, 100);
    const int b = point("B", 300, 100);
    shown_line({a, b});
    o = point("O", 200, centre_y);
    p = point("P", 250, centre_y);
    circle = add_circle(200, centre_y, 50, o);
    figure::add_point_to_circle(p, circle);
    figure::circle_at(circle).drawn = 1;
    choose("pandline");
  }
  int o = 0, p = 0, circle = 0;
};

TEST_F(LineMeetsCircle, ALineNearlyTouchingAsksAndNoWritesTheMeetingPoint) {
  // With the centre at y=146 the circle comes within 46 pixels of AB, 4 short of its radius of 50.
  // Clicking the line near the circle therefore asks whether they touch, and the queued No keeps
  // them meeting at C, placed at the click.
  figure_with_centre_at(146);
  platform::queue_reply(platform::box_reply::no);
  left_click(180, 100);
  ASSERT_EQ(platform::questions_asked().size(), 1u);
  EXPECT_EQ(platform::questions_asked()[0].text, "直线AB与圆O相切?");
  const int c = named("C");
  EXPECT_EQ(figure::place_of(c).x, 180);
  EXPECT_EQ(figure::place_of(c).y, 100);
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(row_of(0).kind, 11);
  EXPECT_EQ(text_of_row(0), "C是直线AB与⊙O(P)的一个交点.");
  const int expected[] = {c, named("A"), named("B"), o, p};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(slot(0, i), expected[i]) << i;
  EXPECT_EQ(slot(0, 10), line_through(named("A"), named("B")));
  EXPECT_EQ(slot(0, 12), circle);
}

TEST_F(LineMeetsCircle, YesMakesTheLineATangent) {
  figure_with_centre_at(146);
  // Yes makes AB tangent to the circle and writes a tangent row instead of a crossing.
  platform::queue_reply(platform::box_reply::yes);
  left_click(180, 100);
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(row_of(0).kind, -33);
  const int expected[] = {named("A"), o, p, named("B")};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(slot(0, i), expected[i]) << i;
  EXPECT_EQ(slot(0, 8), circle);
  EXPECT_EQ(slot(0, 11), named("C"));
}

TEST_F(LineMeetsCircle, ALineFivePixelsOffAsksNothing) {
  // At y=145 the line is 5 pixels outside the radius, which asks no question: the click is stated
  // as a plain crossing.
  figure_with_centre_at(145);
  left_click(180, 100);
  EXPECT_TRUE(platform::questions_asked().empty());
  EXPECT_EQ(row_of(0).kind, 11);
}

TEST_F(PointLineTool, TheBisectorEndsOnlyOnTheBisector) {
  choose("equal_angle_line");
  // This makes A at (200,100); then B at (100,100) is the vertex and C at (100,200) is the other
  // arm. The angle ABC is therefore a right angle, with its bisector running along (1,1) from B.
  left_click(200, 100);
  board_mouse_down(left_button, 100, 100);
  board_mouse_up(left_button, 100, 100);
  board_mouse_down(left_button, 100, 100);  // the vertex again changes nothing
  board_mouse_down(left_button, 100, 200);
  board_mouse_down(left_button, 160, 100);  // on a side, off the bisector
  EXPECT_EQ(points_count(), 3);
  EXPECT_EQ(rows(), 0);

  // (150,150) lies 50 pixels along both axes from B, on the bisector. D is made there, stated and
  // joined to B, then the guide points are cleared and the tool returns to step 0.
  board_mouse_down(left_button, 150, 150);
  board_mouse_up(left_button, 150, 150);
  ASSERT_EQ(points_count(), 4);
  const int d = named("D");
  EXPECT_EQ(figure::place_of(d).x, 150);
  EXPECT_EQ(figure::place_of(d).y, 150);
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(row_of(0).kind, -50);
  const int expected[] = {named("B"), d, named("A"), named("C")};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(slot(0, i), expected[i]) << i;
  EXPECT_EQ(slot(0, 7), 354);
  EXPECT_NE(line_through(named("B"), d), 0);
  EXPECT_TRUE(figure::figure_data.selection.guide_points == decltype(figure::figure_data.selection.guide_points){});
  EXPECT_EQ(figure::tool_state.operation_step, 0);
}

TEST_F(PointLineTool, BothArmsOfTheBisectorMayBeDragged) {
  choose("equal_angle_line");
  // The arms may also be given by drags: A to B and B to C make the same three points and leave
  // the tool at step 4, waiting for the end of the bisector.
  left_drag(200, 100, 100, 100);
  left_drag(100, 100, 100, 200);
  EXPECT_EQ(points_count(), 3);
  EXPECT_EQ(figure::tool_state.operation_step, 4);
  left_click(150, 150);
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(row_of(0).kind, -50);
  EXPECT_EQ(slot(0, 0), named("B"));
  EXPECT_EQ(slot(0, 7), 354);
}

TEST_F(PointLineTool, AMidpointByTwoClicks) {
  choose("midpoint");
  left_click(100, 100);
  // The second click completes the segment at once, so C lands at x=150, halfway between 100 and
  // 200, and the tool is back at step 0.
  left_click(200, 100);
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(where("C").x, 150);
  EXPECT_EQ(text_of_row(0), "取线段AB的中点C.");
  EXPECT_EQ(figure::tool_state.operation_step, 0);
}

TEST_F(PointLineTool, AtThirtyRowsAClickOnALineAddsNothing) {
  const int a = point("A", 20, 20);
  const int b = point("B", 120, 20);
  shown_line({a, b});
  // With the row count set to 30 the statement is full. A click on AB then makes no point, adds no
  // row and asks the full-statement question once.
  figure::table_counts.problem_rows_count = 30;
  choose("pandline");
  left_click(70, 20);
  EXPECT_EQ(points_count(), 2);
  EXPECT_EQ(rows(), 30);
  ASSERT_EQ(platform::questions_asked().size(), 1u);
  EXPECT_EQ(platform::questions_asked()[0].text, board::problem_full_message);
}

}  // namespace
}  // namespace board

namespace board {
namespace {

class EqualSegment : public testing::BoardToolTest {
 protected:
  // The standard AB by a drag, then the new segment's start C.
  void SetUp() override {
    BoardToolTest::SetUp();
    choose("equal_line");
    // The drag makes the standard segment AB of length 60, from (100,100) to (160,100). The click
    // then makes C at (100,200), and the grey circle about C is the first picked circle.
    left_drag(100, 100, 160, 100);
    EXPECT_EQ(platform::status_text(1), "作等长线段，确定要画线段的一个端点");
    left_click(100, 200);
    circle = figure::tool_picks.picked_circles[0];
  }
  int circle = 0;
};

TEST_F(EqualSegment, TheEndOnTheGreyCircleStatesTheEqualSegments) {
  ASSERT_NE(circle, 0);
  // The grey circle's radius equals AB's length, 60.
  EXPECT_EQ(figure::circle_at(circle).radius, 60);
  EXPECT_EQ(figure::circle_at(circle).centre, named("C"));
  EXPECT_EQ(platform::status_text(1), "画等长线段，在灰色圆周上作线段的另一端点");

  left_click(300, 300);  // off the circle: taken off again
  EXPECT_EQ(points_count(), 3);
  EXPECT_EQ(rows(), 0);

  // (160,200) is 60 pixels from C, on the grey circle, so D is kept, CD is drawn and the tool
  // returns to its opening prompt.
  left_click(160, 200);
  ASSERT_EQ(points_count(), 4);
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(row_of(0).kind, -1);
  const int expected[] = {named("A"), named("B"), named("C"), named("D")};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(slot(0, i), expected[i]) << i;
  EXPECT_EQ(slot(0, 8), circle);
  EXPECT_NE(line_through(named("C"), named("D")), 0);
  EXPECT_EQ(figure::tool_state.operation_submode, 0);
  EXPECT_EQ(platform::status_text(1), "画点或直线");
}

}  // namespace
}  // namespace board

namespace board {
namespace {

using BisectorEnd = testing::BoardToolTest;

TEST_F(BisectorEnd, WhereTheBisectorCrossesALineItStatesTheCrossing) {
  const int x = point("X", 150, 40);
  const int y = point("Y", 150, 240);
  const int side = shown_line({x, y});
  choose("equal_angle_line");
  // These clicks make A at (200,100), B at (100,100) and C at (100,200), so the bisector of the
  // right angle ABC runs along (1,1) from B.
  left_click(200, 100);
  left_click(100, 100);
  left_click(100, 200);
  // The bisector meets the line x=150 through X and Y at (150,150). The press at (151,150)
  // therefore ends on that crossing, and the row states it.
  board_mouse_down(left_button, 151, 150);
  board_mouse_up(left_button, 151, 150);
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(row_of(0).kind, -51);
  const int d = slot(0, 5);
  EXPECT_EQ(figure::place_of(d).x, 150);
  EXPECT_EQ(figure::place_of(d).y, 150);
  // The crossed line is named by its ends, in the line's own order.
  const int u = figure::line_at(side).end1, v = figure::line_at(side).end2;
  const int expected[] = {named("A"), named("B"), named("C"), u, v};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(slot(0, i), expected[i]) << i;
  EXPECT_EQ(figure::point_at(d).description,
            "∠ABC的平分线与直线" + figure::point_name(u) + figure::point_name(v) + "的交点");
  EXPECT_EQ(figure::tool_state.operation_step, 0);
}

}  // namespace
}  // namespace board

namespace board {
namespace {

class TwoCircles : public testing::BoardToolTest {
 protected:
  // ⊙O(P) of radius 50 and ⊙Q(R) of radius 100, 146 pixels apart.
  void SetUp() override {
    // The centres O and Q are 146 apart while the radii add up to 150, so the circles overlap by 4
    // pixels.
    BoardToolTest::SetUp();
    o = point("O", 100, 150);
    const int p = point("P", 50, 150);
    q = point("Q", 246, 150);
    const int r = point("R", 346, 150);
    first = add_circle(100, 150, 50, o);
    second = add_circle(246, 150, 100, q);
    figure::add_point_to_circle(p, first);
    figure::add_point_to_circle(r, second);
    choose("pandline");
  }
  int o = 0, q = 0, first = 0, second = 0;
};

TEST_F(TwoCircles, NearlyTouchingCirclesAskAndNoWritesTheMeetingPoint) {
  platform::queue_reply(platform::box_reply::no);
  // (147,134) is close to both circles, so the click asks whether they touch; No states a crossing
  // of the two.
  left_click(147, 134);
  ASSERT_EQ(platform::questions_asked().size(), 1u);
  EXPECT_EQ(platform::questions_asked()[0].text, "圆O与圆Q相切?");
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(row_of(0).kind, 13);
  EXPECT_EQ(slot(0, 1), o);
  EXPECT_EQ(slot(0, 3), q);
  EXPECT_EQ(slot(0, 12), first);
  EXPECT_EQ(slot(0, 13), second);
  EXPECT_EQ(figure::point_at(slot(0, 0)).description, "⊙O和⊙Q的一个交点");
}

TEST_F(TwoCircles, YesDrawsTheCommonTangentThroughTwoNewPoints) {
  platform::queue_reply(platform::box_reply::yes);
  // Yes puts the touch point T and draws the common tangent through two new points. That makes 7
  // points: the four given, T and the two ends.
  left_click(147, 134);
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(row_of(0).kind, 12);
  const int t = slot(0, 4);
  EXPECT_EQ(slot(0, 0), o);
  EXPECT_EQ(slot(0, 2), q);
  const int n1 = slot(0, 15), n2 = slot(0, 16);
  ASSERT_NE(n1, 0);
  ASSERT_NE(n2, 0);
  EXPECT_EQ(points_count(), 7);
  // The tangent stands across the line of centres, through T.
  EXPECT_EQ(figure::place_of(n1).x, figure::place_of(t).x);
  EXPECT_EQ(figure::place_of(n2).x, figure::place_of(t).x);
  EXPECT_EQ(slot(0, 10), line_through(n1, n2));
  EXPECT_TRUE(figure::line_at(slot(0, 10)).points_on.contains(t));
}

}  // namespace
}  // namespace board
