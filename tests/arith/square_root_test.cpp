// Exact square roots and the program-wide sub-expression table.
#include <gtest/gtest.h>

#include <optional>

#include "arith/arith.h"
#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "arith/unknown_steps.h"

namespace arith {
namespace {

// A fresh approximate is used for each call and then dropped, so callers compare only the returned
// text.
std::string root(const std::string& value) {
  int approximate = 0;
  return square_root_value(value, simplified, approximate);
}

// This is true for '[' followed by at least one digit and then ']'. find_first_not_of, starting
// after the '[', must stop exactly at the last character: "[12]" passes, "[1a]" stops at 'a', and
// "[]" fails the size check.
bool is_reference(const std::string& s) {
  return s.size() >= 3 && s.front() == '[' && s.back() == ']' && s.find_first_not_of("0123456789", 1) == s.size() - 1;
}

// Perfect squares come out whole (4 gives 2), the remaining factor stays under the root (8 gives
// 2'2), 1/2 gives '2/2 with no root left below, and trinomials that are squares give their base.
// Negative numbers, the empty text and "[1]" all give F.
TEST(SquareRootValue, ExactRoots) {
  const char* cases[][2] = {
      {"4", "2"},        {"8", "2'2"},       {"2", "'2"},         {"-4", "F"},
      {"0", "0"},        {"", "F"},          {"1/4", "1/2"},      {"1/2", "'2/2"},
      {"3/4", "'3/2"},   {"4xx", "2x"},      {"x", "'x"},         {"1-2x+xx", "1-x"},
      {"1+2x+xx", "1+x"}, {"aabb", "ab"},    {"9aab", "3a'b"},    {"2'2#3", "'2#1"},
      {"@2'2#3", "'2@1"}, {"3@2'2", "'2@1"}, {"-'2", "F"},        {"1@'2", "F"},
      {"F", "F"},
      {"[1]", "F"},      {"#1", "1"},
  };
  for (const auto& c : cases) EXPECT_EQ(root(c[0]), c[1]) << c[0];
}

// The sign the figure gives a value in x, as a test sets it.
std::optional<int> drawn_sign;
// The text being asked about is ignored and drawn_sign is returned, so each case fixes the answer
// the root code receives.
std::optional<int> sign_as_set(const std::string&) { return drawn_sign; }

// The root of a square in x is the one of its two signs that the figure
// makes positive; where the figure cannot tell them apart there is none,
// and without a figure for x it keeps the written order. A product of
// roots that meets such a square asks the figure each time.
TEST(SquareRootValue, ARootInXTakesTheSignTheFigureGives) {
  // unknown_steps is program-wide, so the hook is saved here and put back at the end for the tests
  // that follow.
  const auto saved = unknown_steps.sign_in_drawing;
  unknown_steps.sign_in_drawing = sign_as_set;
  // Both roots are taken while drawn_sign is still empty. Their product is (1+x)·|1-x|, so the
  // loop's sign decides whether the product reads 1-xx or -1+xx.
  const std::string one_plus = root("1+x"), cubic = root("1-x-xx+xxx");  // (1+x)(1-x)²
  struct case_rec {
    std::optional<int> sign;
    const char* root;
    const char* product;
  };
  const case_rec cases[] = {
      {1, "1-x", "1-xx"}, {-1, "-1+x", "-1+xx"}, {0, "F", "F"}, {std::nullopt, "1-x", "1-xx"}};
  for (const case_rec& c : cases) {
    drawn_sign = c.sign;
    EXPECT_EQ(root("1-2x+xx"), c.root) << c.sign.value_or(9);
    EXPECT_EQ(multiply(one_plus, cubic), c.product) << c.sign.value_or(9);
  }
  unknown_steps.sign_in_drawing = saved;
}

// The decimal root leaves approximate at -1. The later calls start from 0 again: 2.25xx keeps a
// decimal coefficient, and a negative decimal gives F.
TEST(SquareRootValue, DecimalRootStaysDecimal) {
  int approximate = 0;
  EXPECT_EQ(square_root_value("1.44", simplified, approximate), "1.2");
  EXPECT_EQ(approximate, -1);
  approximate = 0;
  EXPECT_EQ(square_root_value("2.25xx", simplified, approximate), "1.5x");
  EXPECT_EQ(square_root_value("-1.44", simplified, approximate), "F");
}

// A radicand with no simpler root is stored once and returned as a reference: the root of 1+x
// taken twice gives the same text, and a different radicand (P) gets a different one.
TEST(SquareRootValue, SumsWithoutSimplerFormBecomeReferences) {
  std::string first = root("1+x");
  ASSERT_TRUE(is_reference(first)) << first;
  EXPECT_EQ(root("1+x"), first);
  std::string sign = root("P");
  EXPECT_TRUE(is_reference(sign)) << sign;
  EXPECT_NE(sign, first);
  std::string letters = root("ab");
  // Positive groups of roots without a denested form are kept whole.
  EXPECT_TRUE(is_reference(root("'2#1"))) << root("'2#1");
  EXPECT_TRUE(is_reference(root("'3@1"))) << root("'3@1");
  EXPECT_TRUE(is_reference(letters)) << letters;
  // The table is read back through the reference.
  int end = 0;
  std::string bracket;
  // Read from position 1, just after '[', the stored radicand comes back, bracket receives the
  // whole reference, and end lands just past its ']'.
  EXPECT_EQ(get_subexpression(first, 1, end, bracket), "1+x");
  EXPECT_EQ(bracket, first);
  EXPECT_EQ(end, static_cast<int>(first.size()));
}

TEST(SquareRootOfCoefficient, GivesFactorAndRadicand) {
  struct {
    const char* group;
    const char* result;
    const char* factor;
    const char* radicand;
  } cases[] = {
      {"8", "2'2", "2", "2"}, {"9", "3", "3", "1"}, {"5", "'5", "1", "5"},
      {"0", "0", "0", "1"},   {"1", "1", "1", "1"}, {"'3", "I", "1", "1"},
      {"'2#'3", "I", "1", "1"}, {"'2#'3#1", "I", "1", "1"}, {"-2", "F", "1", "1"},
      {"'2#1", "I", "1", "1"},  {"@'2@'3", "F", "1", "1"},
      {"(4)", "2", "2", "1"},
  };
  for (const auto& c : cases) {
    int approximate = 0;
    std::string factor, radicand;
    EXPECT_EQ(square_root_of_coefficient(c.group, approximate, factor, radicand), c.result) << c.group;
    EXPECT_EQ(factor, c.factor) << c.group;
    EXPECT_EQ(radicand, c.radicand) << c.group;
  }
  int approximate = 0;
  std::string factor, radicand;
  EXPECT_EQ(square_root_of_coefficient("1&2", approximate, factor, radicand), "'2&2");
  // The same ten-digit number gives an empty result here but F from square_root_value.
  EXPECT_EQ(square_root_of_coefficient("9999999999", approximate, factor, radicand), "");
  EXPECT_EQ(root("9999999999"), "F");
}

// Each pair of equal letters moves one letter out of the root, and a single letter stays under it.
// ab has no pair and so becomes a reference.
TEST(SquareRootOfLetters, PairsComeOutside) {
  EXPECT_EQ(square_root_of_letters("aab"), "a'b");
  EXPECT_EQ(square_root_of_letters("aabb"), "ab");
  EXPECT_EQ(square_root_of_letters("x"), "'x");
  EXPECT_EQ(square_root_of_letters("1"), "1");
  EXPECT_EQ(square_root_of_letters("F"), "F");
  EXPECT_TRUE(is_reference(square_root_of_letters("ab")));
}

// The table is checked only through its size: the root of 1+'2, with or without outer parentheses,
// adds at most one entry, so equal radicands share a reference. A single lowercase letter and "1"
// are not stored, a capital X is, and a radicand already holding a reference gives F.
TEST(SubExpressionTable, OnlyGrowsAndSharesEqualRadicands) {
  size_t before = subexpression_tables.entries.size();
  std::string r = root_term_of_expression("1+'2");
  EXPECT_EQ(root_term_of_expression("(1+'2)"), r);
  EXPECT_EQ(root_term_of_expression("1+'2"), r);
  EXPECT_LE(subexpression_tables.entries.size(), before + 1);
  EXPECT_EQ(root_term_of_expression("x"), "'x");
  EXPECT_EQ(root_term_of_expression("1"), "1");
  EXPECT_TRUE(is_reference(root_term_of_expression("X")));
  EXPECT_EQ(root_term_of_expression("1+" + r), "F");
  EXPECT_EQ(root_term_of_expression("F"), "F");
}

TEST(SubExpressionTable, ReferencesAreSearchedAndTakenApart) {
  std::string x_ref = root_term_of_expression("x+y");
  std::string other = root_term_of_expression("a+b");
  // A find gives -1 and no find gives 0, and the search looks into the radicand behind a
  // reference. With last argument 3, the same search past x+y's reference returns 0.
  EXPECT_EQ(value_contains_text("2" + x_ref, "x", 1), -1);
  EXPECT_EQ(value_contains_text("2" + other, "x", 1), 0);
  EXPECT_EQ(value_contains_text("2" + x_ref, "x", 3), 0);
  EXPECT_EQ(value_contains_text("z", "z", 1), -1);

  int start = 1;
  std::string coefficient, radicand, bracket;
  // start is both input and output. For a minus sign before a reference it moves to 2 and the
  // coefficient is -1, while for -'3 the coefficient is @1 and bracket is [0]. A term with no
  // root, xy, sets start to 0 and comes back whole as the coefficient over radicand 1.
  split_radical_term("-" + x_ref, start, coefficient, radicand, bracket);
  EXPECT_EQ(coefficient, "-1");
  EXPECT_EQ(radicand, "x+y");
  EXPECT_EQ(start, 2);
  start = 1;
  split_radical_term("-'3", start, coefficient, radicand, bracket);
  EXPECT_EQ(coefficient, "@1");
  EXPECT_EQ(radicand, "3");
  EXPECT_EQ(bracket, "[0]");
  start = 1;
  split_radical_term("xy", start, coefficient, radicand, bracket);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(coefficient, "xy");
  EXPECT_EQ(radicand, "1");

  std::string rest;
  std::string one_plus_root2 = root_term_of_expression("1+'2");
  // The radicands are returned in parentheses and the rest of the term goes to rest; a term
  // without a root gives "1".
  EXPECT_EQ(radicands_of_term("2" + one_plus_root2 + "x", rest), "(1+'2)");
  EXPECT_EQ(rest, "2x");
  EXPECT_EQ(radicands_of_term("2x", rest), "1");

  int end = 0;
  // Entry 0, an index past the table's end and an unclosed bracket all give an empty text, and the
  // unclosed one leaves end at 0.
  EXPECT_EQ(get_subexpression("[0]", 1, end, bracket), "");
  EXPECT_EQ(get_subexpression("[99999]", 1, end, bracket), "");
  EXPECT_EQ(get_subexpression("[3", 1, end, bracket), "");
  EXPECT_EQ(end, 0);
}

TEST(SubExpressionTable, MultiplyingReferencesInATerm) {
  std::string a = root_term_of_expression("a+b");
  std::string c = root_term_of_expression("c+d");
  // A reference times itself gives back its radicand, scaled by any coefficient (3 gives 3a+3b).
  // Two different references become one reference to their expanded product, a lone reference
  // stays as it is, and the empty term gives "1".
  EXPECT_EQ(multiply_radicals_in_term(a + a), "a+b");
  EXPECT_EQ(multiply_radicals_in_term("3" + a + a), "3a+3b");
  EXPECT_EQ(multiply_radicals_in_term(a + c), root_term_of_expression("ac+ad+bc+bd"));
  EXPECT_EQ(multiply_radicals_in_term("2" + a), "2" + a);
  EXPECT_EQ(multiply_radicals_in_term(""), "1");
}

}  // namespace
}  // namespace arith
