// Putting the found value of the unknown back into values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The unknowns at which a value comes out as a number, as the drawing's x
// is found from a length typed in x: every crossing, of either sign, and
// no pole, nor a value that only touches the number.
TEST(UnknownValuesGiving, FindsEveryCrossingOfTheTarget) {
  const struct {
    const char* typed;
    double target;
    std::vector<double> roots;
  } cases[] = {
      {"2x", 6, {3}},
      {"x^2+1", 10, {-3, 3}},
      {"(x+1)/(x-2)", 4, {3}},
      {"1/x", 4, {0.25}},
      {"x^2+1", 0.5, {}},
      {"(x-1)^2", 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::vector<double> roots =
        arith::unknown_values_giving(arith::parse_typed_expression(c.typed), "x", c.target);
    ASSERT_EQ(roots.size(), c.roots.size());
    for (size_t i = 0; i < roots.size(); ++i) EXPECT_NEAR(roots[i], c.roots[i], 1e-3);
  }
}

}  // namespace

namespace {

std::string replaced(std::string text, const std::string& by) {
  for (std::size_t at = text.find('x'); at != std::string::npos; at = text.find('x', at + by.size())) {
    text.replace(at, 1, by);
  }
  return text;
}

// Putting a value into a computed value agrees with typing the value in
// place of x from the start.
TEST(SubstituteUnknown, AgreesWithTypingTheValueIn) {
  const char* const typed[] = {"x^2-5x+6", "(x+1)/(x-2)", "2x'3", "x/2+1/3", "'(x+1)", "3x^3-x", "(x+y)^2", "1/x+x"};
  const char* const values[] = {"3", "-2", "1/2", "'2"};
  for (const char* text : typed) {
    for (const char* value : values) {
      SCOPED_TRACE(std::string(text) + " with x = " + value);
      const std::string computed = arith::parse_typed_expression(text);
      EXPECT_EQ(arith::substitute_unknown(computed, "x", value),
                arith::parse_typed_expression(replaced(text, std::string("(") + value + ")")));
    }
  }
}

// The roots of an equation make it zero.
TEST(SolveQuadraticInX, RootsMakeTheEquationZero) {
  for (const char* equation : {"xx-5x+6", "xx-2", "2xx-3x-2", "xx+2x+1", "4xx-1", "xx-x-1"}) {
    SCOPED_TRACE(equation);
    std::string root1, root2;
    ASSERT_EQ(arith::solve_quadratic_in_x(equation, root1, root2), -1);
    EXPECT_EQ(arith::substitute_unknown(equation, "x", root1), "0") << root1;
    // x*x = k gives only its first root; the second is then not written.
    if (!root2.empty()) {
      EXPECT_EQ(arith::substitute_unknown(equation, "x", root2), "0") << root2;
    }
  }
}

}  // namespace
