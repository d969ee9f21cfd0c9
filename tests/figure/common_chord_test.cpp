// A point that joins the figure on two circles: when the circles then have
// two common points, their common chord stands perpendicular on the line
// of their centres.
#include <gtest/gtest.h>

#include "facts/data/line_fact_tables.h"
#include "facts/data/store_protocol.h"
#include "facts/judgements/line_judgements.h"
#include "facts/follow_ups/new_points.h"
#include "figure/circles.h"
#include "figure/data/table_counts.h"
#include "figure_fixture.h"
#include "figure/lines.h"
#include "figure/data/tables.h"
#include "resources/theorem_list.h"

namespace figure {
namespace {

class CommonChordTest : public FigureTest {
 protected:
  // Circles round O1(200,200) and O2(320,200), radius 100 each: they meet
  // at A(260,120) and P(260,280).
  void SetUp() override {
    FigureTest::SetUp();
    o1 = add_point("O", 200, 200);
    o2 = add_point("Q", 320, 200);
    a = add_point("A", 260, 120);
    p = add_point("P", 260, 280);
    first = add_circle(200, 200, 100, o1);
    second = add_circle(320, 200, 100, o2);
  }
  static int line_of(int u, int v) {
    int pu = 0, pv = 0;
    return line_of_two_points(u, v, pu, pv);
  }
  int register_p() {
    facts::reason_rec given;
    int budget = 0, marked = 0;
    return facts::register_new_point(p, given, 0, 0, first, second, 0, 0, budget, marked);
  }
  int o1 = 0, o2 = 0, a = 0, p = 0, first = 0, second = 0;
};

TEST_F(CommonChordTest, APointOnBothCirclesThatMeetAlreadyGivesTheChordPerpendicularToTheCentres) {
  for (int c : {first, second}) add_point_to_circle(a, c);
  for (int c : {first, second}) add_point_to_circle(p, c);
  EXPECT_LE(register_p(), facts::result_stored);
  int fact = 0;
  ASSERT_EQ(facts::lines_known_perpendicular(line_of(a, p), line_of(o1, o2), fact), -1);
  ASSERT_GT(fact, 0);
  // The chord rests on the stored radii, under the theorem of intersecting
  // circles.
  const auto& head = facts::perpendicular_lines_table::live(fact).head;
  EXPECT_EQ(head.premise_count, 2);
  EXPECT_EQ(head.rule, resources::rule_intersecting_circles);
}

TEST_F(CommonChordTest, OneCommonPointGivesNothing) {
  add_point_to_circle(a, first);
  for (int c : {first, second}) add_point_to_circle(p, c);
  EXPECT_LE(register_p(), facts::result_stored);
  EXPECT_EQ(table_counts.perpendicular_lines_count, 0);
}

}  // namespace
}  // namespace figure
