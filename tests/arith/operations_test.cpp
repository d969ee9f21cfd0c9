// The two-operand operations on value strings: the canonical texts they
// write are the contract, so every case compares exact text.
#include <gtest/gtest.h>

#include "arith/arith.h"
#include "arith/binary_cases.h"
#include "arith/flags.h"

namespace arith {
namespace {

// The table of canonical results that every operation must write.
TEST(ValueOperations, CanonicalResultsOfTheValueTable) {
  expect_cases({
      {op::add, "1", "2", "3"},
      {op::add, "x", "2", "2+x"},
      {op::add, "x", "-2", "-2+x"},
      {op::add, "x", "-x", "0"},
      {op::add, "1", "'2", "'2#1"},
      {op::add, "'2", "1", "'2#1"},
      {op::add, "'2", "'2", "2'2"},
      {op::add, "", "@2", "-2"},
      {op::add, "1/2", "x", "(1+2x)/2"},
      {op::add, "P", "P", "P"},
      {op::multiply, "'2", "'2", "2"},
      {op::multiply, "'2", "'3", "'6"},
      {op::multiply, "'2", "'6", "2'3"},
      {op::multiply, "'2#1", "x", "('2#1)x"},
      {op::multiply, "P", "-3", "N"},
      {op::multiply, "", "3", "F"},
      {op::divide, "1", "2", "1/2"},
      {op::divide, "2", "4", "1/2"},
      {op::divide, "4", "2", "2"},
      {op::divide, "6", "-4", "-3/2"},
      {op::divide, "'3", "2", "'3/2"},
      {op::divide, "1", "'2", "'2/2"},
      {op::divide, "x", "0", "F"},
      {op::divide, "P", "P", "1"},
      {op::subtract, "x", "x", "0"},
  });
}

TEST(ValueOperations, AdditionAndSubtraction) {
  expect_cases({
      {op::add, "1/2", "1/3", "5/6"},
      {op::add, "", "", ""},
      {op::add, "0", "#3", "3"},
      {op::add, "N", "N", "N"},
      {op::add, "F", "1", "F"},
      {op::subtract, "0", "x", "-x"},
  });
}

TEST(ValueOperations, Multiplication) {
  expect_cases({
      {op::multiply, "2", "3", "6"},
      {op::multiply, "2", "x", "2x"},
      {op::multiply, "1/2", "2/3", "1/3"},
      {op::multiply, "N", "N", "P"},
      {op::multiply, "3", "N", "N"},
      {op::multiply, "P", "0", "0"},
      {op::multiply, "0", "3", "0"},
      {op::multiply, "F", "0", "F"},
  });
}

TEST(ValueOperations, Division) {
  expect_cases({
      {op::divide, "1+2x", "2", "(1+2x)/2"},
      {op::divide, "x", "x", "1"},
      {op::divide, "x", "1", "x"},
      {op::divide, "", "3", "0"},
      {op::divide, "N", "P", "N"},
      {op::divide, "-2", "N", "P"},
      {op::divide, "0", "N", "0"},
  });
}

// Values the prover's rules meet: sums with letters, squares, roots of
// letters, fractions whose parts cancel.
TEST(ValueOperations, LettersRootsAndFractions) {
  expect_cases({
      {op::multiply, "x+1", "x-1", "-1+xx"},
      {op::multiply, "a+b", "a+b", "aa+2ab+bb"},
      {op::multiply, "a+b", "a-b", "aa-bb"},
      {op::multiply, "x", "'y", "x'y"},
      {op::multiply, "'y", "x", "x'y"},
      {op::multiply, "2'x", "3'x", "6x"},
      {op::multiply, "(1+x)/2", "2", "1+x"},
      {op::multiply, "'3/2", "2/'3", "1"},
      {op::add, "1/x", "1/y", "(x+y)/xy"},
      {op::add, "x/2", "x/2", "x"},
      {op::add, "1/2", "'3/2", "('3#1)/2"},
      {op::add, "a+b", "a-b", "2a"},
      {op::subtract, "180", "30+x", "150-x"},
      {op::divide, "2x+2", "x+1", "2"},
      {op::divide, "4x", "6xy", "2/3y"},
      {op::divide, "x", "'x", "'x"},
      {op::divide, "1", "2'3", "'3/6"},
      {op::divide, "1", "1+'2", "'2@1"},
      {op::divide, "1", "'3@'2", "'3#'2"},
      {op::divide, "2x+4y", "6", "(x+2y)/3"},
      {op::divide, "1/2", "1/4", "2"},
      {op::divide, "x/2", "x", "1/2"},
      {op::divide, "a+b", "2a+2b", "1/2"},
      {op::divide, "ac+bc", "ad+bd", "c/d"},
      {op::divide, "2xx-2", "4x-4", "(1+x)/2"},
      {op::divide, "'2x+'2", "'6x+'6", "'3/3"},
      {op::divide, "2+2x", "'2+'2x", "'2"},
  });
}

// A multiple of pi carries "\\" as its symbolic part; a fraction in
// parentheses before it is its coefficient, not the bar of the value.
TEST(ValueOperations, MultiplesOfPi) {
  expect_cases({
      {op::add, "2\\", "\\", "3\\"},
      {op::subtract, "2\\", "\\", "\\"},
      {op::add, "(1/3)\\", "(1/6)\\", "1&2\\"},
      {op::multiply, "2", "(1/3)\\", "2&3\\"},
      {op::multiply, "4\\", "1/4", "\\"},
      {op::add, "30\\", "(1/2)\\", "61&2\\"},
  });
}

// Integers are the commonest values. Every number a value holds is a 32-bit
// integer where an integer step reads it, so a result beyond that range is
// "F", never a number that a later reduction would wrap or refuse.
TEST(ValueOperations, IntegerResultsAndTheirLimits) {
  expect_cases({
      {op::add, "2147483646", "1", "2147483647"},
      {op::add, "2147483647", "1", "F"},
      {op::add, "-2147483647", "-1", "-2147483648"},
      {op::add, "-2147483648", "-1", "F"},
      {op::add, "2000000000", "2000000000", "F"},
      {op::add, "99999999999999", "1", "F"},
      {op::add, "999999999999999", "1", "F"},
      {op::add, "-5", "5", "0"},
      {op::subtract, "3", "10", "-7"},
      {op::subtract, "-2147483647", "2", "F"},
      {op::multiply, "-3", "0", "0"},
      {op::multiply, "46340", "46340", "2147395600"},
      {op::multiply, "46341", "46341", "F"},
      {op::multiply, "65536", "-32768", "-2147483648"},
      {op::multiply, "65536", "32768", "F"},
      {op::multiply, "99999", "99999", "F"},
      {op::multiply, "99999999", "99999999", "F"},
      {op::multiply, "-2147483648", "-1", "F"},
      {op::divide, "-6", "-4", "3/2"},
      {op::divide, "7", "-1", "-7"},
      {op::divide, "12", "-3", "-4"},
      {op::divide, "-2147483648", "2", "-1073741824"},
      {op::divide, "-2147483648", "-1", "F"},
      {op::divide, "1", "-2147483648", "F"},
      {op::divide, "3000000000", "2", "F"},
  });
}

// The same limit holds wherever numbers meet inside a value: coefficients of
// like terms and root terms, coefficients times letters or roots, fractions
// brought to a common denominator, radicands multiplied under one root.
TEST(ValueOperations, NumbersInsideValuesStayWithin32Bits) {
  expect_cases({
      {op::add, "2147483647x", "x", "F"},
      {op::add, "2147483646x", "x", "2147483647x"},
      {op::add, "2147483647'2", "'2", "F"},
      {op::add, "1073741823'2", "1073741824'2", "2147483647'2"},
      {op::multiply, "65536x", "32768", "F"},
      {op::multiply, "65536x", "-32768", "-2147483648x"},
      {op::multiply, "65536'2", "32768'2", "F"},
      {op::multiply, "'65537", "'65539", "F"},
      {op::add, "1/65536", "1/32767", "98303/2147418112"},
      {op::add, "1/2147483647", "1/2", "F"},
      {op::add, "1&65536x", "1&65537", "F"},
      {op::add, "1&65536x", "1&32768", "(2+x)/65536"},
      {op::multiply, "1/46341", "1/46341", "F"},
      {op::multiply, "1/46340", "1/46340", "1/2147395600"},
  });
  int approximate = 0;
  EXPECT_EQ(add_coefficients("2147483647", "1", simplified, approximate), "F");
  EXPECT_EQ(multiply_coefficients("65536", "32768", simplified, approximate), "F");
  EXPECT_EQ(divide_coefficients("1", "-2147483648", simplified, approximate), "F");
  EXPECT_EQ(format_number(2147483647.0), "2147483647");
  EXPECT_EQ(format_number(-2147483648.0), "-2147483648");
  EXPECT_EQ(format_number(2147483648.0), "F");
  EXPECT_EQ(format_number(1e10), "F");
}

// Typed numbers and powers meet the same limit.
TEST(ValueOperations, TypedNumbersAndPowersStayWithin32Bits) {
  const struct {
    const char* typed;
    const char* value;
  } cases[] = {
      {"2^30", "1073741824"}, {"2^31", "F"},          {"-2^31", "-2147483648"}, {"2^32", "F"},
      {"2147483647", "2147483647"}, {"2147483648", "F"}, {"3000000000", "F"},  {"99999^2", "F"},
      {"46340^2", "2147395600"}, {"2^16*2^15", "F"}, {"2^31/2", "F"},          {"x*2^31", "F"},
      {"2147483647+1", "F"},     {"2147483648'2", "F"}, {"'2147483648", "F"},  {"1.5*2000000000", "F"},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_typed_expression(c.typed), c.value) << c.typed;
}

}  // namespace
}  // namespace arith
