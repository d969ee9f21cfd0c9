// Malformed text must never crash an operation or keep it running: random
// strings over the value alphabet are fed to every public operation, and
// each call has to come back within a bound.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>

#include "arith/arith.h"
#include "arith/flags.h"

namespace arith {
namespace {

// sizeof alphabet includes the closing null, so the last usable index is sizeof alphabet - 2. The
// trailing "1234" repeats those digits, so they are drawn twice as often as the other characters.
constexpr char alphabet[] = "0123456789.'#@&+-/()*[]\\xyaPNF 1234";

// The length runs from 0 to 14 inclusive, so the empty text is among the inputs too.
std::string random_text(std::mt19937& rng) {
  std::uniform_int_distribution<int> length(0, 14);
  std::uniform_int_distribution<size_t> pick(0, sizeof alphabet - 2);
  std::string s;
  for (int n = length(rng); n > 0; --n) s += alphabet[pick(rng)];
  return s;
}

// Calls every public operation once on a and b.
void exercise(const std::string& a, const std::string& b) {
  int approximate = 0;
  std::string o1, o2, o3, o4;
  double v = 0;
  int i = 0, j = 0;
  add_value(a, b, simplified, approximate);
  subtract_value(a, b, simplified, approximate);
  multiply_value(a, b, simplified, approximate);
  divide_value(a, b, simplified, approximate);
  cross_difference(a, b, b, a);
  add_coefficients(a, b, simplified, approximate);
  // From here on the coefficient operations start with approximate at -1 rather than with the
  // value the value operations left.
  approximate = -1;
  subtract_coefficients(a, b, simplified, approximate);
  multiply_coefficients(a, b, simplified, approximate);
  divide_coefficients(a, b, simplified, approximate);
  square_root_value(a, simplified, approximate);
  square_root_of_coefficient(a, approximate, o1, o2);
  square_root_of_letters(a);
  solve_quadratic_or_linear("1", a, b, o1, o2, approximate);
  split_expression(a, o1, o2, o3, o4);
  split_term(a, o1, o2);
  split_fraction_parts(a, o1, o2, o3, o4);
  normalize_value(a);
  coefficient_decimal_text(a);
  decimal_value_text(a);
  value_to_double(a);
  value_less_than(a, b);
  value_to_number(a, v);
  term_list_rec list;
  split_sum_terms(a, list);
  split_coefficient_terms(a, list);
  split_first_term(a, o1, o2);
  expand_coefficient_product(a);
  coefficient_content(a);
  join_fraction(a, b);
  parenthesize_compound(a);
  make_root_term(a, b);
  join_terms(a, b, join_mode::para);
  root_term_of_expression(a);
  // An empty b is replaced by "x" as the text to search for.
  value_contains_text(a, b.empty() ? "x" : b, 1);
  i = 1;
  split_radical_term(a, i, o1, o2, o3);
  radicands_of_term(a, o1);
  multiply_radicals_in_term(a);
  get_subexpression(a, 1, i, o1);
  find_closing_parenthesis(a, 2);
  // Starting positions 1, 2 and the text's size are passed whatever the text's length, so
  // positions at or past the end of short and empty texts are reached too.
  find_opening_parenthesis(a, static_cast<int>(a.size()));
  o1 = a;
  strip_outer_parentheses(o1);
  find_parenthesis_pair(a, 1, i, j);
  find_parenthesis_from(a, 1, i, j);
  coefficient_to_number(a, v, true);
  root_term_to_number(a, v);
  ends_in_parenthesised_group(a, true);
  denest_square_root(a, b, "-");
  multiply_coefficient_into_term(a, b, simplified);
  multiply_symbolic_parts(a, b);
  o1 = a;
  expand_factor_over_sum(o1);
  std::array<std::string, 4> factors;
  split_into_factors(a, factors, i);
  split_at_root_factor(a, o1, o2);
  // Each of these calls gets a fresh two-element array copied from a and b, so none of them sees
  // another's output.
  std::string pair[2] = {a, b};
  cancel_common_coefficient_factor(pair, o1, simplified, 0);
  std::string parts[2] = {a, b};
  cancel_common_symbolic_factor(parts, o1);
  std::string terms[2] = {a, b};
  cancel_common_term_factor(terms, o1, simplified, approximate);
  divide_symbolic_parts(a, b, o1, o2);
  o4 = a;
  common_factor_of_sum(o4, o1);
  try_common_factor(a, b, o1, o2, o3);
  common_multiple(a, b, o1, o2, o3);
  rationalizing_factor(a, o1, o2);
  conjugate_factor(a, o1, o2);
  o3 = a;
  o4 = b;
  cancel_common_factor(o3, o4, o1);
  o1 = a;
  o2 = b;
  common_factor_of_two_coefficients(o1, o2, o3);
}

// The fixed seed makes std::mt19937 draw the same 3000 pairs on every run, so a pair that crashes
// or hangs can be found again.
TEST(RandomText, EveryOperationEndsWithoutCrashing) {
  // A runaway recursion or loop is caught by the test's time limit.
  std::mt19937 rng(20261213);
  for (int n = 0; n < 3000; ++n) {
    const std::string a = random_text(rng), b = random_text(rng);
    SCOPED_TRACE("pair: \"" + a + "\", \"" + b + '"');
    exercise(a, b);
  }
  SUCCEED();
}

// The loop pairs each of the 14 texts with each, itself included, and checks no results. The two
// expectations after it show that malformed text can still give a value rather than an error.
TEST(RandomText, MalformedTextGivesUndefinedOrAValue) {
  // Texts outside the grammar: unbalanced parentheses, two signs in a row, a
  // stray "[", and runaway recursion all end.
  const char* cases[] = {"(1+x", "1+x)", "2+-3", "[", "[1", "x]", "()", "'", "&", "/", "1//2", "((((", "@@", "#"};
  for (const char* a : cases) {
    for (const char* b : cases) {
      int approximate = 0;
      add_value(a, b, simplified, approximate);
      multiply_value(a, b, simplified, approximate);
      divide_value(a, b, simplified, approximate);
      square_root_value(a, simplified, approximate);
    }
  }
  int approximate = 0;
  // approximate is shared by both calls and is not reset between them.
  EXPECT_EQ(multiply_value("'2#1", "'x", simplified, approximate), "('2#1)'x");
  EXPECT_EQ(add_value("F", "(", simplified, approximate), "F");
}

}  // namespace
}  // namespace arith
