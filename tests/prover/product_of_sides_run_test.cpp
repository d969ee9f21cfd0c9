// A computation through the product of two sides: the area and the angle
// between two sides give their product, which is kept as the value of the
// product term, and the known side gives the other.
#include <gtest/gtest.h>

#include "app/headless.h"
#include "facts/data/equations.h"
#include "facts/terms/terms.h"
#include "figure/figure.h"
#include "figure/data/table_counts.h"
#include "platform/platform.h"
#include "platform/ui.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"

namespace {

class ProductOfSidesRun : public test_support::HeadlessRunTest {
 protected:
  void SetUp() override {
    HeadlessRunTest::SetUp();
    platform::resize_canvas(figure::board(), 800, 600);
  }
};

TEST_F(ProductOfSidesRun, TheAreaAndTheAngleAtAGiveTheSideAsked) {
  ASSERT_TRUE(app::state_problem({{-5, U"BAC30\r"}, {-47, U"ABC6\r"}, {-6, U"AB4\r"}, {35, U"AC"}},
                                 {{"A", 100, 400}, {"B", 273, 300}, {"C", 400, 400}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  EXPECT_EQ(platform::status_text(1), finished(solved.reported_facts_count));
  const app::proof_row* goal = goal_row(solved);
  ASSERT_NE(goal, nullptr);
  EXPECT_EQ(goal->text.rfind("AC=6", 0), 0u) << goal->text;
  int product = 0;
  for (int t = 1; facts::valid_term(t); ++t)
    if (facts::term_at(t).operator_char == facts::term_product && facts::term_at(t).value == "24") product = t;
  ASSERT_GT(product, 0);
  EXPECT_EQ(facts::term_at(product).progress_mark, facts::progress_passed_on);
  for (int e = 1; e <= figure::table_counts.equations_count; ++e)
    for (int t : facts::equations_table::live(e).term_numbers) EXPECT_NE(t, product);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

// The sine of ∠BAC given instead of its size: AB·AC = 2·8 / (4/5) = 20.
TEST_F(ProductOfSidesRun, TheAreaAndAGivenSineAtAGiveTheSideAsked) {
  // AB 4 and AC 5 at 50 pixels, the sine of A 4/5.
  ASSERT_TRUE(app::state_problem({{-47, U"ABC8\r"}, {-49, U"$BAC=4/5\r"}, {-6, U"AB4\r"}, {35, U"AC"}},
                                 {{"A", 100, 400}, {"B", 300, 400}, {"C", 250, 200}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  const app::proof_row* goal = goal_row(solved);
  ASSERT_NE(goal, nullptr);
  EXPECT_EQ(goal->text.rfind("AC=5", 0), 0u) << goal->text;
  EXPECT_TRUE(test_support::stored_facts_hold());
}

}  // namespace

