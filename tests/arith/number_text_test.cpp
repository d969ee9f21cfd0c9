// The texts measured numbers are shown with.
#include <gtest/gtest.h>

#include "arith/number_text.h"

namespace arith {
namespace {

// A positive value takes a space where a minus would go; digits past two decimals are cut, not
// rounded (1.999999 gives " 1.99"), and "0." loses its zero.
TEST(NumberText, SignPositionAndCutAfterTwoDecimals) {
  const struct {
    float value;
    const char* want;
  } cases[] = {
      {3.14159f, " 3.14"}, {-2.5f, "-2.5"}, {7.0f, " 7"},     {2.5f, " 2.5"},  {55.55f / 20.0f, " 2.77"},
      {12.345f, " 12.34"}, {0.125f, " .12"}, {-0.5f, "-.5"}, {0.0f, " 0"},   {1.999999f, " 1.99"},
  };
  for (const auto& c : cases) EXPECT_EQ(number_text(c.value), c.want) << c.value;
}

}  // namespace
}  // namespace arith
