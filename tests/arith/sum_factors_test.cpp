// Common factors inside a sum, common multiples and rationalising factors.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "arith/arith.h"
#include "arith/flags.h"

namespace {

// The primitive sum is both returned and written back into value, and factor is written as shown,
// e.g. 2*x for 2x+4xy. For @3x the two outputs differ: the result reads -3x, value holds 3x, and
// factor is @1. The empty text and F return themselves with factor 1.
TEST(CommonFactorOfSum, GivesThePrimitiveSumAndTheFactor) {
  struct {
    const char *value, *result, *value_after, *factor;
  } cases[] = {
      {"2x+4xy", "1+2y", "1+2y", "2*x"},
      {"x+y", "x+y", "x+y", "1"},
      {"@3x", "-3x", "3x", "@1"},
      {"6+9x", "2+3x", "2+3x", "3"},
      {"'2x+'6", "x+'3", "x+'3", "'2"},
      {"xy+xz", "y+z", "y+z", "x"},
      {"", "", "", "1"},
      {"F", "F", "F", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    std::string value = c.value, factor;
    EXPECT_EQ(arith::common_factor_of_sum(value, factor), c.result);
    EXPECT_EQ(value, c.value_after);
    EXPECT_EQ(factor, c.factor);
  }
}

// -4, 6, 10 are divided by -2 to give 2, -3, -5; in both cases the first entry comes out positive.
// A single entry is divided by itself, leaving 1.
TEST(IntegerListContent, DividesByTheSignedDivisor) {
  std::vector<std::int32_t> list = {-4, 6, 10};
  std::int32_t divisor = 0;
  arith::integer_list_content(list, divisor);
  EXPECT_EQ(list, (std::vector<std::int32_t>{2, -3, -5}));
  EXPECT_EQ(divisor, -2);

  list = {7};
  arith::integer_list_content(list, divisor);
  EXPECT_EQ(list, (std::vector<std::int32_t>{1}));
  EXPECT_EQ(divisor, 7);
}

// m_over_b times b and m_over_a times a give the multiple. For 2 and 3(x+1), the multiple is 6+6x,
// so m_over_b is 2 and m_over_a is 3+3x, all written expanded.
TEST(CommonMultiple, GivesTheMultipleAndBothMultipliers) {
  struct {
    const char *a, *b, *multiple, *m_over_b, *m_over_a;
  } cases[] = {
      {"4", "6", "12", "2", "3"},
      {"2", "3", "6", "2", "3"},
      {"2", "3(x+1)", "6+6x", "2", "3+3x"},
      {"3(x+1)", "2", "6+6x", "3+3x", "2"},
      {"x", "y", "xy", "x", "y"},
      {"-1+xx", "-1+x", "-1+xx", "1+x", "1"},
      // The integer prefix of a denominator is found after its dangling
      // signs and factors of 1 are tidied away.
      {"6", "3(1+x)", "6+6x", "2", "1+x"},
      {"6", "+3(1+x)", "6+6x", "2", "1+x"},
      {"6", "3(1+x)*1", "6+6x", "2", "1+x"},
      {"4", "1*6(1+x)", "12+12x", "2", "3+3x"},
      {"4", "6(1+x)#", "12+12x", "2", "3+3x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " and " + c.b);
    std::string multiple, m_over_b, m_over_a;
    EXPECT_TRUE(arith::common_multiple(c.a, c.b, multiple, m_over_b, m_over_a));
    EXPECT_EQ(multiple, c.multiple);
    EXPECT_EQ(m_over_b, c.m_over_b);
    EXPECT_EQ(m_over_a, c.m_over_a);
  }
}

// The number in front of the parenthesis must be a whole number: a decimal, or a root, in that
// place makes the call return false.
TEST(CommonMultiple, FailsWhenThePrefixIsNoInteger) {
  std::string multiple, m_over_b, m_over_a;
  EXPECT_FALSE(arith::common_multiple("4", "2.5(1+x)", multiple, m_over_b, m_over_a));
  EXPECT_FALSE(arith::common_multiple("4", "'2(1+x)", multiple, m_over_b, m_over_a));
}

// product is the value times factor, with the roots cleared: 2'3 times '3 gives 6. A root-free 5
// needs factor 1.
TEST(RationalizingFactor, ClearsRootsFromTheValue) {
  struct {
    const char* value;
    bool found;
    const char *factor, *product;
  } cases[] = {
      {"2'3", true, "'3", "6"},
      {"'2#1", true, "'2@1", "1"},
      {"1#'2", true, "'2@1", "1"},
      {"2'2#4", true, "@'2#2", "4"},
      {"5", true, "1", "5"},
      {"1&'2", true, "'2", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    std::string factor, product;
    EXPECT_EQ(arith::rationalizing_factor(c.value, factor, product), c.found);
    EXPECT_EQ(factor, c.factor);
    EXPECT_EQ(product, c.product);
  }
  // On refusal the outputs are left as they were: factor keeps "untouched" for the three-part
  // group. A decimal is also refused.
  std::string factor = "untouched", product = "untouched";
  EXPECT_FALSE(arith::rationalizing_factor("'3#'2#1", factor, product));
  EXPECT_EQ(factor, "untouched");
  EXPECT_FALSE(arith::rationalizing_factor("1.5", factor, product));
}

// On failure the outputs are still filled: factor 1, with both inputs copied unchanged.
TEST(TryCommonFactor, FindsAFactorInXOrSaysThereIsNone) {
  std::string factor, a, b;
  EXPECT_TRUE(arith::try_common_factor("-1+xx", "-1+x", factor, a, b));
  EXPECT_EQ(factor, "-1+x");
  EXPECT_EQ(a, "1+x");
  EXPECT_EQ(b, "1");
  EXPECT_FALSE(arith::try_common_factor("1+x", "2+x", factor, a, b));
  EXPECT_EQ(factor, "1");
  EXPECT_EQ(a, "1+x");
  EXPECT_EQ(b, "2+x");
}

}  // namespace

namespace {

TEST(CommonFactorOfSum, FactorTimesPrimitiveSumGivesTheSum) {
  // The list adds negative sums, letter powers, root coefficients and a sum with nothing to take
  // out.
  for (const char* sum : {"2x+4xy", "6+9x", "'2x+'6", "xy+xz", "-2x-4", "4xx+6x", "3'2+6", "x+y", "2aab+4abb"}) {
    SCOPED_TRACE(sum);
    std::string value = sum, factor;
    arith::common_factor_of_sum(value, factor);
    int approximate = 0;
    // A factor written with '*', such as 2*x, is passed straight to multiply_value.
    const std::string product = arith::multiply_value(factor, value, arith::simplified, approximate);
    // The original is parsed from its typed form so that the subtraction compares values, not the
    // way they are written.
    EXPECT_EQ(arith::subtract_value(product, arith::parse_typed_expression(sum), arith::simplified, approximate), "0")
        << product;
  }
}

}  // namespace

namespace {

// The factor found clears every root: value times factor is the product, and
// the product holds no root sign.
TEST(RationalizingFactor, ValueTimesFactorIsARootFreeProduct) {
  // 7 has no root, so it is expected to succeed with factor 1.
  for (const char* group : {"2'3", "'2#1", "1#'2", "2'2#4", "'3@1", "3'5@2", "'6#'2", "1&'2", "2&'3", "'2&3", "7"}) {
    SCOPED_TRACE(group);
    std::string factor, product;
    ASSERT_TRUE(arith::rationalizing_factor(group, factor, product));
    EXPECT_EQ(product.find('\''), std::string::npos) << product;
    int approximate = 0;
    // Both sides pass through multiply_coefficients (the product times "1"), so they are written
    // in the same form before being compared.
    EXPECT_EQ(arith::multiply_coefficients(group, factor, arith::simplified, approximate),
              arith::multiply_coefficients(product, "1", arith::simplified, approximate))
        << "factor " << factor << ", product " << product;
  }
}

}  // namespace
