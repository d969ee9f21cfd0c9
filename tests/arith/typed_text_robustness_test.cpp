// Whatever a pupil types, reading it ends with a value or "F", and so do the
// routines that later take that value apart. A text that hangs is caught by
// the test's time limit.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "arith/arith.h"
#include "arith/flags.h"

namespace {

// Lengths run from 0 to longest inclusive, so empty text is produced too; the alphabet must not be
// empty.
std::string random_text(std::mt19937& random, const std::string& alphabet, std::size_t longest) {
  std::uniform_int_distribution<std::size_t> length(0, longest);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string text(length(random), ' ');
  for (char& c : text) c = alphabet[pick(random)];
  return text;
}

TEST(TypedTextRobustness, EveryTypedTextEnds) {
  std::mt19937 random(20261213);
  const std::string typed_alphabet = "0123456789.'+-*/^()xyab ";
  for (int i = 0; i < 3000; ++i) {
    const std::string text = random_text(random, typed_alphabet, 14);
    const std::string value = arith::parse_typed_expression(text);
    // Only a text with some non-space character must give a non-empty result; empty or all-space
    // text may give anything.
    EXPECT_FALSE(value.empty() && !text.empty() && text.find_first_not_of(' ') != std::string::npos)
        << "text: " << text;
  }
}

// Well-formed expressions reach the exact operations, not only the checks.
std::string random_expression(std::mt19937& random, int depth) {
  // The atoms include negative, root, decimal and root-coefficient forms, so each notation reaches
  // the operations.
  static const char* const atoms[] = {"2", "3", "'2", "x", "y", "a", "1.5", "12", "-x", "2'3"};
  static const char* const operators[] = {"+", "-", "*", "/", "*-"};
  std::uniform_int_distribution<int> choice(0, 9);
  const int pick = choice(random);
  // Picks 0–2 stop at an atom, as does depth 0, so nesting goes no deeper than the depth passed
  // in.
  if (depth == 0 || pick < 3) return atoms[choice(random)];
  const std::string left = random_expression(random, depth - 1);
  const std::string right = random_expression(random, depth - 1);
  // Picks 3–7 join two operands with an operator; "*-" puts a sign right after the "*".
  if (pick < 8) return left + operators[choice(random) % 5] + right;
  // Pick 8 raises a sum to the power 1 to 4, and pick 9 multiplies left by the group (right-1).
  if (pick == 8) return "(" + left + "+" + right + ")^" + std::to_string(choice(random) % 4 + 1);
  return left + "(" + right + "-1)";
}

TEST(TypedTextRobustness, WellFormedExpressionsEndWithAValue) {
  std::mt19937 random(11);
  for (int i = 0; i < 400; ++i) {
    const std::string text = random_expression(random, 4);
    EXPECT_FALSE(arith::parse_typed_expression(text).empty()) << "text: " << text;
  }
}

// Every routine of display, equations, substitution, factoring and
// polynomial division on two random texts over the value alphabet.
void exercise(const std::string& a, const std::string& b) {
  // The outputs are scratch strings and every result is thrown away; the test only needs each call
  // to return.
  std::string o1, o2, o3, o4, o5;
  int approximate = 0;
  arith::value_to_display_text(a);
  arith::trim_expression_signs(a);
  arith::has_double_byte_char(a);
  arith::rejoin_root_factors(a);
  arith::substitute_unknown(a, "x", b);
  arith::substitute_in_coefficient(a, "x", b);
  arith::substitute_in_symbolic_part(a, "x", b);
  arith::substitute_in_letters(a, "x", b);
  arith::solve_quadratic(a, b, a, o1, o2, approximate);
  arith::solve_linear_for_unknown(a, b, "x");
  arith::solve_equation_for_unknown(a, b, "x");
  arith::collect_terms_in_unknown(a, "x", o1, o2);
  arith::quadratic_coefficients_in_x(a, o1, o2, o3);
  arith::solve_quadratic_in_x(a, o1, o2);
  arith::power_of_unknown(a, o1);
  arith::count_unknown_in_value(a);
  arith::count_unknown_in_term(a);
  // The normalizers take all five strings by reference, so each one starts from the same inputs.
  o1 = a, o2 = b, o3 = "", o4 = "0", o5 = "";
  arith::normalize_coefficients(o1, o2, o3, o4, o5, arith::simplified);
  o1 = a, o2 = b, o3 = "", o4 = "0", o5 = "";
  arith::normalize_four_coefficients(o1, o2, o3, o4, o5);
  // a and b serve both as coefficients and as symbolic parts.
  arith::factor_two_or_three_terms(a, b, "1", "0", b, a, "x", "0", 3, o1, o2, o3, o4);
  arith::split_root(a, o1, o2);
  arith::leading_term_quotient(a, b, o1);
  arith::divide_polynomials(a, b, o1, o2);
  arith::polynomial_gcd_in_x(a, b, o1, o2, o3);
  arith::nth_root_of_letters(a, 2, o1);
}

TEST(TypedTextRobustness, ValueRoutinesEndOnMalformedText) {
  std::mt19937 random(7);
  // The alphabet includes the value notation ("#", "@", "&", "[", "]", "\\", "P", "N", "F") that
  // typed text never contains.
  const std::string value_alphabet = "0123456789.'#@&+-*/()xy[]\\PNF";
  for (int i = 0; i < 3000; ++i) {
    const std::string a = random_text(random, value_alphabet, 10);
    const std::string b = random_text(random, value_alphabet, 6);
    SCOPED_TRACE(a + " | " + b);
    exercise(a, b);
  }
}

}  // namespace
