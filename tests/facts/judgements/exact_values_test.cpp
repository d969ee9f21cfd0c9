// Whether two exact values surely differ: the one test every verdict that
// the conditions contradict each other rests on.
#include "facts/judgements/exact_values.h"

#include <gtest/gtest.h>

#include <string>

#include "resources/theorem_selection.h"
#include "support/nested_roots.h"

namespace {

// Only the pairs of plain numerals are expected to surely differ; the fraction, the nested-root
// form, the term with a letter, the decimal and the bare letter all answer false against their
// partner.
TEST(ExactValues, ValuesSurelyDifferOnlyWhenTheirDifferenceIsAnExactNumber) {
  const std::string nested_one = test_support::one_with_nested_roots();
  const struct {
    std::string a;
    const char* b;
    bool differ;
  } cases[] = {
      {"3", "4", true},    {"'2", "'3", true},  {"2", "1", true},  {"6/2", "3", false}, {nested_one, "1", false},
      {"2x", "1", false}, {"1.5", "2", false}, {"F", "1", false}, {"", "1", false},
  };
  for (const auto& c : cases) EXPECT_EQ(facts::exact_values_differ(c.a, c.b), c.differ) << c.a << " against " << c.b;
  // Selecting approximate computation makes even 3 against 4 give no verdict; the rule sits in a
  // shared table, so it is cleared again before the test ends.
  resources::rule(resources::rule_approximate_computation).selected = 1;
  EXPECT_FALSE(facts::exact_values_differ("3", "4"));
  resources::rule(resources::rule_approximate_computation).selected = 0;
}

TEST(ExactValues, AZeroWrittenWithNestedRootsIsNoNumberOtherThanZero) {
  const std::string nested_zero = test_support::zero_with_nested_roots();
  ASSERT_NE(nested_zero, "0");
  EXPECT_FALSE(facts::exact_nonzero(nested_zero)) << nested_zero;
  EXPECT_FALSE(facts::exact_nonzero("0"));
  EXPECT_TRUE(facts::exact_nonzero("-'2"));
}

}  // namespace
