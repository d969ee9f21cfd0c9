// Problems with a right angle stated as a pupil types them and solved as
// Solve solves them: the Pythagorean theorem, the acute angles of equal
// legs, and two lines perpendicular to a third.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless.h"
#include "facts/rule_selection.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/figure.h"
#include "platform/platform.h"
#include "platform/ui.h"
#include "resources/theorem_list.h"
#include "resources/theorem_selection.h"
#include "statement/templates.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"

namespace {

class RightTriangleRun : public test_support::HeadlessRunTest {
 protected:
  static std::string angle_value(const char* name) {
    const auto at = [](char c) { return figure::find_point_by_letter(std::string(1, c)); };
    std::string text;
    const int angle = figure::angle_number(at(name[0]), at(name[1]), at(name[2]), text, 0);
    return angle == 0 ? std::string("none") : figure::angle_at(angle < 0 ? -angle : angle).value;
  }
};

// AB 3, AC 4 and BC 5 at 50 pixels, the right angle at A.
const std::vector<app::point_place> right_at_a{{"A", 200, 400}, {"B", 200, 250}, {"C", 400, 400}, {"M", 300, 325}};

TEST_F(RightTriangleRun, TwoLegsGiveTheHypotenuse) {
  for (const app::typed_row& right : {app::typed_row{-5, U"BAC90\r"}, app::typed_row{-21, U"ABC"}}) {
    SCOPED_TRACE(right.code);
    reset();
    ASSERT_TRUE(app::state_problem({right, {-6, U"AB3\r"}, {-6, U"AC4\r"}, {35, U"BC"}}, right_at_a));
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_TRUE(test_support::stored_facts_hold());
    EXPECT_EQ(solved.result, 2);
    EXPECT_EQ(platform::status_text(1),
              "推理完成，共推出" + std::to_string(solved.reported_facts_count) + "条信息。");
    const app::proof_row* goal = goal_row(solved);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->text.rfind("BC=5", 0), 0u) << goal->text;
  }
}

TEST_F(RightTriangleRun, TheMedianToTheHypotenuseIsHalfOfIt) {
  ASSERT_TRUE(app::state_problem({{-21, U"ABC"}, {5, U"BCM"}, {-6, U"BC10\r"}, {35, U"AM"}}, right_at_a));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_TRUE(test_support::stored_facts_hold());
  EXPECT_EQ(solved.result, 2);
  const app::proof_row* goal = goal_row(solved);
  ASSERT_NE(goal, nullptr);
  EXPECT_EQ(goal->text.rfind("AM=5", 0), 0u) << goal->text;
  bool median_rule = false;
  for (const auto& row : solved.proof_rows) median_rule = median_rule || row.rule == resources::rule_median_to_hypotenuse;
  EXPECT_TRUE(median_rule);
}

// With the theorems chosen at start-up, a leg half the hypotenuse gives the
// angle it faces at once, by the ratios of a right triangle.
TEST_F(RightTriangleRun, ALegHalfTheHypotenuseGivesTheAngleInOneRow) {
  ASSERT_TRUE(app::state_problem({{-5, U"ABC90\r"}, {-7, U"ABAC1/2\r"}, {36, U"ACB"}},
                                 {{"B", 200, 400}, {"A", 200, 300}, {"C", 373, 400}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_TRUE(test_support::stored_facts_hold());
  EXPECT_EQ(solved.result, 2);
  ASSERT_EQ(solved.proof_rows.size(), 2u);
  const app::proof_row& goal = solved.proof_rows[0];
  EXPECT_EQ(goal.text.rfind("∠ACB=30", 0), 0u) << goal.text;
  EXPECT_EQ(goal.rule, resources::rule_right_triangle_trig);
  EXPECT_EQ(solved.proof_rows[1].text, "(证毕)");
}

TEST_F(RightTriangleRun, EqualLegsMakeBothAcuteAngles45) {
  ASSERT_TRUE(app::state_problem({{-1, U"ABAC"}, {-5, U"BAC90\r"}, {42, U"ABC"}},
                                 {{"A", 200, 400}, {"B", 200, 200}, {"C", 400, 400}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_TRUE(test_support::stored_facts_hold());
  EXPECT_EQ(solved.result, 2);
  EXPECT_EQ(angle_value("ABC"), "45");
  EXPECT_EQ(angle_value("ACB"), "45");
}

TEST_F(RightTriangleRun, TwoLinesPerpendicularToAThirdAreParallel) {
  // Typed first, "AB⊥BC" places A and B and then C on the perpendicular at B.
  const std::vector<app::typed_row> rows{{3, U"ABBC"}, {3, U"DCBC"}, {27, U"ABDC"}};
  const std::vector<app::point_place> places{{"B", 200, 400}, {"C", 500, 400}, {"A", 200, 150}, {"D", 500, 200}};
  // The angles at B and C prove it too; the theorem alone is chosen.
  for (bool selected : {true, false}) {
    SCOPED_TRACE(selected ? "rule 15 chosen" : "no theorem chosen");
    reset();
    ASSERT_TRUE(app::state_problem(rows, places));
    const facts::testing::only_rules rules(selected ? std::vector<int>{resources::rule_unique_perpendicular}
                                                    : std::vector<int>{});
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_TRUE(test_support::stored_facts_hold());
    EXPECT_EQ(solved.result == 2, selected);
    if (!selected) continue;
    const app::proof_row* goal = goal_row(solved);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->rule, resources::rule_unique_perpendicular);
  }
}

// BC 4 and the height AD 3 at 50 pixels.
TEST_F(RightTriangleRun, AKnownAreaAndBaseGiveTheHeightOnThePerpendicular) {
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {1, U"BCD"}, {3, U"ADBC"}, {-6, U"BC4\r"}, {-47, U"ABC6\r"},
                                  {35, U"AD"}},
                                 {{"B", 100, 300}, {"C", 300, 300}, {"A", 150, 150}, {"D", 150, 300}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_TRUE(test_support::stored_facts_hold());
  EXPECT_EQ(solved.result, 2);
  const app::proof_row* goal = goal_row(solved);
  ASSERT_NE(goal, nullptr);
  EXPECT_EQ(goal->text.rfind("DA=3", 0), 0u) << goal->text;
}

}  // namespace
