// Points on circles and finding circles by centre, point and radius.
#include "figure/circles.h"

#include "figure_fixture.h"

namespace figure {
namespace {

using CirclesTest = FigureTest;

TEST_F(CirclesTest, PuttingAPointOnACircleTwiceKeepsOneEntryEach) {
  const int a = add_point("A", 10, 0);
  const int c = add_circle(0, 0, 10);
  add_point_to_circle(a, c);
  add_point_to_circle(a, c);
  EXPECT_EQ(circle_at(c).points_on.count, 1);
  EXPECT_EQ(point_at(a).circles_through.count, 1);
  EXPECT_EQ(point_at(a).circles_through.first(), c);

  // A point already on the circle whose own list misses it gains it.
  const int b = add_point("B", -10, 0);
  circle_at(c).points_on.append(b);
  add_point_to_circle(b, c);
  EXPECT_EQ(circle_at(c).points_on.count, 2);
  EXPECT_EQ(point_at(b).circles_through.first(), c);
}

TEST_F(CirclesTest, RegisteringFromTheCircleSide) {
  const int a = add_point("A", 10, 0);
  const int c = add_circle(0, 0, 10);
  register_point_on_circle(0, c);
  EXPECT_EQ(circle_at(c).points_on.count, 0);
  register_point_on_circle(a, c);
  register_point_on_circle(a, c);
  EXPECT_EQ(circle_at(c).points_on.count, 1);
  EXPECT_EQ(point_at(a).circles_through.count, 1);
}

TEST_F(CirclesTest, AFullCircleRefusesAnEleventhPoint) {
  const int c = add_circle(0, 0, 10);
  for (int i = 0; i < 11; ++i) add_point_to_circle(add_point("", i, 0), c);
  EXPECT_EQ(circle_at(c).points_on.count, circle_points_capacity);
  EXPECT_EQ(point_at(11).circles_through.count, 0);
}

TEST_F(CirclesTest, FindOrAddByCentreReusesARadiusWithinFourPixels) {
  const int o = add_point("O", 100, 100);
  const int c = find_or_add_circle_by_centre(o, 0, 30.0f);
  EXPECT_EQ(circle_at(c).radius, 30);
  EXPECT_EQ(circle_at(c).cx, 100);
  EXPECT_EQ(circle_at(c).centre, o);
  EXPECT_EQ(find_or_add_circle_by_centre(o, 0, 34.0f), c);
  const int other = find_or_add_circle_by_centre(o, 0, 35.0f);
  EXPECT_NE(other, c);
  EXPECT_EQ(table_counts.circles_count, 2);

  int found = 0;
  EXPECT_EQ(find_circle_by_centre(o, found), -1);
  EXPECT_EQ(find_circle_by_centre(add_point("P", 0, 0), found), 0);
}

TEST_F(CirclesTest, FindOrAddByCentreAndPointTakesTheDistance) {
  const int o = add_point("O", 0, 0);
  const int p = add_point("P", 30, 40);
  const int c = find_or_add_circle_by_centre(o, p, 0.0f);
  EXPECT_EQ(circle_at(c).radius, 50);
  EXPECT_EQ(circle_at(c).points_on.first(), p);
  int found = 0;
  EXPECT_EQ(find_circle_by_centre(o, found), c);
  EXPECT_EQ(find_circle_of_centre_and_point(o, p), c);
  // The point moved: finding the circle again measures the radius anew.
  point_at(p).x = 60;
  point_at(p).y = 80;
  EXPECT_EQ(find_or_add_circle_by_centre(o, p, 0.0f), c);
  EXPECT_EQ(circle_at(c).radius, 100);
  EXPECT_EQ(find_circle_of_centre_and_point(o, add_point("Q", 1, 1)), 0);
}

TEST_F(CirclesTest, CirclesThroughThreePointsNeedMoreThanTwoPoints) {
  const int a = add_point("A", 10, 0), b = add_point("B", 0, 10), c = add_point("C", -10, 0);
  const int two = add_circle(0, 0, 10);
  add_point_to_circle(a, two);
  add_point_to_circle(b, two);
  const int three = add_circle(0, 0, 10);
  for (int p : {c, b, a}) add_point_to_circle(p, three);
  EXPECT_EQ(find_circle_through_three_points(a, b, c), three);
  EXPECT_EQ(circle_holding_three_points(b, c, a), three);
  const int d = add_point("D", 0, -10);
  EXPECT_EQ(find_circle_through_three_points(a, b, d), 0);
  EXPECT_EQ(circle_holding_three_points(a, b, d), 0);
}

}  // namespace
}  // namespace figure

#include "painted_figure_fixture.h"

namespace figure::testing {
namespace {

using ShowCircleTest = PaintedFigureTest;

TEST_F(ShowCircleTest, AFoundOrNewCircleIsOnTheBoardOnce) {
  const int o = point("O", 100, 80);
  const int c = find_and_show_circle(o, 0, 30.0f);
  EXPECT_EQ(circle_at(c).drawn, 2);
  const auto shown = snapshot();
  EXPECT_FALSE(board_is_white());
  EXPECT_EQ(find_and_show_circle(o, 0, 32.0f), c);  // already shown: not painted again
  EXPECT_EQ(snapshot(), shown);
}

// A circle asked for about a centre through a point, where the same
// circle is drawn already, is that circle: drawn twice it would erase
// itself on the board. It takes the point.
TEST_F(ShowCircleTest, TheSameCircleAskedForAgainIsTheOneDrawnAndTakesThePoint) {
  const int o = point("O", 100, 80), p = point("P", 130, 80);
  const int c = find_and_show_circle(o, p, 0);
  const auto shown = snapshot();

  // Through a point it does not list yet, at its radius.
  const int q = point("Q", 100, 50);
  EXPECT_EQ(find_and_show_circle(o, q, 0), c);
  EXPECT_TRUE(circle_at(c).points_on.contains(q));
  EXPECT_TRUE(point_at(q).circles_through.contains(c));

  // About a second centre point standing on the first.
  const int o2 = point("R", 100, 80), s = point("S", 76, 98);
  EXPECT_EQ(find_and_show_circle(o2, s, 0), c);
  EXPECT_TRUE(circle_at(c).points_on.contains(s));
  EXPECT_EQ(table_counts.circles_count, 1);
  EXPECT_EQ(snapshot(), shown);

  // Another radius is another circle.
  const int t = point("T", 140, 80);
  EXPECT_NE(find_and_show_circle(o, t, 0), c);
  EXPECT_EQ(table_counts.circles_count, 2);
}

TEST_F(ShowCircleTest, ACircleListingNoPointTakesThePointAtItsRadius) {
  const int o = point("O", 100, 80);
  const int c = find_and_show_circle(o, 0, 30.0f);
  const auto shown = snapshot();
  const int p = point("P", 118, 56);
  EXPECT_EQ(find_and_show_circle(o, p, 0), c);
  EXPECT_EQ(circle_at(c).points_on.first(), p);
  EXPECT_EQ(table_counts.circles_count, 1);
  EXPECT_EQ(snapshot(), shown);
}

}  // namespace
}  // namespace figure::testing
