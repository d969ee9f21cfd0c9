// A point that joins the figure while facts are derived: its lines,
// triangles and collinear facts.
#include <gtest/gtest.h>

#include <array>

#include "facts/data/line_fact_tables.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/new_fact_report.h"
#include "facts/follow_ups/new_points.h"
#include "figure/circles.h"
#include "figure/fractions.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure_fixture.h"
#include "platform/platform.h"

namespace figure {
namespace {

class NewPointTest : public FigureTest {
 protected:
  // A(0,0) and B(100,0) on a drawn line, C(50,80) off it, and E(50,0)
  // inserted between A and B.
  void SetUp() override {
    FigureTest::SetUp();
    platform::set_status(1, "");
    a = add_point("A", 0, 0);
    b = add_point("B", 100, 0);
    c = add_point("C", 50, 80);
    int pa = 0, pb = 0;
    ab = line_of_two_points(a, b, pa, pb);
    e = add_point("E", 50, 0);
    int position = 0;
    ASSERT_TRUE(insert_point_on_line(e, ab, position, 0));
  }
  int a = 0, b = 0, c = 0, e = 0, ab = 0;
};

TEST_F(NewPointTest, OnALineItGivesTheOneCollinearFact) {
  facts::reason_rec given;
  int budget = 0, marked = 0;
  EXPECT_EQ(facts::register_new_point(e, given, ab, 0, 0, 0, 2, 0, budget, marked), facts::result_stored);
  ASSERT_EQ(table_counts.collinear_points_count, 1);
  EXPECT_EQ(facts::collinear_points_table::live(1).fact_points, (std::array{a, b, e}));
  EXPECT_EQ(platform::status_text(1), "共推出 1条信息.新增信息:A、B、E三点共线。");
  // Its triangles with every two others off its line.
  EXPECT_EQ(table_counts.triangles_count, 2);
  EXPECT_EQ(point_at(e).defining_lines, (std::array{ab, 0}));
  // The lines E-C, and C-A and C-B of its triangles, joined AB.
  EXPECT_EQ(table_counts.lines_count, 4);
}

TEST_F(NewPointTest, BudgetOfNothingDoesNothing) {
  const int lines = table_counts.lines_count;
  facts::reason_rec given;
  int budget = facts::budget_nothing, marked = 0;
  EXPECT_EQ(facts::register_new_point(e, given, ab, 0, 0, 0, 2, 0, budget, marked), facts::result_nothing);
  EXPECT_EQ(table_counts.lines_count, lines);
  EXPECT_EQ(table_counts.collinear_points_count, 0);
  EXPECT_EQ(table_counts.triangles_count, 0);
  EXPECT_EQ(point_at(e).defining_lines, (std::array{0, 0}));
}

// A new point on a circle: its concyclic facts with the older points, and
// the circle recorded as one it was put on.
TEST_F(FigureTest, NewPointOnACircleGivesItsConcyclicFacts) {
  const int a = add_point("A", 150, 100), b = add_point("B", 100, 50), c = add_point("C", 50, 100);
  const int d = add_point("D", 100, 150);
  const int circle = add_circle(100, 100, 50);
  for (int p : {a, b, c, d}) add_point_to_circle(p, circle);
  facts::reason_rec given;
  int budget = 0, marked = 0;
  EXPECT_EQ(facts::register_new_point(d, given, 0, 0, circle, 0, 0, 0, budget, marked), facts::result_stored);
  EXPECT_EQ(table_counts.concyclic_points_count, 1);
  EXPECT_EQ(point_at(d).defining_circles, (std::array{circle, 0}));
  EXPECT_EQ(point_at(d).meeting_circles, (std::array{circle, 0}));
  EXPECT_EQ(table_counts.triangles_count, 3);  // D with A-B, A-C and B-C
}

TEST(Fractions, LowestTermsWithTheSignOnTheSecond) {
  struct fraction_case {
    int p, q, lowest_p, lowest_q;
  };
  for (const fraction_case& f : {fraction_case{-4, 6, 2, -3}, {6, 4, 3, 2}, {0, 5, 0, 5}, {-3, 0, 3, 0}}) {
    int p = f.p, q = f.q;
    reduce_fraction(p, q);
    EXPECT_EQ(std::pair(p, q), std::pair(f.lowest_p, f.lowest_q)) << f.p << ":" << f.q;
  }
}

}  // namespace
}  // namespace figure
