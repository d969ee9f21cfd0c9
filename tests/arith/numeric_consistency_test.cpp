// Whatever canonical text an operation writes, it must stand for the right
// number: every pair of a set of numeric values (integers, fractions, root
// terms, sums of roots, fractions of those) is added, subtracted, multiplied
// and divided, and the result read back as a number.
#include <gtest/gtest.h>

#include <cmath>

#include "arith/arith.h"
#include "arith/flags.h"

namespace arith {
namespace {

const char* const numeric_values[] = {
    "3",   "-3",   "1/2", "-3/4", "'2",   "2'3", "'3/2", "'2#1",   "'6@'2", "('6@'2)/4", "5/6",
    "-'2", "1@'2", "7",   "12",   "-1/3", "'5",  "4",    "3'5/5",  "'3@1",  "2'2#3",     "'2/2",
};

double number_of(const std::string& value) {
  double v = 0;
  EXPECT_EQ(value_to_number(value, v), -1) << "not numeric: " << value;
  return v;
}

TEST(NumericConsistency, ResultsStandForTheRightNumbers) {
  for (const char* a : numeric_values) {
    for (const char* b : numeric_values) {
      double x = number_of(a), y = number_of(b);
      struct {
        char operation;
        double expected;
      } checks[] = {{'+', x + y}, {'-', x - y}, {'*', x * y}, {'/', x / y}};
      for (const auto& c : checks) {
        int approximate = 0;
        std::string r = c.operation == '+'   ? add_value(a, b, simplified, approximate)
                        : c.operation == '-' ? subtract_value(a, b, simplified, approximate)
                        : c.operation == '*' ? multiply_value(a, b, simplified, approximate)
                                             : divide_value(a, b, simplified, approximate);
        double z = 0;
        ASSERT_EQ(value_to_number(r, z), -1) << a << c.operation << b << " gave " << r;
        EXPECT_NEAR(z, c.expected, 1e-9 * (1 + std::fabs(c.expected))) << a << c.operation << b << " gave " << r;
        EXPECT_EQ(approximate, 0) << a << c.operation << b;
      }
    }
  }
}

TEST(NumericConsistency, SquareRootsAreExactOrKeptWhole) {
  for (const char* a : numeric_values) {
    int approximate = 0;
    std::string r = square_root_value(a, simplified, approximate);
    double x = number_of(a), z = 0;
    if (x < 0) {
      EXPECT_EQ(r, "F") << a;
    } else if (r.find('[') == std::string::npos) {
      ASSERT_EQ(value_to_number(r, z), -1) << a << " gave " << r;
      EXPECT_NEAR(z, std::sqrt(x), 1e-9) << a << " gave " << r;
    }
  }
}

}  // namespace
}  // namespace arith
