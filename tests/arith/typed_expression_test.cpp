// Values typed by pupils: the exact value each reading gives.
#include <gtest/gtest.h>

#include <random>

#include "arith/arith.h"

namespace {

// typed is the text as a pupil enters it, and value is the exact value string expected back.
struct typed_case {
  const char* typed;
  const char* value;
};

void expect_readings(std::initializer_list<typed_case> cases) {
  for (const typed_case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(arith::parse_typed_expression(c.typed), c.value);
  }
}

// Empty text reads as "0", and a lone "+" comes back as it is. Numbers go before letters ("x2"
// gives "2x"), and spaces are ignored. A numeric sum with a root is written with "#" ("1+'2" gives
// "'2#1"). Roots are reduced: 3'12 is 3·2'3, which is 6'3.
TEST(ParseTypedExpression, ReadsNumbersLettersAndGroups) {
  expect_readings({
      {"", "0"},
      {"7", "7"},
      {"x", "x"},
      {"+", "+"},
      {"(2)", "2"},
      {"((3))", "3"},
      {"1+'2", "'2#1"},
      {"2'3", "2'3"},
      {"3x", "3x"},
      {"-x", "-x"},
      {"xy", "xy"},
      {"x2", "2x"},
      {"2'x", "2'x"},
      {"1.5", "1.5"},
      {"2 + 3", "5"},
      {".5", "0.5"},
      {"'8", "2'2"},
      {"3'12", "6'3"},
      {"-'8", "-2'2"},
  });
}

// Powers of letters become repeated letters. 2*3/4 gives 6/4, reduced to 3/2. The root of a
// squared group gives the group, and (x+1)(x-1) is written constant first as "-1+xx".
TEST(ParseTypedExpression, ComputesWithTheExactOperations) {
  expect_readings({
      {"3^2", "9"},
      {"2x^3", "2xxx"},
      {"x^2y", "xxy"},
      {"2*3/4", "3/2"},
      {"1/2+1/3", "5/6"},
      {"a-b+c", "a-b+c"},
      {"y+3-y", "3"},
      {"+3", "3"},
      {"2(a+b)", "2a+2b"},
      {"(x+1)(x-1)", "-1+xx"},
      {"2(a+b)^2", "2aa+4ab+2bb"},
      {"-(a+b)", "-a-b"},
      {"6/-4", "-3/2"},
      {"'(2+3)", "'5"},
      {"'(a+b)^2", "a+b"},
  });
}

// Readings that differ from a naive left-to-right cut: signs after an operator
// belong to the operand, powers take their whole exponent, and products and
// quotients group from the left.
TEST(ParseTypedExpression, ReadsOperatorsAsPupilsMeanThem) {
  // a/b/c reads as a over bc, and 8/2*2 reads as (8/2)·2, which is 8.
  expect_readings({
      {"2*-3", "-6"},
      {"2*-3+1", "-5"},
      {"x^4", "xxxx"},
      {"x^10", "xxxxxxxxxx"},
      {"2^10", "1024"},
      {"8/2*2", "8"},
      {"1/2/2", "1/4"},
      {"a/b/c", "a/bc"},
      {"-3^2", "9"},
  });
}

// The root of a lettered group becomes the reference term that root_term_of_expression gives for
// it, while a perfect square decimal roots exactly.
TEST(ParseTypedExpression, RootsAWholeGroup) {
  EXPECT_EQ(arith::parse_typed_expression("2'(1+x)"), "2" + arith::root_term_of_expression("1+x"));
  EXPECT_EQ(arith::parse_typed_expression("'(2.25)"), "1.5");
}

// The refusals cover unbalanced or empty groups, doubled or trailing operators, a sign right after
// "+", a letter or out-of-range exponent (0, 99), chained powers, a root sign with nothing to
// root, division by zero, and a non-ASCII root symbol.
TEST(ParseTypedExpression, GivesFForTextItCannotRead) {
  expect_readings({
      {"(2", "F"},
      {"2)", "F"},
      {"()", "F"},
      {"2()", "F"},
      {"2**3", "F"},
      {"2+", "F"},
      {"*2", "F"},
      {"2+-3", "F"},
      {"x^", "F"},
      {"x^y", "F"},
      {"x^0", "F"},
      {"x^99", "F"},
      {"x^2^2", "F"},
      {"''2", "F"},
      {"2'", "F"},
      {"x'", "F"},
      {"3/0", "F"},
      {"2\u221A3", "F"},
  });
}

// Flat sums of products and quotients of digits, read the way arithmetic is
// taught (products and quotients first, left to right), against doubles.
TEST(ParseTypedExpression, AgreesWithSchoolArithmeticOnNumbers) {
  // The fixed seed makes the 300 expressions the same on every run.
  std::mt19937 random(5);
  std::uniform_int_distribution<int> digit(1, 9), op(0, 3), length(1, 5);
  const char ops[] = {'+', '-', '*', '/'};
  for (int n = 0; n < 300; ++n) {
    std::string text = std::to_string(digit(random));
    // sum holds finished terms, and term is the running product or quotient. Each "+" or "-" adds
    // term to sum and starts a new term at the signed digit. For example, "6/4-2*3" goes term 6,
    // then 1.5, then sum 1.5 with term -2, then -6, and ends at -4.5.
    double sum = 0, term = std::stod(text);
    int count = length(random);
    for (int i = 0; i < count; ++i) {
      const char o = ops[op(random)];
      const int d = digit(random);
      text += o;
      text += std::to_string(d);
      if (o == '*') term *= d;
      if (o == '/') term /= d;
      if (o == '+' || o == '-') {
        sum += term;
        term = o == '+' ? d : -d;
      }
    }
    sum += term;
    SCOPED_TRACE(text);
    const std::string value = arith::parse_typed_expression(text);
    // The exact value is converted to a double, so it is compared within a tolerance.
    EXPECT_NEAR(arith::value_to_double(value), sum, 1e-3) << value;
  }
}

TEST(ParseTypedExpression, RefusesTextLongerThanATypedValue) {
  // 300 letters are refused outright with "F".
  EXPECT_EQ(arith::parse_typed_expression(std::string(300, 'x')), "F");
}

}  // namespace
