// Areas found by the area method in a problem stated as a pupil types it:
// a midpoint splits a triangle of known area into two halves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless.h"
#include "facts/texts/equation_text.h"
#include "figure/data/table_counts.h"
#include "figure/figure.h"
#include "platform/platform.h"
#include "resources/theorem_selection.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"

namespace {

class AreaMethodRun : public test_support::HeadlessRunTest {};

TEST_F(AreaMethodRun, AMedianHalvesTheAreaOfItsTriangleByTheCoSideTheorem) {
  platform::resize_canvas(figure::board(), 800, 600);
  ASSERT_TRUE(app::state_problem({{5, U"BCM"}, {-47, U"ABC12\r"}, {56, U"ABM"}},
                                 {{"A", 250, 100}, {"B", 150, 400}, {"C", 550, 400}, {"M", 350, 400}}));
  resources::rule(resources::rule_common_side).selected = 1;
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  EXPECT_EQ(platform::status_text(1), "推理完成，共推出" + std::to_string(solved.reported_facts_count) + "条信息。");
  const app::proof_row* goal = goal_row(solved);
  ASSERT_NE(goal, nullptr);
  // The points are numbered as the statement names them: B, C, M, then A.
  EXPECT_EQ(goal->text.rfind("△BMA的面积=!6~", 0), 0u) << goal->text;
  bool cites_co_side = false;
  for (const auto& row : solved.proof_rows) cites_co_side |= row.rule == resources::rule_common_side;
  EXPECT_TRUE(cites_co_side);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

TEST_F(AreaMethodRun, AGoldenSectionGivesTheQuadraticEquationOfItsRatioAndItsRootByTheFormula) {
  platform::resize_canvas(figure::board(), 800, 600);
  ASSERT_TRUE(app::state_problem({{1, U"ADB"}, {-40, U"ABBDADAB"}, {37, U"ABBD"}},
                                 {{"A", 100, 300}, {"D", 500, 300}, {"B", 347, 300}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  // (AB/BD)² − AB/BD = 1, as the equation text writes it.
  bool equation = false;
  for (int e = 1; e <= figure::table_counts.equations_count; ++e)
    equation |= facts::equation_text(e, false) == "-AB/BD+()^2=-1";
  EXPECT_TRUE(equation);
  EXPECT_EQ(solved.result, 2);
  const app::proof_row* goal = goal_row(solved);
  ASSERT_NE(goal, nullptr);
  EXPECT_EQ(goal->text.rfind("AB/BD=(√5+1)/2", 0), 0u) << goal->text;
  // The root is the quadratic formula's.
  EXPECT_EQ(goal->rule, resources::rule_quadratic_formula);
  EXPECT_EQ(resources::rule(goal->rule).name, "一元二次方程求根公式");
  EXPECT_TRUE(test_support::stored_facts_hold());
}

TEST_F(AreaMethodRun, SegmentsThatOnlyMeetOnTheLineAreNoGoldenSection) {
  // AB : AD = BC : AB with C short of D, and AB : BD = BD : CD with C past
  // A: both hold in the drawing, and neither ratio is the golden one.
  struct problem {
    std::u32string proportion, asked;
    std::vector<app::point_place> places;
  };
  const problem problems[] = {
      {U"ABADBCAB", U"ABBC", {{"A", 100, 300}, {"D", 700, 300}, {"B", 400, 300}, {"C", 550, 300}}},
      {U"ABBDBDCD", U"ABBD", {{"A", 50, 300}, {"D", 523, 300}, {"B", 250, 300}, {"C", 150, 300}}},
  };
  for (const problem& p : problems) {
    SCOPED_TRACE(std::string(p.proportion.begin(), p.proportion.end()));
    platform::resize_canvas(figure::board(), 800, 600);
    ASSERT_TRUE(app::state_problem({{1, U"ADB"}, {1, U"ADC"}, {-40, p.proportion}, {37, p.asked}}, p.places));
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_NE(solved.result, 2);
    EXPECT_TRUE(test_support::stored_facts_hold());
  }
}

}  // namespace
