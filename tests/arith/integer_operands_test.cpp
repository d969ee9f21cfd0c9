// Integers as the operations write them are answered from their numbers;
// every other spelling of an integer keeps the answer the text gives it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "arith/arith.h"
#include "arith/binary_cases.h"
#include "arith/flags.h"

namespace arith {
namespace {

std::string in_range(std::int64_t v) {
  return v >= INT32_MIN && v <= INT32_MAX ? std::to_string(v) : "F";
}

std::int64_t gcd_of(std::int64_t x, std::int64_t y) {
  x = x < 0 ? -x : x;
  y = y < 0 ? -y : y;
  while (y != 0) {
    const std::int64_t t = x % y;
    x = y;
    y = t;
  }
  return x;
}

// The answer worked out by hand: a sum, difference or product within the
// 32-bit range; a difference fails where its negated subtrahend does; a
// quotient reduced with the sign in the numerator.
std::string by_numbers(op operation, std::int64_t x, std::int64_t y) {
  switch (operation) {
    case op::add: return in_range(x + y);
    case op::subtract: return x == y ? "0" : in_range(-y) == "F" ? "F" : in_range(x - y);
    case op::multiply: return in_range(x * y);
    case op::divide: {
      if (y == 0) return "F";
      if (x == 0) return "0";
      if (x == y) return "1";
      std::int64_t g = gcd_of(x, y);
      if (y < 0) g = -g;
      const std::string n = in_range(x / g), d = in_range(y / g);
      if (n == "F" || d == "F") return "F";
      return d == "1" ? n : n + "/" + d;
    }
  }
  return "?";
}

TEST(IntegerOperands, EveryPairAnswersAsItsNumbers) {
  const std::vector<std::int64_t> numbers = {0,      1,      -1,     2,          -2,          3,          7,
                                             -12,    180,    -360,   46340,      46341,       -46341,     65536,
                                             -32768, 32768,  99999,  1073741824, -1073741824, 2147483647, -2147483647,
                                             INT32_MIN};
  for (const op operation : {op::add, op::subtract, op::multiply, op::divide})
    for (const std::int64_t x : numbers)
      for (const std::int64_t y : numbers)
        for (const int simplify : {simplified, unsimplified})
          for (const int approximate_before : {0, -1}) {
            int approximate = approximate_before;
            EXPECT_EQ(run(operation, std::to_string(x), std::to_string(y), approximate, simplify),
                      by_numbers(operation, x, y))
                << x << name(operation) << y << " simplify " << simplify;
            EXPECT_EQ(approximate, approximate_before) << x << name(operation) << y;
          }
}

// Leading zeros, "-0", signs the operations do not write and numbers beyond
// 32 bits are read by the operations' first lines as text: one and zero pass
// the other operand through as it stands.
TEST(IntegerOperands, OtherSpellingsKeepTheirOwnAnswers) {
  expect_cases({
      {op::multiply, "1", "007", "007"},
      {op::multiply, "007", "1", "007"},
      {op::multiply, "1", "-0", "-0"},
      {op::multiply, "1", "99999999999", "99999999999"},
      {op::multiply, "007", "2", "14"},
      {op::multiply, "-1", "007", "-7"},
      {op::add, "0", "007", "007"},
      {op::add, "0", "-0", "-0"},
      {op::add, "0", "99999999999", "99999999999"},
      {op::add, "007", "1", "8"},
      {op::add, "#3", "0", "3"},
      {op::add, "@1", "2", "1"},
      {op::add, "+3", "0", "+3"},
      {op::add, "+3", "1", "4"},
      {op::subtract, "0", "007", "-7"},
      {op::divide, "007", "1", "007"},
      {op::divide, "007", "2", "7/2"},
      {op::divide, "1", "007", "1/7"},
      {op::divide, "-0", "1", "-0"},
      {op::divide, "99999999999", "1", "99999999999"},
      {op::divide, "99999999999", "99999999999", "1"},
  });
}

// Two integer coefficients are divided into the smallest pair with the
// second's sign in the second; the factor takes up what they lost, and a
// factor or coefficient beyond 32 bits fails the normalization.
TEST(IntegerOperands, TwoCoefficientsReduceToTheirSmallestPair) {
  struct row {
    const char *c1, *c2, *factor_in;
    const char *n1, *n2, *factor;
    int result;
  };
  const row rows[] = {
      {"2", "2", "1", "1", "1", "2", -1},
      {"-2", "-2", "1", "1", "1", "-2", -1},
      {"6", "-4", "1", "3", "-2", "2", -1},
      {"-6", "4", "3", "3", "-2", "-6", -1},
      {"7", "1", "", "7", "1", "1", -1},
      {"1", "-180", "2", "1", "-180", "2", -1},
      {"2147483647", "-2147483648", "1", "2147483647", "-2147483648", "1", -1},
      {"-2147483648", "-2147483648", "1", "1", "1", "-2147483648", -1},
      {"-1", "-2147483648", "1", "1", "F", "-1", 0},
      {"-1", "1", "65536", "1", "-1", "-65536", -1},
      {"65536", "1", "65536", "65536", "1", "F", 0},
      {"1/2", "3", "1", "1", "6", "1/2", -1},
      {"-2147483648", "2", "1", "1073741824", "-1", "-2", -1},
      {"4", "-2147483648", "1", "1", "-536870912", "4", -1},
      {"-4", "6", "1", "2", "-3", "-2", -1},
      {"3", "-12", "'2", "1", "-4", "3'2", -1},
      {"-3", "6", "x", "1", "-2", "-3x", -1},
      {"9", "6", "1/2", "3", "2", "3/2", -1},
  };
  for (const row& r : rows) {
    std::string c1 = r.c1, c2 = r.c2, c3 = "0", c4 = "0", factor = r.factor_in;
    const int result = normalize_coefficients(c1, c2, c3, c4, factor, simplified);
    EXPECT_EQ(c1 + " " + c2 + " " + factor + " " + std::to_string(result),
              std::string(r.n1) + " " + r.n2 + " " + r.factor + " " + std::to_string(r.result))
        << r.c1 << " " << r.c2 << " factor " << r.factor_in;
  }
}

}  // namespace
}  // namespace arith
