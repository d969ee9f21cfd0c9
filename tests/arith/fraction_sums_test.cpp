// Sums whose terms carry fractions: whichever road the terms come by, the
// result is one written form (a sum over its common denominator), and sums of
// fractions with decimals and letters end quickly with a value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arith/arith.h"
#include "arith/binary_cases.h"
#include "arith/flags.h"

namespace arith {
namespace {

// x/4 - 1/6 has one text, whether its terms were written as quotients, as
// coefficients with a fraction bar, or as a parenthesised fraction before x.
TEST(FractionSums, OneValueOneText) {
  expect_cases({
      {op::add, "x/4", "-1/6", "(-2+3x)/12"},
      {op::subtract, "x/4", "1/6", "(-2+3x)/12"},
      {op::add, "1&4x", "-1&6", "(-2+3x)/12"},
      {op::add, "-1&6", "1&4x", "(-2+3x)/12"},
      {op::add, "(1/4)x", "-1/6", "(-2+3x)/12"},
      {op::add, "1&4", "x", "(1+4x)/4"},
      {op::add, "1&4x", "1&4y", "(x+y)/4"},
      {op::add, "1&4x+y", "1", "(4+x+4y)/4"},
      {op::add, "1", "1&4x+y", "(4+x+4y)/4"},
      {op::subtract, "1&2x", "1&4x", "x/4"},
      {op::subtract, "x/2", "x/4", "x/4"},
      {op::add, "1&4x+y", "-y", "x/4"},
      // A multiple of pi keeps its "\\" last; with other terms it joins the
      // common denominator like any term.
      {op::add, "(1/3)\\", "(1/6)\\", "1&2\\"},
      {op::divide, "\\", "2", "1&2\\"},
      {op::multiply, "1/2", "\\", "1&2\\"},
      {op::subtract, "\\", "1&2\\", "1&2\\"},
      {op::divide, "3\\", "-6", "-1&2\\"},
      {op::divide, "\\", "'2", "'2&2\\"},
      {op::add, "1&2\\", "1", "(2+\\)/2"},
      {op::subtract, "x/4", "(1/3)\\", "(-4\\+3x)/12"},
      {op::multiply, "(1/3)\\", "-1+x", "(-\\+\\x)/3"},
      {op::add, "(1+'3)&2y", "1", "(2+('3#1)y)/2"},
  });
}

// Fractions over letters and sums in x are brought to their least common
// denominator, with whole coefficients in the numerator.
TEST(FractionSums, CommonDenominatorsWithLetters) {
  expect_cases({
      {op::add, "1/4", "-1/6x", "(-2+3x)/12x"},
      {op::add, "1/4x", "-1/6xx", "(-2+3x)/12xx"},
      {op::add, "1/6x", "1/xy", "(6+y)/6xy"},
      {op::add, "1/(6+6x)", "1/(4+4x)", "5/(12+12x)"},
      {op::add, "x/(6+6x)", "1/(4+4x)", "(3+2x)/(12+12x)"},
      {op::add, "1/(2+2x)", "1/(3+3x)", "5/(6+6x)"},
      {op::subtract, "1/(-1+x)", "1/(1+x)", "2/(-1+xx)"},
      {op::add, "(-7+6'3ax+12x-6xx)/6x", "(-3'3+3xy)/xy", "(-18'3+6'3axy-6xxy+30xy-7y)/6xy"},
      {op::multiply, "-x", "(-1512-216ax+'3x)/216x", "(1512+216ax-'3x)/216"},
  });
}

// A single term over a sum is reduced like any fraction: "2" over "4+4x"
// is written as "1" over "2+2x" is.
TEST(FractionSums, SingleTermOverASumIsReduced) {
  expect_cases({
      {op::divide, "2", "4+4x", "1/(2+2x)"},
      {op::divide, "1", "2+2x", "1/(2+2x)"},
      {op::divide, "10", "24+24x", "5/(12+12x)"},
      {op::divide, "5x", "10+10x", "x/(2+2x)"},
      {op::divide, "4x", "2x+2xx", "2/(1+x)"},
      {op::divide, "3", "30a+15x", "1/(10a+5x)"},
      {op::divide, "-2", "4+4x", "-1/(2+2x)"},
      {op::divide, "'x", "2+2x", "'x/(2+2x)"},
  });
}

// A fraction plus a sum with decimals is a value, not "F": a decimal
// coefficient has no integer content, which is no failure.
TEST(FractionSums, DecimalsAndLettersGiveValues) {
  expect_cases({
      {op::add, "1/3", "1.5+y", "(5.5+3y)/3"},
      {op::add, "1/(1+x)", "1.5+y", "(2.5+1.5x+xy+y)/(1+x)"},
      {op::add, "0.5a", "(4a-8xx)/3x", "(4a+1.5ax-8xx)/3x"},
      {op::add, "1/3", "10.6831+2.598y", "(33.0493+7.794y)/3"},
      {op::divide, "4a+1.5ax-8xx", "3x", "(4a+1.5ax-8xx)/3x"},
  });
}

// The prover adds such values millions of times: long sums merge in one pass
// instead of one re-split per term. Each of these once ended in "F".
TEST(FractionSums, LongSumsWithDecimalsGiveTheirValues) {
  const std::string long_sum =
      "-17073.8593+3978.375x+7647.75xx-1228xxx-1188xxxx+96xxxxx+64xxxxxx+192xxxxxy+240xxxxy+240xxxxyy-2376xxxy"
      "+240xxxyy+160xxxyyy-1842xxy-1782xxyy+120xxyyy+60xxyyyy+7647.75xy-921xyy-594xyyy+30xyyyy+12xyyyyy"
      "+1989.1875y+1911.9375yy-153.5yyy-74.25yyyy+3yyyyy+yyyyyy";
  const std::string fraction = "2y/(1727a+864ay+144ayy+8ayyy)";
  const std::string product_factor = "48'6#132'3#86'2#232+(6(-2'6@8'3@4'2@15))a+3(2'3#'2#4)aa-aaa";
  for (int i = 0; i < 5; ++i) {
    int approximate = 0;
    const std::string sum = add_value(fraction, long_sum, simplified, approximate);
    EXPECT_EQ(sum.substr(0, 21), "(-29486555.0111a+6870");
    EXPECT_EQ(sum.substr(sum.rfind(")/(")), ")/(1727a+864ay+144ayy+8ayyy)");
    EXPECT_NE(subtract_value(sum, fraction, simplified, approximate), "F");
    EXPECT_NE(multiply_value(product_factor, long_sum, simplified, approximate), "F");
  }
}

}  // namespace
}  // namespace arith
