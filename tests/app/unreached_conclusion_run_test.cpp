// A problem with a second conclusion the prover cannot reach runs its
// search on: the lengths it stores there, many of them in x, must each
// rest on premises that give them.
#include <gtest/gtest.h>

#include <string>

#include "app/problem_source.h"
#include "support/fact_audit.h"

namespace {

TEST(UnreachedConclusionRun, LengthsStoredWhileSearchingRestOnPremisesThatGiveThem) {
  app::read_result read = app::read_problem_source(std::string(PROBLEM_COLLECTION) + "/9-computations-21.txt");
  ASSERT_TRUE(read.source) << read.error;
  app::problem_source& source = *read.source;
  source.rows.push_back({25, U"ABCD"});
  ASSERT_TRUE(app::state_problem(source.rows, source.places));
  const app::source_run run = app::solve_problem_source(source);
  EXPECT_EQ(run.outcome, "open");
  EXPECT_TRUE(test_support::stored_facts_hold());
}

}  // namespace
