// Measured lengths, areas and angle texts of the figure.
#include "figure/measures.h"

#include "figure/data/registry.h"
#include "figure/geometry.h"
#include "platform/canvas.h"
#include "platform/ui.h"
#include <vector>

#include "figure_fixture.h"

namespace figure {
namespace {

// Each test starts from a new problem at 20 pixels to a unit, so printed lengths are pixel lengths
// divided by 20 and areas are divided by 20 × 20 = 400.
class MeasuresTest : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    figure::reset_for_new_problem();
    measures.pixels_per_unit = 20;
    platform::clear_canvas(panel());
  }
  // Printed measure rows and the ruler are all read back from this picture.
  static platform::canvas& panel() { return platform::picture("Wenti_form.Picture3"); }
  // Whether anything but white lies in the rectangle.
  static bool inked(int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (platform::pixel(panel(), x, y) != 0xFFFFFF) return true;
    return false;
  }
  // x of every red tick of the ruler, read along y = 38.
  static std::vector<int> ticks() {
    std::vector<int> xs;
    for (int x = 0; x < 400; ++x)
      if (platform::pixel(panel(), x, 38) == platform::palette_colour(12)) xs.push_back(x);
    return xs;
  }
  // Each call takes the next segment slot and the next text row, so segment rows follow the order
  // of the calls.
  static void measure_segment(int a, int b) {
    auto& m = measures;
    const int i = ++table_counts.measured_segments_count;
    m.measured_segments[i].points = {a, b};
    m.measured_segments[i].text_row = ++table_counts.measure_texts_count;
  }
};

// A to B is 30 by 40 pixels, so the length is 50. The triangle A(0,0), D(40,0), C(0,20) has area
// 40 × 20 / 2 = 400 in either vertex order, so the area carries no sign. With a vertex count of 2
// the area is 0.
TEST_F(MeasuresTest, SegmentLengthAndPolygonArea) {
  measured_segment_rec segment;
  segment.points = {add_point("A", 0, 0), add_point("B", 30, 40)};
  measure_segment_length(segment);
  EXPECT_FLOAT_EQ(segment.length, 50.0f);

  // A triangle of 400 square pixels, listed either way round.
  const int c = add_point("C", 0, 20);
  measured_polygon_rec triangle;
  triangle.vertices = {segment.points[0], add_point("D", 40, 0), c};
  triangle.vertex_count = 3;
  EXPECT_EQ(polygon_area(triangle), 400);
  std::swap(triangle.vertices[1], triangle.vertices[2]);
  EXPECT_EQ(polygon_area(triangle), 400);
  triangle.vertex_count = 2;
  EXPECT_EQ(polygon_area(triangle), 0);
}

// The 10 by 10 square gives 100, the sum of triangles A-B-C and A-C-D, which are 50 each.
TEST_F(MeasuresTest, AQuadrilateralIsAFanOfTriangles) {
  measured_polygon_rec square;
  square.vertices = {add_point("A", 0, 0), add_point("B", 10, 0), add_point("C", 10, 10), add_point("D", 0, 10)};
  square.vertex_count = 4;
  EXPECT_EQ(polygon_area(square), 100);
}

TEST(AngleTexts, DegreesAndMinutesAreRoundedToTheMinute) {
  EXPECT_EQ(degrees_minutes_text(59.99998), " 60° 0'");
  EXPECT_EQ(degrees_minutes_text(90.0), " 90° 0'");
  EXPECT_EQ(degrees_minutes_text(45.51), " 45° 31'");
  EXPECT_EQ(degrees_minutes_text(45.49), " 45° 29'");
  EXPECT_EQ(degrees_minutes_text(0.004), " 0° 0'");
}

// V at the origin is the vertex of each case. A straight angle gives 180 and a null angle gives 0,
// both written with result -1. A side of length 0 returns 0 and replaces the old text with an
// empty one.
TEST_F(MeasuresTest, AngleTextsFromThePlaces) {
  const struct {
    place p, q;
    const char* want;
    int result;
  } cases[] = {
      {{10, 0}, {97, -168}, " 60° 0'", -1},  // 59.9987 degrees
      {{3, 1}, {21, 7}, " 0° 0'", -1},      // one ray, lengths sqrt(10) and sqrt(490)
      {{10, 0}, {0, -10}, " 90° 0'", -1},
      {{10, 0}, {-10, 0}, " 180° 0'", -1},
      {{10, 0}, {20, 0}, " 0° 0'", -1},
      {{0, 0}, {20, 0}, "", 0},  // a side of length 0
  };
  const int v = add_point("V", 0, 0);
  for (const auto& c : cases) {
    measured_angle_rec angle;
    angle.points = {add_point("", c.p.x, c.p.y), v, add_point("", c.q.x, c.q.y)};
    angle.text = "old";
    EXPECT_EQ(angle_measure_text(angle), c.result) << c.want;
    EXPECT_EQ(angle.text, c.want);
  }
}

// Measured angle 1 already holds a text, so an angle with index 1 copies it and returns 0 even
// though its own points are unset.
TEST_F(MeasuresTest, AnAngleOfTheSameSizeCopiesTheEarlierText) {
  measures.measured_angles[1].text = " 30° 0'";
  measured_angle_rec angle;
  angle.index = 1;
  EXPECT_EQ(angle_measure_text(angle), 0);
  EXPECT_EQ(angle.text, " 30° 0'");
}

// 50 pixels is 2.5 units. sqrt(51² + 22²) = sqrt(3085) ≈ 55.54 pixels, which is 2.777 units and is
// printed as 2.77: cut, not rounded to 2.78.
TEST_F(MeasuresTest, SegmentLengthsInUnitsAreCutAfterTwoDecimals) {
  const int a = add_point("A", 0, 0);
  measure_segment(a, add_point("B", 30, 40));   // 50 pixels
  measure_segment(a, add_point("C", 51, 22));   // 55.54 pixels: 2.777 units
  list_measures();
  EXPECT_EQ(measures.measure_texts[1], "线段AB的长= 2.5");
  EXPECT_EQ(measures.measure_texts[2], "线段AC的长= 2.77");
  EXPECT_TRUE(inked(20, 90, 200, 108));  // row 1 is printed
}

// The four rows are set by hand. AB is 40 pixels, 2 units. P is 30 pixels from AB, which prints as
// 1.5 and is stored in pixels as -30. The right angle sits at A. The triangle's 400 square pixels
// print as 1.
TEST_F(MeasuresTest, EveryKindOfMeasureHasItsRowInOrder) {
  auto& m = measures;
  const int a = add_point("A", 0, 0), b = add_point("B", 40, 0), c = add_point("C", 0, 20);
  const int p = add_point("P", 20, 30);
  measure_segment(a, b);
  m.measured_distances[1].points = {p, a, b};
  table_counts.measured_distances_count = 1;
  m.measured_angles[1].points = {b, a, c};
  table_counts.measured_angles_count = 1;
  m.measured_polygons[1].vertices = {a, b, c};
  m.measured_polygons[1].vertex_count = 3;
  table_counts.measured_polygons_count = 1;
  table_counts.measure_texts_count = 4;
  list_measures();
  EXPECT_EQ(m.measure_texts[1], "线段AB的长= 2");
  EXPECT_EQ(m.measure_texts[2], "点P到线段AB的距离= 1.5");
  EXPECT_EQ(m.measure_texts[3], "∠BAC= 90° 0'");
  EXPECT_EQ(m.measure_texts[4], "三角形ABC的面积= 1");
  EXPECT_EQ(m.measured_distances[1].distance, -30);
  EXPECT_EQ(m.measured_polygons[1].area, 400);
}

// Before listing, the distance holds row 1. Listing gives the segment row 1 and moves the distance
// to row 2, so segment rows come before distance rows. Reprinting the segments alone keeps both
// texts in place.
TEST_F(MeasuresTest, ASegmentMeasuredAfterADistanceIsReprintedInItsOwnRow) {
  auto& m = measures;
  const int a = add_point("A", 0, 0), b = add_point("B", 40, 0), p = add_point("P", 20, 30);
  m.measured_distances[1].points = {p, a, b};
  m.measured_distances[1].text_row = 1;
  table_counts.measured_distances_count = 1;
  table_counts.measure_texts_count = 1;
  measure_segment(a, b);
  list_measures();
  EXPECT_EQ(m.measured_segments[1].text_row, 1);
  EXPECT_EQ(m.measured_distances[1].text_row, 2);
  list_segment_measures();
  EXPECT_EQ(m.measure_texts[1], "线段AB的长= 2");
  EXPECT_EQ(m.measure_texts[2], "点P到线段AB的距离= 1.5");
}

// Segment 0 is the standard. 100 pixels given as 5 units sets the scale to 100 / 5 = 20 in place
// of 37. At that scale the ruler puts a tick every 20 pixels from x = 26.
TEST_F(MeasuresTest, AStandardSegmentSetsTheScaleAndTheRuler) {
  auto& m = measures;
  m.measured_segments[0].points = {add_point("A", 0, 0), add_point("B", 100, 0)};
  m.measured_segments[0].given_length = 5;
  m.pixels_per_unit = 37;
  list_measures();
  EXPECT_FLOAT_EQ(m.pixels_per_unit, 20.0f);
  platform::clear_canvas(panel());
  draw_ruler(20, 0);
  EXPECT_EQ(ticks(), (std::vector<int>{26, 46, 66, 86, 106, 126, 146}));
}

// A given length of 0 leaves the scale at 20. So does a given distance of 2 whose measured
// distance is 0, which would give a scale of 0 / 2 = 0.
TEST_F(MeasuresTest, AStandardOfLengthZeroKeepsTheScale) {
  auto& m = measures;
  m.measured_segments[0].points = {add_point("A", 0, 0), add_point("B", 100, 0)};
  m.measured_segments[0].given_length = 0;
  list_measures();
  EXPECT_FLOAT_EQ(m.pixels_per_unit, 20.0f);
  m.measured_segments[0] = {};
  m.measured_distances[0].points = {add_point("P", 0, 0), add_point("C", 10, 0), add_point("D", 50, 0)};
  m.measured_distances[0].given_distance = 2;
  list_measures();  // P lies on CD: distance 0
  EXPECT_FLOAT_EQ(m.pixels_per_unit, 20.0f);
}

// The first tick is always at x = 26. Scale 8 gives ticks 80 pixels apart, scale 150 gives ticks
// 15 apart, and scale 0 gives only the first tick.
TEST_F(MeasuresTest, RulerTicksFollowTheScale) {
  const struct {
    int scale;
    std::vector<int> ticks;
  } cases[] = {
      {8, {26, 106, 186}},
      {150, {26, 41, 56, 71, 86, 101, 116, 131, 146}},
      {0, {26}},
  };
  for (const auto& c : cases) {
    platform::clear_canvas(panel());
    draw_ruler(c.scale, 0);
    EXPECT_EQ(ticks(), c.ticks) << c.scale;
  }
}

// Row 2 is read in the band y = 110..128, 20 pixels below row 1's 90..108. A colour of -1 inks the
// row and 0 whites it out.
TEST_F(MeasuresTest, PrintingARowAgainInWhiteErasesIt) {
  measures.measure_texts[2] = "线段AB的长= 2.5";
  print_measure_line(2, -1);
  EXPECT_TRUE(inked(20, 110, 200, 128));
  print_measure_line(2, 0);
  EXPECT_FALSE(inked(20, 110, 200, 128));
}

// Printed without list_measures, the segment row shows 55.54 / 20 with six decimals, 2.777139,
// where list_measures cut it to 2.77.
TEST_F(MeasuresTest, SegmentRowsAloneShowTheUncutQuotient) {
  const int a = add_point("A", 0, 0);
  measure_segment(a, add_point("B", 51, 22));
  list_segment_measures();
  EXPECT_EQ(measures.measure_texts[1], "线段AB的长= 2.777139");
}

}  // namespace
}  // namespace figure
