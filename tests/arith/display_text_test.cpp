// What the user sees of a value: roots, pi, inner signs and references.
#include <gtest/gtest.h>

#include "arith/arith.h"

namespace {

// A value in internal notation and the text the user should see.
struct display_case {
  const char* value;
  const char* shown;
};

// The rows show the display rules. "@" is shown as a minus sign and "#" as nothing after "+". The
// root sign becomes √ and "\\" becomes π, with π moved into the numerator: "(1/3)\\" is shown as
// "(1π/3)". "&" is shown as "/", and "~" and "!" are dropped.
TEST(DisplayText, ShowsSignsAsAPupilReadsThem) {
  const display_case cases[] = {
      {"", ""},
      {"x", "x"},
      {"@x", "-x"},
      {"1+@x", "1-x"},
      {"1+#x", "1+x"},
      {"2'3", "2\u221A3"},
      {"@1#'2", "-1+\u221A2"},
      {"1&2'3", "1/2\u221A3"},
      {"3+@'2", "3-\u221A2"},
      {"2\\", "2\u03C0"},
      {"(1/3)\\", "(1\u03C0/3)"},
      {"1/3\\", "1\u03C0/3"},
      {"~2'3!", "2\u221A3"},
      {"(1+2x)/2", "(1+2x)/2"},
      {"1.5", "1.5"},
  };
  for (const display_case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(arith::value_to_display_text(c.value), c.shown);
  }
}

// A reference is shown as √ of its radicand in parentheses, and neighbouring references are shown
// side by side.
TEST(DisplayText, ShowsReferencesAsRootsOfTheirRadicands) {
  const std::string one_plus_root_two = arith::root_term_of_expression("1+'2");
  const std::string x_plus_seven = arith::root_term_of_expression("x+7");
  ASSERT_EQ(one_plus_root_two.front(), '[');
  ASSERT_EQ(x_plus_seven.front(), '[');
  EXPECT_EQ(arith::value_to_display_text(one_plus_root_two), "\u221A(1+\u221A2)");
  EXPECT_EQ(arith::value_to_display_text("2" + one_plus_root_two), "2\u221A(1+\u221A2)");
  EXPECT_EQ(arith::value_to_display_text(one_plus_root_two + x_plus_seven),
            "\u221A(1+\u221A2)\u221A(x+7)");
  // A number that was never given shows an empty root instead of failing.
  EXPECT_EQ(arith::value_to_display_text("[30000]"), "\u221A()");
}

TEST(DisplayText, LeavesTheCallersValueAlone) {
  const std::string value = "@1#'2";
  // The argument is a const reference, and the call's result is ignored; only the unchanged input
  // is checked.
  arith::value_to_display_text(value);
  EXPECT_EQ(value, "@1#'2");
}

// Leading "+*", "0+" and "1*", trailing "*1", "@0" and "#", a leading "@", and surrounding spaces
// are all removed.
TEST(TrimExpressionSigns, RemovesDanglingSignsAtBothEnds) {
  const display_case cases[] = {
      {"+*3", "3"}, {"0+5", "5"}, {"1*x", "x"}, {"x*1", "x"}, {"5@0", "5"},
      {"7#", "7"},  {"0", "0"},   {"@2", "2"},  {" 3 ", "3"}, {"", ""},
  };
  for (const display_case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(arith::trim_expression_signs(c.value), c.shown);
  }
}

TEST(HasDoubleByteChar, TellsDisplaySignsAndChineseFromAscii) {
  // The call returns -1 for text containing the multi-byte √ or CJK characters, and 0 for plain
  // ASCII or empty text.
  EXPECT_EQ(arith::has_double_byte_char("2\u221A3"), -1);
  EXPECT_EQ(arith::has_double_byte_char("\u4E09\u89D2\u5F62"), -1);
  EXPECT_EQ(arith::has_double_byte_char("2'3"), 0);
  EXPECT_EQ(arith::has_double_byte_char(""), 0);
}

TEST(RejoinRootFactors, GivesBackTheTerm) {
  // These terms come back unchanged.
  for (const char* term : {"2'3x", "'x", "x", "a'b'c"}) EXPECT_EQ(arith::rejoin_root_factors(term), term);
}

}  // namespace

namespace {

// No sign of the internal notation reaches the user, whatever the value.
TEST(DisplayText, ShowsNoInternalSign) {
  const std::string ref = arith::root_term_of_expression("2+'3");
  for (const std::string& value :
       {std::string("'2#1"), std::string("@'3@1"), std::string("1&2'3x"), std::string("2\\"), std::string("(1/3)\\"),
        std::string("3+@'2"), std::string("1+#x"), "2" + ref + "x", ref + "+@'5", std::string("('2#1)x-y")}) {
    SCOPED_TRACE(value);
    const std::string shown = arith::value_to_display_text(value);
    // None of the internal signs ', #, @, &, \, [ or ] may remain in the displayed text.
    EXPECT_EQ(shown.find_first_of("'#@&\\[]"), std::string::npos) << shown;
  }
}

}  // namespace
