// Common factors of coefficient groups, symbolic parts and terms: every text
// becomes its cofactor and the factor comes out.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "arith/arith.h"
#include "arith/flags.h"

namespace {

// The mode is the approximate flag passed to the call. For divide_symbolic_parts only the last
// field is used, and it holds the expected quotient.
struct pair_case {
  const char *a, *b;
  int mode;
  const char *new_a, *new_b, *factor;
};

// Each pair becomes its cofactors, and the common factor is returned. For example, 2'6 and 4'10
// share 2'2, leaving '3 and 2'5. The sign of a negative first group moves into the factor: -4, 6
// gives 2, -3 with factor -2. Coprime groups still return true, with factor 1.
TEST(CancelCommonCoefficientFactor, LeavesCofactorsAndGivesTheFactor) {
  const pair_case cases[] = {
      {"4", "6", 0, "2", "3", "2"},
      {"-4", "6", 0, "2", "-3", "-2"},
      {"2'6", "4'10", 0, "'3", "2'5", "2'2"},
      {"3", "1.5", -1, "1", "0.5", "3"},
      {"1&2", "1&3", 0, "3", "2", "1&6"},
      {"5", "7", 0, "5", "7", "1"},
  };
  for (const pair_case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " and " + c.b);
    std::string groups[2] = {c.a, c.b};
    std::string factor;
    EXPECT_TRUE(arith::cancel_common_coefficient_factor(groups, factor, arith::simplified, c.mode));
    EXPECT_EQ(groups[0], c.new_a);
    EXPECT_EQ(groups[1], c.new_b);
    EXPECT_EQ(factor, c.factor);
  }
}

TEST(CancelCommonSymbolicFactor, RemovesLettersRootsAndReferences) {
  // The reference returned for the expression is a token that the later check cancels like a
  // letter.
  const std::string ref = arith::root_term_of_expression("1+'3");
  const pair_case cases[] = {
      {"xy", "xz", 0, "y", "z", "x"},
      {"x", "y", 0, "x", "y", "1"},
      {"1", "x", 0, "1", "x", "1"},
      {"xxy", "xy", 0, "x", "1", "xy"},
      {"a'x", "b'x", 0, "a", "b", "'x"},
  };
  for (const pair_case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " and " + c.b);
    std::string parts[2] = {c.a, c.b};
    std::string factor;
    EXPECT_TRUE(arith::cancel_common_symbolic_factor(parts, factor));
    EXPECT_EQ(parts[0], c.new_a);
    EXPECT_EQ(parts[1], c.new_b);
    EXPECT_EQ(factor, c.factor);
  }
  // The reference sits at the front, at the end, and alone, and it is removed from all three
  // positions. The part that held only the reference is left as "1".
  std::string with_refs[3] = {ref + "x", "y" + ref, ref};
  std::string factor;
  EXPECT_TRUE(arith::cancel_common_symbolic_factor(with_refs, factor));
  EXPECT_EQ(with_refs[0], "x");
  EXPECT_EQ(with_refs[1], "y");
  EXPECT_EQ(with_refs[2], "1");
  EXPECT_EQ(factor, ref);

  std::string alone[1] = {"x"};
  // A single part returns false.
  EXPECT_FALSE(arith::cancel_common_symbolic_factor(alone, factor));
}

// [1] and [12] share a prefix but must not match, so only x is common. Their quotient stays
// unreduced as "([1]x/[12])".
TEST(CancelCommonSymbolicFactor, TellsReferencesApartByTheirWholeNumber) {
  std::string parts[2] = {"[1]x", "[12]x"};
  std::string factor;
  EXPECT_TRUE(arith::cancel_common_symbolic_factor(parts, factor));
  EXPECT_EQ(parts[0], "[1]");
  EXPECT_EQ(parts[1], "[12]");
  EXPECT_EQ(factor, "x");
  std::string a_left, b_left;
  EXPECT_EQ(arith::divide_symbolic_parts("[1]x", "[12]", a_left, b_left), "([1]x/[12])");
}

// A quotient that is not a plain product is wrapped in parentheses. For example, x over xy is
// "(1/y)", and a quotient over a fraction multiplies: ab over a/c is bc.
TEST(DivideSymbolicParts, WritesTheQuotientAsAPart) {
  const pair_case cases[] = {
      {"xy", "x", 0, "", "", "y"},       {"x", "xy", 0, "", "", "(1/y)"},  {"x", "y", 0, "", "", "(x/y)"},
      {"x", "x", 0, "", "", "1"},        {"(xy)", "1", 0, "", "", "xy"},   {"x/y", "x", 0, "", "", "(1/y)"},
      {"ab", "a/c", 0, "", "", "bc"},
  };
  for (const pair_case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " over " + c.b);
    std::string a_left, b_left;
    EXPECT_EQ(arith::divide_symbolic_parts(c.a, c.b, a_left, b_left), c.factor);
  }
}

TEST(CancelCommonTermFactor, CancelsCoefficientAndLettersTogether) {
  std::string terms[2] = {"4xy", "6x"};
  std::string factor;
  int approximate = 0;
  // The integer gcd 2 and the shared letter x come out together as the factor 2x.
  EXPECT_TRUE(arith::cancel_common_term_factor(terms, factor, arith::simplified, approximate));
  EXPECT_EQ(terms[0], "2y");
  EXPECT_EQ(terms[1], "3");
  EXPECT_EQ(factor, "2x");
}

// The extracted factor is multiplied into m. In the second check, empty c3 and c4 come back as "0"
// and an empty m acts as 1: '6 and '10 share '2.
TEST(NormalizeFourCoefficients, TakesOutTheCommonIntegerAndRoot) {
  std::string c1 = "2", c2 = "4", c3 = "6", c4 = "0", m = "1";
  EXPECT_TRUE(arith::normalize_four_coefficients(c1, c2, c3, c4, m));
  EXPECT_EQ(c1 + " " + c2 + " " + c3 + " " + c4 + " " + m, "1 2 3 0 2");

  c1 = "'6", c2 = "'10", c3 = "", c4 = "", m = "";
  EXPECT_TRUE(arith::normalize_four_coefficients(c1, c2, c3, c4, m));
  EXPECT_EQ(c1 + " " + c2 + " " + c3 + " " + c4 + " " + m, "'3 '5 0 0 '2");

  c1 = "1&2", c2 = "1&3", c3 = "0", c4 = "0", m = "1";
  EXPECT_TRUE(arith::normalize_four_coefficients(c1, c2, c3, c4, m));
  EXPECT_EQ(c1 + " " + c2 + " " + m, "3 2 1/6");

  // A group of two root terms is left as it is.
  c1 = "'2#1", c2 = "2", c3 = "0", c4 = "0", m = "1";
  EXPECT_TRUE(arith::normalize_four_coefficients(c1, c2, c3, c4, m));
  EXPECT_EQ(c1 + " " + c2 + " " + m, "'2#1 2 1");
}

// With -6 and 4, the gcd 2 takes the sign of the negative first number, giving the factor -2 and
// leaving 3 and -2. With a zero present the numbers stay as they were and the factor is 1.
// INT32_MIN fails because its magnitude 2147483648 has no positive 32-bit value.
TEST(ReduceIntegersByGcd, DividesAndCarriesTheSignInTheFactor) {
  std::vector<std::int32_t> numbers = {-6, 4};
  std::int32_t factor = 0;
  EXPECT_TRUE(arith::reduce_integers_by_gcd(numbers, factor));
  EXPECT_EQ(numbers, (std::vector<std::int32_t>{3, -2}));
  EXPECT_EQ(factor, -2);

  numbers = {0, 4, 6};
  EXPECT_TRUE(arith::reduce_integers_by_gcd(numbers, factor));
  EXPECT_EQ(numbers, (std::vector<std::int32_t>{0, 4, 6}));
  EXPECT_EQ(factor, 1);

  numbers = {-2147483647 - 1, 2};
  EXPECT_FALSE(arith::reduce_integers_by_gcd(numbers, factor));
}

}  // namespace
