// Points on a parallel, a perpendicular or a perpendicular bisector, and
// feet of perpendiculars.
#include <gtest/gtest.h>

#include <set>

#include "construct/draw_sentence.h"
#include "construct_fixture.h"
#include "facts/data/line_fact_tables.h"
#include "figure/data/table_counts.h"
#include "figure/points.h"
#include "figure/selection.h"

namespace construct::testing {
namespace {

using PerpendicularTest = ConstructTest;

// The bisector of A(100, 100) and B(200, 100) is x = 150. Its helper midpoint M at (150, 100) is
// named with a space, and the press at (151, 125) lands on it at (150, 125). Slot 7 holds −250,
// which equals 1000 × (100 − 125) / (200 − 100).
TEST_F(PerpendicularTest, PointOnPerpendicularBisector) {
  point("A", 100, 100);
  point("B", 200, 100);
  const int row = sentence(4, U"ABX");  // 在AB的垂直平分线上任取一点X
  press(151, 125);

  draw_condition_step(row, 0);

  const int m = slot(row, 3);
  ASSERT_TRUE(figure::valid_point(m));
  EXPECT_EQ(place_of(m), (figure::place{150, 100}));
  EXPECT_EQ(figure::point_at(m).name, " ");
  const int x = slot(row, 2);
  ASSERT_TRUE(figure::valid_point(x));
  EXPECT_EQ(figure::point_at(x).name, "X");
  EXPECT_EQ(place_of(x), (figure::place{150, 125}));
  EXPECT_EQ(figure::point_at(x).freedom, figure::freedom_on_curve);
  EXPECT_EQ(slot(row, 7), -250);
  EXPECT_EQ(figure::point_at(x).description, "直线AB的垂直平分线上的任意点");
  // The guide became the painted bisector through M and X; its helper left it.
  const auto& bisector = figure::line_at(slot(row, 5));
  EXPECT_EQ(bisector.line_kind, figure::line_kind_on);
  EXPECT_EQ(entries(bisector).size(), 2u);
  EXPECT_TRUE(bisector.points_on.contains(m) && bisector.points_on.contains(x));
  // AB ⊥ XM is a given fact.
  ASSERT_EQ(figure::table_counts.perpendicular_lines_count, 1);
  // The single stored fact pairs the line AB that the tool picked with the bisector in slot 5.
  // Either order is accepted, and zero premises mark it as given.
  const auto& fact = facts::perpendicular_lines_table::live(1);
  EXPECT_EQ(std::set({fact.lines[0], fact.lines[1]}), std::set({figure::tool_picks.picked_lines[0], slot(row, 5)}));
  EXPECT_EQ(facts::perpendicular_lines_table::kind.head(1).premise_count, 0);
}

// A and B share one place, so AB has no length: slot 7 holds 0 and slot 10 holds 5.
TEST_F(PerpendicularTest, BisectorOfAPointSegmentStoresZero) {
  point("A", 100, 100);
  point("B", 100, 100);
  point("X", 150, 150);
  const int row = sentence(4, U"ABX");

  draw_condition_step(row, 0);

  EXPECT_EQ(slot(row, 7), 0);
  EXPECT_EQ(slot(row, 10), 5);
}

// CD lies on y = 40, so the guide through A perpendicular to it is x = 60, and the press at (61,
// 130) lands at (60, 130). The new B takes index 4. Slot 7 follows the inline formula: 1000 × (100
// − 130) / 160 = −187.5, floored to −188.
TEST_F(PerpendicularTest, NewEndOfAPerpendicularIsClickedOnTheGuideThroughItsPartner) {
  point("A", 60, 100);
  point("C", 20, 40);
  point("D", 180, 40);
  const int row = sentence(3, U"ABCD");  // AB⊥CD with B new
  press(61, 130);

  draw_condition_step(row, 0);

  const int b = slot(row, 1);
  ASSERT_EQ(b, 4);
  EXPECT_EQ(figure::point_at(b).name, "B");
  EXPECT_EQ(place_of(b), (figure::place{60, 130}));
  EXPECT_EQ(slot(row, 7), -188);  // floor(1000 (A.y - B.y) / (D.x - C.x))
  EXPECT_EQ(slot(row, 10), 2);
  EXPECT_EQ(slot(row, 11), 2);
  EXPECT_EQ(slot(row, 12), 3);
  EXPECT_EQ(slot(row, 13), 1);
  EXPECT_EQ(slot(row, 14), b);
}

// CD runs only 4 across, so slot 7 gets 0 rather than a measured rise. The guide through A
// parallel to the flat CD is y = 100, and the press at (150, 101) lands at (150, 100).
TEST_F(PerpendicularTest, ParallelToASegmentWithoutRiseStoresZeroWhereItsRiseIsMeasured) {
  point("A", 60, 100);
  point("C", 100, 40);
  point("D", 104, 40);  // too short across to measure along x
  const int row = sentence(2, U"ABCD");  // AB∥CD with B new
  press(150, 101);

  draw_condition_step(row, 0);

  const int b = slot(row, 1);
  ASSERT_EQ(b, 4);
  EXPECT_EQ(place_of(b), (figure::place{150, 100}));
  EXPECT_EQ(slot(row, 7), 0);
  EXPECT_EQ(slot(row, 10), 2);
}

// The perpendicular from P(50, 20) onto AB, which lies on y = 100, meets it at (50, 100). No press
// is needed because the foot is fixed.
TEST_F(PerpendicularTest, FootOfPerpendicular) {
  point("P", 50, 20);
  point("A", 10, 100);
  point("B", 200, 100);
  const int row = sentence(14, U"PABF");

  draw_condition_step(row, 0);

  const int f = slot(row, 3);
  ASSERT_TRUE(figure::valid_point(f));
  EXPECT_EQ(figure::point_at(f).name, "F");
  EXPECT_EQ(place_of(f), (figure::place{50, 100}));
}

}  // namespace
}  // namespace construct::testing
