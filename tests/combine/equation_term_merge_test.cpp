// Two terms of an equation written as one through the segments of a line.
#include <gtest/gtest.h>

#include <string>

#include "combine/equation_term_merge.h"
#include "facts/data/equations.h"
#include "facts/stores/equation_store.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/terms/terms.h"
#include "figure/data/tables.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "support/placed_points.h"

namespace {

using test_support::placed;

// Builds one line through A to E, and lets each test name terms on its segments by number through
// term.
class EquationTermMerge : public ::testing::Test {
 protected:
  void SetUp() override {
    // A, B, C, D, E on one line in this order; P off it.
    a = placed("A", 100, 300);
    b = placed("B", 200, 300);
    c = placed("C", 300, 300);
    d = placed("D", 400, 300);
    e = placed("E", 500, 300);
    p = placed("P", 250, 100);
    int pa = 0, pb = 0;
    // The line is made from its two end points; pa and pb receive their positions and are not used
    // again.
    const int l = figure::line_of_two_points(a, e, pa, pb);
    // B, C and D are inserted one at a time; their x values put them between A and E.
    for (int q : {b, c, d}) {
      int position = 0;
      figure::insert_point_on_line(q, l, position, 0);
    }
    // Pairs are registered only after every point is on the line, so they take in all five points.
    figure::register_point_pairs_of_line(l);
  }
  // Files the term with coefficients 1 and returns its number in t; the tests compare these
  // numbers, so asking again for the same segments gives the same term.
  static int term(int x, int y, char op = facts::term_single, int z = 0, int w = 0) {
    std::string factor;
    int t = 0;
    facts::add_equation_of_terms(x, y, z, w, op, {}, 0, 0, "1", "1", factor, t);
    return t;
  }
  int a = 0, b = 0, c = 0, d = 0, e = 0, p = 0;
};


TEST_F(EquationTermMerge, AdjacentAndNestedSegmentsBecomeOne) {
  int merged = 0;
  std::string k;
  facts::reason_head_rec premises;
  // 2·AB + 2·BC: adjacent segments with equal coefficients join to 2·AC.
  ASSERT_TRUE(combine::combine_expressions(term(a, b), "2", term(b, c), "2", merged, k, premises));
  EXPECT_EQ(merged, term(a, c));
  EXPECT_EQ(k, "2");
  // AC − BC: the nested segment is cut away, which leaves 1·AB.
  ASSERT_TRUE(combine::combine_expressions(term(a, c), "1", term(b, c), "-1", merged, k, premises));
  EXPECT_EQ(merged, term(a, b));
  EXPECT_EQ(k, "1");
  // AB and CD share no end, and 1·AB with 2·BC has unequal coefficients, so neither pair merges.
  EXPECT_FALSE(combine::combine_expressions(term(a, b), "1", term(c, d), "1", merged, k, premises));
  EXPECT_FALSE(combine::combine_expressions(term(a, b), "1", term(b, c), "2", merged, k, premises));
}

TEST_F(EquationTermMerge, ProductsWithACommonFactorAndQuotientsWithACommonDenominator) {
  int merged = 0;
  std::string k;
  facts::reason_head_rec premises;
  const char product = facts::term_product, quotient = facts::term_quotient;
  // PA·AB + PA·BC: the common factor PA is kept and AB + BC becomes AC; the merged term has the
  // number of AC·PA.
  ASSERT_TRUE(combine::combine_expressions(term(p, a, product, a, b), "1", term(p, a, product, b, c), "1", merged,
                                           k, premises));
  EXPECT_EQ(merged, term(a, c, product, p, a));
  EXPECT_EQ(k, "1");
  ASSERT_TRUE(combine::combine_expressions(term(a, b, quotient, p, d), "1", term(b, e, quotient, p, d), "1",
                                           merged, k, premises));
  EXPECT_EQ(merged, term(a, e, quotient, p, d));
  // AB/AE + BE/AE is AE/AE, so no term is left (0) and only k = 1 remains.
  ASSERT_TRUE(combine::combine_expressions(term(a, b, quotient, a, e), "1", term(b, e, quotient, a, e), "1",
                                           merged, k, premises));
  EXPECT_EQ(merged, 0);
  EXPECT_EQ(k, "1");
}

TEST_F(EquationTermMerge, ATermWithItselfAddsItsCoefficients) {
  // It starts at −1, so the check below shows that the call itself wrote 0.
  int merged = -1;
  std::string k;
  facts::reason_head_rec premises;
  // 3·AB − 3·AB cancels to no term, while 3·AB − AB keeps AB with coefficient 2.
  ASSERT_TRUE(combine::combine_expressions(term(a, b), "3", term(a, b), "-3", merged, k, premises));
  EXPECT_EQ(merged, 0);
  ASSERT_TRUE(combine::combine_expressions(term(a, b), "3", term(a, b), "-1", merged, k, premises));
  EXPECT_EQ(merged, term(a, b));
  EXPECT_EQ(k, "2");
}

TEST_F(EquationTermMerge, AStoredEquationIsStoredAgainInItsShorterForm) {
  const char product = facts::term_product;
  const int pa_ab = term(p, a, product, a, b), pa_bc = term(p, a, product, b, c);
  const int ac_pa = term(a, c, product, p, a), ab_cd = term(a, b, product, c, d);
  // PA·AB + PA·BC + AB·CD = 6 is stored with a budget of 1, so its consequences run.
  facts::add_equation({{pa_ab, pa_bc, ab_cd, 0}, {"1", "1", "1", "0"}, "6"}, {}, 1);
  bool shorter = false;
  // Searches every stored equation for AC·PA + AB·CD = 6 with the third slot empty; AC·PA may sit
  // in either of the first two slots.
  for (int r = 1; r <= figure::table_counts.equations_count; ++r) {
    const auto& q = facts::equations_table::live(r);
    shorter = shorter || (q.term_numbers[2] == 0 && q.constant == "6" &&
                          (q.term_numbers[0] == ac_pa || q.term_numbers[1] == ac_pa));
  }
  EXPECT_TRUE(shorter);
}

}  // namespace
