// Places of points among a regular polygon's vertices and the steps
// between two places read round it.
#include "facts/judgements/polygon_vertices.h"

#include <gtest/gtest.h>

namespace {

TEST(PolygonVertices, StepsRoundThePolygonFromOnePlaceToAnother) {
  struct steps {
    int c, d, n, expected;
  };
  const steps cases[] = {{3, 1, 5, 3}, {1, 3, 5, 2}, {2, 2, 5, 5}, {0, 3, 4, 3}, {3, 0, 4, 1}};
  // Counted forward from c to d, mod n: (3, 1, 5) gives (1 − 3) mod 5 = 3; equal places count a
  // full turn, so (2, 2, 5) gives 5.
  for (const steps& s : cases) EXPECT_EQ(facts::cyclic_difference(s.c, s.d, s.n), s.expected) << s.c << s.d << s.n;
}

TEST(PolygonVertices, PlacesOfThreePointsAmongTheVertices) {
  facts::regular_polygon_layer_rec hexagon;
  hexagon.vertex_count = 6;
  hexagon.vertices = {2, 5, 7, 9, 11, 4};
  std::array<int, 3> places{};
  EXPECT_TRUE(facts::vertex_positions_in_polygon({7, 2, 4}, hexagon, places));
  // Zero-based places in the vertex list: 7 is at 2, 2 at 0, 4 at 5.
  EXPECT_EQ(places, (std::array{2, 0, 5}));
  places = {};
  EXPECT_FALSE(facts::vertex_positions_in_polygon({9, 3, 4}, hexagon, places));
  // 3 is not a vertex, yet the place for 9, found first, is already written.
  EXPECT_EQ(places[0], 3);
  EXPECT_FALSE(facts::vertex_positions_in_polygon({9, 11, 0}, hexagon, places));
}

}  // namespace
