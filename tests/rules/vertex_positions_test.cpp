/*
 * Tests two position helpers: permutation_code gives 1 to 3 for even arrangements of 0, 1, 2,
 * their negatives for odd ones, and 0 for repeats or out-of-range values; side_code_of_vertex_pair
 * returns a pair's missing position, or 0 for a repeated one.
 */
#include "rules/vertex_positions.h"

#include <gtest/gtest.h>

namespace {

TEST(VertexPositions, PermutationCodesMarkOddArrangementsNegative) {
  struct arrangement {
    int i, j, k, code;
  };
  // For example, {1, 0, 2} swaps one pair of 0, 1, 2, so it is odd and gives -2.
  const arrangement cases[] = {{0, 1, 2, 1}, {1, 2, 0, 2},  {2, 0, 1, 3},  {0, 2, 1, -1},
                               {1, 0, 2, -2}, {2, 1, 0, -3}, {0, 0, 1, 0},  {0, 1, 3, 0}};
  for (const arrangement& c : cases)
    EXPECT_EQ(rules::permutation_code(c.i, c.j, c.k), c.code) << c.i << c.j << c.k;
}

TEST(VertexPositions, ThirdPositionOfAPair) {
  struct pair {
    int p, q, third;
  };
  const pair cases[] = {{0, 1, 2}, {1, 0, 2}, {0, 2, 1}, {2, 0, 1}, {1, 2, 0}, {1, 1, 0}, {0, 0, 0}};
  for (const pair& c : cases) EXPECT_EQ(rules::side_code_of_vertex_pair(c.p, c.q), c.third) << c.p << c.q;
}

}  // namespace
