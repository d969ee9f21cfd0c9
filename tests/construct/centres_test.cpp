// Midpoints, circles and triangle centres built from points that exist.
#include <gtest/gtest.h>

#include "construct/draw_sentence.h"
#include "construct_fixture.h"
#include "figure/points.h"

namespace construct::testing {
namespace {

using CentreTest = ConstructTest;

TEST_F(CentreTest, MidpointCutsOffHalves) {
  point("A", 100, 100);
  point("B", 151, 100);
  // M becomes the third point, after A and B. The exact midpoint of A (100,100) and B (151,100) is
  // (125.5, 100), and the test expects it drawn at pixel 125.
  const int row = sentence(5, U"ABM");

  draw_condition_step(row, 0);

  const int m = slot(row, 2);
  ASSERT_EQ(m, 3);
  EXPECT_EQ(figure::point_at(m).name, "M");
  EXPECT_EQ(place_of(m), (figure::place{125, 100}));
  EXPECT_EQ(figure::point_at(m).freedom, figure::freedom_constructed);
}

TEST_F(CentreTest, DiameterCirclePutsBothEndsOnIt) {
  const int a = point("A", 100, 100);
  const int b = point("B", 160, 100);
  const int row = sentence(15, U"ABO");

  draw_condition_step(row, 0);

  // The diameter sentence creates exactly one circle, so it is circle number 1, with its centre at
  // the point put in slot 2.
  ASSERT_EQ(figure::table_counts.circles_count, 1);
  const auto& circle = figure::circle_at(1);
  EXPECT_EQ(circle.centre, slot(row, 2));
  EXPECT_TRUE(circle.points_on.contains(a));
  EXPECT_TRUE(circle.points_on.contains(b));
}

TEST_F(CentreTest, CircleThroughThreePointsHasNoCentrePoint) {
  point("A", 60, 100);
  point("B", 140, 100);
  point("C", 100, 60);
  const int row = sentence(8, U"ABCO");

  draw_condition_step(row, 0);

  // Slot 12 holds the number of the circle. No point is made for the letter O, so the count of
  // points stays at 3.
  ASSERT_EQ(slot(row, 12), 1);
  const auto& circle = figure::circle_at(1);
  EXPECT_EQ(circle.centre, 0);
  // A (60,100) and B (140,100) are each 40 from (100,100), and so is C (100,60). That gives centre
  // (100,100) and radius 40.
  EXPECT_EQ(circle.cx, 100);
  EXPECT_EQ(circle.cy, 100);
  EXPECT_EQ(circle.radius, 40);
  EXPECT_EQ(points_count(), 3);
}

TEST_F(CentreTest, CentroidNamesTheSideMidpoints) {
  point("A", 100, 100);
  point("B", 160, 100);
  point("C", 100, 160);
  const int row = sentence(18, U"GABC");  // G是△ABC的重心

  draw_condition_step(row, 0);

  const int g = slot(row, 0);
  ASSERT_TRUE(figure::valid_point(g));
  EXPECT_EQ(figure::point_at(g).name, "G");
  // The centroid is ((100+160+100)/3, (100+100+160)/3), which is (120, 120).
  EXPECT_EQ(place_of(g), (figure::place{120, 120}));
  const struct { int slot; const char* name; figure::place at; } midpoints[] = {
      {4, "D", {130, 130}}, {5, "E", {100, 130}}, {6, "F", {130, 100}}};
  for (const auto& m : midpoints) {
    SCOPED_TRACE(m.name);
    const int p = slot(row, m.slot);
    ASSERT_TRUE(figure::valid_point(p));
    EXPECT_EQ(figure::point_at(p).name, m.name);
    EXPECT_EQ(place_of(p), m.at);
  }
  // Drawing the row counts it among the applied sentences.
  EXPECT_EQ(figure::table_counts.applied_sentences_count, row + 1);
}

TEST_F(CentreTest, CircumcentreIsPlacedAtTheCentre) {
  point("A", 60, 100);
  point("B", 140, 100);
  point("C", 100, 60);
  const int row = sentence(19, U"OABC");

  draw_condition_step(row, 0);

  const int o = slot(row, 0);
  ASSERT_TRUE(figure::valid_point(o));
  // These are the same three corners as in the three-point circle, so the centre is again
  // (100,100).
  EXPECT_EQ(place_of(o), (figure::place{100, 100}));
  EXPECT_NE(slot(row, 10), 0);
}

}  // namespace
}  // namespace construct::testing
