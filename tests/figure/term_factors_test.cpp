// Terms read as one fraction, and roots of x squared away before solving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arith/subexpressions.h"
#include "facts/terms/term_factors.h"
#include "facts/terms/terms.h"
#include "figure/data/registry.h"

namespace figure {
namespace {

class TermFactorsTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_for_new_problem(); }
  // Builds term number terms_count + 1 directly in facts::terms, growing the table to hold it,
  // from an operator character and two factors.
  static int term(char op, facts::term_factor f1, facts::term_factor f2) {
    const int t = ++table_counts.terms_count;
    facts::terms.resize(t + 1);
    auto& layer = facts::term_at(t);
    layer.factor1 = f1;
    layer.factor2 = f2;
    layer.operator_char = op;
    return t;
  }
  static facts::term_factor segment(int p, int q) { return {p, q}; }
  // A factor whose second field is operand_is_term refers to term t rather than to a segment.
  static facts::term_factor of_term(int t) { return {t, facts::operand_is_term}; }
};

TEST_F(TermFactorsTest, ProductOverQuotientCollectsBothLists) {
  // (AB·CD)/(EF/GH), points 1 to 8.
  const int product = term('*', segment(1, 2), segment(3, 4));
  const int quotient = term('/', segment(5, 6), segment(7, 8));
  // (AB·CD)/(EF/GH) flattens to AB·CD·GH over EF, because the divisor's own denominator GH moves
  // up; the result 1 means the term was read as a fraction.
  const int whole = term('/', of_term(product), of_term(quotient));
  std::vector<facts::term_factor> numerator, denominator;
  EXPECT_EQ(facts::simplify_term_operands(whole, numerator, denominator), 1);
  EXPECT_EQ(numerator, (std::vector<facts::term_factor>{segment(1, 2), segment(3, 4), segment(7, 8)}));
  EXPECT_EQ(denominator, (std::vector<facts::term_factor>{segment(5, 6)}));
}

TEST_F(TermFactorsTest, PlainOperandsComeBeforeSubTerms) {
  // Term '~' carries one factor and leaves its second empty.
  const int single = term('~', segment(1, 2), {});
  const int mixed = term('*', of_term(single), segment(3, 4));
  // numerator already holds (9,9). The plain segment(3,4) of term mixed is added before (1,2),
  // which is reached through the sub-term, and nothing goes into the denominator.
  std::vector<facts::term_factor> numerator{segment(9, 9)}, denominator;
  EXPECT_EQ(facts::simplify_term_operands(mixed, numerator, denominator), 1);
  EXPECT_EQ(numerator, (std::vector<facts::term_factor>{segment(9, 9), segment(3, 4), segment(1, 2)}));  // appended
  EXPECT_TRUE(denominator.empty());
}

TEST_F(TermFactorsTest, SumsAndUnknownTermsAreNotFractions) {
  const int sum = term('+', segment(1, 2), segment(3, 4));
  const int over_sum = term('/', segment(5, 6), of_term(sum));
  const int self = term('*', segment(1, 2), of_term(3));  // names itself
  // A sum, a quotient with a sum below it, a term whose operand is the term itself, term 0 and the
  // unknown term 99 each give 0.
  for (int t : {sum, over_sum, self, 0, 99}) {
    std::vector<facts::term_factor> numerator, denominator;
    EXPECT_EQ(facts::simplify_term_operands(t, numerator, denominator), 0) << t;
  }
  EXPECT_EQ(self, 3);
}

TEST(SolveExpressionInX, RootOfXSquaredAway) {
  // The test relies only on the root text starting with '['.
  const std::string root = arith::root_term_of_expression("1+x");
  ASSERT_EQ(root.front(), '[');
  const facts::reason_rec reason;
  std::string result;
  // Solving √(1+x) − 3 = 0 squares the root away: 1 + x = 9, written as 1 + x − 9, which is -8+x,
  // and the call returns 0.
  EXPECT_EQ(facts::solve_expression_in_x(root + "-3", reason, result), 0);
  EXPECT_EQ(result, "-8+x");
}

TEST(SolveExpressionInX, TooComplexOrLeftAsItIs) {
  const std::string r1 = arith::root_term_of_expression("1+x");
  const std::string r2 = arith::root_term_of_expression("2+x");
  const std::string r3 = arith::root_term_of_expression("3+x");
  const std::string plain = arith::root_term_of_expression("2+y");  // a root without x
  const facts::reason_rec reason;
  struct solve_case {
    std::string expression, result_in;
    int result;
    std::string result_out;
  };
  // Result 1 means too complex and empties result. Result 0 with the root outside the first term
  // leaves result untouched. Without any root of x, the expression itself comes back with its
  // outer parentheses removed.
  const solve_case cases[] = {
      {r1 + "+" + r2 + "+" + r3, "kept?", 1, ""},  // three roots of x
      {r1 + "-x-3", "", 1, ""},                     // more terms
      {"3-" + r1, "as given", 0, "as given"},       // the root in the second term
      {plain + "-x", "", 0, plain + "-x"},          // no root of x
      {"(" + plain + "-x)", "", 0, plain + "-x"},
  };
  for (const solve_case& c : cases) {
    // result starts from each case's result_in, so the test can tell whether the call overwrote
    // it, emptied it or kept it.
    std::string result = c.result_in;
    EXPECT_EQ(facts::solve_expression_in_x(c.expression, reason, result), c.result) << c.expression;
    EXPECT_EQ(result, c.result_out) << c.expression;
  }
}

}  // namespace
}  // namespace figure
