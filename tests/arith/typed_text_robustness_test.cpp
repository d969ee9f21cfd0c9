// Whatever a pupil types, reading it ends quickly with a value or "F", and so
// do the routines that later take that value apart.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <random>
#include <string>

#include "arith/arith.h"

namespace {

std::string random_text(std::mt19937& random, const std::string& alphabet, std::size_t longest) {
  std::uniform_int_distribution<std::size_t> length(0, longest);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string text(length(random), ' ');
  for (char& c : text) c = alphabet[pick(random)];
  return text;
}

template <typename Call>
void expect_quick(const std::string& text, Call call) {
  const auto start = std::chrono::steady_clock::now();
  call();
  const auto spent = std::chrono::steady_clock::now() - start;
  EXPECT_LT(spent, std::chrono::seconds(2)) << "text: " << text;
}

TEST(TypedTextRobustness, EveryTypedTextEndsQuickly) {
  std::mt19937 random(20261213);
  const std::string typed_alphabet = "0123456789.'+-*/^()xyab ";
  for (int i = 0; i < 3000; ++i) {
    const std::string text = random_text(random, typed_alphabet, 14);
    expect_quick(text, [&text] {
      const std::string value = arith::parse_typed_expression(text);
      EXPECT_FALSE(value.empty() && !text.empty() && text.find_first_not_of(' ') != std::string::npos)
          << "text: " << text;
    });
  }
}

// Well-formed expressions reach the exact operations, not only the checks.
std::string random_expression(std::mt19937& random, int depth) {
  static const char* const atoms[] = {"2", "3", "'2", "x", "y", "a", "1.5", "12", "-x", "2'3"};
  static const char* const operators[] = {"+", "-", "*", "/", "*-"};
  std::uniform_int_distribution<int> choice(0, 9);
  const int pick = choice(random);
  if (depth == 0 || pick < 3) return atoms[choice(random)];
  const std::string left = random_expression(random, depth - 1);
  const std::string right = random_expression(random, depth - 1);
  if (pick < 8) return left + operators[choice(random) % 5] + right;
  if (pick == 8) return "(" + left + "+" + right + ")^" + std::to_string(choice(random) % 4 + 1);
  return left + "(" + right + "-1)";
}

TEST(TypedTextRobustness, WellFormedExpressionsEndQuicklyWithAValue) {
  std::mt19937 random(11);
  for (int i = 0; i < 400; ++i) {
    const std::string text = random_expression(random, 4);
    expect_quick(text, [&text] { EXPECT_FALSE(arith::parse_typed_expression(text).empty()) << "text: " << text; });
  }
}

TEST(TypedTextRobustness, ValueRoutinesEndOnMalformedText) {
  std::mt19937 random(7);
  const std::string value_alphabet = "0123456789.'#@&+-*/()xy[]\\PNF";
  for (int i = 0; i < 1500; ++i) {
    const std::string text = random_text(random, value_alphabet, 10);
    expect_quick(text, [&text] {
      arith::value_to_display_text(text);
      arith::trim_expression_signs(text);
      arith::substitute_unknown(text, "x", "3");
      std::string a, b, c;
      arith::quadratic_coefficients_in_x(text, a, b, c);
      arith::count_unknown_in_value(text);
      std::string value = text, factor;
      arith::common_factor_of_sum(value, factor);
      std::string multiplier, product;
      arith::conjugate_factor(text, multiplier, product);
      std::array<std::string, 4> factors;
      int count = 0;
      arith::split_into_factors(text, factors, count);
      std::string numerator = text, denominator = "1+x";
      arith::cancel_common_factor(numerator, denominator, factor);
    });
  }
}

}  // namespace
