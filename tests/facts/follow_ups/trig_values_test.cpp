/*
 * Checks the text that sin_text, cos_text and tan_text return for an angle size in degrees, which
 * is also given as text, and the flag each one writes back. Sizes that match a special text give
 * an exact value. Any other numeric size gives "F" with flag 2, unless the approximate-computation
 * rule is on, in which case it gives a decimal with flag 1. Empty or non-numeric sizes give "F"
 * and leave the flag as it was. Every case starts the flag at 7, a value no outcome writes, so an
 * untouched flag can be seen.
 */
#include "facts/follow_ups/trig_values.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "arith/numeric.h"
#include "resources/theorem_selection.h"
#include "facts/rule_selection.h"

namespace {

using facts::testing::only_rules;

using trig_fn = std::string (*)(const std::string&, std::uint8_t&);

// One table row: a function to call, the size text passed to it, and the exact text and flag it
// must produce.
struct trig_case {
  const char* name;
  trig_fn function;
  std::string size;
  std::string value;
  std::uint8_t flag;
};

// The special sizes pass whether or not approximation is enabled, because this test sets no rule
// scope. Tangent of 90 is the only row with an empty result, and it sets the flag to 255 rather
// than 0.
TEST(TrigValues, SpecialAnglesHaveExactValues) {
  const trig_case cases[] = {
      {"sin", facts::sin_text, "0", "0", 0},
      {"sin", facts::sin_text, "15", "('6@'2)/4", 0},
      {"sin", facts::sin_text, "75", "('6#'2)/4", 0},
      {"sin", facts::sin_text, "90", "1", 0},
      {"sin", facts::sin_text, "120", "'3/2", 0},
      {"sin", facts::sin_text, "165", "('6@'2)/4", 0},
      {"cos", facts::cos_text, "15", "('6#'2)/4", 0},
      {"cos", facts::cos_text, "90", "0", 0},
      {"cos", facts::cos_text, "105", "(@'6#'2)/4", 0},
      {"cos", facts::cos_text, "150", "-'3/2", 0},
      {"cos", facts::cos_text, "165", "-('6#'2)/4", 0},
      {"cos", facts::cos_text, "180", "-1", 0},
      {"tan", facts::tan_text, "30", "'3/3", 0},
      {"tan", facts::tan_text, "60", "'3", 0},
      {"tan", facts::tan_text, "135", "-1", 0},
      {"tan", facts::tan_text, "180", "0", 0},
      {"tan", facts::tan_text, "90", "", 255},
  };
  for (const trig_case& c : cases) {
    // 7 is a sentinel: a function that never writes the flag leaves it at 7, which fails every row
    // here.
    std::uint8_t flag = 7;
    EXPECT_EQ(c.function(c.size, flag), c.value) << c.name << " " << c.size;
    EXPECT_EQ(flag, c.flag) << c.name << " " << c.size;
  }
}

// With no rules enabled, approximation is off. "30.0" gives "F" with flag 2 even though it equals
// 30, because special sizes are matched as text.
TEST(TrigValues, OtherSizesAreUndefinedWhileApproximationIsOff) {
  only_rules none({});
  const trig_case cases[] = {
      {"tan", facts::tan_text, "15", "F", 2},
      {"sin", facts::sin_text, "20", "F", 2},
      {"cos", facts::cos_text, "30.0", "F", 2},
  };
  for (const trig_case& c : cases) {
    std::uint8_t flag = 7;
    EXPECT_EQ(c.function(c.size, flag), c.value) << c.name << " " << c.size;
    EXPECT_EQ(flag, c.flag) << c.name << " " << c.size;
  }
}

// With only rule_approximate_computation on, non-special sizes come back as decimal text and flag
// 1. Each text must parse through arith::value_to_number, which returns nonzero on success, and
// must lie within 0.0001 of the expected value. For example, sin of "30.0" must land near 0.5.
TEST(TrigValues, ApproximationGivesADecimalTheArithmeticReads) {
  only_rules approximate({resources::rule_approximate_computation});
  struct approx_case {
    const char* name;
    trig_fn function;
    std::string size;
    double expected;
  };
  const approx_case cases[] = {
      {"sin", facts::sin_text, "20", 0.34201},
      {"cos", facts::cos_text, "20", 0.93969},
      {"tan", facts::tan_text, "15", 0.26794},
      // Matched as text, so not special: approximated like any other size.
      {"sin", facts::sin_text, "30.0", 0.5},
      {"cos", facts::cos_text, "60/2", 0.86603},
  };
  for (const approx_case& c : cases) {
    std::uint8_t flag = 7;
    const std::string text = c.function(c.size, flag);
    EXPECT_EQ(flag, 1) << c.name << " " << c.size;
    double number = 0;
    ASSERT_NE(arith::value_to_number(text, number), 0) << text;
    EXPECT_NEAR(number, c.expected, 0.0001) << c.name << " " << c.size << " gave " << text;
  }
}

// "0.0" is no special text, so tangent goes the approximate way and sets flag 1. Its answer is
// still "F", not a decimal zero.
TEST(TrigValues, TangentOfAZeroThatIsNoSpecialTextIsUndefined) {
  only_rules approximate({resources::rule_approximate_computation});
  std::uint8_t flag = 7;
  EXPECT_EQ(facts::tan_text("0.0", flag), "F");
  EXPECT_EQ(flag, 1);
}

// Both settings of approximation are tried. Each of the sizes "", "F", "x" and "2x" must give "F"
// from all three functions with the flag still 7, so an unreadable size never writes the flag.
TEST(TrigValues, NoSizeOrNoNumberGivesUndefinedAndKeepsTheFlag) {
  for (int option : {0, 1}) {
    only_rules chosen(option ? std::vector<int>{resources::rule_approximate_computation} : std::vector<int>{});
    for (const std::string size : {"", "F", "x", "2x"}) {
      for (trig_fn function : {facts::sin_text, facts::cos_text, facts::tan_text}) {
        std::uint8_t flag = 7;
        EXPECT_EQ(function(size, flag), "F") << "size '" << size << "' option " << option;
        EXPECT_EQ(flag, 7) << "size '" << size << "' option " << option;
      }
    }
  }
}

}  // namespace
