// Measuring the figure with the "measure" tool, fixing the unit of length
// with the "set" tool and the scale bar of the measuring page.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "board/measure_tool.h"
#include "board/measurements.h"
#include "board_tool_fixture.h"
#include "facts/data/prover_state.h"
#include "figure/data/tables.h"
#include "figure/measures.h"
#include "platform/ui.h"

namespace board {
namespace {

// The measuring page's canvas: listed rows and the ruler are both read from its pixels.
constexpr const char* page = "Wenti_form.Picture3";
constexpr platform::colour light_blue = 0x0000FF;
constexpr platform::colour light_red = 0xFF0000;

class Measuring : public testing::BoardToolTest {
 protected:
  // The fixture's points give round numbers at 20 pixels a unit: AB is 100 pixels (5), P lies 30
  // pixels below A (1.5), and triangle APQ covers 600 square pixels (1.5).
  void SetUp() override {
    BoardToolTest::SetUp();
    // The scale belongs to the board and outlives a problem: every test
    // starts from the board's own.
    figure::measures.pixels_per_unit = 20;
    point("A", 100, 100);
    point("B", 200, 100);
    point("P", 100, 130);
    point("Q", 140, 130);
    platform::clear_canvas(platform::picture(page));
  }
  // The scale is put back here too, since tests change it to 25, 10 or 40 and a new problem does
  // not reset it.
  void TearDown() override {
    figure::measures.pixels_per_unit = 20;
    BoardToolTest::TearDown();
  }

  // Each press lands 3 pixels right of and 2 above the named point, so the tool must pick a point
  // from a few pixels off.
  static void press_on(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      const figure::place at = where(name);
      left_click(at.x + 3, at.y - 2);
    }
  }
  // Rows are numbered from 1 up to the table's count.
  static std::vector<std::string> listed() {
    std::vector<std::string> texts;
    for (int row = 1; row <= figure::table_counts.measure_texts_count; ++row)
      texts.push_back(figure::measures.measure_texts[row]);
    return texts;
  }
  // Row r fills the band y = 20r+70 to 20r+87 between x 20 and 299; row 1, for instance, spans y
  // 90 to 107.
  static bool ink_in_row(int row, platform::colour colour) {
    const auto& c = platform::picture(page);
    for (int y = 20 * row + 70; y < 20 * row + 88; ++y)
      for (int x = 20; x < 300; ++x)
        if (platform::pixel(c, x, y) == colour) return true;
    return false;
  }
  // The ruler's ticks: red pixels on the row above its base line.
  static std::vector<int> ticks() {
    std::vector<int> xs;
    const auto& c = platform::picture(page);
    // The ticks are counted across the whole width on y = 38, so their spacing shows the scale in
    // pixels.
    for (int x = 0; x < platform::canvas_width(c); ++x)
      if (platform::pixel(c, x, 38) == light_red) xs.push_back(x);
    return xs;
  }
  static float scale() { return figure::measures.pixels_per_unit; }

  // The four measurements of the figure, in the order segment, distance,
  // angle, triangle.
  static void measure_all() {
    choose("length");
    left_click(103, 98);
    left_click(197, 102);
    choose("distance_p_line");
    press_on({"P", "A", "B"});
    choose("angle");
    press_on({"B", "A", "P"});
    choose("eara");
    // Pressing A again closes the triangle.
    press_on({"A", "P", "Q", "A"});
  }
};

TEST_F(Measuring, EachMeasurementIsListedOnceInItsRow) {
  choose("length");
  EXPECT_EQ(platform::status_text(1), "测量线段长度，用鼠标确定要测量的线段");
  left_click(103, 98);
  // One end alone lists and draws nothing; the second end completes the segment.
  EXPECT_FALSE(ink_in_row(1, light_blue));
  left_click(197, 102);
  EXPECT_EQ(listed(), std::vector<std::string>{"线段AB的长= 5"});
  EXPECT_TRUE(ink_in_row(1, light_blue));

  // The same segment picked the other way round, and presses that hit no point, add no row.
  press_on({"B", "A"});
  left_click(150, 200);
  left_click(150, 200);
  EXPECT_EQ(listed().size(), 1u);

  choose("distance_p_line");
  press_on({"P", "A", "B"});
  choose("angle");
  press_on({"B", "A", "P"});
  choose("eara");
  press_on({"A", "P", "Q", "A"});
  // The same triangle entered from another vertex and in the other direction is not listed a
  // second time.
  press_on({"Q", "P", "A", "Q"});
  EXPECT_EQ(listed(), (std::vector<std::string>{"线段AB的长= 5", "点P到线段AB的距离= 1.5", "∠BAP= 90° 0'",
                                                "三角形APQ的面积= 1.5"}));
  EXPECT_TRUE(ink_in_row(4, light_blue));
  EXPECT_FALSE(ink_in_row(5, light_blue));
}

// Measured without the tool: a segment either way round, a point's
// distance to a line named by any two of its points, a triangle.
TEST_F(Measuring, EachMeasurementIsMadeOncePerFigure) {
  const int a = named("A"), b = named("B"), p = named("P");
  const int c = point("C", 260, 100), d = point("D", 340, 100);
  shown_line({a, b, c, d});
  int number = 0;
  // The points are stored in ascending order, {a, b}, even though b was passed first, and the
  // length is kept in pixels, 100, not units.
  EXPECT_TRUE(measure_segment(b, a, number));
  EXPECT_EQ(number, 1);
  EXPECT_EQ(figure::measures.measured_segments[1].points, (std::array{a, b}));
  EXPECT_FLOAT_EQ(figure::measures.measured_segments[1].length, 100.0f);
  // A repeat returns false, and number still holds 1, the row of the earlier record.
  EXPECT_FALSE(measure_segment(a, b, number));
  EXPECT_EQ(number, 1);

  EXPECT_TRUE(measure_point_segment_distance(p, a, b, number));
  // C and D lie on the same shown line as A and B, so this distance repeats the first one.
  EXPECT_FALSE(measure_point_segment_distance(p, c, d, number));
  EXPECT_EQ(number, 1);

  figure::measured_polygon_rec triangle;
  triangle.vertices[0] = a;
  triangle.vertices[1] = b;
  triangle.vertices[2] = p;
  triangle.vertex_count = 3;
  EXPECT_TRUE(measure_polygon_area(triangle, number));
  // The area of ABP is half of 5 by 1.5, which is 3.75.
  EXPECT_EQ(listed(), (std::vector<std::string>{"线段AB的长= 5", "点P到线段AB的距离= 1.5", "三角形ABP的面积= 3.75"}));
  EXPECT_TRUE(ink_in_row(1, light_blue));
  EXPECT_TRUE(ink_in_row(3, light_blue));
}

TEST_F(Measuring, RepeatedPointsAreIgnoredWithinAMeasurement) {
  choose("distance_p_line");
  // A press on the point just picked is skipped. AQ is 50 pixels, since it is 40 across and 30
  // down, which gives 2.5.
  press_on({"P", "P", "A", "A", "B"});
  choose("length");
  press_on({"A", "A", "Q"});
  EXPECT_EQ(listed(), (std::vector<std::string>{"点P到线段AB的距离= 1.5", "线段AQ的长= 2.5"}));
}

TEST_F(Measuring, AnglesWaitForTheProverToBeIdleAndARunMeasuresNothing) {
  // While the prover is busy, the angle tool cannot be chosen. The other tools can be chosen, but
  // they record nothing and add no line.
  facts::state.prover_phase = 1;
  choose("angle");
  EXPECT_NE(figure::tool_state.current_operation, "measure");
  choose("length");
  const int lines = figure::table_counts.lines_count;
  press_on({"A", "B"});
  EXPECT_TRUE(listed().empty());
  choose("distance_p_line");
  press_on({"P", "A", "Q"});
  EXPECT_TRUE(listed().empty());
  EXPECT_EQ(figure::table_counts.lines_count, lines);
  facts::state.prover_phase = 0;
}

TEST_F(Measuring, APolygonTakesNoMoreVerticesThanItsRecordHolds) {
  // The points zigzag 15 pixels apart between y 250 and 270; the closing press returns to the
  // first one.
  for (int i = 0; i < 20; ++i) point(std::string(1, char('C' + i)), 20 + 15 * i, 250 + (i % 2) * 20);
  choose("eara");
  for (int i = 0; i < 20; ++i) left_click(20 + 15 * i, 250 + (i % 2) * 20);
  left_click(20, 250);
  ASSERT_EQ(figure::table_counts.measured_polygons_count, 1);
  EXPECT_EQ(figure::measures.measured_polygons[1].vertex_count, figure::polygon_vertex_capacity);
}

TEST_F(Measuring, AFullTableRecordsNothingAndOpensNoValueBox) {
  choose("length");
  // This fills the table with segments from A to C, A to D, and so on.
  for (int i = 0; i < measurements_capacity; ++i) {
    point(std::string(1, char('C' + i)), 10 + 12 * i, 300);
    press_on({"A", std::string(1, char('C' + i)).c_str()});
  }
  ASSERT_EQ(listed().size(), std::size_t(measurements_capacity));
  press_on({"A", "B"});
  EXPECT_EQ(listed().size(), std::size_t(measurements_capacity));

  // Because the table is full, setting a standard opens no value box either.
  choose("set_length");
  press_on({"A", "B"});
  EXPECT_EQ(platform::caption_of("MDIForm1.Text1"), "");
  EXPECT_FALSE(figure::tool_state.awaiting_typed_value);
}

TEST_F(Measuring, AStandardSetsTheScaleAndEveryRowFollows) {
  measure_all();
  choose("set_length");
  EXPECT_EQ(platform::status_text(1), "设线段长，用鼠标点击线段两端。");
  press_on({"A", "B"});
  EXPECT_EQ(platform::caption_of("MDIForm1.Text1"), "设线段AB的长");
  EXPECT_TRUE(platform::is_visible("MDIForm1.Text2"));
  EXPECT_EQ(platform::status_text(1), "设定线段长，请输入线段的长");
  // AB is 100 pixels, so a length of 4 gives 25 pixels a unit. The distance becomes 30/25 = 1.2
  // and the area 600/625 = .96, and the ticks fall every 25 pixels.
  type_value("4");
  EXPECT_FLOAT_EQ(scale(), 25);
  EXPECT_EQ(listed(), (std::vector<std::string>{"线段AB的长= 4", "点P到线段AB的距离= 1.2", "∠BAP= 90° 0'",
                                                "三角形APQ的面积= .96"}));
  EXPECT_EQ(ticks(), (std::vector<int>{26, 51, 76, 101, 126, 151}));
  EXPECT_FALSE(platform::is_visible("MDIForm1.Text2"));

  choose("set_area__of_polygon");
  press_on({"A", "P", "Q"});
  const figure::place a = where("A");
  // The value box waits for the release of the press that closes the polygon.
  board_mouse_down(left_button, a.x, a.y);
  EXPECT_FALSE(platform::is_visible("MDIForm1.Text2"));
  board_mouse_up(left_button, a.x, a.y);
  EXPECT_EQ(platform::caption_of("MDIForm1.Text1"), "设多边形的面积：");
  type_value("6");
  // 600 square pixels set to an area of 6 give 100 square pixels a unit, which makes the scale 10;
  // the ticks then fall 100 pixels apart.
  EXPECT_FLOAT_EQ(scale(), 10);
  EXPECT_EQ(ticks(), (std::vector<int>{26, 126}));
  // The standard polygon matches the triangle already listed, so no record is added.
  EXPECT_EQ(figure::table_counts.measured_polygons_count, 1);

  // A zero, a division by zero and an empty entry each leave the scale at 10 and keep the box open
  // for another try.
  for (const char* refused : {"0", "3/0", ""}) {
    SCOPED_TRACE(refused);
    choose("set_length");
    press_on({"A", "B"});
    type_value(refused);
    EXPECT_FLOAT_EQ(scale(), 10);
    EXPECT_TRUE(platform::is_visible("MDIForm1.Text2"));
  }
}

TEST_F(Measuring, AStandardOfNoSizeIsRefused) {
  // A segment of length 0 cannot be picked: a press finds the first of
  // two points on one pixel. A point on its line and a flat polygon can.
  point("R", 160, 130);
  struct case_rec {
    const char* item;
    std::initializer_list<const char*> presses;
    const char* prompt;
  };
  const case_rec cases[] = {
      {"set_dis_p_line", {"Q", "P", "R"}, "设点Q到PR的距离"},
      {"set_area__of_polygon", {"P", "Q", "R", "P"}, "设多边形的面积："},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    choose(c.item);
    press_on(c.presses);
    EXPECT_EQ(platform::caption_of("MDIForm1.Text1"), c.prompt);
    type_value("2");
    EXPECT_FLOAT_EQ(scale(), 20);
    EXPECT_TRUE(platform::is_visible("MDIForm1.Text2"));
  }
}

TEST_F(Measuring, TheScaleBarRescalesTheListAndTheGivenLengths) {
  choose("line_given_length");
  // Given as 3 units at 20 pixels a unit, the circle's radius is 60, so its end is at x 160.
  left_click(100, 300);
  type_value("3");
  left_click(160, 300);
  ASSERT_EQ(board_state.given_length_circles.size(), 1u);
  const int circle = board_state.given_length_circles[0];
  const int end = figure::point_at(figure::circle_at(circle).points_on.entries[0]).x;
  ASSERT_EQ(end, 160);
  choose("length");
  press_on({"A", "B"});

  choose("set_ruler");
  EXPECT_TRUE(platform::is_visible("Wenti_form.HScroll2"));
  EXPECT_EQ(platform::status_text(1), "设置标尺，用鼠标调及标尺下的水平滚动条");
  // None of these positions changes the scale, and the circle stays at 60.
  for (int ignored : {0, 1, 20, 480}) scale_bar_changed(ignored);
  EXPECT_FLOAT_EQ(scale(), 20);
  EXPECT_EQ(figure::circle_at(circle).radius, 60);

  // At 40 pixels a unit, AB reads 100/40 = 2.5. The given length is kept in units, so the radius
  // becomes 3 × 40 = 120 and the end moves to x 220.
  scale_bar_changed(40);
  EXPECT_FLOAT_EQ(scale(), 40);
  EXPECT_EQ(listed(), std::vector<std::string>{"线段AB的长= 2.5"});
  EXPECT_EQ(figure::circle_at(circle).radius, 120);
  const int far_end = figure::circle_at(circle).points_on.entries[0];
  EXPECT_EQ(figure::place_of(far_end), (figure::place{220, 300}));

  // A busy prover blocks the scale bar.
  facts::state.prover_phase = 2;
  scale_bar_changed(60);
  EXPECT_FLOAT_EQ(scale(), 40);
  facts::state.prover_phase = 0;

  // A new problem keeps the board's scale.
  figure::reset_for_new_problem();
  EXPECT_FLOAT_EQ(scale(), 40);
}

}  // namespace
}  // namespace board
