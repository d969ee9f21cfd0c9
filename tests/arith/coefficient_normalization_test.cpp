// The one stored form of a linear relation's coefficients, and conjugates.
#include <gtest/gtest.h>

#include "arith/arith.h"

namespace {

struct normalization_case {
  const char *c1, *c2, *c3, *c4, *factor_in;
  const char *n1, *n2, *n3, *n4, *factor;
};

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
    EXPECT_EQ(arith::normalize_coefficients(c1, c2, c3, c4, factor, -1), -1);
    EXPECT_EQ(c1, c.n1);
    EXPECT_EQ(c2, c.n2);
    EXPECT_EQ(c3, c.n3);
    EXPECT_EQ(c4, c.n4);
    EXPECT_EQ(factor, c.factor);
  }
}

TEST(ConjugateFactor, MakesTheProductRootFree) {
  struct {
    const char* value;
    const char *multiplier, *product;
  } cases[] = {
      {"1+'x", "-'x+1", "1-x"},
      {"'2#1", "'2@1", "1"},
      {"2'3", "'3", "6"},
      {"'x", "'x", "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    std::string multiplier, product;
    EXPECT_EQ(arith::conjugate_factor(c.value, multiplier, product), -1);
    EXPECT_EQ(multiplier, c.multiplier);
    EXPECT_EQ(product, c.product);
  }
  std::string multiplier, product;
  EXPECT_EQ(arith::conjugate_factor("1+'2+'3", multiplier, product), 0);
  EXPECT_EQ(arith::conjugate_factor("x+'y+z", multiplier, product), 0);
}

}  // namespace
