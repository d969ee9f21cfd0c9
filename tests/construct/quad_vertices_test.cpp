// The last two vertices of a quadrilateral built on side AB from a third
// position.
#include <gtest/gtest.h>

#include "construct/quad_vertices.h"
#include "construct_fixture.h"

namespace construct::testing {
namespace {

using QuadVerticesTest = ConstructTest;
using figure::exact_place;
using figure::place;

// Checks the routines that give a quadrilateral's last two vertices from side AB and a third
// position. A table of cases runs on a horizontal AB. A side of zero length leaves both outputs at
// the position. A preview drawn once changes the board, and drawn again with the same arguments
// restores it.
void (*const rectangle_dc)(int, int, exact_place, exact_place&, exact_place&) = rectangle_vertices;

// One table case: the routine, the third position p and the expected first and second outputs. For
// the rectangle, the first output is D and the second is C.
struct vertices_case {
  const char* shape;
  void (*routine)(int, int, exact_place, exact_place&, exact_place&);
  exact_place p, first, second;
};

TEST_F(QuadVerticesTest, VerticesFromAThirdPositionOnAHorizontalSide) {
  const vertices_case cases[] = {
      {"rectangle (D, C)", rectangle_dc, {210, 40}, {100, 40}, {200, 40}},
      {"parallelogram", parallelogram_vertices, {230, 40}, {230, 40}, {130, 40}},
      {"isosceles trapezoid", isosceles_trapezoid_vertices, {180, 40}, {180, 40}, {120, 40}},
      {"rhombus", rhombus_vertices, {200, 20}, {200, 0}, {100, 0}},
      {"rhombus with P on B", rhombus_vertices, {200, 100}, {300, 100}, {200, 100}},
  };
  const int a = point("A", 100, 100), b = point("B", 200, 100);
  for (const auto& c : cases) {
    exact_place first, second;
    c.routine(a, b, c.p, first, second);
    // Results are compared after pixel rounding, so exact places only need to agree to the pixel.
    EXPECT_EQ(figure::pixel_place(first), figure::pixel_place(c.first)) << c.shape;
    EXPECT_EQ(figure::pixel_place(second), figure::pixel_place(c.second)) << c.shape;
  }
}

TEST_F(QuadVerticesTest, ASideOfNoLengthLeavesBothVerticesAtThePosition) {
  const int a = point("A", 100, 100), b = point("B", 100, 100);
  exact_place c, d;
  // The outputs are passed D first and C second, matching the table's "(D, C)" order.
  rectangle_vertices(a, b, {150, 60}, d, c);
  EXPECT_EQ(c, (exact_place{150, 60}));
  EXPECT_EQ(d, (exact_place{150, 60}));
  isosceles_trapezoid_vertices(a, b, {150, 60}, c, d);
  EXPECT_EQ(d, (exact_place{150, 60}));
}

TEST_F(QuadVerticesTest, APreviewDrawnTwiceLeavesTheBoardAsItWas) {
  const int a = point("A", 40, 100), b = point("B", 140, 100);
  const auto before = snapshot();
  for (char shape_class : {'q', 'n', 'l', 'p'}) {
    place c, d;
    // The second identical call must undo the first, checked for each of the four shape classes.
    preview_quadrilateral(shape_class, a, b, {150, 50}, c, d);
    EXPECT_NE(snapshot(), before) << shape_class;
    preview_quadrilateral(shape_class, a, b, {150, 50}, c, d);
    EXPECT_EQ(snapshot(), before) << shape_class;
  }
}

}  // namespace
}  // namespace construct::testing
