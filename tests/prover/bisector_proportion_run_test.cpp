// A bisected angle stated as a pupil types it: the bisector, and the line
// perpendicular to it at the vertex, divide the opposite side in the ratio
// of the sides at the vertex.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless.h"
#include "resources/theorem_list.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"

namespace {

using BisectorProportionRun = test_support::HeadlessRunTest;

// AB three times AC; AD halves angle BAC, AE is perpendicular to AD, D and
// E on line BC.
const std::vector<app::point_place> bisected{
    {"A", 200, 100}, {"C", 200, 140}, {"B", 272, 196}, {"D", 218, 154}, {"E", 164, 112}};

TEST_F(BisectorProportionRun, TheBisectorAndItsPerpendicularDivideTheOppositeSideAsTheSidesAtTheVertex) {
  struct case_rec {
    const char32_t* asked;
    const char* answer;  // as the proof shows it
  };
  for (const case_rec& c : {case_rec{U"DBDC", "CD/DB=1/3"}, case_rec{U"EBEC", "EC/CB=1/2"}}) {
    SCOPED_TRACE(c.answer);
    reset();
    ASSERT_TRUE(app::state_problem({{1, U"BCD"}, {1, U"BCE"}, {-4, U"BADDAC"}, {3, U"EAAD"}, {-6, U"AB3\r"},
                                    {-6, U"AC1\r"}, {37, c.asked}},
                                   bisected));
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_TRUE(test_support::stored_facts_hold());
    EXPECT_EQ(solved.result, 2);
    const app::proof_row* goal = goal_row(solved);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->text.rfind(c.answer, 0), 0u) << goal->text;
    bool bisector_rule = false;
    for (const auto& row : solved.proof_rows)
      bisector_rule = bisector_rule || row.rule == resources::rule_bisector_proportion;
    EXPECT_TRUE(bisector_rule);
  }
}

}  // namespace
