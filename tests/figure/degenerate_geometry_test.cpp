// Degenerate input to the place computations: circles on top of each other,
// circles of radius 0 and circles through one place twice give the
// no-solution marker, leave the outputs alone, or give the one sound place;
// never a number made from a division by zero.
#include <gtest/gtest.h>

#include "figure/geometry.h"

namespace figure {
namespace {

// Case 3 is the one determined place: a circle of radius 0 at (0,0) lies on the circle of radius
// 10 round (10,0), so the call reports 1 and puts (0,0) in both outputs.
TEST(DegenerateCircles, TwoCirclesMeetOnlyWhereAPlaceIsDetermined) {
  const struct {
    const char* what;
    int cx1, cy1, r1, cx2, cy2, r2;
    int result;
    place first, second;
  } cases[] = {
      {"one circle twice", 0, 0, 30, 0, 0, 30, 0, no_solution_place, no_solution_place},
      {"two point circles at one place", 5, 5, 0, 5, 5, 0, 0, no_solution_place, no_solution_place},
      {"a point circle on a circle", 0, 0, 0, 10, 0, 10, 1, {0, 0}, {0, 0}},
      {"a point circle off a circle", 0, 0, 0, 30, 0, 10, 0, no_solution_place, no_solution_place},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The outputs start at -1, so the expected no-solution marker can only come from the call
    // itself.
    int x1 = -1, y1 = -1, x2 = -1, y2 = -1;
    std::int64_t square = 0;
    float distance = 0;
    EXPECT_EQ(intersect_two_circles_xy(c.cx1, c.cy1, c.r1, c.cx2, c.cy2, c.r2, x1, y1, x2, y2, square,
                                       distance),
              c.result);
    EXPECT_EQ((place{x1, y1}), c.first);
    EXPECT_EQ((place{x2, y2}), c.second);
  }
}

// With radius 0, both the tangent points and the line's two meetings with the circle collapse onto
// its centre (0,0).
TEST(DegenerateCircles, ACircleOfRadiusZeroIsItsCentre) {
  int x1 = -1, y1 = -1, x2 = -1, y2 = -1;
  EXPECT_EQ(tangent_points_from_point({0, 0}, {50, 0}, 0, x1, y1, x2, y2), 1);
  EXPECT_EQ((place{x1, y1}), (place{0, 0}));
  EXPECT_EQ((place{x2, y2}), (place{0, 0}));

  x1 = y1 = x2 = y2 = -1;
  intersect_line_circle_xy({-100, 0}, true, {0, 0}, {10, 0}, {0, 0}, 0, x1, y1, x2, y2, 0);
  EXPECT_EQ((place{x1, y1}), (place{0, 0}));
  EXPECT_EQ((place{x2, y2}), (place{0, 0}));
}

// The circle's centre is (0,0), so the second case puts a place on the centre. The o1 output left
// at (-1,-1) shows the call wrote nothing.
TEST(DegenerateCircles, NoTouchingCircleThroughOnePlaceTwiceOrThroughTheCentre) {
  const struct {
    const char* what;
    int rho;
    place q, r;
  } cases[] = {
      {"one place twice", 10, {30, 0}, {30, 0}},
      {"a place at the centre", 10, {0, 0}, {30, 20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    tangent_circles out;
    out.o1 = out.o2 = {-1, -1};
    tangent_circle_centres(0, 0, c.rho, c.q, c.r, out, 1);
    EXPECT_EQ(out.o1, (place{-1, -1}));
  }
}

// Two equal places already give false, and so do three, and the outputs keep their -1.
TEST(DegeneratePlaces, ThreePlacesWithTwoTheSameHaveNoCircumcentre) {
  int cx = -1, cy = -1, radius = -1;
  EXPECT_FALSE(circumcentre_xy({0, 0}, {0, 0}, {10, 0}, cx, cy, radius));
  EXPECT_FALSE(circumcentre_xy({7, 7}, {7, 7}, {7, 7}, cx, cy, radius));
  EXPECT_EQ((place{cx, cy}), (place{-1, -1}));
  EXPECT_EQ(radius, -1);
}

}  // namespace
}  // namespace figure
