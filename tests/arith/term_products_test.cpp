// A term seen as a product of factors, and its root factor.
#include <gtest/gtest.h>

#include <array>

#include "arith/arith.h"

namespace {

TEST(SplitIntoFactors, SeesATermAsUpToFourFactors) {
  const std::string ref = arith::root_term_of_expression("5+x");
  struct {
    std::string term;
    bool split;
    int count;
    std::array<std::string, 4> factors;
  } cases[] = {
      {"2" + ref, true, 1, {"2" + ref, "1", "1", "1"}},
      {"2'3xy", true, 2, {"2'3", "xy", "1", "1"}},
      {"-3(a+b)", true, 2, {"-3", "a+b", "1", "1"}},
      {"-9+4xx", true, 3, {"1", "3-2x", "-3-2x", "1"}},
      {"1+2x+xx", true, 3, {"1", "1+x", "1+x", "1"}},
      {"-1+xx", true, 3, {"1", "1-x", "-1-x", "1"}},
      {"xy", false, 1, {"xy", "1", "1", "1"}},
      {"a/b", false, 1, {"a/b", "1", "1", "1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.term);
    std::array<std::string, 4> factors;
    int count = 0;
    EXPECT_EQ(arith::split_into_factors(c.term, factors, count), c.split);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(factors, c.factors);
  }
}

TEST(SplitAtRootFactor, GivesTheRootFactorAndThePartTimesIt) {
  struct {
    const char *part, *root, *times;
  } cases[] = {{"y'x", "'x", "yx"}, {"'(a+b)y", "'(a+b)", "(a+b)y"}, {"xy", "1", "xy"}, {"-'x", "'x", "-x"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    std::string root, times;
    arith::split_at_root_factor(c.part, root, times);
    EXPECT_EQ(root, c.root);
    EXPECT_EQ(times, c.times);
  }
}

}  // namespace
