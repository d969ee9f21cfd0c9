// Regular polygons on a given side.
#include "figure/polygons.h"

#include "figure_fixture.h"
#include "place_printer.h"

namespace figure {
namespace {

TEST(PolygonVertices, SquaresAndTrianglesOnEitherSide) {
  const struct {
    place a, b;
    int n, orientation;
    place third, fourth;
  } cases[] = {
      {{0, 0}, {10, 0}, 4, 1, {10, 10}, {0, 10}},
      {{0, 0}, {10, 0}, 4, 0, {10, -10}, {0, -10}},
      {{100, 100}, {140, 100}, 3, 0, {120, 65}, {}},
      {{100, 100}, {140, 100}, 3, 1, {120, 135}, {}},
  };
  // On a side of 40 the triangle's apex lies 40·√3/2 ≈ 34.64 off the side, rounded to y = 65 or
  // 135; orientation 1 puts the new vertex at the larger y and 0 at the smaller.
  for (const auto& c : cases) {
    const place third = next_polygon_vertex(c.a, c.b, c.n, c.orientation);
    EXPECT_EQ(third, c.third) << c.n << " " << c.orientation;
    if (c.n == 4) {
      // Feeding the side (b, third) back in gives the square's fourth vertex.
      EXPECT_EQ(next_polygon_vertex(c.b, third, c.n, c.orientation), c.fourth);
    }
  }
}

using PolygonsTest = FigureTest;

TEST_F(PolygonsTest, DraggingVertexOneOfAHexagonMovesTheOthersButNotVertexZero) {
  polygon_rec hexagon;
  hexagon.orientation = 1;
  hexagon.vertices[0] = add_point("A", 100, 100);
  hexagon.vertices[1] = add_point("B", 140, 100);
  for (int i = 2; i < 6; ++i) hexagon.vertices[i] = add_point(std::string(1, char('A' + i)), 0, 0);
  // Vertices 0 and 1 fix a side of 40 and the others follow at turns of 60°; for example vertex 2
  // = (140 + 20, 100 + 34.64) → (160, 135).
  regular_polygon_vertices(6, hexagon);
  const place expected[] = {{100, 100}, {140, 100}, {160, 135}, {140, 170}, {100, 170}, {80, 135}};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ((place{point_at(hexagon.vertices[i]).x, point_at(hexagon.vertices[i]).y}), expected[i]) << i;
  EXPECT_EQ(hexagon.vertex_count, 6);

  // Moving B to x = 160 lengthens the side to 60, so vertex 2 becomes (160 + 30, 100 + 51.96) →
  // (190, 152); vertex 0 stays put and places[1] records B's new place.
  point_at(hexagon.vertices[1]).x = 160;  // the drag
  regular_polygon_vertices(6, hexagon);
  EXPECT_EQ((place{point_at(hexagon.vertices[0]).x, point_at(hexagon.vertices[0]).y}), (place{100, 100}));
  EXPECT_EQ((place{point_at(hexagon.vertices[2]).x, point_at(hexagon.vertices[2]).y}), (place{190, 152}));
  EXPECT_EQ(hexagon.places[1], (place{160, 100}));
}

TEST_F(PolygonsTest, RecordsGrowByTen) {
  reset_polygon_tables();
  // Eleven appends give a count of 11 and at least 12 slots; a reset sets the count back to 0.
  for (int i = 0; i < 11; ++i) append_polygon_record();
  EXPECT_EQ(polygon_table.polygons_count, 11);
  EXPECT_GE(polygon_table.polygons.size(), 12u);
  reset_polygon_tables();
  EXPECT_EQ(polygon_table.polygons_count, 0);
}

}  // namespace
}  // namespace figure
