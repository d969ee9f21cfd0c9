// The tangent tools: tangents at a point of a circle and from a point
// outside it, and circles touching a given circle.
#include <gtest/gtest.h>

#include <cmath>

#include "board_tool_fixture.h"
#include "figure/circles.h"
#include "figure/data/tool_state.h"
#include "platform/ui.h"

namespace board {
namespace {

class TangentTool : public testing::BoardToolTest {
 protected:
  // O and A, and the circle about O through A, on the board.
  void circle_about(int ax, int ay) {
    o = point("O", 100, 100);
    a = point("A", ax, ay);
    circle = add_circle(100, 100, 50, o);
    figure::add_point_to_circle(a, circle);
    // add_circle is given radius 50, so the radius is set again to the rounded distance from O to
    // A: 50 for (150,100) and (100,50), 40 for (100,60).
    figure::circle_at(circle).radius = int(std::lround(std::hypot(ax - 100.0, ay - 100.0)));
    figure::circle_at(circle).drawn = 1;
    figure::circle_at(circle).colour_kind = figure::circle_condition;
    // The circle is painted here, so the later pixel checks find it on the board.
    figure::paint_circle(figure::board(), figure::circle_at(circle));
  }
  static bool perpendicular(int line1, int line2) {
    // A perpendicular pair may be kept in the list of either line, so both lists are checked.
    return figure::line_at(line1).perpendiculars.contains(line2) || figure::line_at(line2).perpendiculars.contains(line1);
  }
  static const figure::guide_segment_rec& guide(int k) { return figure::figure_data.guide_segments[k]; }
  int o = 0, a = 0, circle = 0;
};

TEST_F(TangentTool, TheTangentAtAPointOfTheCircleEndsOnAClickOnIt) {
  circle_about(150, 100);
  choose("tangent_line");
  EXPECT_EQ(platform::status_text(1), "作圆的切线，用鼠标点击确要作切线的圆的圆心");
  left_click(100, 100);
  // Picking O's circle marks it in palette 12, seen at (100,150) at the bottom of the circle.
  EXPECT_EQ(at(100, 150), figure::palette(12));
  left_click(150, 100);
  // A at (150,100) is on the circle, so the tangent there is vertical, and the click at (150,50)
  // ends it at B.
  left_click(150, 50);
  const int b = named("B");
  EXPECT_EQ(where("B"), (figure::place{150, 50}));
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(text_of_row(0), "过A作⊙O(A)的切线AB.");
  const int expected[] = {a, o, a, b};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(slot(0, i), expected[i]) << i;
  EXPECT_EQ(slot(0, 7), 1000);
  EXPECT_EQ(slot(0, 10), 0);
  EXPECT_EQ(slot(0, 11), a);
  EXPECT_EQ(slot(0, 12), b);
  EXPECT_FALSE(on_some_line(99));
  const int tangent = line_through(a, b);
  ASSERT_NE(tangent, 0);
  EXPECT_EQ(figure::line_at(tangent).line_kind, figure::line_kind_on);
  EXPECT_TRUE(perpendicular(line_through(o, a), tangent));
  // After the statement the highlight is gone: both the tangent at (150,75) and the circle at
  // (100,150) are in palette 3.
  EXPECT_EQ(at(150, 75), figure::palette(3));
  EXPECT_EQ(at(100, 150), figure::palette(3));
  EXPECT_EQ(platform::status_text(1), "画圆");
  EXPECT_EQ(figure::tool_state.operation_step, 0);
}

TEST_F(TangentTool, ATangentFromOutsideIsChosenByItsGuide) {
  circle_about(100, 50);
  choose("tangent_line");
  left_click(100, 100);
  // B at (200,100) is 100 from O, twice the radius of 50, so each tangent touches 60 degrees from
  // OB, at (125,100±43). That gives the guides to (125,143) and (125,57).
  left_click(200, 100);
  const int b = named("B");
  ASSERT_NE(b, 0);
  EXPECT_EQ(guide(2).state, figure::mark_on_board);
  EXPECT_EQ(guide(3).state, figure::mark_on_board);
  EXPECT_EQ((figure::place{guide(2).x1, guide(2).y1}), (figure::place{200, 100}));
  EXPECT_EQ((figure::place{guide(2).x2, guide(2).y2}), (figure::place{125, 143}));
  EXPECT_EQ((figure::place{guide(3).x2, guide(3).y2}), (figure::place{125, 57}));
  // (162,121) lies halfway along the guide from B to (125,143), so C is made at that touch point,
  // and all guides are then cleared.
  left_click(162, 121);
  const int c = named("C");
  EXPECT_EQ(where("C"), (figure::place{125, 143}));
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(text_of_row(0), "过B作⊙O(A)的切线BC.");
  const int expected[] = {b, o, a, c};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(slot(0, i), expected[i]) << i;
  EXPECT_EQ(slot(0, 7), 1744);
  EXPECT_EQ(slot(0, 10), 1);
  EXPECT_EQ(slot(0, 11), c);
  EXPECT_EQ(slot(0, 12), b);
  EXPECT_TRUE(perpendicular(line_through(o, c), line_through(c, b)));
  EXPECT_TRUE(figure::circle_at(circle).points_on.contains(c));
  for (int k = 2; k <= 7; ++k) EXPECT_EQ(guide(k).state, figure::mark_none) << k;
}

TEST_F(TangentTool, AClickOffTheGuidesAbandonsTheTangentAndItsMarks) {
  circle_about(100, 50);
  choose("tangent_line");
  left_click(100, 100);
  left_click(200, 100);
  // (300,300) is on neither guide, so the tangent is dropped, the guides are cleared and erased,
  // and only the circle stays drawn.
  left_click(300, 300);
  EXPECT_EQ(rows(), 0);
  EXPECT_EQ(figure::tool_state.operation_step, 0);
  for (int k = 2; k <= 3; ++k) EXPECT_EQ(guide(k).state, figure::mark_none) << k;
  EXPECT_EQ(at(162, 121), white);
  EXPECT_EQ(at(100, 150), figure::palette(3));
}

TEST_F(TangentTool, ThePointAtTheGivenCentreOffersNoCommonTangent) {
  circle_about(100, 50);
  choose("tangent_line");
  left_click(100, 100);
  // A second click on O offers no second circle and no guides, and the tool waits at step 3.
  left_click(100, 100);
  EXPECT_EQ(figure::tool_state.operation_step, 3);
  EXPECT_EQ(figure::tool_picks.picked_circles[1], 0);
  for (int k = 2; k <= 7; ++k) EXPECT_EQ(guide(k).state, figure::mark_none) << k;
}

TEST_F(TangentTool, AStandingPointServingAsDirectionStays) {
  circle_about(150, 100);
  // B stands one pixel off the vertical tangent at A, far up the board.
  const int b = point("B", 151, 4);
  choose("tangent_line");
  left_click(100, 100);
  left_click(150, 100);
  // The click makes a new point C as the tangent's end; B keeps its name and place and is counted
  // on the tangent.
  left_click(150, 50);
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(text_of_row(0), "过A作⊙O(A)的切线AC.");
  EXPECT_EQ(named("B"), b);
  EXPECT_EQ(where("B"), (figure::place{151, 4}));
  EXPECT_TRUE(figure::line_at(line_through(a, named("C"))).points_on.contains(b));
}

TEST_F(TangentTool, AShownLineAlongTheTangentIsTakenAsItIs) {
  circle_about(150, 100);
  const int b = point("B", 150, 0);
  const int ab = shown_line({a, b});
  choose("tangent_line");
  left_click(100, 100);
  left_click(150, 100);
  // Picking A finds the shown line AB already running along the tangent and takes it unchanged.
  EXPECT_EQ(figure::tool_picks.picked_lines[0], ab);
  EXPECT_EQ(figure::line_at(ab).line_kind, figure::line_kind_on);
  left_click(150, 50);
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(text_of_row(0), "过A作⊙O(A)的切线AC.");
  EXPECT_EQ(figure::line_at(ab).line_kind, figure::line_kind_on);
}

TEST_F(TangentTool, TheTangentEndingOnAnotherLineStatesWhereItMeetsIt) {
  circle_about(150, 100);
  const int c = point("C", 100, 20);
  const int d = point("D", 200, 20);
  shown_line({c, d});
  choose("tangent_line");
  left_click(100, 100);
  left_click(150, 100);
  // (150,20) lies on CD, so the tangent's end is its crossing with CD, B, and is stated as such.
  left_click(150, 20);
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(row_of(0).kind, -32);
  EXPECT_EQ(text_of_row(0), "过⊙O(A)上的点A的切线交CD于B.");
  EXPECT_EQ(slot(0, 12), circle);
  const int tangent = line_through(a, named("B"));
  ASSERT_NE(tangent, 0);
  EXPECT_EQ(figure::line_at(tangent).line_kind, figure::line_kind_on);
  EXPECT_FALSE(on_some_line(99));
}

TEST_F(TangentTool, ACommonTangentOfTwoCirclesIsChosenByItsGuide) {
  o = point("O", 100, 100);
  a = point("A", 130, 100);
  const int p = point("P", 250, 100);
  const int b = point("B", 280, 100);
  // Draws two circles of radius 30, about O at (100,100) and P at (250,100).
  for (const auto& [centre, on] : {std::pair{o, a}, std::pair{p, b}}) {
    const int c = add_circle(figure::place_of(centre).x, 100, 30, centre);
    figure::add_point_to_circle(on, c);
    figure::circle_at(c).drawn = 1;
    figure::circle_at(c).colour_kind = figure::circle_condition;
    figure::paint_circle(figure::board(), figure::circle_at(c));
  }
  choose("tangent_line");
  left_click(100, 100);
  left_click(250, 100);
  // Picking both centres shows the four common-tangent guides.
  for (int k = 4; k <= 7; ++k) EXPECT_EQ(guide(k).state, figure::mark_on_board) << k;
  // With equal radii, the outer tangent above the centres runs along y=70. The click at (175,70)
  // chooses it, and both ends, C and D, lie on y=70.
  left_click(175, 70);
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(row_of(0).kind, -2);
  EXPECT_EQ(text_of_row(0), "作⊙O(A)和⊙P(B)的公切线CD.");
  EXPECT_EQ(where("C").y, 70);
  EXPECT_EQ(where("D").y, 70);
  EXPECT_NE(slot(0, 15), 0);
  EXPECT_NE(slot(0, 16), 0);
  EXPECT_EQ(figure::line_at(line_through(named("C"), named("D"))).line_kind, figure::line_kind_on);
  for (int k = 2; k <= 7; ++k) EXPECT_EQ(guide(k).state, figure::mark_none) << k;
}

class TouchingCircle : public TangentTool {
 protected:
  void SetUp() override {
    TangentTool::SetUp();
    // The given circle is about O at (100,100), with radius 40 through A at (100,60).
    circle_about(100, 60);
    choose("tangent_circle");
  }
};

TEST_F(TouchingCircle, TheFarCandidateBecomesTheTouchingCircle) {
  left_click(100, 100);
  // B at (200,100) yields the two candidate touch points where line OB meets the circle, (60,100)
  // and (140,100), as the last two points. The candidate circles about B through them, of radii
  // 140 and 60, are drawn in palette 7, seen at (200,240) and (200,160).
  left_click(200, 100);
  const int b = named("B");
  ASSERT_NE(b, 0);
  EXPECT_EQ(figure::place_of(points_count() - 1), (figure::place{60, 100}));
  EXPECT_EQ(figure::place_of(points_count()), (figure::place{140, 100}));
  EXPECT_EQ(at(200, 240), figure::palette(7));
  EXPECT_EQ(at(200, 160), figure::palette(7));
  // Choosing the far point makes the circle of radius 140 about B in palette 3, and the near
  // candidate is erased.
  left_click(60, 100);
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(row_of(0).kind, 12);
  EXPECT_EQ(text_of_row(0), "⊙O(A)和⊙B(C)相切于点C.");
  ASSERT_EQ(figure::table_counts.circles_count, 2);
  EXPECT_EQ(figure::circle_at(2).centre, b);
  EXPECT_EQ(figure::circle_at(2).radius, 140);
  const int c = named("C");
  EXPECT_TRUE(figure::circle_at(1).points_on.contains(c));
  EXPECT_TRUE(figure::circle_at(2).points_on.contains(c));
  EXPECT_EQ(where("D"), (figure::place{60, 0}));
  EXPECT_EQ(where("E"), (figure::place{60, 200}));
  EXPECT_EQ(at(200, 240), figure::palette(3));
  EXPECT_EQ(at(200, 160), white);
  EXPECT_EQ(at(100, 140), figure::palette(3));
}

TEST_F(TouchingCircle, TheNearCandidateOrACentreOnTheRadiusMakesTheCircle) {
  struct case_rec {
    const char* what;
    int qx, qy, rx, ry;
    figure::place centre;
    int radius, mode, rows;
  };
  // A new centre on the radius is first stated as a point of that line.
  const case_rec cases[] = {
      {"the near point", 200, 100, 140, 100, {200, 100}, 60, 1, 1},
      {"a centre on the radius through the touch point", 100, 60, 100, 10, {100, 10}, 50, 3, 2},
  };
  // Each case gives the second and third clicks, the expected centre and radius, the mode in slot
  // 9 and the row count. The near case gives radius 200-140=60; the centre at (100,10) on OA gives
  // 60-10=50.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case clears the problem and the canvas, then redraws the given circle.
    figure::reset_for_new_problem();
    platform::clear_canvas(*picture);
    circle_about(100, 60);
    choose("tangent_circle");
    left_click(100, 100);
    left_click(c.qx, c.qy);
    left_click(c.rx, c.ry);
    ASSERT_EQ(rows(), c.rows);
    const int last = c.rows - 1;
    EXPECT_EQ(row_of(last).kind, 12);
    EXPECT_EQ(slot(last, 9), c.mode);
    ASSERT_EQ(figure::table_counts.circles_count, 2);
    const auto& made = figure::circle_at(2);
    EXPECT_EQ((figure::place{made.cx, made.cy}), c.centre);
    EXPECT_EQ(made.radius, c.radius);
    EXPECT_TRUE(figure::circle_at(1).points_on.contains(slot(last, 4)));
    EXPECT_TRUE(made.points_on.contains(slot(last, 4)));
    EXPECT_EQ(at(200, 240), white);
    EXPECT_EQ(figure::tool_state.operation_step, 0);
  }
}

TEST_F(TouchingCircle, ACentreAtTheTouchPointOrTheGivenCentreIsRefused) {
  for (const auto& [x, y] : {std::pair{100, 60}, std::pair{100, 100}}) {
    // After picking O and the touch point A, the tool waits at step 3, and a centre at A itself or
    // at O makes no circle. Choosing the tool again restarts it for the next case.
    left_click(100, 100);
    left_click(100, 60);
    ASSERT_EQ(figure::tool_state.operation_step, 3);
    left_click(x, y);
    EXPECT_EQ(rows(), 0) << x << "," << y;
    EXPECT_EQ(figure::table_counts.circles_count, 1) << x << "," << y;
    choose("tangent_circle");
  }
}

TEST_F(TouchingCircle, ADraggedCandidateTouchesTheGivenCircleAtANewPoint) {
  left_click(100, 100);
  left_click(200, 100);
  const int b = named("B");
  // The press on the far candidate at (200,240) starts a drag at step 5 without adding points.
  board_mouse_down(left_button, 200, 240);
  EXPECT_EQ(figure::tool_state.operation_step, 5);
  EXPECT_EQ(points_count(), 3);
  board_mouse_move(left_button, 200, 260);
  // Dragging the candidate to (200,260) makes a circle about B that touches the given circle at a
  // new point D, which lies on both circles; it is stated with mode 11.
  board_mouse_up(left_button, 200, 260);
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(row_of(0).kind, 12);
  EXPECT_EQ(slot(0, 9), 11);
  const int s = named("C"), u = named("D");
  ASSERT_EQ(figure::table_counts.circles_count, 2);
  const auto& touching = figure::circle_at(2);
  for (int p : {s, b, u}) EXPECT_TRUE(touching.points_on.contains(p)) << p;
  EXPECT_TRUE(figure::circle_at(1).points_on.contains(u));
  EXPECT_EQ(slot(0, 4), u);
}

TEST_F(TouchingCircle, ADragEndingOnItsOwnStartMakesNothing) {
  left_click(100, 100);
  left_click(200, 100);
  board_mouse_down(left_button, 200, 240);
  board_mouse_move(left_button, 200, 120);
  // The drag is released at (200,100), on B, the candidate's centre, so nothing is made and the
  // tool returns to step 0.
  board_mouse_up(left_button, 200, 100);
  EXPECT_EQ(rows(), 0);
  EXPECT_EQ(figure::table_counts.circles_count, 1);
  EXPECT_EQ(points_count(), 3);
  EXPECT_EQ(figure::tool_state.operation_step, 0);
}

}  // namespace
}  // namespace board
