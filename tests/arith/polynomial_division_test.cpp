// Long division of sums in x and the cancellation of common factors.
#include <gtest/gtest.h>

#include "arith/arith.h"
#include "arith/flags.h"

namespace {

// Every case here is expected to return true, including x over xy: there the letters of the
// divisor do not divide the dividend, and the quotient comes back as "0" rather than as a refusal.
TEST(LeadingTermQuotient, DividesWhenTheLettersDivide) {
  struct {
    const char *t1, *t2, *q;
  } cases[] = {{"6xx", "2x", "3x"}, {"x", "xy", "0"}, {"4", "2", "2"}, {"-x", "x", "-1"}, {"3y", "1", "3y"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.t1) + " over " + c.t2);
    std::string q;
    EXPECT_TRUE(arith::leading_term_quotient(c.t1, c.t2, q));
    EXPECT_EQ(q, c.q);
  }
}

// done is the expected return value, and q and r are checked only when it is true, so "1/2" over x
// only has to be refused. The last two sums show how a remainder arises: x+y over x gives 1 with
// remainder y, and over z gives 0 with the whole dividend as remainder.
TEST(DividePolynomials, GivesQuotientAndRemainder) {
  struct {
    const char *a, *b;
    bool done;
    const char *q, *r;
  } cases[] = {
      {"-1+xx", "-1+x", true, "1+x", "0"},
      {"2+2x", "1+x", true, "2", "0"},
      {"1+2x+xx", "1+x", true, "1+x", "0"},
      {"x+y", "x", true, "1", "y"},
      {"x+y", "z", true, "0", "x+y"},
      {"1/2", "x", false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " over " + c.b);
    std::string q, r;
    // ASSERT_EQ ends the whole test on a mismatch, so once a return value differs the later cases
    // are not run.
    ASSERT_EQ(arith::divide_polynomials(c.a, c.b, q, r), c.done);
    if (!c.done) continue;
    EXPECT_EQ(q, c.q);
    EXPECT_EQ(r, c.r);
  }
}

// The first call splits -1+xx and -1+x as (-1+x)(1+x) and (-1+x)·1. The refusals cover four
// situations: a shared shape in a second letter (1+xy, 1+xz), two sums in x with no common factor,
// a sum with no x, and a dividend holding a root reference.
TEST(PolynomialGcdInX, FindsTheCommonFactorOrGivesUp) {
  std::string g, a, b;
  EXPECT_TRUE(arith::polynomial_gcd_in_x("-1+xx", "-1+x", g, a, b));
  EXPECT_EQ(g, "-1+x");
  EXPECT_EQ(a, "1+x");
  EXPECT_EQ(b, "1");
  EXPECT_FALSE(arith::polynomial_gcd_in_x("1+xy", "1+xz", g, a, b));
  EXPECT_FALSE(arith::polynomial_gcd_in_x("1+x", "2+x", g, a, b));
  EXPECT_FALSE(arith::polynomial_gcd_in_x("1+y", "2+x", g, a, b));
  // ref is whatever root_term_of_expression makes of 2+x; gluing it after "x+" gives a sum in x
  // that carries a reference, which the gcd must refuse.
  const std::string ref = arith::root_term_of_expression("2+x");
  EXPECT_FALSE(arith::polynomial_gcd_in_x("x+" + ref, "x", g, a, b));
}

// When nothing is shared, as with a+b over c+d, both sides stay as written and the factor is "1".
// The 3(a+b) case shows that a factor written in parentheses is found, and that what is left is 3
// and 2.
TEST(CancelCommonFactor, ReducesNumeratorAndDenominator) {
  struct {
    const char *numerator, *denominator, *new_numerator, *new_denominator, *factor;
  } cases[] = {
      {"-1+xx", "-1+x", "1+x", "1", "-1+x"},
      {"2+2x", "1+x", "2", "1", "1+x"},
      {"3(a+b)", "2(a+b)", "3", "2", "a+b"},
      {"a+b", "c+d", "a+b", "c+d", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.numerator) + " over " + c.denominator);
    std::string numerator = c.numerator, denominator = c.denominator, factor;
    arith::cancel_common_factor(numerator, denominator, factor);
    EXPECT_EQ(numerator, c.new_numerator);
    EXPECT_EQ(denominator, c.new_denominator);
    EXPECT_EQ(factor, c.factor);
  }
}

TEST(CancelCommonFactor, TakesARootOutOfItsRadicand) {
  // xy over the root of xy is the root of xy.
  const std::string root = arith::root_term_of_expression("xy");
  // The denominator is the root term itself, so the cancelled factor equals that root, and xy over
  // root(xy) leaves root(xy) on top.
  std::string numerator = "xy", denominator = root, factor;
  arith::cancel_common_factor(numerator, denominator, factor);
  EXPECT_EQ(numerator, root);
  EXPECT_EQ(denominator, "1");
  EXPECT_EQ(factor, root);
}

// Called with 2, every run of equal letters must have even length, and the root keeps half of each
// run, so xxxx gives xx. Any odd run (the x in xyy, the y in xxy, both letters of xy) makes the
// call return false, and the root is then not checked.
TEST(NthRootOfLetters, TakesEveryRunOfEqualLetters) {
  struct {
    const char* letters;
    bool exact;
    const char* root;
  } cases[] = {{"xxyy", true, "xy"}, {"xxxx", true, "xx"}, {"1", true, "1"}, {"xyy", false, ""}, {"xxy", false, ""},
               {"xy", false, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.letters);
    std::string root;
    EXPECT_EQ(arith::nth_root_of_letters(c.letters, 2, root), c.exact);
    if (c.exact) {
      EXPECT_EQ(root, c.root);
    }
  }
}

}  // namespace

namespace {

// Long division keeps a = q*b + r whenever it finishes.
TEST(DividePolynomials, QuotientTimesDivisorPlusRemainderGivesTheDividend) {
  // Every ordered pair of the ten sums is tried, each sum with itself included; pairs the division
  // refuses are skipped.
  const char* const sums[] = {"-1+xx", "1+x", "-1+x", "2+3x+xx", "1+xxx", "x+y", "2x", "3", "1+2x+xx", "-x+xxx"};
  for (const char* a : sums) {
    for (const char* b : sums) {
      SCOPED_TRACE(std::string(a) + " over " + b);
      std::string q, r;
      if (!arith::divide_polynomials(a, b, q, r)) continue;
      int approximate = 0;
      // q*b+r is rebuilt with the module's own multiply and add and compared as text, so the check
      // holds only when the result comes back written the same way as the dividend.
      EXPECT_EQ(arith::add_value(arith::multiply_value(q, b, arith::simplified, approximate), r, arith::simplified,
                                 approximate),
                a);
    }
  }
}

}  // namespace

namespace {

// What is cancelled times what is left gives back each side.
TEST(CancelCommonFactor, FactorTimesWhatIsLeftGivesEachSide) {
  // The list holds pairs that share a factor (6+9x and 4+6x share 2+3x, aa-bb and a-b share a-b)
  // and sides that share none. All 169 ordered pairs run through cancel_common_factor.
  const char* const sides[] = {"-1+xx", "-1+x", "2+2x", "1+x", "3(a+b)", "2(a+b)", "6+9x", "4+6x", "aa-bb", "a-b",
                               "1+2x+xx", "xy", "2"};
  for (const char* numerator : sides) {
    for (const char* denominator : sides) {
      SCOPED_TRACE(std::string(numerator) + " over " + denominator);
      std::string n = numerator, d = denominator, factor;
      arith::cancel_common_factor(n, d, factor);
      // Compared as values: a side left as it was keeps its written form.
      int approximate = 0;
      // The numerator is passed in its typed form, and the difference must simplify to "0".
      EXPECT_EQ(arith::subtract_value(arith::multiply_value(factor, n, arith::simplified, approximate), numerator,
                                      arith::simplified, approximate),
                "0")
          << factor << " * " << n;
      EXPECT_EQ(arith::subtract_value(arith::multiply_value(factor, d, arith::simplified, approximate), denominator,
                                      arith::simplified, approximate),
                "0")
          << factor << " * " << d;
    }
  }
}

}  // namespace
