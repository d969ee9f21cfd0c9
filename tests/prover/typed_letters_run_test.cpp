// A ratio typed with a stray letter, "2r" or "2πr" for "2", in the problem
// ∠ABC = 2∠ACB, AD ⊥ BC, M the midpoint of BC, AB : DM = 2: as a condition
// it is refused, as the conclusion it is filed as typed and Solve ends
// without a proof, every fact it stored true. A power is no letter: a
// length typed as "3^2" is 9.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/headless.h"
#include "statement/sentences.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"

namespace {

class TypedLettersRun : public test_support::HeadlessRunTest {
 protected:
  static std::vector<app::typed_row> rows(const std::u32string& ratio, const std::u32string& goal) {
    return {{-20, U"ABC"}, {-41, U"ABCACB" + ratio}, {14, U"ABCD"}, {5, U"BCM"}, {31, U"ABDM" + goal}};
  }
  const std::vector<app::point_place> places{{"A", 263, 124}, {"B", 35, 386}, {"C", 765, 476}};
};

TEST_F(TypedLettersRun, AStrayLetterInTheGivenRatioIsRefused) {
  for (const std::u32string& ratio : {std::u32string(U"2r\r"), std::u32string(U"2\\r\r")}) {
    reset();
    EXPECT_FALSE(app::state_problem(rows(ratio, U"2\r"), places));
    EXPECT_NE(statement::statement_data.clash_message.find("未知数只能用字母x表示"), std::string::npos)
        << statement::statement_data.clash_message;
  }
}

TEST_F(TypedLettersRun, AStrayLetterInTheRatioToProveLeavesItUnprovedAndTheFactsTrue) {
  const struct {
    std::u32string goal;
    bool proved;
  } cases[] = {{U"2\r", true}, {U"2r\r", false}, {U"2\\r\r", false}};
  for (const auto& c : cases) {
    reset();
    ASSERT_TRUE(app::state_problem(rows(U"2\r", c.goal), places));
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_EQ(goal_row(solved) != nullptr, c.proved) << rows_of(solved);
    const test_support::audit_result audit = test_support::audit_stored_facts();
    EXPECT_TRUE(audit.passed()) << audit.report();
    // No stored value holds the letter, which the audit could not check.
    for (const auto& [table, count] : audit.unchecked) EXPECT_EQ(table.find("not a number"), std::string::npos) << table;
  }
}

TEST_F(TypedLettersRun, APowerOfANumberIsTheNumberItReadsAs) {
  const std::vector<app::point_place> triangle{{"A", 200, 100}, {"B", 100, 300}, {"C", 350, 320}};
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {-6, U"AB3^2\r"}, {35, U"AB"}}, triangle))
      << statement::statement_data.clash_message;
  const app::solve_outcome solved = app::solve_stated_problem();
  ASSERT_FALSE(solved.proof_rows.empty());
  EXPECT_TRUE(solved.proof_rows.front().text.starts_with("BA=9")) << rows_of(solved);
  EXPECT_TRUE(test_support::stored_facts_hold());

  reset();
  EXPECT_FALSE(app::state_problem({{-20, U"ABC"}, {-6, U"ABy\r"}, {35, U"AB"}}, triangle));
  EXPECT_NE(statement::statement_data.clash_message.find("未知数只能用字母x表示"), std::string::npos)
      << statement::statement_data.clash_message;
}

}  // namespace
