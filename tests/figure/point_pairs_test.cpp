// Segments registered to be shown dashed on the board.
#include "figure/point_pairs.h"

#include <gtest/gtest.h>

#include "facts/judgement_fixture.h"

namespace figure {
namespace {

class PointPairsTest : public facts::testing::JudgementTest {};

TEST_F(PointPairsTest, ASegmentIsRegisteredOnceUnlessALineShowsIt) {
  const int a = point("A", 10, 10), b = point("B", 100, 10), c = point("C", 10, 100), d = point("D", 100, 100);
  line({c, d});  // painted
  int pair = 0;
  // A new pair returns -1 and receives index 1 in `pair`. A pair that is refused returns 0.
  EXPECT_EQ(add_point_pair(a, b, 3, pair, 0), -1);
  EXPECT_EQ(pair, 1);
  EXPECT_EQ(figure::registered_point_pairs[1], (figure::point_pair_rec{a, b, 3}));
  EXPECT_EQ(add_point_pair(b, a, 3, pair, 0), 0) << "registered already, either way round";
  EXPECT_EQ(add_point_pair(c, d, 3, pair, 0), 0) << "a painted line shows it";
  // A last argument of 1 registers the segment even though a painted line already shows it.
  EXPECT_EQ(add_point_pair(c, d, 3, pair, 1), -1) << "forced";
  // Two pairs are counted: (a, b) and the forced (c, d).
  EXPECT_EQ(figure::table_counts.registered_point_pairs_count, 2);
}

TEST_F(PointPairsTest, NoMoreThanSixteenPairs) {
  std::vector<int> points;
  // The points lie on the parabola y = 10 + 7i² over x = 10 + 20i, so every place differs and no
  // three are collinear.
  for (int i = 0; i < 18; ++i) points.push_back(point(std::string(1, char('A' + i)), 10 + 20 * i, 10 + 7 * i * i));
  int pair = 0;
  for (int i = 0; i < 16; ++i) EXPECT_EQ(add_point_pair(points[i], points[i + 1], 3, pair, 0), -1) << i;
  // The seventeenth pair is refused with 0, and the count stays at 16.
  EXPECT_EQ(add_point_pair(points[16], points[17], 3, pair, 0), 0);
  EXPECT_EQ(figure::table_counts.registered_point_pairs_count, 16);
}

}  // namespace
}  // namespace figure
