#include <gtest/gtest.h>

#include <string>

#include "arith/plain_operations.h"
#include "combine/squared_segments.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/equation_store.h"
#include "figure/data/registry.h"
#include "resources/theorem_list.h"
#include "support/theorem_choice.h"
#include "term_fixture.h"

namespace combine::testing {
namespace {

using facts::term_product;

// A, B, C on one line with AB = 1 and AC = 2 (hundreds of pixels); D with
// a right angle at A: AD = 3.
class SquaredSegmentsTest : public TermTest {
 protected:
  void SetUp() override {
    a = point("A", 100, 100), b = point("B", 200, 100), c = point("C", 300, 100), d = point("D", 100, 400);
    line({a, b, c});
    line({a, d});
    line({b, d});
    perpendicular = facts::add_perpendicular_lines({line_of(a, b), line_of(a, d)}, {}, facts::budget_store_only).record;
  }
  static int square(int p, int q) { return file_term({p, q}, term_product, {p, q}); }

  // The stored equation that holds term t, 0 when none.
  static int equation_holding(int t) {
    for (int e = 1; e <= figure::table_counts.equations_count; ++e)
      for (int held : facts::equations_table::live(e).term_numbers)
        if (held == t && t > 0) return e;
    return 0;
  }

  int a = 0, b = 0, c = 0, d = 0, perpendicular = 0;
};

TEST_F(SquaredSegmentsTest, PairsOfSquaresBecomeWhatTheirLineOrTheirRightAngleGives) {
  const test_support::theorem_choice pythagoras{{resources::rule_pythagoras, true}};
  ASSERT_GT(perpendicular, 0);
  term_pair_rewrite out;

  // B between A and C: AB² − AC² = −BC² − 2·AB·BC, on no further fact.
  ASSERT_EQ(combine_equation_terms(square(a, b), "1", square(a, c), "-1", out), 1);
  EXPECT_TRUE(term_is(out.first_term, {b, c}, term_product, {b, c}));
  EXPECT_EQ(out.first_coefficient, "-1");
  EXPECT_TRUE(term_is(out.second_term, {a, b}, term_product, {b, c}));
  EXPECT_EQ(out.second_coefficient, "-2");
  EXPECT_EQ(out.premises.premise_count, 0);

  // AB ⊥ AD: AB² + AD² = BD², on the perpendicular fact.
  ASSERT_EQ(combine_equation_terms(square(a, b), "1", square(a, d), "1", out), 1);
  EXPECT_TRUE(term_is(out.first_term, {b, d}, term_product, {b, d}));
  EXPECT_EQ(out.first_coefficient, "1");
  EXPECT_EQ(out.second_term, 0);
  ASSERT_EQ(out.premises.premise_count, 1);
  EXPECT_EQ(out.premises.premises[0], (facts::premise_rec{facts::kind_perpendicular_lines, perpendicular}));

  // The right angle at A seen from D: DA² − DB² = −AB².
  ASSERT_EQ(combine_equation_terms(square(a, d), "1", square(b, d), "-1", out), 1);
  EXPECT_TRUE(term_is(out.first_term, {a, b}, term_product, {a, b}));
  EXPECT_EQ(out.first_coefficient, "-1");

  // Coefficients neither equal nor opposite; a sum along one line; a pair
  // across an angle not known to be right.
  EXPECT_EQ(combine_equation_terms(square(a, b), "2", square(a, c), "3", out), 0);
  EXPECT_EQ(combine_equation_terms(square(a, b), "1", square(a, c), "1", out), 0);
  EXPECT_EQ(combine_equation_terms(square(b, c), "1", square(b, d), "1", out), 0);
}

TEST_F(SquaredSegmentsTest, AnEquationOfTwoSquaresIsStoredRewrittenOnlyWhileThePythagoreanTheoremIsChosen) {
  for (const bool chosen : {true, false}) {
    SCOPED_TRACE(chosen ? "chosen" : "not chosen");
    const test_support::theorem_choice pythagoras{{resources::rule_pythagoras, chosen}};
    const int ab = square(a, b), ac = square(a, c);
    facts::equation_operands e;
    e.term_numbers = {ab, ac, 0, 0};
    e.coefficients = {"1", "-1", "0", "0"};
    e.constant = "-3";
    ASSERT_GT(facts::add_equation(e, {}, 1).record, 0);
    const int bc = square(b, c);
    const int rewritten = equation_holding(bc);
    EXPECT_EQ(rewritten != 0, chosen);
    if (rewritten == 0) continue;
    const auto& r = facts::equations_table::live(rewritten);
    const int product = r.term_numbers[0] == bc ? r.term_numbers[1] : r.term_numbers[0];
    EXPECT_TRUE(term_is(product, {a, b}, term_product, {b, c}));
    const int k = r.term_numbers[0] == bc ? 0 : 1;
    // −BC² − 2·AB·BC = −3, whatever factor the normal form took out.
    EXPECT_EQ(arith::divide(r.coefficients[1 - k], r.coefficients[k]), "2");
    EXPECT_EQ(arith::divide(r.constant, r.coefficients[k]), "3");
    figure::reset_for_new_problem();
    SetUp();
  }
}

}  // namespace
}  // namespace combine::testing
