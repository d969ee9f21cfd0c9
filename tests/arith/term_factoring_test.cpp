// Short sums factored, and the small product routines beside the factoring.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "arith/arith.h"
#include "arith/flags.h"

namespace {

// Each case lists up to three coefficient and symbolic-part pairs and says how many of them count.
// exact says whether factoring succeeds, and f, g, h, l are the four factors expected. For
// example, 4xx-9 gives 1·1·(-3+2x)(3+2x), and xx-2 gives (-'2+x)('2+x). xx+xy+yy still succeeds,
// but it comes back whole in h with l set to "1". 1+3x+xx does not factor.
TEST(FactorTwoOrThreeTerms, FactorsShortSums) {
  // A third part of "0" pads a two-term sum.
  struct {
    const char *c1, *c2, *c3, *t1, *t2, *t3;
    int count;
    bool exact;
    const char *f, *g, *h, *l;
  } cases[] = {
      {"4", "-9", "0", "xx", "1", "0", 2, true, "1", "1", "-3+2x", "3+2x"},
      {"-9", "4", "0", "1", "xx", "0", 2, true, "-1", "1", "3-2x", "3+2x"},
      {"1", "-2", "0", "xx", "1", "0", 2, true, "1", "1", "-'2+x", "'2+x"},
      {"1", "2", "1", "xx", "x", "1", 3, true, "1", "1", "1+x", "1+x"},
      {"1", "-2", "1", "xx", "x", "1", 3, true, "1", "1", "-1+x", "-1+x"},
      {"2", "3", "1", "xx", "xy", "yy", 3, true, "1", "1", "x+y", "2x+y"},
      {"1", "1", "1", "xx", "xy", "yy", 3, true, "1", "1", "xx+xy+yy", "1"},
      {"1", "3", "1", "xx", "x", "1", 3, false, "", "", "", ""},
      {"6", "9", "0", "x", "1", "0", 2, true, "3", "1", "3+2x", "1"},
      {"2", "4", "0", "xy", "xz", "0", 2, true, "2", "x", "y+2z", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.c1) + c.t1 + " " + c.c2 + c.t2 + " " + c.c3 + c.t3);
    std::string f, g, h, l;
    // The fourth coefficient and part slots are filled with "0" here, and count says how many of
    // the terms are read.
    ASSERT_EQ(arith::factor_two_or_three_terms(c.c1, c.c2, c.c3, "0", c.t1, c.t2, c.t3, "0", c.count, f, g, h, l),
              c.exact);
    // The outputs of a failed factoring are not checked.
    if (!c.exact) continue;
    EXPECT_EQ(f, c.f);
    EXPECT_EQ(g, c.g);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(l, c.l);
  }
}

// A factoring that succeeds multiplies back to the sum it was given.
TEST(FactorTwoOrThreeTerms, FactorsMultiplyBackToTheSum) {
  // A fraction ("1/2") and a root coefficient ("2'2") are mixed in with the integers.
  const char* const coefficients[] = {"1", "-1", "2", "-3", "4", "6", "-9", "1/2", "2'2"};
  const char* const parts[][3] = {{"xx", "1", "0"}, {"xx", "x", "1"}, {"xx", "xy", "yy"}, {"x", "1", "0"},
                                  {"xy", "xz", "0"}, {"aa", "bb", "0"}, {"xxy", "xy", "y"}};
  for (const auto& t : parts) {
    // A third part of "0" marks a two-term sum.
    const int count = std::string(t[2]) == "0" ? 2 : 3;
    for (const char* c1 : coefficients) {
      for (const char* c2 : coefficients) {
        // Only three-term sums vary the third coefficient; a two-term sum runs once with "0".
        const std::vector<std::string> thirds =
            count == 3 ? std::vector<std::string>(std::begin(coefficients), std::end(coefficients))
                       : std::vector<std::string>{"0"};
        for (const std::string& c3_text : thirds) {
          std::string f, g, h, l;
          SCOPED_TRACE(std::string(c1) + t[0] + " " + c2 + t[1] + " " + c3_text + t[2]);
          if (!arith::factor_two_or_three_terms(c1, c2, c3_text, "0", t[0], t[1], t[2], "0", count, f, g, h, l)) {
            continue;
          }
          int approximate = 0;
          std::string sum = "0";
          const std::string c[3] = {c1, c2, c3_text};
          for (int i = 0; i < count; ++i) {
            sum = arith::add_value(sum, arith::multiply_value(c[i], t[i], arith::simplified, approximate),
                                   arith::simplified, approximate);
          }
          std::string product = arith::multiply_value(f, g, arith::simplified, approximate);
          product = arith::multiply_value(product, h, arith::simplified, approximate);
          product = arith::multiply_value(product, l, arith::simplified, approximate);
          // The factors and the sum are compared as text, so a success must come out in the same
          // written form as the sum built by add_value.
          EXPECT_EQ(product, sum) << f << " | " << g << " | " << h << " | " << l;
        }
      }
    }
  }
}

// With no leading coefficient, the coefficient is "1". Text with no root sign is all coefficient,
// and its radicand is "1" ("5y" gives "5y|1").
TEST(SplitRoot, CutsAtTheFirstRootSign) {
  std::string coefficient, radicand;
  arith::split_root("2'3", coefficient, radicand);
  EXPECT_EQ(coefficient + "|" + radicand, "2|3");
  arith::split_root("'x", coefficient, radicand);
  EXPECT_EQ(coefficient + "|" + radicand, "1|x");
  arith::split_root("5y", coefficient, radicand);
  EXPECT_EQ(coefficient + "|" + radicand, "5y|1");
}

}  // namespace
