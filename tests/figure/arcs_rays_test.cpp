// Arcs found by their circle and ends in either order, and the point where
// two rays along the figure's lines meet.
#include <gtest/gtest.h>

#include "figure/angles.h"
#include "figure/arcs.h"
#include "figure/lines.h"
#include "figure_fixture.h"

namespace figure {
namespace {

class ArcsTest : public FigureTest {};

TEST_F(ArcsTest, OneRecordForBothNamingsNoneForADiameter) {
  const int a = add_point("A", 150, 100), b = add_point("B", 100, 50), c = add_point("C", 50, 100);
  const int circle = add_circle(100, 100, 50);
  // Arc A-B and arc B-A share record 1.
  EXPECT_EQ(arc_number(a, circle, b), 1);
  EXPECT_EQ(arc_number(b, circle, a), 1);
  ASSERT_EQ(table_counts.arcs_count, 1);
  EXPECT_EQ(arc_at(1).first_end, b);
  // The record stores B before A and sets reversed to -1; arc C-B gets reversed 0.
  EXPECT_EQ(arc_at(1).second_end, a);
  EXPECT_EQ(arc_at(1).circle, circle);
  EXPECT_EQ(arc_at(1).reversed, -1);
  // A and C lie opposite each other about the centre at 100,100, so they bound no single arc.
  EXPECT_EQ(arc_number(a, circle, c), 0);  // a diameter
  EXPECT_EQ(arc_number(c, circle, b), 2);
  EXPECT_EQ(arc_at(2).reversed, 0);
  EXPECT_EQ(arc_number(b, circle, c), 2);
  EXPECT_EQ(table_counts.arcs_count, 2);
}

TEST_F(ArcsTest, CentrePointDecidesTheDiameter) {
  const int o = add_point("O", 100, 100);
  const int a = add_point("A", 150, 100), c = add_point("C", 50, 100);
  // The circle's own centre is wrong, but O at 100,100 puts A and C opposite each other, so they
  // still make a diameter.
  const int circle = add_circle(0, 0, 50, o);  // stale place; the point counts
  EXPECT_EQ(arc_number(a, circle, c), 0);
}

TEST_F(ArcsTest, BadInputGivesNothing) {
  const int a = add_point("A", 150, 100), b = add_point("B", 100, 50);
  const int circle = add_circle(100, 100, 50);
  // A repeated end, a circle number past the table, and circle 0 all give 0 and file nothing.
  EXPECT_EQ(arc_number(a, circle, a), 0);
  EXPECT_EQ(arc_number(a, circle + 1, b), 0);
  EXPECT_EQ(arc_number(a, 0, b), 0);
  EXPECT_EQ(table_counts.arcs_count, 0);
}

class RaysTest : public FigureTest {
 protected:
  // Lines P1 X P2 and Q1 X Q2 crossing at X.
  void SetUp() override {
    FigureTest::SetUp();
    p1 = add_point("P", 0, 0);
    x = add_point("X", 100, 100);
    p2 = add_point("R", 200, 200);
    q1 = add_point("Q", 200, 0);
    q2 = add_point("S", 0, 200);
    line1 = listed_line({p1, x, p2});
    line2 = listed_line({q1, x, q2});
  }
  static int listed_line(std::initializer_list<int> points) {
    // The line record is built by hand and each point is linked both ways. Its ends are the first
    // and last points listed, so P and Q are end1 and R and S are end2.
    const int l = append_line_record();
    auto& rec = line_at(l);
    for (int p : points) {
      rec.points_on.append(p);
      point_at(p).lines_through.append(l);
    }
    rec.end1 = rec.points_on.first();
    rec.end2 = rec.points_on.last();
    rec.own_index = l;
    return l;
  }
  int p1 = 0, x = 0, p2 = 0, q1 = 0, q2 = 0, line1 = 0, line2 = 0;
};

TEST_F(RaysTest, MeetingPointOfTheRaysOnTheirSides) {
  struct ray_case {
    const char* what;
    int p, side1, q, side2, expected;
  };
  // From the cases, side 1 runs from the point in the line's list order and side 0 against it. The
  // rays meet at X only when both head toward it.
  const ray_case cases[] = {
      {"both beyond", p1, 1, q1, 1, x},  {"second before its point", p1, 1, q1, 0, 0},
      {"both before", p2, 0, q2, 0, x},  {"first before its start", p1, 0, q1, 1, 0},
      {"from the far ends", p2, 0, q1, 1, x},
  };
  for (const ray_case& c : cases)
    EXPECT_EQ(common_point_of_rays(c.p, line1, c.side1, c.q, line2, c.side2), c.expected) << c.what;
}

TEST_F(RaysTest, OneLineTwiceOrAPointOffItsLineGivesNothing) {
  // Both rays on one line, a point not on its line, and point 0 all give no meeting point.
  EXPECT_EQ(common_point_of_rays(p1, line1, 1, p2, line1, 0), 0);
  EXPECT_EQ(common_point_of_rays(q1, line1, 1, q2, line2, 0), 0);
  EXPECT_EQ(common_point_of_rays(p1, line1, 1, 0, line2, 1), 0);
}

}  // namespace
}  // namespace figure
