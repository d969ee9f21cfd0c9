// A conclusion AB = CD whose segments lie one inside the other and share
// an end can never hold: it stays open, and is never filed as the
// equality of the two pieces the longer is cut into.
#include <gtest/gtest.h>

#include "app/headless.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/prover_state.h"
#include "figure/points.h"
#include "statement/sentences.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"

namespace {

// O the midpoint of AB, D on the circle about O through C, P and Q on line
// CD, E on line AD. AB = 249 and BO = 125 in the drawing.
class NestedSegmentGoalRun : public test_support::HeadlessRunTest {
 protected:
  static app::solve_outcome solve_with(const std::u32string& conclusion) {
    EXPECT_TRUE(app::state_problem(
        {{0, U"ABC"}, {5, U"ABO"}, {7, U"OCD"}, {1, U"CDP"}, {1, U"CDQ"}, {1, U"ADE"}, {25, conclusion}},
        {{"A", 101, 100},
         {"B", 300, 250},
         {"C", 250, 230},
         {"D", 127, 178},
         {"P", 53, 147},
         {"Q", 176, 199},
         {"E", 144, 232}}))
        << statement::statement_data.clash_message;
    return app::solve_stated_problem();
  }
};

// AB = BO was filed as AO = OB, which the given midpoint proved at once,
// shown as "AB=BO" cited as given; AB = AO alike. Without C (and the
// search it brings) the same goal stayed open only because nothing new
// came to test it.
TEST_F(NestedSegmentGoalRun, ASegmentEqualToItsPartIsNotProved) {
  for (const char32_t* conclusion : {U"ABBO", U"ABAO", U"BOAB"}) {
    SCOPED_TRACE(std::string(conclusion, conclusion + 4).c_str());
    reset();
    const app::solve_outcome solved = solve_with(conclusion);
    EXPECT_NE(solved.result, 2) << rows_of(solved);
    EXPECT_EQ(solved.conclusion_status[0], 0);
    EXPECT_NE(solved.diagnosis, facts::diagnosis_contradiction);
    EXPECT_TRUE(test_support::stored_facts_hold());
  }
}

TEST_F(NestedSegmentGoalRun, TheHalvesAreProved) {
  const app::solve_outcome solved = solve_with(U"AOOB");
  EXPECT_EQ(solved.result, 2) << rows_of(solved);
  EXPECT_EQ(solved.conclusion_status[0], 1);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

// The audit holds a reached conclusion to the equality the pupil stated,
// not only to the fact that reached it: stated as AB = BO, the proof of
// the halves is flagged.
TEST_F(NestedSegmentGoalRun, TheAuditFlagsAReachedConclusionFalseAsStated) {
  solve_with(U"AOOB");
  auto& registry = facts::goal_registry;
  ASSERT_NE(registry.conclusion_status[0][0], 0);
  const int kind = registry.conclusion_kinds[0];
  registry.conclusion_kinds[0] = facts::kind_equal_segments;
  auto& stated = registry.conclusion_equal_segments[0][facts::goal_stated_layer].points;
  const auto kept = stated;
  stated = {point_named("A"), point_named("B"), point_named("B"), point_named("O")};
  const test_support::audit_result audit = test_support::audit_stored_facts();
  stated = kept;
  registry.conclusion_kinds[0] = kind;
  EXPECT_FALSE(audit.passed());
  EXPECT_NE(audit.report().find("conclusion 1: AB=BO"), std::string::npos) << audit.report();
}

}  // namespace
