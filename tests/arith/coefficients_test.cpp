// Coefficient-group operations and approximate (decimal) values.
#include <gtest/gtest.h>

#include "arith/arith.h"
#include "arith/flags.h"

namespace arith {
namespace {

// Every row has a decimal operand and must both set the flag to -1 and give a decimal result. For
// example, '2 + 0.5 gives 1.4142 + 0.5 = 1.9142.
TEST(ApproximateValues, DecimalsSetTheFlagAndStayDecimal) {
  struct {
    const char* a;
    char operation;
    const char* b;
    const char* result;
  } cases[] = {
      {"'2", '+', "0.5", "1.9142"}, {"1.5", '+', "2", "3.5"},  {"1.5", '*', "2", "3"},
      {"'2", '*', "1.5", "2.1213"}, {"3", '/', "1.5", "2"},    {"0.1", '-', "0.3", "-0.2"},
      {"0.5", '-', "0.5", "0"},
  };
  for (const auto& c : cases) {
    int approximate = 0;
    // The char selects the operation. Any char other than '+', '-' or '*' falls through to
    // division.
    std::string r = c.operation == '+'   ? add_value(c.a, c.b, simplified, approximate)
                    : c.operation == '-' ? subtract_value(c.a, c.b, simplified, approximate)
                    : c.operation == '*' ? multiply_value(c.a, c.b, simplified, approximate)
                                         : divide_value(c.a, c.b, simplified, approximate);
    EXPECT_EQ(r, c.result) << c.a << c.operation << c.b;
    EXPECT_EQ(approximate, -1) << c.a << c.operation << c.b;
  }
}

TEST(ApproximateValues, ExactOperandsLeaveTheFlagAlone) {
  int approximate = 0;
  // The result "'2#1" is exact, so the flag passed in as 0 must still be 0 afterwards.
  EXPECT_EQ(add_value("1", "'2", simplified, approximate), "'2#1");
  EXPECT_EQ(approximate, 0);
}

// Each case is asked twice, each time with its own fresh flag. The second answer must equal the
// first, and both flags must equal the row's flag.
TEST(ApproximateValues, AnOperationAskedAgainAnswersAsTheFirstTime) {
  // The prover asks the same operations over and over; a repeated answer
  // must carry the value and the decimal flag of the first.
  struct {
    char operation;
    const char* a;
    const char* b;
    int approximate;
  } cases[] = {
      {'+', "1.5", "2", -1}, {'-', "0.1", "0.3", -1}, {'*', "'2", "1.5", -1}, {'/', "3", "1.5", -1},
      {'+', "1", "'2", 0},   {'/', "1", "(1-y)/y", 0}, {'-', "x", "1", 0},     {'*', "2x", "x+1", 0},
  };
  const auto ask = [](char operation, const char* a, const char* b, int& approximate) {
    return operation == '+'   ? add_value(a, b, simplified, approximate)
           : operation == '-' ? subtract_value(a, b, simplified, approximate)
           : operation == '*' ? multiply_value(a, b, simplified, approximate)
                              : divide_value(a, b, simplified, approximate);
  };
  for (const auto& c : cases) {
    int first_flag = 0, second_flag = 0;
    const std::string first = ask(c.operation, c.a, c.b, first_flag);
    const std::string second = ask(c.operation, c.a, c.b, second_flag);
    EXPECT_EQ(second, first) << c.a << c.operation << c.b;
    EXPECT_EQ(first_flag, c.approximate) << c.a << c.operation << c.b;
    EXPECT_EQ(second_flag, c.approximate) << c.a << c.operation << c.b;
  }
  // Solving (1-y)/y = 3/5 gives 5 - 5y = 3y, so y = 5/8. The first line requires that two equal
  // calls agree.
  EXPECT_EQ(solve_equation_for_unknown("(1-y)/y", "3/5", "y"), solve_equation_for_unknown("(1-y)/y", "3/5", "y"));
  EXPECT_EQ(solve_equation_for_unknown("(1-y)/y", "3/5", "y"), "5/8");
}

// At the coefficient level the flag is read as an input. With 0, a decimal operand in addition or
// multiplication gives "F", and with -1 the operation is carried out.
TEST(ApproximateValues, CoefficientLevelDecimalsNeedTheFlag) {
  int approximate = 0;
  EXPECT_EQ(add_coefficients("2", "1.5", simplified, approximate), "F");
  EXPECT_EQ(approximate, 0);
  approximate = -1;
  EXPECT_EQ(add_coefficients("2", "1.5", simplified, approximate), "3.5");
  approximate = 0;
  EXPECT_EQ(multiply_coefficients("2", "1.5", simplified, approximate), "F");
  approximate = -1;
  EXPECT_EQ(multiply_coefficients("2", "1.5", simplified, approximate), "3");
  // Division of decimals is always carried out.
  approximate = 0;
  // Division is carried out with the flag at 0, unlike the addition and multiplication above.
  EXPECT_EQ(divide_coefficients("3", "1.5", simplified, approximate), "2");
}

// The rows show "&" as the fraction bar: 1&2 + 1&3 = 5&6 is 1/2 + 1/3 = 5/6, and 3/6 reduces to
// 1&2. An empty operand acts as zero: "" + "@2" gives "-2" and "" * "3" gives "0". Division by
// zero gives "F".
TEST(CoefficientGroups, AddSubtractMultiplyDivide) {
  struct {
    char operation;
    const char* a;
    const char* b;
    const char* result;
  } cases[] = {
      {'+', "'3", "-'3", "0"},    {'+', "1", "'2", "'2#1"},  {'+', "'2", "1", "'2#1"},
      {'+', "1&2", "1&3", "5&6"}, {'+', "", "@2", "-2"},     {'-', "'3", "'3", "0"},
      {'-', "2'3", "'3", "'3"},   {'*', "", "3", "0"},       {'*', "'2", "'6", "2'3"},
      {'*', "'2#1", "'2@1", "1"}, {'*', "1", "#3", "3"},     {'/', "3", "6", "1&2"},
      {'/', "2'3", "4", "'3&2"},  {'/', "6", "3", "2"},      {'/', "1", "'2", "'2&2"},
      {'/', "3", "-6", "-1&2"},   {'/', "x", "0", "F"},      {'/', "5", "5", "1"},
      {'/', "2('3#1)", "4", "('3#1)&2"},
  };
  for (const auto& c : cases) {
    int approximate = 0;
    std::string r = c.operation == '+'   ? add_coefficients(c.a, c.b, simplified, approximate)
                    : c.operation == '-' ? subtract_coefficients(c.a, c.b, simplified, approximate)
                    : c.operation == '*' ? multiply_coefficients(c.a, c.b, simplified, approximate)
                                         : divide_coefficients(c.a, c.b, simplified, approximate);
    EXPECT_EQ(r, c.result) << c.a << c.operation << c.b;
  }
}

TEST(CrossDifference, IsADMinusBC) {
  // The result is a*d - b*c: 2*5 - 3*4 = -2. In the second check, x*x - 1*1 is written "-1+xx".
  EXPECT_EQ(cross_difference("2", "3", "4", "5"), "-2");
  EXPECT_EQ(cross_difference("x", "1", "1", "x"), "-1+xx");
}

}  // namespace
}  // namespace arith
