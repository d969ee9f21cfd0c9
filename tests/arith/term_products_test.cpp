// A term seen as a product of factors, and its root factor.
#include <gtest/gtest.h>

#include <array>

#include "arith/arith.h"
#include "arith/flags.h"

namespace {

// simplify is passed only to multiply_coefficient_into_term; the other tests using this struct set
// it to 0 and ignore it.
struct product_case {
  std::string a, b;
  int simplify;
  std::string result;
};

// "@" marks a negative coefficient, so "@3" times the part "1" gives "-3". With simplify 0, a
// coefficient sum joined by "#" is parenthesised before the letters. An empty coefficient or an
// "F" part gives "F".
TEST(MultiplyCoefficientIntoTerm, WritesTheCanonicalTerm) {
  const product_case cases[] = {
      {"0", "x", -1, "0"},     {"@1", "x", -1, "-x"},        {"3", "1", -1, "3"},   {"@3", "1", -1, "-3"},
      {"2", "x", -1, "2x"},    {"2'3", "x", -1, "2'3x"},     {"1#'2", "y", 0, "(1#'2)y"},
      {"", "x", -1, "F"},      {"2", "F", -1, "F"},
  };
  for (const product_case& c : cases) {
    SCOPED_TRACE(c.a + " into " + c.b);
    EXPECT_EQ(arith::multiply_coefficient_into_term(c.a, c.b, c.simplify), c.result);
  }
}

// The product of 'x and 'y is compared with the text root_term_of_expression gives for "xy".
// Letters come out sorted ("y"·"x" is "xy"), 'x·'x drops to x, and a root factor goes after the
// letters. A quotient part gives an empty result.
TEST(MultiplySymbolicParts, SortsLettersAndMultipliesRoots) {
  const std::string root_of_xy = arith::root_term_of_expression("xy");
  const product_case cases[] = {
      {"x", "y", 0, "xy"},  {"y", "x", 0, "xy"},         {"xy", "x", 0, "xxy"}, {"'x", "'x", 0, "x"},
      {"'x", "'y", 0, root_of_xy}, {"[1]", "x", 0, "[1]x"}, {"x", "'y", 0, "x'y"}, {"'y", "x", 0, "x'y"},
      {"1", "x", 0, "x"},   {"F", "x", 0, "F"},          {"x/y", "x", 0, ""},
  };
  for (const product_case& c : cases) {
    SCOPED_TRACE(c.a + " times " + c.b);
    EXPECT_EQ(arith::multiply_symbolic_parts(c.a, c.b), c.result);
  }
}

// Only a single signed factor directly before a parenthesised sum is multiplied in. A root of a
// group, a quotient, and a group inside a longer sum are left as they are. Letters are sorted
// within each product ("x(a-b)" gives "ax-bx").
TEST(ExpandFactorOverSum, MultipliesASignedFactorIntoTheGroup) {
  struct {
    std::string text, expanded;
  } cases[] = {{"-(a+b)", "-a-b"},   {"-2(x+1)", "-2x-2"},   {"'(a+b)", "'(a+b)"}, {"a/(b+c)", "a/(b+c)"},
               {"x+2(a+b)", "x+2(a+b)"}, {"3(a+b)", "3a+3b"}, {"x(a-b)", "ax-bx"},   {"2('3#1)", "2'3#2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string text = c.text;
    arith::expand_factor_over_sum(text);
    EXPECT_EQ(text, c.expanded);
  }
}

// A value written as a factor times a sum takes part in sums and products.
TEST(ExpandFactorOverSum, LetsFactorTimesSumTakePartInOperations) {
  // add_value and multiply_value expand "3(a+b)" before combining, so 1 plus it is "1+3a+3b".
  int approximate = 0;
  EXPECT_EQ(arith::add_value("1", "3(a+b)", arith::simplified, approximate), "1+3a+3b");
  EXPECT_EQ(arith::multiply_value("-1", "3(a+b)", arith::simplified, approximate), "-3a-3b");
}

// count is the number of factor slots filled; unused slots hold "1". For example, "-9+4xx" splits
// into 1·(3-2x)·(-3-2x) with count 3. "xy" and "a/b" return false but still leave the whole term
// in the first slot, with count 1.
TEST(SplitIntoFactors, SeesATermAsUpToFourFactors) {
  const std::string ref = arith::root_term_of_expression("5+x");
  struct {
    std::string term;
    bool split;
    int count;
    std::array<std::string, 4> factors;
  } cases[] = {
      {"2" + ref, true, 1, {"2" + ref, "1", "1", "1"}},
      {"2'3xy", true, 2, {"2'3", "xy", "1", "1"}},
      {"-3(a+b)", true, 2, {"-3", "a+b", "1", "1"}},
      {"-9+4xx", true, 3, {"1", "3-2x", "-3-2x", "1"}},
      {"1+2x+xx", true, 3, {"1", "1+x", "1+x", "1"}},
      {"-1+xx", true, 3, {"1", "1-x", "-1-x", "1"}},
      {"xy", false, 1, {"xy", "1", "1", "1"}},
      {"a/b", false, 1, {"a/b", "1", "1", "1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.term);
    std::array<std::string, 4> factors;
    int count = 0;
    EXPECT_EQ(arith::split_into_factors(c.term, factors, count), c.split);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(factors, c.factors);
  }
}

// root is the term's root factor and times is the part multiplied by that root. For "y'x", y'x·'x
// gives "yx". A part without a root gets root "1" and comes back unchanged.
TEST(SplitAtRootFactor, GivesTheRootFactorAndThePartTimesIt) {
  struct {
    const char *part, *root, *times;
  } cases[] = {{"y'x", "'x", "yx"}, {"'(a+b)y", "'(a+b)", "(a+b)y"}, {"xy", "1", "xy"}, {"-'x", "'x", "-x"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    std::string root, times;
    arith::split_at_root_factor(c.part, root, times);
    EXPECT_EQ(root, c.root);
    EXPECT_EQ(times, c.times);
  }
}

}  // namespace
