// Regular polygons on a given side.
#include "figure/polygons.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "figure_fixture.h"
#include "place_printer.h"

namespace figure {
namespace {

// For a side along +x, orientation 1 puts the new vertices at greater y and orientation 0 at
// smaller y. In the triangle, side 40 gives a height of 34.64, rounded to 35: (120, 65) for
// orientation 0 and (120, 135) for orientation 1.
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
  for (const auto& c : cases) {
    // Index 2 is the vertex that follows b. Index 3 is checked only for the squares.
    EXPECT_EQ(regular_polygon_vertex(c.a, c.b, c.n, c.orientation, 2), c.third) << c.n << " " << c.orientation;
    if (c.n == 4) {
      EXPECT_EQ(regular_polygon_vertex(c.a, c.b, c.n, c.orientation, 3), c.fourth);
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
  // Vertices 2 to 5 already exist as points at (0, 0). The call moves them into place and sets
  // vertex_count.
  regular_polygon_vertices(6, hexagon);
  // Side 40: every vertex is computed from the side in full and rounded
  // once, so the far side lies at the exact height 169.28 rounded.
  const place expected[] = {{100, 100}, {140, 100}, {160, 135}, {140, 169}, {100, 169}, {80, 135}};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ((place{point_at(hexagon.vertices[i]).x, point_at(hexagon.vertices[i]).y}), expected[i]) << i;
  EXPECT_EQ(hexagon.vertex_count, 6);

  point_at(hexagon.vertices[1]).x = 160;  // the drag
  regular_polygon_vertices(6, hexagon);
  EXPECT_EQ((place{point_at(hexagon.vertices[0]).x, point_at(hexagon.vertices[0]).y}), (place{100, 100}));
  // The new side runs from (100,100) to (160,100) with length 60. Vertex 2 is (160+30, 100+51.96),
  // which rounds to (190, 152).
  EXPECT_EQ((place{point_at(hexagon.vertices[2]).x, point_at(hexagon.vertices[2]).y}), (place{190, 152}));
  // places[1] records the dragged place of vertex 1.
  EXPECT_EQ(hexagon.places[1], (place{160, 100}));
}

TEST_F(PolygonsTest, RecordsGrowByTen) {
    figure::reset_for_new_problem();
  for (int i = 0; i < 11; ++i) append_polygon_record();
  EXPECT_EQ(figure::table_counts.polygons_count, 11);
  // Eleven records need at least twelve slots in the table.
  EXPECT_GE(polygon_table.polygons.size(), 12u);
    figure::reset_for_new_problem();
  EXPECT_EQ(figure::table_counts.polygons_count, 0);
}

}  // namespace
}  // namespace figure

#include "construct/polygon_drawing.h"
#include "figure/data/registry.h"
#include "figure/line_classes.h"
#include "painted_figure_fixture.h"
#include "place_printer.h"

namespace figure::testing {
namespace {

class DrawPolygonTest : public PaintedFigureTest {
 protected:
  static place place_of(int p) { return {point_at(p).x, point_at(p).y}; }
  // Two points count as joined only when a single line of kind line_kind_on lists both of them.
  static bool joined(int p, int q) {
    int pa = 0, pb = 0;
    for (int l = 1; l <= table_counts.lines_count; ++l) {
      const auto& line = line_at(l);
      if (line.line_kind == line_kind_on && line.points_on.contains(p) && line.points_on.contains(q)) return true;
    }
    (void)pa;
    (void)pb;
    return false;
  }
};

TEST_F(DrawPolygonTest, ASquareFromItsSentenceTakesTheSentencesLetters) {
  const int a = point("A", 40, 40), b = point("B", 80, 40);
  statement::sentence_rec sentence;
  // Sentence letters at indices 2 and 3 name the two new vertices. The matching slots receive
  // their point numbers.
  sentence.letters[2] = U'C';
  sentence.letters[3] = U'D';
  polygon_rec square;
  EXPECT_EQ(construct::draw_regular_polygon(a, b, 4, square, 1, sentence), 0);
  const int c = sentence.slots[2], d = sentence.slots[3];
  EXPECT_EQ(point_at(c).name, "C");
  EXPECT_EQ(point_at(d).name, "D");
  EXPECT_EQ(place_of(c), (place{80, 80}));
  EXPECT_EQ(place_of(d), (place{40, 80}));
  EXPECT_EQ(point_at(c).drawn, 2);
  EXPECT_EQ(square.vertices[2], c);
  EXPECT_EQ(square.places[3], (place{40, 80}));
  EXPECT_EQ(square.orientation, 1);
  // The closing side D to A is checked along with the three others.
  for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, d}, std::pair{d, a}})
    EXPECT_TRUE(joined(p, q)) << p << "-" << q;
}

TEST_F(DrawPolygonTest, ASquarePutsItsVertexOnAPerpendicularThroughAnEnd) {
  const int a = point("A", 40, 40), b = point("B", 80, 40), p = point("P", 40, 120);
  int pa = 0, pb = 0;
  const int side = draw_line_between_points(a, b, pa, pb, 1, -1, 0);
  const int perpendicular = draw_line_between_points(a, p, pa, pb, 1, -1, 0);
  mark_lines_perpendicular(perpendicular, side, 0);
  statement::sentence_rec sentence;
  polygon_rec square;
  construct::draw_regular_polygon(a, b, 4, square, 1, sentence);
  // The new vertex D at (40, 80) lies on the perpendicular through A and is entered on it. The
  // list runs P (y 120), D (y 80), A (y 40).
  EXPECT_EQ(entries(line_at(perpendicular)), (std::vector<int>{p, square.vertices[3], a}));
}

TEST_F(DrawPolygonTest, TheBoardToolNamesItsVerticesWithFreeLetters) {
  const int a = point("A", 100, 100), b = point("B", 140, 100);
  polygon_rec triangle;
  construct::draw_regular_polygon_interactive(a, b, 3, triangle, 0, -1, 0);
  const int c = triangle.vertices[2];
  // Orientation 0 gives the same rounded apex as the PolygonVertices triangle case.
  EXPECT_EQ(place_of(c), (place{120, 65}));
  EXPECT_EQ(point_at(c).name, "C");
  EXPECT_EQ(triangle.origin, -1);
  EXPECT_TRUE(joined(c, a));
  EXPECT_TRUE(joined(b, c));
}

TEST_F(DrawPolygonTest, PickedPolygonLettersAndOutline) {
  transform_shape_rec shape;
  EXPECT_TRUE(board_is_white());
  paint_polygon_letters(shape, 12);
  EXPECT_TRUE(board_is_white());
  const int v[] = {point("A", 40, 40, 0), point("B", 120, 40, 0), point("C", 80, 120, 0)};
  shape.vertex_count = 3;
  for (int i = 0; i < 3; ++i) {
    shape.vertices[i] = v[i];
    shape.xs[i] = point_at(v[i]).x + 10;  // the places of the shape, not of the points
    shape.ys[i] = point_at(v[i]).y;
  }
  paint_polygon_letters(shape, 12);
  // The edge is drawn between the shape places (50,40) and (130,40), not between the points' own
  // places. The pixel at (90, 40) is its midpoint.
  EXPECT_EQ(at(90, 40), palette(12));
  // C's shape place is (90,120). The midpoint of the closing edge to (50,40) is (70, 80).
  EXPECT_EQ(at(70, 80), palette(12));  // the closing edge A-C
  // A's highlighted letter at its shape place (50, 40), below the edge.
  bool letter = false;
  for (int y = 42; y < 56; ++y)
    for (int x = 48; x < 64; ++x) letter = letter || at(x, y) != white;
  EXPECT_TRUE(letter);
  paint_polygon_letters(shape, 12);
  // A third call with the same shape clears everything the second call drew.
  EXPECT_TRUE(board_is_white());
}

// The exact vertices of the regular n-gon on the side v0 v1, about its
// centre on the side of `towards`.
std::vector<std::pair<double, double>> exact_polygon(place v0, place v1, int n, place towards) {
  const double mx = (v0.x + v1.x) / 2.0, my = (v0.y + v1.y) / 2.0;
  const double sx = v1.x - v0.x, sy = v1.y - v0.y, side = std::hypot(sx, sy);
  // The apothem is the distance from the side's midpoint to the centre, side / (2·tan(π/n)).
  const double apothem = side / (2 * std::tan(std::numbers::pi / n));
  double nx = -sy / side, ny = sx / side;
  // The unit normal is flipped if needed so the centre lies on the same side of v0 v1 as
  // `towards`.
  if (nx * (towards.x - mx) + ny * (towards.y - my) < 0) nx = -nx, ny = -ny;
  const double ox = mx + apothem * nx, oy = my + apothem * ny;
  // This is the signed central angle from v0 to v1. Its sign carries the orientation. A wrap of 2π
  // does not matter, because cos and sin of k times it are unchanged for integer k.
  const double turn = std::atan2(v1.y - oy, v1.x - ox) - std::atan2(v0.y - oy, v0.x - ox);
  std::vector<std::pair<double, double>> vertices;
  for (int k = 0; k < n; ++k) {
    const double c = std::cos(k * turn), s = std::sin(k * turn);
    // Vertex k is v0 rotated by k·turn about the centre.
    vertices.emplace_back(ox + (v0.x - ox) * c - (v0.y - oy) * s, oy + (v0.x - ox) * s + (v0.y - oy) * c);
  }
  return vertices;
}

// Every vertex lies within a pixel of the exact polygon, whether the
// polygon is drawn by the board tool or follows a dragged vertex.
TEST_F(DrawPolygonTest, EveryVertexLiesWithinAPixelOfTheExactPolygon) {
  const auto check = [](const polygon_rec& polygon, int n) {
    const place v0 = place_of(polygon.vertices[0]), v1 = place_of(polygon.vertices[1]);
    // Vertex 2 serves as `towards`, so the exact polygon lies on the same side of the first edge
    // as the drawn one.
    const auto exact = exact_polygon(v0, v1, n, place_of(polygon.vertices[2]));
    for (int i = 0; i < n; ++i) {
      const place at = place_of(polygon.vertices[i]);
      EXPECT_LT(std::hypot(at.x - exact[i].first, at.y - exact[i].second), 1.0)
          << n << "-gon, vertex " << i << " at " << ::testing::PrintToString(at);
    }
  };
  polygon_rec pentagon;
  construct::draw_regular_polygon_interactive(point("A", 134, 204), point("B", 166, 179), 5, pentagon, 1, -1, 0);
  check(pentagon, 5);

  polygon_rec hexagon;
  hexagon.orientation = 1;
  hexagon.vertices[0] = point("P", 100, 100);
  hexagon.vertices[1] = point("Q", 140, 100);
  for (int i = 2; i < 6; ++i) hexagon.vertices[i] = point(std::string(1, char('R' + i)), 0, 0);
  regular_polygon_vertices(6, hexagon);
  point_at(hexagon.vertices[0]).x = 139;
  point_at(hexagon.vertices[0]).y = 180;
  point_at(hexagon.vertices[1]).x = 189;  // the drag
  point_at(hexagon.vertices[1]).y = 169;
  // Both given vertices moved, and the recomputed hexagon must follow the new side (139,180) to
  // (189,169).
  regular_polygon_vertices(6, hexagon);
  check(hexagon, 6);
}

}  // namespace
}  // namespace figure::testing
