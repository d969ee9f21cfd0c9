// Splitting, joining and normalising value strings.
#include <gtest/gtest.h>

#include "arith/arith.h"
#include "arith/flags.h"

namespace arith {
namespace {

// One row of expectations for split_expression: the input, the kind it returns and the four
// strings it writes back.
struct split_case {
  const char* value;
  int kind;
  const char* first;
  const char* coefficient;
  const char* symbolic;
  const char* rest;
};

// In the fraction rows, coefficient is the numerator and symbolic the denominator, and first is
// the whole value. In the sum rows, first is the leading term and rest is what follows it: a minus
// stays on rest ("x-2" gives "-2"), a plus is dropped ("-x+y" gives "y"). Empty input gives "0"
// parts and kind_sum.
TEST(SplitExpression, CutsTheFirstTermOrTheFraction) {
  const split_case cases[] = {
      {"'2/2", kind_fraction, "'2/2", "'2", "2", ""},
      {"1/2+x", kind_sum, "1/2", "1/2", "1", "x"},
      {"x-2", kind_sum, "x", "1", "x", "-2"},
      {"'2#1", kind_sum, "'2#1", "'2#1", "1", ""},
      {"", kind_sum, "0", "0", "0", ""},
      {"(1+2x)/2", kind_fraction, "(1+2x)/2", "(1+2x)", "2", ""},
      {"-x+y", kind_sum, "-x", "@1", "x", "y"},
      {"(1/3)\\", kind_sum, "(1/3)\\", "(1/3)", "\\", ""},
  };
  for (const auto& c : cases) {
    std::string first, coefficient, symbolic, rest;
    EXPECT_EQ(split_expression(c.value, first, coefficient, symbolic, rest), c.kind) << c.value;
    EXPECT_EQ(first, c.first) << c.value;
    EXPECT_EQ(coefficient, c.coefficient) << c.value;
    EXPECT_EQ(symbolic, c.symbolic) << c.value;
    EXPECT_EQ(rest, c.rest) << c.value;
  }
}

// A leading minus turns into an "@" on the coefficient ("-x" gives "@1"). A bare symbol gets
// coefficient "1" and a bare number gets symbolic "1". A quote before digits stays with the
// coefficient ("2'3x"), but a quote before a letter goes to the symbolic part ("2'x").
TEST(SplitTerm, SeparatesCoefficientFromSymbolicPart) {
  const char* cases[][3] = {
      {"2'x", "2", "'x"}, {"-x", "@1", "x"}, {"2'3x", "2'3", "x"},
      {"x", "1", "x"},    {"5", "5", "1"},   {"-3*ab", "@3", "ab"},
  };
  for (const auto& c : cases) {
    std::string coefficient, symbolic;
    split_term(c[0], coefficient, symbolic);
    EXPECT_EQ(coefficient, c[1]) << c[0];
    EXPECT_EQ(symbolic, c[2]) << c[0];
  }
}

// Square factors move from the radicand to the coefficient: 12 = 4·3, so "'12" gives coefficient 2
// and radicand 3, and "@'12" gives -2. In rest, "#" and "@" start the following term. A decimal
// keeps radicand "1".
TEST(SplitFractionParts, TakesSquareFactorsOutOfTheRadicand) {
  struct {
    const char* group;
    int kind;
    const char* first;
    const char* coefficient;
    const char* radicand;
    const char* rest;
  } cases[] = {
      {"'12", kind_root_term, "'12", "2", "3", ""},
      {"2'3#1", kind_sum, "2'3", "2", "3", "1"},
      {"@'12", kind_root_term, "@'12", "-2", "3", ""},
      {"3&4", kind_fraction, "3&4", "3", "4", ""},
      {"1.5", kind_decimal, "1.5", "1.5", "1", ""},
      {"'3@1", kind_sum, "'3", "1", "3", "@1"},
  };
  for (const auto& c : cases) {
    std::string first, coefficient, radicand, rest;
    EXPECT_EQ(split_fraction_parts(c.group, first, coefficient, radicand, rest), c.kind) << c.group;
    EXPECT_EQ(first, c.first) << c.group;
    EXPECT_EQ(coefficient, c.coefficient) << c.group;
    EXPECT_EQ(radicand, c.radicand) << c.group;
    EXPECT_EQ(rest, c.rest) << c.group;
  }
}

// 99999999999 does not fit in int32_t. Both the split and multiply_value then give "F".
TEST(SplitFractionParts, RadicandBeyond32BitsFailsTheOperation) {
  std::string first, coefficient, radicand, rest;
  split_fraction_parts("'99999999999", first, coefficient, radicand, rest);
  EXPECT_EQ(coefficient, "F");
  int approximate = 0;
  EXPECT_EQ(multiply_value("'99999999999", "'2", simplified, approximate), "F");
}

// A coefficient of 1 is dropped, "@1" leaves only "@", and radicand 1 leaves only the coefficient.
// Zero and "F" pass through unchanged. String mode joins with +/- and para mode with #/@. A
// leading "0" is left out.
TEST(JoinAndRootTerms, WriteCanonicalPieces) {
  EXPECT_EQ(make_root_term("1", "3"), "'3");
  EXPECT_EQ(make_root_term("@1", "3"), "@'3");
  EXPECT_EQ(make_root_term("2", "1"), "2");
  EXPECT_EQ(make_root_term("0", "3"), "0");
  EXPECT_EQ(make_root_term("F", "3"), "F");
  EXPECT_EQ(join_terms("x", "-y", join_mode::string), "x-y");
  EXPECT_EQ(join_terms("x", "y", join_mode::string), "x+y");
  EXPECT_EQ(join_terms("'3", "-2", join_mode::para), "'3@2");
  EXPECT_EQ(join_terms("'3", "2", join_mode::para), "'3#2");
  EXPECT_EQ(join_terms("0", "y", join_mode::string), "y");

  // The coefficient -1 with radicand 1 is written "@1" after "#"-free joining, giving "2'3@1". An
  // empty record joins to "0".
  term_list_rec roots;
  roots.coefficients = {"2", "-1"};
  roots.parts = {"3", "1"};
  roots.texts = {"", ""};
  roots.count = 2;
  EXPECT_EQ(join_root_terms(roots), "2'3@1");
  EXPECT_EQ(join_root_terms(term_list_rec{}), "0");

  term_list_rec terms;
  terms.coefficients = {"2", "@1"};
  terms.parts = {"1", "x"};
  terms.texts = {"", ""};
  terms.count = 2;
  // "@1" times part "x" is written "-x", and 2 times part "1" is just "2".
  EXPECT_EQ(join_term_products(terms), "2-x");
}

// Only sums get wrapped. Something that is already one group stays as it is, but two groups side
// by side ("(a+b)(c-d)") get an outer pair.
TEST(ParenthesizeCompound, WrapsOnlySums) {
  const char* cases[][2] = {
      {"x", "x"},         {"2x", "2x"},       {"1+x", "(1+x)"}, {"'2#1", "('2#1)"},
      {"(1+x)", "(1+x)"}, {"-3x", "-3x"},     {"ab", "ab"},     {"(a+b)(c-d)", "((a+b)(c-d))"},
  };
  for (const auto& c : cases) EXPECT_EQ(parenthesize_compound(c[0]), c[1]) << c[0];
  EXPECT_TRUE(is_one_parenthesised_group("(a+(b))", 1, 7));
  EXPECT_FALSE(is_one_parenthesised_group("(a)+(b)", 1, 7));
}

// A numeric "&" becomes "/" when it stands inside a sum. A group standing alone, a symbol and a
// decimal all keep "&". Any "F" reduces the whole value to "F".
TEST(NormalizeValue, TurnsNumericBarsIntoFractions) {
  const char* cases[][2] = {
      {"3&4", "3/4"},     {"(1#'2)", "(1#'2)"}, {"1&2x", "1&2x"}, {"F+1", "F"},
      {"1.5&2", "1.5&2"}, {"(3&4)", "(3&4)"}, {"(3&4)+1", "(3/4)+1"},
  };
  for (const auto& c : cases) EXPECT_EQ(normalize_value(c[0]), c[1]) << c[0];
}

// √2 = 1.41421… gives "1.4142" and 2√3 = 3.46410… gives "3.4641". Whole results carry no decimals
// ("@1" gives "-1"). A symbol or a zero denominator gives "F".
TEST(CoefficientDecimalText, EvaluatesRootsAndCutsToFourDecimals) {
  const char* cases[][2] = {
      {"'2", "1.4142"}, {"2'3", "3.4641"}, {"1&3", "0.3333"}, {"'2#1", "2.4142"},
      {"@1", "-1"},     {"2x", "F"},       {"1&0", "F"},      {"0", "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(coefficient_decimal_text(c[0]), c[1]) << c[0];
}

// gcd_long returns a non-negative result, and a zero operand yields the other one's absolute
// value.
TEST(IntegerRoutines, GcdAndSquareFactors) {
  EXPECT_EQ(gcd_long(12, 18), 6);
  EXPECT_EQ(gcd_long(0, -5), 5);
  EXPECT_EQ(gcd_long(-4, 0), 4);
  EXPECT_EQ(larger_int(3, -2), 3);
  EXPECT_EQ(smaller_int(3, -2), -2);
  struct {
    int32_t n, q, r;
  } cases[] = {{72, 6, 2}, {1, 1, 1}, {8, 2, 2}, {7, 1, 7}, {2147483647, 1, 2147483647}, {1 << 30, 1 << 15, 1}};
  for (const auto& c : cases) {
    int32_t q = 0, r = 0;
    largest_square_factor(c.n, q, r);
    EXPECT_EQ(q, c.q) << c.n;
    EXPECT_EQ(r, c.r) << c.n;
  }
}

}  // namespace
}  // namespace arith
