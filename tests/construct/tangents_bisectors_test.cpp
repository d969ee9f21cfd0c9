// Tangents from a point and points on angle bisectors.
#include <gtest/gtest.h>

#include "construct/bisectors.h"
#include "construct/draw_sentence.h"
#include "construct_fixture.h"
#include "figure/hit_test.h"

namespace construct::testing {
namespace {

// Each test starts on a cleared 420 by 320 canvas, on top of the shared construction setup.
class TangentBisectorTest : public ConstructTest {
 protected:
  void SetUp() override {
    ConstructTest::SetUp();
    platform::resize_canvas(*picture, 420, 320);
    platform::clear_canvas(*picture);
  }
};

TEST_F(TangentBisectorTest, TangentAtAPointOfTheCircleKeepsWhereTheClickFellAlongIt) {
  struct {
    figure::place press, t;
    int ratio;
  } const cases[] = {{{150, 103}, {150, 100}, 500}, {{250, 103}, {250, 100}, -500}};
  for (const auto& c : cases) {
    // The cases share one fixture run, so each one resets the figure and the statement data before
    // it builds O, A and the row again.
    figure::reset_for_new_problem();
    statement::statement_data = {};
    point("O", 200, 200);
    const int a = point("A", 200, 100);
    const int row = sentence(-33, U"AOAT");
    press(c.press.x, c.press.y);

    draw_condition_step(row, 0);

    const int t = slot(row, 3);
    ASSERT_TRUE(figure::valid_point(t));
    EXPECT_EQ(figure::point_at(t).name, "T");
    EXPECT_EQ(place_of(t), c.t);
    EXPECT_EQ(slot(row, 7), c.ratio);
    EXPECT_EQ(slot(row, 10), 0);
    EXPECT_EQ(slot(row, 11), a);
    EXPECT_EQ(slot(row, 12), t);
    EXPECT_TRUE(figure::valid_circle(slot(row, 8)));
    EXPECT_EQ(statement::entry.input_mode, mode_idle);
  }
}

TEST_F(TangentBisectorTest, TangentFromOutsideTakesTheClickedTouchPoint) {
  point("O", 200, 200);
  point("A", 200, 100);
  point("P", 400, 200);
  sentence(-33, U"AOAT");
  press(150, 103);
  draw_condition_step(0, 0);
  const int row = sentence(-33, U"POAQ");
  // P(400,200) is 200 from O, so the touch points sit where cos = 100/200: at x = 200 + 50 = 250
  // and y = 200 ± 86.6, rounded to (250,113) and (250,287). The press at (252,115) picks the upper
  // one.
  press(252, 115);

  draw_condition_step(row, 0);

  const int q = slot(row, 3);
  ASSERT_TRUE(figure::valid_point(q));
  EXPECT_EQ(figure::point_at(q).name, "Q");
  EXPECT_EQ(place_of(q), (figure::place{250, 113}));
  EXPECT_EQ(slot(row, 10), 2);
  EXPECT_EQ(slot(row, 11), q);
  EXPECT_EQ(slot(row, 12), figure::find_point_by_letter("P"));
  EXPECT_TRUE(figure::circle_at(slot(row, 8)).points_on.contains(q));
  // Only the clicked touch point is made; nothing sits at the lower one.
  EXPECT_EQ(figure::point_under_mouse(250, 287), 0);
}

TEST_F(TangentBisectorTest, CancelledTangentFromOutsideLeavesNoTouchPoint) {
  point("O", 200, 200);
  point("A", 200, 100);
  point("P", 400, 200);
  const int row = sentence(-33, U"POAQ");
  // The new sentence is queued before drawing, so the wait ends with no press. The three given
  // points stay, and slot 3 remains 0.
  start_new_sentence();

  draw_condition_step(row, 0);

  EXPECT_EQ(points_count(), 3);
  EXPECT_EQ(slot(row, 3), 0);
  EXPECT_EQ(figure::point_under_mouse(250, 113), 0);
}

TEST_F(TangentBisectorTest, BisectorPointFromDistances) {
  const int a = point("A", 100, 0), b = point("B", 0, 0), c = point("C", 0, 50);
  figure::exact_place out;
  // With A(100,0), B(0,0) and C(0,50) the call succeeds and fills out with (100,100). Passing B as
  // both of its first two points fails and resets out to (0,0).
  EXPECT_TRUE(ratio_of_distances(a, b, c, out));
  EXPECT_EQ(out, (figure::exact_place{100, 100}));
  EXPECT_FALSE(ratio_of_distances(b, b, c, out));
  EXPECT_EQ(out, (figure::exact_place{0, 0}));
}

TEST_F(TangentBisectorTest, PointOnABisectorKeepsItsShareOfTheSides) {
  point("B", 100, 200);
  point("A", 300, 200);
  point("C", 100, 0);
  const int row = sentence(-50, U"BDAC");
  // D is pressed exactly on the bisector of the right angle at B, the diagonal through (100,200)
  // and (200,100).
  press(200, 100);

  draw_condition_step(row, 0);

  const int d = slot(row, 1);
  ASSERT_TRUE(figure::valid_point(d));
  EXPECT_EQ(figure::point_at(d).name, "D");
  EXPECT_EQ(place_of(d), (figure::place{200, 100}));
  EXPECT_EQ(slot(row, 7), 354);
}

TEST_F(TangentBisectorTest, GivenPointOnABisectorStillKeepsItsShare) {
  point("B", 100, 200);
  point("D", 200, 100);
  point("A", 300, 200);
  point("C", 100, 0);
  const int row = sentence(-50, U"BDAC");

  // Given rather than clicked, D yields the same 354 in slot 7, so that value follows from the
  // four places alone.
  draw_condition_step(row, 0);

  EXPECT_EQ(slot(row, 7), 354);
}

TEST_F(TangentBisectorTest, BisectorFromAPointOfTheCircleMeetsItAgain) {
  point("A", 100, 0);
  point("B", 200, 100);
  point("C", 300, 0);
  point("O", 200, 200);
  const int row = sentence(-52, U"ABCOBF");
  // BA and BC mirror each other about x = 200, so the bisector is x = 200. It meets the circle
  // about O through B(200,100) again at (200,300), and the press at (202,298) picks that point.
  press(202, 298);

  draw_condition_step(row, 0);

  const int f = slot(row, 5);
  ASSERT_TRUE(figure::valid_point(f));
  EXPECT_EQ(figure::point_at(f).name, "F");
  EXPECT_EQ(place_of(f), (figure::place{200, 300}));
  EXPECT_EQ(slot(row, 10), 1);
  EXPECT_TRUE(figure::circle_at(slot(row, 9)).points_on.contains(f));
}

TEST_F(TangentBisectorTest, BisectorMeetsALine) {
  point("A", 100, 0);
  point("B", 200, 100);
  point("C", 300, 0);
  point("D", 100, 200);
  point("E", 300, 200);
  const int row = sentence(-51, U"ABCDEF");

  // The bisector x = 200 crosses DE, y = 200, at a single place, so the row draws F at (200,200)
  // without any press.
  draw_condition_step(row, 0);

  ASSERT_TRUE(figure::valid_point(slot(row, 5)));
  EXPECT_EQ(place_of(slot(row, 5)), (figure::place{200, 200}));
}

}  // namespace
}  // namespace construct::testing
