// The one stored form of a linear relation's coefficients, and conjugates.
#include <gtest/gtest.h>

#include <iterator>

#include "arith/arith.h"
#include "arith/flags.h"

namespace {

// Each row gives four input coefficients and an input factor, then the four coefficients and the
// factor expected after the call. An empty input factor acts as 1: the row "3" with factor "" ends
// with coefficient 1 and factor 3.
struct normalization_case {
  const char *c1, *c2, *c3, *c4, *factor_in;
  const char *n1, *n2, *n3, *n4, *factor;
};

// The rows check that the common content moves into the factor and the first coefficient ends
// positive. For example, 1/2, 1/3, 1 are scaled by 6 to 3, 2, 6, and the factor becomes 1/6, so
// 1/6 * 3 is still 1/2. Likewise -4, 6 becomes 2, -3 with factor -2. A given factor is multiplied
// in: input factor 5 with common content 2 gives 10.
TEST(NormalizeCoefficients, KeepsFactorTimesEachCoefficient) {
  const normalization_case cases[] = {
      {"3", "0", "0", "0", "", "1", "0", "0", "0", "3"},
      {"4", "6", "0", "0", "", "2", "3", "0", "0", "2"},
      {"-4", "6", "0", "0", "", "2", "-3", "0", "0", "-2"},
      {"1/2", "1/3", "1", "0", "", "3", "2", "6", "0", "1/6"},
      {"2", "4", "6", "0", "1", "1", "2", "3", "0", "2"},
      {"2", "4", "6", "0", "5", "1", "2", "3", "0", "10"},
      {"-2", "4", "6", "0", "", "1", "-2", "-3", "0", "-2"},
      {"2", "0", "4", "0", "", "1", "0", "2", "0", "2"},
      {"2x", "4x", "6x", "0", "", "1", "2", "3", "0", "2x"},
  };
  for (const normalization_case& c : cases) {
    SCOPED_TRACE(std::string(c.c1) + " " + c.c2 + " " + c.c3 + " " + c.c4);
    std::string c1 = c.c1, c2 = c.c2, c3 = c.c3, c4 = c.c4, factor = c.factor_in;
    // A return of -1 is what every row here expects from a normalization that succeeded.
    EXPECT_EQ(arith::normalize_coefficients(c1, c2, c3, c4, factor, arith::simplified), -1);
    EXPECT_EQ(c1, c.n1);
    EXPECT_EQ(c2, c.n2);
    EXPECT_EQ(c3, c.n3);
    EXPECT_EQ(c4, c.n4);
    EXPECT_EQ(factor, c.factor);
  }
}

// Whatever form the coefficients come in, the relation they state is kept:
// factor * ci after the call equals factor * ci before it, for every i.
TEST(NormalizeCoefficients, KeepsTheRelationForManyForms) {
  // The forms mix integers, fractions, roots, a coefficient times a root, and letters. Because i
  // starts at 1, the first coefficient is never "0".
  const char* const forms[] = {"0", "1", "-1", "2", "-6", "4", "1/2", "-2/3", "'2", "2'3", "x", "2x", "-3y", "x/2"};
  const int count = static_cast<int>(std::size(forms));
  for (int i = 1; i < count; ++i) {
    for (int j = 0; j < count; ++j) {
      // k takes only every third form (0, 3, 6, 9, 12), so 13 * 14 * 5 = 910 combinations are run.
      for (int k = 0; k < count; k += 3) {
        const std::string in[4] = {forms[i], forms[j], forms[k], "0"};
        std::string c[4] = {in[0], in[1], in[2], in[3]};
        std::string factor = "3";
        SCOPED_TRACE(in[0] + " " + in[1] + " " + in[2]);
        // ASSERT_EQ ends the whole test at the first failed call, not just this combination.
        ASSERT_EQ(arith::normalize_coefficients(c[0], c[1], c[2], c[3], factor, arith::simplified), -1);
        // The first coefficient must never come out negative, whatever signs the inputs had.
        EXPECT_FALSE(!c[0].empty() && c[0][0] == '-');
        for (int n = 0; n < 4; ++n) {
          int approximate = 0;
          // Both sides are compared as text, so each product must reach the same written form.
          // Since the factor started at "3", the right side is 3 times the original coefficient.
          EXPECT_EQ(arith::multiply_value(factor, c[n], arith::simplified, approximate),
                    arith::multiply_value("3", in[n], arith::simplified, approximate))
              << "coefficient " << n << " became " << c[n] << " with factor " << factor;
        }
      }
    }
  }
}

// A return of -1 gives a multiplier whose product with the value has no root. For example, 4'x-6
// is 2 times (2'x-3), and (2'x-3)(-2'x-3) = 9-4x, so the product is 18-8x.
TEST(ConjugateFactor, MakesTheProductRootFree) {
  struct {
    const char* value;
    const char *multiplier, *product;
  } cases[] = {
      {"1+'x", "-'x+1", "1-x"},
      {"'2#1", "'2@1", "1"},
      {"2'3", "'3", "6"},
      {"'x", "'x", "x"},
      // A two-term value is freed of its common factor first; the multiplier
      // is the conjugate of what is left, or the factor's own multiplier.
      {"2+2'x", "-'x+1", "2-2x"},
      {"4'x-6", "-2'x-3", "18-8x"},
      {"-1+'x", "-'x-1", "1-x"},
      {"'2x+'2y", "'2", "2x+2y"},
      {"2'3x+'3", "'3", "3+6x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    std::string multiplier, product;
    EXPECT_EQ(arith::conjugate_factor(c.value, multiplier, product), -1);
    EXPECT_EQ(multiplier, c.multiplier);
    EXPECT_EQ(product, c.product);
  }
  std::string multiplier, product;
  // Sums of three or more terms return 0, as does a value with no root in its common factor.
  EXPECT_EQ(arith::conjugate_factor("1+'2+'3", multiplier, product), 0);
  EXPECT_EQ(arith::conjugate_factor("x+'y+z", multiplier, product), 0);
  // Roots only in the coefficients and none in the common factor: nothing
  // for a conjugate to clear.
  EXPECT_EQ(arith::conjugate_factor("x+'2y", multiplier, product), 0);
  EXPECT_EQ(arith::conjugate_factor("x+y", multiplier, product), 0);
}

}  // namespace

namespace {

TEST(ConjugateFactor, ValueTimesMultiplierIsTheProduct) {
  for (const char* value : {"1+'x", "'x-'y", "2+3'x", "'2#1", "2'3", "'x", "3'2x", "a+'b", "2+2'x", "4'x-6",
                            "'2x+'2y", "2'3x+'3", "6'x+9'y"}) {
    SCOPED_TRACE(value);
    std::string multiplier, product;
    ASSERT_EQ(arith::conjugate_factor(value, multiplier, product), -1);
    int approximate = 0;
    // Subtracting the product from value * multiplier must leave exactly "0", which checks the
    // identity independently of the tables above.
    EXPECT_EQ(arith::subtract_value(arith::multiply_value(value, multiplier, arith::simplified, approximate), product,
                                    arith::simplified, approximate),
              "0")
        << "multiplier " << multiplier << ", product " << product;
    // The product must not contain the root sign.
    EXPECT_EQ(product.find('\''), std::string::npos) << product;
  }
}

}  // namespace
