// Vertex correspondence codes of triangles named in any order, and the code
// of a pair of corresponding triangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "figure/vertex_codes.h"

namespace facts {
namespace {

using triple = std::array<int, 3>;

triple row_of(int code) {
  triple p{-1, -1, -1};
  figure::vertex_map_order(code, p[0], p[1], p[2]);
  return p;
}

// The code under which the points `named` are stored ascending.
int code_of(const triple& named) {
  triple stored = named;
  std::sort(stored.begin(), stored.end());
  for (int code : {1, 2, 3, -1, -2, -3}) {
    const triple p = row_of(code);
    if (stored == triple{named[p[0]], named[p[1]], named[p[2]]}) return code;
  }
  return 0;
}

TEST(VertexCodes, CompositionOfTwoCodes) {
  struct map_case {
    int c, d, code;
  };
  const std::vector<map_case> cases{
      {2, 3, 2},  {3, 2, 3},   {2, 1, 3}, {3, 1, 2}, {-2, -3, 2}, {-3, -1, 2},
      {-1, 2, -2}, {-1, -3, 3}, {0, 0, 1}, {1, 0, 0}, {2, 0, 0},   {4, 1, 0},
  };
  for (const map_case& c : cases) EXPECT_EQ(figure::relative_vertex_map(c.c, c.d), c.code) << c.c << ", " << c.d;
}

TEST(VertexCodes, CodesOfNamedTriangles) {
  EXPECT_EQ(code_of({5, 2, 9}), -2);
  EXPECT_EQ(code_of({9, 2, 5}), 3);
  EXPECT_EQ(code_of({1, 2, 3}), 1);
  EXPECT_EQ(code_of({6, 4, 5}), 3);
  EXPECT_EQ(figure::relative_vertex_map(code_of({1, 2, 3}), code_of({6, 4, 5})), 3);

  triple untouched{7, 8, 9};
  figure::vertex_map_order(0, untouched[0], untouched[1], untouched[2]);
  EXPECT_EQ(untouched, (triple{7, 8, 9}));
}

TEST(VertexCodes, PairCodeGivesTheCorrespondenceOfEveryNaming) {
  triple first{1, 2, 3};
  do {
    triple second{4, 5, 6};
    do {
      const int pair = figure::relative_vertex_map(code_of(first), code_of(second));
      // Stored vertex j of the second corresponds to stored vertex P[j] of
      // the first, so the inverse row Q pairs stored vertex i of the first
      // with stored vertex Q[i] of the second.
      const triple p = row_of(pair);
      triple q{};
      for (int j = 0; j < 3; ++j) q[p[j]] = j;
      for (int i = 0; i < 3; ++i) {
        const int named = std::find(first.begin(), first.end(), i + 1) - first.begin();
        EXPECT_EQ(second[named], 4 + q[i]) << "first " << first[0] << first[1] << first[2] << ", second "
                                           << second[0] << second[1] << second[2];
      }
    } while (std::next_permutation(second.begin(), second.end()));
  } while (std::next_permutation(first.begin(), first.end()));
}

}  // namespace
}  // namespace facts
