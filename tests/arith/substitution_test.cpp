// Putting the found value of the unknown back into values.
#include <gtest/gtest.h>

#include "arith/arith.h"

namespace {

struct substitution_case {
  const char* value;
  const char* replacement;
  const char* result;
};

TEST(SubstituteUnknown, RecomputesTheValueExactly) {
  const substitution_case cases[] = {
      {"1+2x", "3", "7"},    {"x/2", "3", "3/2"},  {"1/x", "3", "1/3"}, {"-x", "3", "-3"},
      {"x", "'2", "'2"},     {"xx", "'2", "2"},    {"xy", "3", "3y"},   {"yx+x", "2", "2+2y"},
      {"1/x", "0", "F"},     {"2y+1", "3", "2y+1"}, {"xx", "x+1", "1+2x+xx"},
  };
  for (const substitution_case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " with x = " + c.replacement);
    EXPECT_EQ(arith::substitute_unknown(c.value, "x", c.replacement), c.result);
  }
}

TEST(SubstituteUnknown, TakesRootsOfRecomputedRadicandsAgain) {
  const std::string root = arith::root_term_of_expression("x+7");
  EXPECT_EQ(arith::substitute_unknown("x+" + root, "x", "3"), "'10#3");
  const std::string root_of_square = arith::root_term_of_expression("1+xx");
  EXPECT_EQ(arith::substitute_unknown(root_of_square, "x", "0"), "1");
}

TEST(SubstituteUnknown, ReturnsValuesWithoutTheUnknownUnchanged) {
  const std::string root = arith::root_term_of_expression("y+2");
  for (const std::string& value : {std::string("2y+1"), "3" + root, std::string("'2#1"), std::string("")}) {
    EXPECT_EQ(arith::substitute_unknown(value, "x", "3"), value);
  }
}

TEST(SubstituteInParts, HandleOneLevelEach) {
  EXPECT_EQ(arith::substitute_in_letters("axb", "x", "2"), "2ab");
  EXPECT_EQ(arith::substitute_in_letters("ab", "x", "2"), "ab");
  EXPECT_EQ(arith::substitute_in_symbolic_part("xx", "x", "3"), "9");
  EXPECT_EQ(arith::substitute_in_coefficient("2'3", "x", "3"), "2'3");
}

}  // namespace
