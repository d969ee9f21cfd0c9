// The toolbar's run button on a problem that asks for an area: the area
// facts are derived while the proof runs, so the rhombus's area follows
// from its diagonals.
#include <gtest/gtest.h>

#include "app/headless.h"
#include "app/toolbar.h"
#include "facts/data/goal_registry.h"
#include "facts/data/prover_state.h"
#include "platform/platform_state.h"
#include "statement/solving.h"
#include "statement/templates.h"
#include "support/fact_audit.h"

namespace {

class AreaProblemRun : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    statement::load_sentence_templates();
  }
  void TearDown() override { platform::reset_platform(); }
};

TEST_F(AreaProblemRun, TheRunButtonDerivesAreasWhenAnAreaIsAsked) {
  // Rhombus ABCD with diagonals AC = 6 and BD = 8 meeting at O; its area?
  ASSERT_TRUE(app::state_problem({{-10, U"ABCD"}, {9, U"ACBDO"}, {-6, U"AC6\r"}, {-6, U"BD8\r"}, {57, U"ABCD"}},
                                 {{"A", 571, 51}, {"B", 65, 73}, {"C", 230, 553}}));
  app::toolbar_button_click("run");
  EXPECT_EQ(facts::state.derive_areas, -1);
  EXPECT_GT(facts::goal_registry.conclusion_status[0][0], 0);
  EXPECT_EQ(statement::solving.solve_state, statement::solve_proof_shown);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

TEST_F(AreaProblemRun, WithoutAnAreaTheRunButtonLeavesAreasUnderived) {
  ASSERT_TRUE(app::state_problem({{-1, U"ABAC"}, {30, U"ABCACB"}},
                                 {{"A", 200, 100}, {"B", 100, 300}, {"C", 300, 300}}));
  app::toolbar_button_click("run");
  EXPECT_EQ(facts::state.derive_areas, 0);
  EXPECT_GT(facts::goal_registry.conclusion_status[0][0], 0);
}

}  // namespace
