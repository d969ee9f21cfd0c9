// Board geometry on bare places: the integer conventions and the degenerate
// cases that must report no solution rather than crash or produce garbage.
#include <gtest/gtest.h>

#include <cmath>

#include "figure/geometry.h"
#include "place_printer.h"

namespace figure {
namespace {

TEST(GeometryRounding, HalvesGoToTheEvenInteger) {
  const struct {
    double v;
    int want;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4, 2}, {2.6, 3}, {-2.6, -3},
                 {-3.0, -3}, {-0.4, 0}, {1e9 + 0.5, 1000000000}, {-1e9 - 0.5, -1000000000}, {-1e9 - 1.5, -1000000002}};
  for (const auto& c : cases) EXPECT_EQ(round_even(c.v), c.want) << c.v;
}

TEST(GeometryRounding, SixteenBitPixelsRefuseWhatDoesNotFit) {
  int out = 7;
  EXPECT_TRUE(round_to_pixel16(32767.2, out));
  EXPECT_EQ(out, 32767);
  EXPECT_FALSE(round_to_pixel16(40000.0, out));
  EXPECT_FALSE(round_to_pixel16(std::nan(""), out));
  EXPECT_EQ(out, 32767);
}

TEST(GeometryPlaces, MidpointsAndWeightedPointsRoundHalvesToEven) {
  EXPECT_EQ(midpoint_position(place{0, 0}, place{3, 0}), (place{2, 0}));
  EXPECT_EQ(midpoint_position(place{0, 0}, place{5, 0}), (place{2, 0}));
  // The centroid of (0,0), (30,0), (0,30) from A and the midpoint of BC.
  exact_place centroid;
  ASSERT_TRUE(weighted_point_position({0, 0}, midpoint_position(exact_place{30, 0}, {0, 30}), 2, 1, centroid));
  EXPECT_EQ(centroid, (exact_place{10, 10}));
  exact_place untouched{-1, -1};
  EXPECT_FALSE(weighted_point_position({0, 0}, {10, 0}, 1, -1, untouched));
  EXPECT_EQ(untouched, (exact_place{-1, -1}));
}

TEST(GeometryPlaces, DirectionSignOfTheBoard) {
  const struct {
    place p2;
    int want;
  } cases[] = {{{3, 0}, 0}, {{10, -10}, 1}, {{7, -10}, 1}, {{7, 10}, -1}, {{-20, 1}, -1}, {{0, -4}, 1}};
  for (const auto& c : cases) EXPECT_EQ(segment_direction_sign({0, 0}, c.p2), c.want) << c.p2.x << "," << c.p2.y;
}

TEST(GeometryLines, TwoLinesMeetOrAreParallel) {
  int x = -7, y = -7;
  ASSERT_TRUE(intersect_two_lines({0, 0}, {10, 0}, {5, -5}, {5, 5}, x, y));
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 0);
  x = y = -7;
  EXPECT_FALSE(intersect_two_lines({0, 0}, {10, 0}, {0, 5}, {10, 5}, x, y));
  EXPECT_FALSE(intersect_two_lines({3, 3}, {3, 3}, {0, 5}, {10, 5}, x, y));  // a single place
  EXPECT_EQ(x, -7);
  EXPECT_EQ(y, -7);
}

TEST(GeometryLines, ParallelOrPerpendicularThroughPoints) {
  place out{-1, -1};
  intersect_parallel_or_perpendicular_lines({10, 10}, false, {20, 20}, {60, 20}, {100, 50}, true, {20, 20},
                                            {60, 20}, out);
  EXPECT_EQ(out, (place{10, 50}));
  // Same directions: a far point on the first line.
  intersect_parallel_or_perpendicular_lines({10, 10}, true, {20, 20}, {60, 20}, {100, 50}, true, {20, 20},
                                            {60, 20}, out);
  EXPECT_EQ(out, (place{20010, 10}));
  // A coordinate 0 is a place not given; a = b is no direction.
  out = {-1, -1};
  intersect_parallel_or_perpendicular_lines({0, 10}, true, {20, 20}, {60, 20}, {100, 50}, false, {20, 20},
                                            {60, 20}, out);
  intersect_parallel_or_perpendicular_lines({10, 10}, true, {20, 20}, {20, 20}, {100, 50}, false, {20, 20},
                                            {60, 20}, out);
  EXPECT_EQ(out, (place{-1, -1}));
}

TEST(GeometryLines, FootOfPerpendicularAndSignedDistance) {
  place f;
  ASSERT_TRUE(foot_of_perpendicular_xy({5, 5}, {0, 0}, {10, 0}, f));
  EXPECT_EQ(f, (place{5, 0}));
  ASSERT_TRUE(foot_of_perpendicular_xy({0, 10}, {0, 0}, {10, 10}, f));
  EXPECT_EQ(f, (place{5, 5}));
  f = {-1, -1};
  EXPECT_FALSE(foot_of_perpendicular_xy({5, 5}, {3, 3}, {3, 3}, f));
  EXPECT_EQ(f, (place{-1, -1}));

  int d = 99;
  ASSERT_TRUE(signed_distance_point_line({5, 7}, {0, 0}, {10, 0}, d));
  EXPECT_EQ(d, -7);
  ASSERT_TRUE(signed_distance_point_line({5, -7}, {0, 0}, {10, 0}, d));
  EXPECT_EQ(d, 7);
  d = 99;
  EXPECT_FALSE(signed_distance_point_line({5, 7}, {4, 4}, {4, 4}, d));
  EXPECT_EQ(d, 99);
}

TEST(GeometryAreas, SignedTriangleAreaRoundsHalvesToEven) {
  EXPECT_EQ(signed_triangle_area({0, 0}, {3, 0}, {0, 1}), 2);
  EXPECT_EQ(signed_triangle_area({0, 1}, {3, 0}, {0, 0}), -2);
  EXPECT_EQ(twice_signed_area(0, 0, 40, 0, 0, 30), 1200);
  std::int64_t square = 0;
  EXPECT_FLOAT_EQ(distance_and_square({0, 0}, {3, 4}, square), 5.0f);
  EXPECT_EQ(square, 25);
  EXPECT_FLOAT_EQ(squared_distance({1, 1}, {4, 5}), 25.0f);
}

TEST(GeometryCentres, CircumcentreOfARightTriangle) {
  int cx = 0, cy = 0, r = 0;
  ASSERT_TRUE(circumcentre_xy({0, 0}, {40, 0}, {0, 30}, cx, cy, r));
  EXPECT_EQ(cx, 20);
  EXPECT_EQ(cy, 15);
  EXPECT_EQ(r, 25);
  EXPECT_FALSE(circumcentre_xy({0, 0}, {10, 0}, {20, 0}, cx, cy, r));
}

struct TwoCircles {
  int distance;
  int result;
  place first, second;
};

TEST(GeometryCircles, TwoCirclesOfRadii30And40) {
  const TwoCircles cases[] = {
      {50, 1, {18, 24}, {18, -24}},                      // two points 48 apart
      {70, 1, {30, 0}, {30, 0}},                         // touching: one point twice
      {71, 0, no_solution_place, no_solution_place},     // too far apart
      {9, 0, no_solution_place, no_solution_place},      // one inside the other
      {0, 0, no_solution_place, no_solution_place},      // concentric
  };
  for (const auto& c : cases) {
    int x1 = 1, y1 = 1, x2 = 1, y2 = 1;
    std::int64_t square = 0;
    float d = 0;
    EXPECT_EQ(intersect_two_circles_xy(0, 0, 30, c.distance, 0, 40, x1, y1, x2, y2, square, d), c.result);
    EXPECT_EQ((place{x1, y1}), c.first) << c.distance;
    EXPECT_EQ((place{x2, y2}), c.second) << c.distance;
  }
}

TEST(GeometryCircles, ReflectionInTheLineOfCentres) {
  exact_place out{-1, -1};
  ASSERT_TRUE(reflect_in_line_of_centres({0, 0}, {50, 0}, {18, 24}, out));
  EXPECT_EQ(out, (exact_place{18, -24}));
  out = {-1, -1};
  EXPECT_FALSE(reflect_in_line_of_centres({5, 5}, {5, 5}, {18, 24}, out));
  EXPECT_EQ(out, (exact_place{-1, -1}));
}

TEST(GeometryCircles, TangentPointsFromAPoint) {
  int x1, y1, x2, y2;
  ASSERT_EQ(tangent_points_from_point({0, 0}, {50, 0}, 30, x1, y1, x2, y2), 1);
  EXPECT_EQ((place{x1, y1}), (place{18, 24}));
  EXPECT_EQ((place{x2, y2}), (place{18, -24}));
  for (place p : {place{30, 0}, place{10, 0}, place{0, 0}}) {  // on, inside, at the centre
    EXPECT_EQ(tangent_points_from_point({0, 0}, p, 30, x1, y1, x2, y2), 0);
    EXPECT_EQ((place{x1, y1}), no_solution_place);
    EXPECT_EQ((place{x2, y2}), no_solution_place);
  }
}

TEST(GeometryCircles, LineAndCircle) {
  int x1, y1, x2, y2;
  // A line 2 pixels from the centre: the points on the line itself.
  intersect_line_circle_xy({-100, 2}, true, {0, 2}, {10, 2}, {0, 0}, 2500, x1, y1, x2, y2, 0);
  EXPECT_EQ((place{x1, y1}), (place{50, 2}));
  EXPECT_EQ((place{x2, y2}), (place{-50, 2}));
  // A secant: the quadratic's two solutions, nearer to the base point last.
  intersect_line_circle_xy({-100, 30}, true, {0, 30}, {10, 30}, {0, 0}, 2500, x1, y1, x2, y2, 0);
  EXPECT_EQ((place{x1, y1}), (place{40, 30}));
  EXPECT_EQ((place{x2, y2}), (place{-40, 30}));
  // Across the direction points: the line through the base point perpendicular to them.
  intersect_line_circle_xy({30, -100}, false, {0, 0}, {10, 0}, {0, 0}, 2500, x1, y1, x2, y2, 0);
  EXPECT_EQ((place{x1, y1}), (place{30, -40}));
  EXPECT_EQ((place{x2, y2}), (place{30, 40}));
  // Touching, and missing by less than half a pixel (a radius of 49.6):
  // one touching point twice.
  for (double r2 : {2500.0, 2460.16}) {
    intersect_line_circle_xy({0, 50}, true, {0, 50}, {10, 50}, {0, 0}, r2, x1, y1, x2, y2, 0);
    EXPECT_EQ((place{x1, y1}), (place{0, 50}));
    EXPECT_EQ((place{x2, y2}), (place{0, 50}));
  }
  // Missing by a pixel or more, and a direction of two equal places: no
  // solution.
  for (place q2 : {place{10, 51}, place{0, 51}}) {
    intersect_line_circle_xy({0, 51}, true, {0, 51}, q2, {0, 0}, 2500, x1, y1, x2, y2, 0);
    EXPECT_EQ((place{x1, y1}), no_solution_place);
    EXPECT_EQ((place{x2, y2}), no_solution_place);
  }
  // Mirror mode: the base point reflected in the line through the centre across d.
  x2 = y2 = 5;
  intersect_line_circle_xy({30, 7}, true, {0, 0}, {10, 0}, {0, 0}, 2500, x1, y1, x2, y2, 3);
  EXPECT_EQ((place{x1, y1}), (place{-30, 7}));
  EXPECT_EQ((place{x2, y2}), (place{5, 5}));
}

TEST(GeometryTangentCircles, SecondPlaceAtInfinityCentresBothCirclesAtQ) {
  tangent_circles out;
  tangent_circle_centres(0, 0, 10, {30, 0}, {40000, 0}, out, 0);
  EXPECT_EQ(out.o1, (place{30, 0}));
  EXPECT_EQ(out.o2, (place{30, 0}));
  EXPECT_EQ(out.d1, 20);
  EXPECT_EQ(out.d2, 40);
}

TEST(GeometryTangentCircles, CirclesThroughTwoPlacesTouchTheCircle) {
  // Through (30, -10) and (30, 10), touching the circle of radius 10 at the
  // origin: outside it centred (22.5, 0) radius 12.5, around it centred
  // (11.25, 0) radius 21.25; the tie goes to the even 22.
  tangent_circles out;
  tangent_circle_centres(0, 0, 10, {30, -10}, {30, 10}, out, 1);
  EXPECT_EQ(out.o1, (place{22, 0}));
  EXPECT_EQ(out.d1, 12);
  EXPECT_EQ(out.o2, (place{11, 0}));
  EXPECT_EQ(out.d2, 21);
  EXPECT_EQ(out.t1, (place{10, 0}));
  tangent_circle_centres(0, 0, 10, {30, -10}, {30, 10}, out, 2);
  EXPECT_EQ(out.t2, (place{-10, 0}));
}

TEST(GeometryTangentCircles, NoRealCircleLeavesTheOutputs) {
  // One place inside the circle and one outside: every circle through both
  // cuts it.
  tangent_circles out;
  out.o1 = {-1, -1};
  tangent_circle_centres(0, 0, 50, {10, 3}, {100, 3}, out, 1);
  EXPECT_EQ(out.o1, (place{-1, -1}));
}

}  // namespace
}  // namespace figure
