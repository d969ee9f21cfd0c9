// Term lists, coefficient content and the support routines of the arithmetic.
#include <gtest/gtest.h>

#include <cmath>

#include "arith/arith.h"

namespace arith {
namespace {

// The three lists run in parallel. Texts keep their sign, coefficients write a minus as "@" ("-y"
// gives "@1"), and a constant term has part "1". Empty text and a quotient are refused.
TEST(SplitSumTerms, ListsTermsInWrittenOrder) {
  term_list_rec list;
  ASSERT_TRUE(split_sum_terms("2+x-y", list));
  ASSERT_EQ(list.count, 3);
  EXPECT_EQ(list.texts, (std::vector<std::string>{"2", "x", "-y"}));
  EXPECT_EQ(list.coefficients, (std::vector<std::string>{"2", "1", "@1"}));
  EXPECT_EQ(list.parts, (std::vector<std::string>{"1", "x", "y"}));

  term_list_rec empty, fraction;
  EXPECT_FALSE(split_sum_terms("", empty));
  EXPECT_FALSE(split_sum_terms("1/x", fraction));
}

// Roots are reduced while listing: "@'8" becomes coefficient -2 with radicand 2, since '8 is 2'2,
// and the plain 5 gets radicand "1".
TEST(SplitCoefficientTerms, ListsRootTerms) {
  term_list_rec list;
  split_coefficient_terms("2'3@'8#5", list);
  ASSERT_EQ(list.count, 3);
  EXPECT_EQ(list.coefficients, (std::vector<std::string>{"2", "-2", "5"}));
  EXPECT_EQ(list.parts, (std::vector<std::string>{"3", "2", "1"}));
}

// The cut is at the first "+", "-" or "@" outside parentheses. A minus or "@" stays at the head of
// rest ("x-y+z" gives rest "-y+z"), but a plus is dropped ("-a+b" gives rest "b").
TEST(SplitFirstTerm, CutsOutsideParentheses) {
  const char* cases[][3] = {
      {"x+(a-b)", "x", "(a-b)"}, {"-a+b", "-a", "b"}, {"x", "x", ""},
      {"'3@'2", "'3", "@'2"},    {"x-y+z", "x", "-y+z"},
  };
  for (const auto& c : cases) {
    std::string first, rest;
    split_first_term(c[0], first, rest);
    EXPECT_EQ(first, c[1]) << c[0];
    EXPECT_EQ(rest, c[2]) << c[0];
  }
}

// expand_coefficient_product multiplies a coefficient into a group of root terms: 2('3#1) gives
// 2'3#2, and '2('2#1) gives 2#'2, written '2#2. A leading fraction "1&2" blocks the expansion.
// coefficient_content takes a common factor back out: 2'3#4 gives 2('3#2), and '6#'10 gives
// '2('3#'5).
TEST(CoefficientGroups, ExpandAndContent) {
  const char* expand[][2] = {
      {"@('3#1)", "@'3@1"}, {"1&2('3#1)", "1&2('3#1)"}, {"2('3#1)", "2'3#2"}, {"1#2('3#1)", "1#2'3#2"},
      {"'2('2#1)", "'2#2"},
  };
  for (const auto& c : expand) EXPECT_EQ(expand_coefficient_product(c[0]), c[1]) << c[0];
  const char* content[][2] = {
      {"0.5#'2", "0.5#'2"}, {"3'2", "3'2"}, {"2'3#4", "2('3#2)"}, {"'3#1", "'3#1"},
      {"'6#'10", "'2('3#'5)"}, {"@0", "0"}, {"2('3#2)", "2('3#2)"},
  };
  for (const auto& c : content) EXPECT_EQ(coefficient_content(c[0]), c[1]) << c[0];
}

// A compound numerator is parenthesised. A denominator of -1 moves its sign onto the numerator, a
// denominator of 1 is dropped, and "F" passes through.
TEST(JoinFraction, ParenthesisesCompoundParts) {
  EXPECT_EQ(join_fraction("1+x", "2"), "(1+x)/2");
  EXPECT_EQ(join_fraction("3", "-1"), "-3");
  EXPECT_EQ(join_fraction("x", "1"), "x");
  EXPECT_EQ(join_fraction("F", "2"), "F");
}

TEST(Support, SwapsAndLargerByte) {
  int a = 4, b = 4;
  swap_int(a, b);
  EXPECT_EQ(a, 4);
  EXPECT_EQ(b, 4);
  EXPECT_EQ(larger_byte(5, 5), 5);
  EXPECT_EQ(larger_byte(2, 9), 9);
}

// -1 marks a text that is one term ending in a parenthesised group. A group after a sum, two
// groups, or no group gives 0. With the flag set, a text that is itself one group also gives -1.
TEST(Support, EndsInParenthesisedGroup) {
  EXPECT_EQ(ends_in_parenthesised_group("2(1+'2)", false), -1);
  EXPECT_EQ(ends_in_parenthesised_group("1+(2+'3)", false), 0);
  EXPECT_EQ(ends_in_parenthesised_group("(1#'2)", true), -1);
  EXPECT_EQ(ends_in_parenthesised_group("(1+2)(3+4)", false), 0);
  EXPECT_EQ(ends_in_parenthesised_group("x", false), 0);
}

// "@" subtracts, so 2@'3 reads as 2-√3, about 0.268. Empty text reads as 1 when the third argument
// is true, and parenthesised text is refused. For root_term_to_number, "x" is refused while "A"
// reads as 0.
TEST(Support, NumbersOfCoefficientsAndRootTerms) {
  double v = 0;
  ASSERT_TRUE(coefficient_to_number("2@'3", v, false));
  EXPECT_DOUBLE_EQ(v, 2 - std::sqrt(3.0));
  ASSERT_TRUE(coefficient_to_number("", v, true));
  EXPECT_EQ(v, 1);
  EXPECT_FALSE(coefficient_to_number("(2)", v, false));
  EXPECT_FALSE(root_term_to_number("x", v));
  ASSERT_TRUE(root_term_to_number("12", v));
  EXPECT_EQ(v, 12);
  ASSERT_TRUE(root_term_to_number("A", v));
  EXPECT_EQ(v, 0);
}

// The gcd 2 is divided out, and its sign is chosen so that p comes out positive: -4 and 6 become 2
// and -3 with factor -2. A zero fails, and so does INT32_MIN, whose negation does not fit in
// int32_t.
TEST(Support, ReducePairByGcd) {
  int32_t p = -4, q = 6, factor = 0;
  ASSERT_TRUE(reduce_pair_by_gcd(p, q, factor));
  EXPECT_EQ(p, 2);
  EXPECT_EQ(q, -3);
  EXPECT_EQ(factor, -2);
  p = 0;
  EXPECT_FALSE(reduce_pair_by_gcd(p, q, factor));
  p = INT32_MIN;
  q = 1;
  EXPECT_FALSE(reduce_pair_by_gcd(p, q, factor));
}

// The expected results square back to the nested radicands: (√2+1)² = 3+2√2, (√2-1)² = 3-2√2 and
// (√3+√2)² = 5+2√6. A fractional second argument gives "F".
TEST(Support, DenestSquareRoot) {
  EXPECT_EQ(denest_square_root("-3", "2", "+"), "'2#1");
  EXPECT_EQ(denest_square_root("-3", "2", "-"), "'2@1");
  EXPECT_EQ(denest_square_root("-5", "6", "+"), "'3#'2");
  EXPECT_EQ(denest_square_root("-1", "1&2", "+"), "F");
}

TEST(Support, CommonFactorOfTwoCoefficients) {
  std::string a = "4", b = "6", factor;
  ASSERT_TRUE(common_factor_of_two_coefficients(a, b, factor));
  EXPECT_EQ(a, "2");
  EXPECT_EQ(b, "3");
  EXPECT_EQ(factor, "2");
}

// 0 stands for "no match" from each finder. strip_outer_parentheses removes one layer, and only
// when the whole text is a single group. find_parenthesis_from returns false with open 0 when
// there is no "(", and with close 0 when the group is never closed.
TEST(Parentheses, FindAndStrip) {
  EXPECT_EQ(find_closing_parenthesis("(a+(b))c", 2), 7);
  EXPECT_EQ(find_closing_parenthesis("(a+(b", 2), 0);
  EXPECT_EQ(find_opening_parenthesis("(a+(b))c", 6), 1);
  EXPECT_EQ(find_opening_parenthesis("a)", 1), 0);
  const char* strip[][2] = {{"((a))", "(a)"}, {"(a)(b)", "(a)(b)"}, {"()", ""}, {"(a", "(a"}, {"a", "a"}};
  for (const auto& c : strip) {
    std::string t = c[0];
    strip_outer_parentheses(t);
    EXPECT_EQ(t, c[1]) << c[0];
  }
  int open = -1, close = -1;
  find_parenthesis_pair("x(a(b))y", 1, open, close);
  EXPECT_EQ(open, 2);
  EXPECT_EQ(close, 7);
  find_parenthesis_pair("x(a", 1, open, close);
  EXPECT_EQ(open, 0);
  EXPECT_EQ(close, 0);
  EXPECT_TRUE(find_parenthesis_from("x(a)(b)", 5, open, close));
  EXPECT_EQ(open, 5);
  EXPECT_EQ(close, 7);
  EXPECT_FALSE(find_parenthesis_from("xy", 1, open, close));
  EXPECT_EQ(open, 0);
  EXPECT_FALSE(find_parenthesis_from("x(y", 1, open, close));
  EXPECT_EQ(open, 2);
  EXPECT_EQ(close, 0);
}

}  // namespace
}  // namespace arith
