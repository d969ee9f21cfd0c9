// A circle through three points with its centre point and its triangle.
#include "painted_figure_fixture.h"

namespace figure::testing {
namespace {

using Circumcircle = PaintedFigureTest;

TEST_F(Circumcircle, CircleThroughThreePointsWithANewCentre) {
  const int a = point("A", 60, 40);
  const int b = point("B", 140, 40);
  const int c = point("C", 60, 120);
  int centre = 0;
  const int circle = add_circle_by_centre_and_point(a, b, c, centre);
  ASSERT_EQ(circle, 1);
  EXPECT_EQ(centre, 4);
  EXPECT_EQ(point_at(centre).x, 100);
  EXPECT_EQ(point_at(centre).y, 80);
  EXPECT_EQ(circle_at(circle).centre, centre);
  EXPECT_EQ(circle_at(circle).radius, 57);
  EXPECT_EQ(circle_at(circle).cx, 100);
  EXPECT_EQ(circle_at(circle).drawn, 2);
  EXPECT_EQ(point_at(centre).drawn, 2);
  EXPECT_EQ(table_counts.lines_count, 3);
  for (int line = 1; line <= 3; ++line) EXPECT_EQ(line_at(line).line_kind, line_kind_on);
  EXPECT_EQ(at(100, 80 - 57), palette(3));  // top of the circle

  // The circle lists its three points, so it is found again and nothing is
  // painted twice.
  for (int p : {a, b, c}) EXPECT_TRUE(circle_at(circle).points_on.contains(p));
  const auto painted = snapshot();
  EXPECT_EQ(add_circle_by_centre_and_point(b, c, a, centre), circle);
  EXPECT_EQ(table_counts.circles_count, 1);
  EXPECT_EQ(table_counts.points_count, 4);
  EXPECT_EQ(snapshot(), painted);
}

TEST_F(Circumcircle, CircleThroughCollinearPointsIsRefused) {
  const auto [a, b, c] = points_in_a_row<3>();
  int centre = 0;
  EXPECT_EQ(add_circle_by_centre_and_point(a, b, c, centre), 0);
  EXPECT_EQ(centre, 0);
  EXPECT_EQ(table_counts.points_count, 3);
  EXPECT_EQ(table_counts.circles_count, 0);
}

}  // namespace
}  // namespace figure::testing
