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

namespace board {
namespace {

using figure::place;

TEST(RecoverRotationAngle, GivesTheTurnFromTheBaseToTheCopyAndKeepsTheAngleWithoutOne) {
  struct {
    place t1, t0, b1, b0;
    float expected;
  } const cases[] = {
      {{10, 10}, {20, 10}, {50, 50}, {60, 50}, 0.0f},            // moved, not turned
      {{0, 0}, {0, 10}, {0, 0}, {10, 0}, 1.5707964f},            // a quarter clockwise on the board
      {{0, 0}, {0, -10}, {0, 0}, {10, 0}, -1.5707964f},
      {{0, 0}, {30000, 1}, {0, 0}, {-30000, -1}, 3.1415927f},    // half a turn, the cosine rounded past -1
      {{0, 0}, {29999, 3}, {5, 5}, {30004, 8}, 0.0f},            // the cosine rounded past 1
  };
  for (const auto& c : cases) EXPECT_NEAR(recover_rotation_angle(c.t1, c.t0, c.b1, c.b0, 9.0f), c.expected, 1e-4);
  // Coincident vertices of the copy or of the base: no direction to turn.
  EXPECT_EQ(recover_rotation_angle({5, 5}, {5, 5}, {0, 0}, {10, 0}, 0.25f), 0.25f);
  EXPECT_EQ(recover_rotation_angle({5, 5}, {15, 5}, {3, 3}, {3, 3}, 0.25f), 0.25f);
}

TEST(ReflectPointThroughCentre, IsTheImageInThePoint) {
  EXPECT_EQ(reflect_point_through_centre({130, 110}, {200, 200}), (place{270, 290}));
}

}  // namespace
}  // namespace board
