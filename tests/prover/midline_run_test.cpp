// A stated triangle with the midpoints of two sides, run under the
// program's default choice of theorems, proves its midline parallel to the
// third side.
#include <gtest/gtest.h>

#include "app/headless.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/prover_state.h"
#include "facts/reasons/reasons.h"
#include "figure/data/table_counts.h"
#include "platform/platform_state.h"
#include "resources/theorem_selection.h"
#include "statement/templates.h"

namespace {

class MidlineRun : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    statement::load_sentence_templates();
  }
  void TearDown() override { platform::reset_platform(); }
  static void state_midline_problem() {
    EXPECT_TRUE(app::state_problem({{5, U"ABM"}, {5, U"ACN"}, {27, U"MNBC"}},
                                   {{"A", 100, 30}, {"B", 40, 140}, {"C", 180, 140}}));
  }
};

TEST_F(MidlineRun, TheMidpointsOfTwoSidesGiveTheMidlineParallelToTheThird) {
  state_midline_problem();
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  ASSERT_GT(solved.conclusion_status[0], 0);
  ASSERT_FALSE(solved.proof_rows.empty());
  EXPECT_EQ(solved.proof_rows[0].fact_kind, facts::kind_parallel_lines);
  EXPECT_EQ(solved.proof_rows[0].rule, resources::rule_triangle_midline);
  EXPECT_EQ(solved.proof_rows[0].text.rfind("MN∥BC", 0), 0u);
  facts::reason_rec reason;
  facts::fact_reason(facts::kind_parallel_lines, solved.proof_rows[0].fact_index, reason, false,
                     facts::reason_access::read);
  ASSERT_EQ(reason.head.premise_count, 2);
  EXPECT_EQ(reason.head.premises[0], (facts::premise_rec{facts::kind_midpoints, 2}));
  EXPECT_EQ(reason.head.premises[1], (facts::premise_rec{facts::kind_midpoints, 1}));
  EXPECT_EQ(solved.proof_rows.back().text, "(证毕)");
}

TEST_F(MidlineRun, WithoutTheMidlineTheoremTheParallelNeedsAnAuxiliaryPoint) {
  state_midline_problem();
  resources::rule(resources::rule_triangle_midline).selected = 0;
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  EXPECT_GE(figure::table_counts.auxiliary_elements_count, 1);
}

// Any quadrilateral ABCD and the midpoints of its sides: EFGH is a
// parallelogram. The first row only names and places the points every
// other row stands on; the proof needs it, and no row is called one the
// problem could do without.
TEST_F(MidlineRun, TheMidpointQuadrilateralNeedsEveryCondition) {
  ASSERT_TRUE(app::state_problem(
      {{-19, U"ABCD"}, {5, U"ABE"}, {5, U"BCF"}, {5, U"CDG"}, {5, U"DAH"}, {45, U"EFGH"}},
      {{"A", 120, 160}, {"B", 560, 70}, {"C", 720, 470}, {"D", 240, 520}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  EXPECT_GT(solved.conclusion_status[0], 0);
  EXPECT_NE(solved.diagnosis, facts::diagnosis_redundant_condition);
  EXPECT_EQ(solved.proof_rows.back().text, "(证毕)");
}

}  // namespace
