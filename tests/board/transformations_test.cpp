// Mirror images used by the figure transformations.
#include <gtest/gtest.h>

#include "board/transformations.h"

namespace board {
namespace {

using figure::place;

TEST(ReflectPointAboutLine, MirrorsInTheLineEvenWhereProductsLeave32Bits) {
  struct {
    place u, p, q, expected;
  } const cases[] = {
      {{3000, 100}, {0, 0}, {1000, 0}, {3000, -100}},        // products beyond 32 bits
      {{10, 20}, {0, 0}, {0, 50}, {-10, 20}},                 // vertical axis
      {{100, 0}, {0, 0}, {100, 100}, {0, 100}},               // the diagonal swaps x and y
      {{30000, 30000}, {0, 30000}, {30000, 0}, {0, 0}},       // far points, skew axis
      {{7, 3}, {0, 0}, {10, 0}, {7, -3}},
  };
  for (const auto& c : cases) EXPECT_EQ(reflect_point_about_line(c.u, c.p, c.q), c.expected);
}

TEST(ReflectPointAboutLine, AxisOfNoLengthGivesTheOrigin) {
  EXPECT_EQ(reflect_point_about_line({120, 80}, {50, 50}, {50, 50}), (place{0, 0}));
}

}  // namespace
}  // namespace board
