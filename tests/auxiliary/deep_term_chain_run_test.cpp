// A false conclusion whose search makes ratio terms with long chains of
// forms, one inside the other: stated as a pupil types it and solved as
// Solve runs, to its end. The search takes longer than the prover's own
// tests, so it stands here, beside the search's other tests.
#include <gtest/gtest.h>

#include "app/headless.h"
#include "facts/data/prover_state.h"
#include "statement/sentences.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"

namespace {

using DeepTermChainRun = test_support::HeadlessRunTest;

TEST_F(DeepTermChainRun, AFalseLengthInASquareEndsUnprovedWithEveryFactTrue) {
  // DA = GF is false in the figure (DF = GF holds); C is clicked near
  // (514,81). Each new form of a ratio term once made further forms, one
  // inside the other, until the stack ran out.
  ASSERT_TRUE(app::state_problem(
      {{-12, U"ABCD"}, {11, U"EABBA"}, {5, U"BAF"}, {3, U"FYDF"}, {-51, U"CBEFYG"}, {14, U"GABH"}, {25, U"DAGF"}},
      {{"A", 549, 480}, {"B", 332, 298}, {"C", 514, 81}, {"E", 115, 116}, {"Y", 372, 229}}))
      << statement::statement_data.clash_message;
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_NE(solved.result, 2) << rows_of(solved);
  EXPECT_EQ(solved.conclusion_status[0], 0);
  // Every condition holds in the drawing: the conditions do not contradict
  // each other, though some ratios of 1 come out written with nested roots.
  EXPECT_NE(solved.diagnosis, facts::diagnosis_contradiction);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

}  // namespace
