// Meetings of a line or circle with a circle: the clicked meeting, and which
// of the two the row keeps, counted as the recomputation counts them.
#include <gtest/gtest.h>

#include "construct/draw_sentence.h"
#include "construct_fixture.h"
#include "figure/circles.h"
#include "figure/points.h"

namespace construct::testing {
namespace {

using MeetingPointTest = ConstructTest;

TEST_F(MeetingPointTest, ParallelThroughAPointOfTheCircleMeetsItAtTheOtherSide) {
  point("O", 100, 80);
  point("P", 60, 80);
  point("A", 20, 140);
  point("B", 60, 140);
  const int row = sentence(10, U"PABOPX");  // 过P平行AB的直线交⊙O(P)于X
  press(140, 81);

  draw_condition_step(row, 0);

  EXPECT_EQ(points_count(), 5);
  const int x = slot(row, 5);
  ASSERT_EQ(x, 5);
  EXPECT_EQ(figure::point_at(x).name, "X");
  EXPECT_EQ(place_of(x), (figure::place{140, 80}));
  EXPECT_EQ(slot(row, 7), 3);
  EXPECT_EQ(slot(row, 10), 1);
  // The guide through P became a painted line of P and X alone.
  int pa = 0, pb = 0;
  const int line = figure::search_line_with_two_points(2, x, pa, pb, 0);
  ASSERT_NE(line, 0);
  EXPECT_EQ(entries(figure::line_at(line)), (std::vector<int>{2, x}));
  EXPECT_EQ(figure::line_at(line).line_kind, figure::line_kind_on);
}

TEST_F(MeetingPointTest, ParallelMeetingIsCountedAlongTheGivenSegment) {
  point("O", 100, 80);
  point("Q", 140, 80);
  point("P", 20, 90);
  point("A", 60, 140);
  point("B", 20, 140);
  const int row = sentence(10, U"PABOQX");  // 过P平行AB的直线交⊙O(Q)于X
  press(139, 91);

  draw_condition_step(row, 0);

  const int x = slot(row, 5);
  ASSERT_TRUE(figure::valid_point(x));
  EXPECT_EQ(place_of(x), (figure::place{139, 90}));
  EXPECT_EQ(slot(row, 7), 2);
  // The guide became a line of the figure through P and X.
  int pa = 0, pb = 0;
  const int line = figure::search_line_with_two_points(3, x, pa, pb, 0);
  ASSERT_NE(line, 0);
  EXPECT_EQ(figure::line_at(line).line_kind, figure::line_kind_on);
}

TEST_F(MeetingPointTest, PerpendicularMeetingIsCountedAcrossTheGivenSegment) {
  point("O", 100, 80);
  point("Q", 140, 80);
  point("P", 110, 20);
  point("A", 20, 140);
  point("B", 60, 140);
  const int row = sentence(16, U"PABOQX");
  press(110, 119);

  draw_condition_step(row, 0);

  const int x = slot(row, 5);
  ASSERT_TRUE(figure::valid_point(x));
  EXPECT_EQ(place_of(x), (figure::place{110, 119}));
  // Across B - A runs towards -y: the meeting below comes second.
  EXPECT_EQ(slot(row, 7), 2);
}

TEST_F(MeetingPointTest, CircleMeetingIsCountedFromTheRowsFirstCircle) {
  const int o = point("O", 60, 80);
  const int q = point("Q", 100, 80);
  const int p = point("P", 120, 80);
  const int r = point("R", 80, 80);
  ASSERT_EQ(figure::find_and_show_circle(o, q, 0), 1);
  ASSERT_EQ(figure::find_and_show_circle(p, r, 0), 2);
  const int row = sentence(13, U"XPROQ");  // X是⊙P(R)和⊙O(Q)的一个交点
  press(90, 54);

  draw_condition_step(row, 0);

  const int x = slot(row, 0);
  ASSERT_TRUE(figure::valid_point(x));
  EXPECT_EQ(place_of(x), (figure::place{90, 54}));
  EXPECT_EQ(slot(row, 12), 2);
  EXPECT_EQ(slot(row, 13), 1);
  EXPECT_EQ(slot(row, 7), 1);
}

TEST_F(MeetingPointTest, LineThroughAPointOfTheCircleNeedsNoClick) {
  point("A", 60, 80);
  point("B", 20, 80);
  point("O", 100, 80);
  const int row = sentence(11, U"XABOA");  // X是直线AB与⊙O(A)的一个交点

  draw_condition_step(row, 0);

  const int x = slot(row, 0);
  ASSERT_TRUE(figure::valid_point(x));
  EXPECT_EQ(place_of(x), (figure::place{140, 80}));
  EXPECT_EQ(slot(row, 15), 1);
  EXPECT_EQ(slot(row, 7), 0);
}

TEST_F(MeetingPointTest, LinesMeetAtTheirCommonPoint) {
  point("A", 20, 20);
  point("B", 100, 100);
  point("C", 180, 20);
  const int row = sentence(9, U"ABBCE");

  draw_condition_step(row, 0);

  EXPECT_EQ(slot(row, 4), 2);
  EXPECT_EQ(figure::point_at(2).name, "E");
}

}  // namespace
}  // namespace construct::testing
