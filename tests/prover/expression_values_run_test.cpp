// Expressions whose value a conclusion asks for or claims, solved with the
// run going on after the value is found: the claim is false, or another
// conclusion is still open. Every equation stored on the way keeps the
// value the figure gives it, and of two claims over one expression the true
// one is reached.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "figure/data/settings.h"
#include "figure/data/table_counts.h"
#include "prover/fact_text.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"

namespace {

using facts::goal_registry;

class ExpressionValuesRun : public test_support::HeadlessRunTest {
 protected:
  void TearDown() override {
    figure::settings.proof_method = figure::proof_method_traditional;
    HeadlessRunTest::TearDown();
  }
};

// The right triangle ABC with its right angle at B and sides 3 : 4 : 5.
const std::vector<app::point_place> right_at_b{{"A", 100, 100}, {"B", 100, 340}, {"C", 420, 340}};
const std::vector<app::typed_row> sides_three_and_four{{-21, U"BCA"}, {-6, U"AB3\r"}, {-6, U"BC4\r"}};
// Parallelogram ABCD.
const std::vector<app::point_place> parallelogram{{"A", 100, 300}, {"B", 300, 300}, {"C", 380, 150}};

std::vector<app::typed_row> right_triangle_with(std::vector<app::typed_row> conclusions) {
  std::vector<app::typed_row> rows = sides_three_and_four;
  rows.insert(rows.end(), conclusions.begin(), conclusions.end());
  return rows;
}

// Every stored equation as the prover words it.
std::string equations_stored() {
  std::string all;
  for (int r = 1; r <= figure::table_counts.equations_count; ++r)
    all += prover::fact_text(facts::kind_equations, r, 0, {}) + "|";
  return all;
}

TEST_F(ExpressionValuesRun, EquationsStayTrueWhenTheRunGoesOnAfterAnExpressionsValue) {
  struct case_rec {
    const char* name;
    int method;
    std::vector<app::typed_row> rows;
    std::vector<app::point_place> places;
    // Each conclusion's state at the end: reached or not, and the value its
    // row shows (the stated one for a claim, "" for a value not found).
    std::vector<bool> reached;
    std::vector<std::string> values;
  };
  const std::vector<case_rec> cases{
      {"a false perimeter", figure::proof_method_traditional, right_triangle_with({{38, U"AB+BC+AC=13\r"}}),
       right_at_b, {false}, {"13"}},
      {"a false vector equation", figure::proof_method_vector, {{-11, U"ABCD"}, {38, U"?AB}=?CD}\r"}},
       parallelogram, {false}, {"0"}},
      {"a perimeter found, another goal open", figure::proof_method_traditional,
       right_triangle_with({{50, U"AB+BC+AC\r"}, {25, U"ABBC"}}), right_at_b, {true, false}, {"12", ""}},
  };
  for (const case_rec& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    figure::settings.proof_method = c.method;
    ASSERT_TRUE(app::state_problem(c.rows, c.places));
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_TRUE(test_support::stored_facts_hold()) << equations_stored();
    for (std::size_t k = 0; k < c.reached.size(); ++k) {
      EXPECT_EQ(solved.conclusion_status[k] > 0, c.reached[k]) << k;
      if (goal_registry.conclusion_kinds[k] == facts::kind_equations)
        EXPECT_EQ(goal_registry.conclusion_equations[k], c.values[k]) << k;
    }
  }
}

TEST_F(ExpressionValuesRun, OfTwoClaimsOverOneExpressionTheTrueOneIsReached) {
  struct case_rec {
    std::vector<app::typed_row> claims;
    std::vector<bool> reached;
  };
  const std::vector<case_rec> cases{
      {{{38, U"AB+BC+AC=13\r"}, {38, U"AB+BC+AC=12\r"}}, {false, true}},
      {{{38, U"AB+BC+AC=12\r"}, {38, U"AB+BC+AC=13\r"}}, {true, false}},
      // The second claim's expression is the first one's doubled.
      {{{38, U"AB+BC+AC=13\r"}, {38, U"2AB+2BC+2AC=24\r"}}, {false, true}},
      {{{38, U"AB+BC+AC=12\r"}, {38, U"2AB+2BC+2AC=24\r"}}, {true, true}},
  };
  for (const case_rec& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.reached));
    reset();
    ASSERT_TRUE(app::state_problem(right_triangle_with(c.claims), right_at_b));
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_EQ(solved.conclusion_status[0] > 0, c.reached[0]);
    EXPECT_EQ(solved.conclusion_status[1] > 0, c.reached[1]);
    EXPECT_EQ(solved.result == 2, c.reached[0] && c.reached[1]);
    EXPECT_TRUE(test_support::stored_facts_hold()) << equations_stored();
  }
}

}  // namespace
