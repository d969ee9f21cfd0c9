// Measured lengths, areas and angle texts of the figure.
#include "figure/measures.h"

#include "figure/geometry.h"
#include "figure_fixture.h"

namespace figure {
namespace {

class MeasuresTest : public FigureTest {
 protected:
  // The measure tables are reset for each test and pixels_per_unit is set to 20, yet the lengths
  // and areas below come out in pixels.
  void SetUp() override {
    FigureTest::SetUp();
    board::reset_measure_tables();
    board::measures.pixels_per_unit = 20;
  }
};

TEST_F(MeasuresTest, SegmentLengthAndPolygonArea) {
  board::measured_segment_rec segment;
  segment.points = {add_point("A", 0, 0), add_point("B", 30, 40)};
  // A run of 30 by 40 gives 50 by Pythagoras.
  measure_segment_length(segment);
  EXPECT_FLOAT_EQ(segment.length, 50.0f);

  // A triangle of 400 square pixels, listed either way round.
  const int c = add_point("C", 0, 20);
  board::measured_polygon_rec triangle;
  triangle.vertices = {segment.points[0], add_point("D", 40, 0), c};
  triangle.vertex_count = 3;
  // Legs of 40 and 20 give 40 × 20 / 2 = 400; swapping two vertices reverses the order, and the
  // area stays positive.
  EXPECT_EQ(polygon_area(triangle), 400);
  std::swap(triangle.vertices[1], triangle.vertices[2]);
  EXPECT_EQ(polygon_area(triangle), 400);
  // With vertex_count 2 the area is 0.
  triangle.vertex_count = 2;
  EXPECT_EQ(polygon_area(triangle), 0);
}

TEST_F(MeasuresTest, AQuadrilateralIsAFanOfTriangles) {
  board::measured_polygon_rec square;
  square.vertices = {add_point("A", 0, 0), add_point("B", 10, 0), add_point("C", 10, 10), add_point("D", 0, 10)};
  square.vertex_count = 4;
  // The 10 by 10 square splits from A into ABC and ACD of 50 each, 100 in all.
  EXPECT_EQ(polygon_area(square), 100);
}

TEST(AngleTexts, DegreesAndMinutesAreCut) {
  // Minutes are cut, not rounded: 0.99998 × 60 = 59.9988 gives 59', and 0.51 × 60 = 30.6 gives
  // 30'.
  EXPECT_EQ(degrees_minutes_text(59.99998f), " 59° 59'");
  EXPECT_EQ(degrees_minutes_text(90.0f), " 90° 0'");
  EXPECT_EQ(degrees_minutes_text(45.51f), " 45° 30'");
}

TEST_F(MeasuresTest, AngleTextsFromThePlaces) {
  const struct {
    place p, q;
    const char* want;
    int result;
  } cases[] = {
      {{10, 0}, {97, -168}, " 59° 59'", -1},  // computes as 59.9987 degrees
      {{10, 0}, {0, -10}, " 90° 0'", -1},
      {{10, 0}, {-10, 0}, " 180° 0'", -1},
      {{10, 0}, {20, 0}, " 0° 0'", -1},
      {{0, 0}, {20, 0}, "", 0},  // a side of length 0
  };
  const int v = add_point("V", 0, 0);
  // Each case builds an angle at V = (0, 0) from two new points; a side of length 0 returns 0 and
  // clears the old text, while the other cases return -1.
  for (const auto& c : cases) {
    board::measured_angle_rec angle;
    angle.points = {add_point("", c.p.x, c.p.y), v, add_point("", c.q.x, c.q.y)};
    angle.text = "old";
    EXPECT_EQ(angle_measure_text(angle), c.result) << c.want;
    EXPECT_EQ(angle.text, c.want);
  }
}

TEST_F(MeasuresTest, AnAngleOfTheSameSizeCopiesTheEarlierText) {
  board::measures.measured_angles[1].text = " 30° 0'";
  board::measured_angle_rec angle;
  angle.index = 1;
  // With no points set and entry 1 of measured_angles holding a text, the angle at index 1 takes
  // that text and returns 0.
  EXPECT_EQ(angle_measure_text(angle), 0);
  EXPECT_EQ(angle.text, " 30° 0'");
}

}  // namespace
}  // namespace figure
