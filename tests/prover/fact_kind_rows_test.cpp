// A kind added as the program adds one, by its row and its store: the
// tests' own two-point kind is stored, expanded by the main loop's pass,
// worded by the fact texts, read by the combiner and reaches a goal, with
// no switch of the program knowing its code.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "combine/combination_helpers.h"
#include "facts/data/fact_kind_rows.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/stores/store_skeleton.h"
#include "figure/data/table_counts.h"
#include "prover/fact_text.h"
#include "prover/goal_check.h"
#include "prover/main_loop.h"
#include "statement/solving.h"
#include "support/test_fact_kind.h"

namespace {

using test_support::test_facts;
using test_support::test_kind;

class FactKindRowsTest : public ::testing::Test {
 protected:
  // The problem asks that points 1 and 2 make a fact of the test kind.
  static void ask_for_the_pair() {
    test_facts.goal_points = {2, 1};
    figure::table_counts.conclusions_count = 1;
    facts::goal_registry.conclusion_kinds[0] = test_kind;
    statement::solving.solve_state = statement::solve_solving;
  }

  test_support::test_kind_declared declared;
};

TEST_F(FactKindRowsTest, ANewKindIsStoredExpandedWordedAndReachesItsGoal) {
  const facts::store_result stored = test_support::add_two_points(1, 2, {}, facts::budget_store_only);
  ASSERT_EQ(stored.result, facts::result_stored);
  EXPECT_EQ(stored.kind, test_kind);
  EXPECT_EQ(figure::table_counts.*test_support::test_kind_count, 1) << "its count is where every count is";
  EXPECT_TRUE(test_facts.calls.empty()) << "stored alone, its consequences wait for the main loop";

  // The pass reaches the new record after every built kind, runs its rule
  // and combiners, and the closing sweep finds the goal asked since reached.
  ask_for_the_pair();
  EXPECT_EQ(prover::run_prover(0, 1, 1), facts::result_conclusions_reached);
  ASSERT_EQ(test_facts.calls.size(), 4u);
  EXPECT_EQ(test_facts.calls[0].what, 0);
  EXPECT_EQ(test_facts.calls[0].record, stored.record);
  EXPECT_EQ(statement::solving.solve_state, statement::solve_goals_reached);
  EXPECT_EQ(facts::goal_registry.conclusion_status[0][0], stored.record);

  EXPECT_EQ(prover::fact_text(test_kind, stored.record, 0, {}), "P1P2");

  combine::fact_segments_rec segments;
  std::array<std::string, 3> coefficients;
  std::string constant;
  combine::unpack_fact_points_and_values(test_kind, stored.record, 0, segments, coefficients, constant);
  EXPECT_EQ(segments.points, (std::array{1, 2, 0, 0, 0, 0}));
  EXPECT_EQ(coefficients, (std::array<std::string, 3>{"1", "0", "0"}));
  EXPECT_EQ(constant, "1");
}

TEST_F(FactKindRowsTest, ANewFactOfTheKindReachesTheGoalAsItIsReported) {
  ask_for_the_pair();
  const facts::store_result stored = test_support::add_two_points(2, 1, {}, facts::budget_store_only);
  EXPECT_EQ(stored.result, facts::result_conclusions_reached);
  EXPECT_EQ(facts::goal_registry.conclusion_status[0][0], stored.record);
  EXPECT_EQ(statement::solving.solve_state, statement::solve_goals_reached);
}

TEST_F(FactKindRowsTest, OtherPointsLeaveTheGoalOpen) {
  ask_for_the_pair();
  const int record = test_support::add_two_points(1, 3, {}, facts::budget_store_only).record;
  EXPECT_EQ(prover::check_conclusions(test_kind, record), 0);
  EXPECT_EQ(prover::check_conclusions(0, 0), 0);
  EXPECT_EQ(facts::goal_registry.conclusion_status[0][0], 0);
}

// A kind the pass reaches without a count or a store would stop every run.
TEST(FactKindRows, EveryKindThePassReachesHasItsCountAndItsStore) {
  ASSERT_FALSE(facts::pass_rows().empty());
  for (const facts::fact_kind_row* row : facts::pass_rows()) {
    SCOPED_TRACE(row->kind);
    EXPECT_NE(row->count, nullptr);
    EXPECT_NE(row->store, nullptr);
  }
}

}  // namespace
