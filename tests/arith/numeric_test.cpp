// Reading values as numbers, comparing them, writing numbers, and the exact
// roots of quadratic and linear equations.
#include <gtest/gtest.h>

#include <cmath>

#include "arith/arith.h"

namespace arith {
namespace {

// Four decimals are cut, not rounded (2/3 gives 0.6666), trailing zeros and the point go, negative
// zero is written 0, and NaN, 1e20 or a text that isn't a number give "F".
TEST(FormatNumber, CutsToFourDecimalsAndRefusesExponents) {
  EXPECT_EQ(format_number(1.23456), "1.2345");
  EXPECT_EQ(format_number(1.5), "1.5");
  EXPECT_EQ(format_number(12.0), "12");
  EXPECT_EQ(format_number(1e20), "F");
  EXPECT_EQ(format_number(2.0 / 3), "0.6666");
  EXPECT_EQ(format_number(-1.0 / 3), "-0.3333");
  EXPECT_EQ(format_number(std::sqrt(2.0)), "1.4142");
  EXPECT_EQ(format_number(2 * std::sqrt(3.0)), "3.4641");
  EXPECT_EQ(format_number(0.0), "0");
  EXPECT_EQ(format_number(-0.0), "0");
  EXPECT_EQ(format_number(std::nan("")), "F");
  EXPECT_EQ(format_number(std::string_view(".25")), "0.25");
  EXPECT_EQ(format_number(std::string_view("x")), "F");
}

// The numeric coefficient becomes a decimal and the symbols stay: a bare "x" gets coefficient 1,
// "3x-2" is written with "+-", and a division by zero gives "F".
TEST(DecimalValueText, EvaluatesCoefficientsAndKeepsSymbols) {
  const char* cases[][2] = {
      {"1/3", "0.3333"}, {"2'3", "3.4641"}, {"4\\", "4\\"}, {"2'3x", "3.4641x"},
      {"x", "1x"},       {"3x-2", "3x+-2"}, {"1/0", "F"},
  };
  for (const auto& c : cases) EXPECT_EQ(decimal_value_text(c[0]), c[1]) << c[0];
}

// Only the leading coefficient is read: "2\\" gives 2, a bare letter counts as 1 and "F" as 0.
TEST(ValueToDouble, ReadsTheLeadingNumber) {
  EXPECT_EQ(value_to_double("@2"), -2);
  EXPECT_EQ(value_to_double("1/4"), 0.25);
  EXPECT_EQ(value_to_double("2\\"), 2);
  EXPECT_EQ(value_to_double("x"), 1);
  EXPECT_EQ(value_to_double("F"), 0);
}

// The result is -1 only when both sides are numeric and the first is smaller; a letter on either
// side gives 0.
TEST(ValueLessThan, ComparesNumericValuesOnly) {
  EXPECT_EQ(value_less_than("1/3", "0.34"), -1);
  EXPECT_EQ(value_less_than("x", "5"), 0);
  EXPECT_EQ(value_less_than("5", "x"), 0);
  EXPECT_EQ(value_less_than("2'2", "3"), -1);
  EXPECT_EQ(value_less_than("3", "2'2"), 0);
}

TEST(ValueToNumber, TrueOnlyForNumericValues) {
  double v = 0;
  ASSERT_EQ(value_to_number("2'3/3", v), -1);
  EXPECT_NEAR(v, 1.1547, 1e-4);
  EXPECT_EQ(value_to_number("2x", v), 0);
  ASSERT_EQ(value_to_number("1+'2", v), -1);
  EXPECT_NEAR(v, 2.41421, 1e-5);
  EXPECT_EQ(value_to_number("F", v), 0);
}

struct quadratic_case {
  const char* a;
  const char* b;
  const char* c;
  int result;
  const char* root1;
  const char* root2;  // "-" stands for "left as the caller put it"
};

TEST(SolveQuadraticOrLinear, ExactRoots) {
  const quadratic_case cases[] = {
      {"1", "-3", "2", -1, "2", "1"},
      {"1", "2", "1", -1, "-1", "-1"},
      {"1", "0", "-4", -1, "2", "-"},
      {"1", "-2", "0", -1, "2", "-"},
      {"2", "4", "0", -1, "-2", "-"},
      {"0", "2", "4", -1, "-2", "-"},
      {"1", "0", "1", 0, "F", "-"},
      {"1", "-1", "-1", -1, "('5#1)/2", "(-'5#1)/2"},
      {"F", "1", "1", 0, "F", "F"},
  };
  for (const auto& c : cases) {
    // Both roots start as "untouched" so a case can tell which ones the solver wrote; a negative
    // discriminant returns 0 with root1 "F".
    std::string root1 = "untouched", root2 = "untouched";
    int approximate = 0;
    EXPECT_EQ(solve_quadratic_or_linear(c.a, c.b, c.c, root1, root2, approximate), c.result)
        << c.a << " " << c.b << " " << c.c;
    EXPECT_EQ(root1, c.root1) << c.a << " " << c.b << " " << c.c;
    EXPECT_EQ(root2, std::string(c.root2) == "-" ? "untouched" : c.root2) << c.a << " " << c.b << " " << c.c;
  }
}

// With both leading coefficients zero there is no equation, so the outputs keep what the caller
// put in them.
TEST(SolveQuadraticOrLinear, NoEquationWritesNothing) {
  std::string root1 = "r1", root2 = "r2";
  int approximate = 0;
  EXPECT_EQ(solve_quadratic_or_linear("0", "0", "5", root1, root2, approximate), 0);
  EXPECT_EQ(root1, "r1");
  EXPECT_EQ(root2, "r2");
}

}  // namespace
}  // namespace arith
