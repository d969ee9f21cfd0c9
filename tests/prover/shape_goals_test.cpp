// Goals that a figure is an equilateral triangle, a parallelogram or a
// tangent: reached by their own fact, or by the facts that show them, which
// then become the goal's own fact.
#include <gtest/gtest.h>

#include <string>

#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/parallelogram_store.h"
#include "facts/stores/regular_polygon_store.h"
#include "facts/stores/tangent_store.h"
#include "facts/stores/quadrilateral_classes.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "platform/platform.h"
#include "prover/goal_check.h"
#include "statement/solving.h"
#include "support/placed_points.h"

namespace {

using test_support::placed;

// The fixture places A, B and C as a near-equilateral triangle. It also declares one conclusion
// while the solver is in its solving state, so stores that report facts check goal 0.
class ShapeGoals : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    a = placed("A", 200, 100);
    b = placed("B", 120, 239);
    c = placed("C", 280, 239);
    figure::table_counts.conclusions_count = 1;
    statement::solving.solve_state = statement::solve_solving;
  }
  void TearDown() override { platform::reset_platform(); }

  // The sign returned by angle_number is dropped, leaving the angle's number for the stores.
  static int angle(int p, int q, int r) {
    std::string text;
    return std::abs(figure::angle_number(p, q, r, text, 0));
  }
  // This is the record that proves goal 0, which is 0 while the goal is unreached.
  static int proving_fact() { return facts::goal_registry.conclusion_status[0][0]; }
  // Clears goal 0's normal-layer polygon before writing it, so no field from an earlier goal
  // remains. It then asks for the regular triangle ABC.
  void equilateral_goal() const {
    facts::goal_registry.conclusion_kinds[0] = facts::kind_regular_polygons;
    auto& polygon = facts::goal_registry.conclusion_regular_polygons[0][facts::goal_normal_layer];
    polygon = {};
    polygon.vertex_count = 3;
    polygon.vertices[0] = a;
    polygon.vertices[1] = b;
    polygon.vertices[2] = c;
  }
  int a = 0, b = 0, c = 0;
};

TEST_F(ShapeGoals, AnEquilateralTriangleByItsPolygonOrByTwoAnglesOf60) {
  equilateral_goal();
  // One 60° angle is not enough: check_conclusions finds nothing and no polygon is made.
  const facts::store_result size = facts::add_angle_value(angle(c, a, b), "60", {}, facts::budget_store_only);
  ASSERT_EQ(size.result, 1);
  EXPECT_EQ(prover::check_conclusions(facts::kind_angle_relations, size.record), 0);
  EXPECT_EQ(proving_fact(), 0);
  EXPECT_EQ(figure::table_counts.regular_polygons_count, 0);
  // The report of the second angle checks the goals: reached.
  EXPECT_EQ(facts::add_angle_value(angle(a, b, c), "60", {}, facts::budget_store_only).result, 2);
  // The second 60° angle makes its store return 2 instead of 1. It creates regular polygon record
  // 1, which proves the goal with the two angles as its premises.
  ASSERT_EQ(figure::table_counts.regular_polygons_count, 1);
  EXPECT_EQ(proving_fact(), 1);
  facts::reason_rec reason;
  facts::fact_reason(facts::kind_regular_polygons, 1, reason, false, facts::reason_access::read);
  EXPECT_EQ(reason.head.premise_count, 2);
}

TEST_F(ShapeGoals, AParallelogramByItsOwnFactOrAMoreSpecialClass) {
  // SetUp's points are cleared and a square ABCD is placed instead. The conclusion count and
  // solving state are set again after the reset.
  figure::reset_for_new_problem();
  a = placed("A", 100, 100);
  b = placed("B", 200, 100);
  c = placed("C", 200, 200);
  const int d = placed("D", 100, 200);
  figure::table_counts.conclusions_count = 1;
  statement::solving.solve_state = statement::solve_solving;
  facts::goal_registry.conclusion_kinds[0] = facts::kind_parallelograms;
  facts::goal_registry.conclusion_parallelograms[0][facts::goal_normal_layer].vertices = {a, b, c, d};
  // Another parallelogram of the figure, so that the class tables are asked.
  const int e = placed("E", 300, 300), f = placed("F", 400, 300), g = placed("G", 450, 400),
            h = placed("H", 350, 400);
  facts::reason_rec given;
  // Parallelogram EFGH is stored but proves nothing, so proving_fact stays 0.
  ASSERT_EQ(facts::add_parallelogram({e, f, g, h}, given, facts::budget_store_only).result, 1);
  EXPECT_EQ(proving_fact(), 0);
  // Storing rectangle ABCD also stores parallelogram ABCD as record 2, whose first premise is the
  // rectangle. That parallelogram reaches the goal, so the rectangle's store returns 2.
  const facts::store_result rectangle = facts::add_rectangle({a, b, c, d}, given, facts::budget_store_only);
  EXPECT_EQ(rectangle.result, 2);
  const int record = rectangle.record;
  ASSERT_EQ(figure::table_counts.parallelograms_count, 2);
  EXPECT_EQ(proving_fact(), 2);
  facts::reason_rec reason;
  facts::fact_reason(facts::kind_parallelograms, 2, reason, false, facts::reason_access::read);
  EXPECT_EQ(reason.head.premises[0], (facts::premise_rec{facts::kind_rectangles, record}));
}

TEST_F(ShapeGoals, ATangentByTheTangentFact) {
  const int o = placed("O", 200, 300), t = placed("T", 200, 200), p = placed("P", 100, 200),
            q = placed("Q", 300, 200);
  const int circle = figure::append_circle_record();
  figure::circle_at(circle).centre = o;
  figure::circle_at(circle).points_on.append(t);
  int pp = 0, pq = 0;
  const int line = figure::line_of_two_points(p, q, pp, pq);
  facts::goal_registry.conclusion_kinds[0] = facts::kind_tangents;
  auto& goal = facts::goal_registry.conclusion_tangents[0][facts::goal_normal_layer];
  goal = {};
  goal.line = line;
  goal.touch_points = {t, 0};
  goal.circles = {circle, 0};
  // Before any tangent fact exists, checking finds no match.
  EXPECT_EQ(prover::check_conclusions(0, 0), 0);
  // The tangent fact matches the goal's line, touch point and circle, so its store returns 2 and
  // record 1 proves the goal.
  EXPECT_EQ(facts::add_tangent({line, t, circle}, {}, facts::budget_store_only).result, 2);
  EXPECT_EQ(proving_fact(), 1);
}

TEST_F(ShapeGoals, ASquareGoalIsReachedByTheRegularPolygonOfItsCorners) {
  figure::reset_for_new_problem();
  a = placed("A", 100, 100);
  b = placed("B", 200, 100);
  c = placed("C", 200, 200);
  const int d = placed("D", 100, 200);
  // E and F complete a second square, BEFC, on side BC.
  const int e = placed("E", 300, 100), f = placed("F", 300, 200);
  figure::table_counts.conclusions_count = 1;
  statement::solving.solve_state = statement::solve_solving;
  facts::goal_registry.conclusion_kinds[0] = facts::kind_squares;
  // The goal names ABCD through its quadrilateral record.
  facts::goal_registry.conclusion_squares[0][facts::goal_normal_layer].quadrilateral =
      facts::find_or_add_quadrilateral(a, b, c, d);
  facts::reason_rec given;
  // The square beside it proves nothing; its own corners, named from
  // another one, do.
  EXPECT_EQ(facts::add_regular_polygon({4, {b, e, f, c}}, given, facts::budget_store_only).result, 1);
  EXPECT_EQ(proving_fact(), 0);
  // CDAB is ABCD started at another corner. Its record proves the goal, and the goal is rewritten
  // as a regular-polygon goal with four vertices.
  const facts::store_result square = facts::add_regular_polygon({4, {c, d, a, b}}, given, facts::budget_store_only);
  EXPECT_EQ(square.result, 2);
  EXPECT_EQ(proving_fact(), square.record);
  // The goal now reads as that polygon's.
  EXPECT_EQ(facts::goal_registry.conclusion_kinds[0], facts::kind_regular_polygons);
  EXPECT_EQ(facts::goal_registry.conclusion_regular_polygons[0][facts::goal_normal_layer].vertex_count, 4);
}

}  // namespace
