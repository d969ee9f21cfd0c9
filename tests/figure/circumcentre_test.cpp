/*
 * Drives circumcentre through a table: a right triangle, collinear or repeated points with no
 * circle, a centre past the coordinate bound, and far-apart board positions. Centre and radius are
 * checked only when a circle is found.
 */
#include <gtest/gtest.h>

#include "figure/circumcentre.h"

namespace figure {
namespace {

struct circumcentre_case {
  const char* what;
  figure::place p1, p2, p3;
  bool found;
  figure::place centre;
  int radius;
};

TEST(Circumcentre, CentreRadiusAndBound) {
  // The right triangle's radius, about 2.83, is expected as 3; 30923 is the distance from the
  // pulled-back centre (30000, 7500) to (0, 0).
  const circumcentre_case cases[] = {
      {"right angle at the origin", {0, 0}, {4, 0}, {0, 4}, true, {2, 2}, 3},
      {"collinear", {0, 0}, {5, 5}, {10, 10}, false, {}, 0},
      {"two equal positions", {3, 3}, {3, 3}, {9, 1}, false, {}, 0},
      // Centre (40000, 10000): x is pulled back to the bound, y scaled alike.
      {"beyond the bound in x", {0, 0}, {80000, 0}, {0, 20000}, true, {30000, 7500}, 30923},
      {"far board positions", {-20000, 0}, {20000, 0}, {0, 20000}, true, {0, 0}, 20000},
  };
  for (const auto& c : cases) {
    figure::place centre{-1, -1};
    int radius = -1;
    EXPECT_EQ(circumcentre(c.p1, c.p2, c.p3, centre, radius), c.found) << c.what;
    if (!c.found) continue;
    EXPECT_EQ(centre, c.centre) << c.what;
    EXPECT_EQ(radius, c.radius) << c.what;
  }
}

}  // namespace
}  // namespace figure
