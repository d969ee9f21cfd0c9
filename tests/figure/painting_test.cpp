/*
 * Checks the figure's painting primitives pixel by pixel on the fixture's 220 by 160 board in
 * not-xor mode. The first group paints segments, points, circles, dashed segments, measuring marks
 * and whole line records twice and expects the board back, because the second stroke cancels the
 * first. The other tests read single pixels, or the box of non-white pixels, to find where a
 * figure line starts and stops when its end points are hidden or unplaced. They also check how
 * point images grow with the pen width and where arrowheads appear under the vector proof method.
 * One table-driven test calls TearDown and SetUp for each case, so every case starts from a fresh
 * figure.
 */
#include "painted_figure_fixture.h"
#include "support/ink.h"

#include <algorithm>

namespace figure::testing {
namespace {

// Every primitive painted twice gives the board back byte for byte. The
// board carries a few strokes first, so that painting over non-white pixels
// is covered too.
class PaintTwice : public PaintedFigureTest {
 protected:
  // The corner-to-corner diagonal and the radius-30 circle at the board's centre (110, 80) cross
  // most strokes the tests paint.
  void SetUp() override {
    PaintedFigureTest::SetUp();
    platform::draw_line(*picture, 0, 0, 219, 159, palette(1));
    platform::draw_circle(*picture, 110, 80, 30, palette(4));
  }

  // Checking that the first painting changes the board keeps a primitive that paints nothing from
  // passing, since painting nothing twice also leaves the board unchanged.
  template <typename Paint>
  void expect_paint_twice_restores(const std::string& what, Paint paint) {
    const auto before = snapshot();
    paint();
    EXPECT_NE(snapshot(), before) << what << ": the first painting shows nothing";
    paint();
    EXPECT_EQ(snapshot(), before) << what << ": the second painting does not erase";
  }
};

// Five widths × two styles × three arrow values give 30 cases. The vector method is set because,
// as a later test shows, only that method paints heads for arrows 1 and -1.
TEST_F(PaintTwice, SegmentsAtEveryWidthAndStyleWithArrowheads) {
  settings.proof_method = proof_method_vector;
  for (int width = 1; width <= 5; ++width) {
    platform::set_pen_width(*picture, width);
    for (int style : {style_plain, style_dotted}) {
      for (int arrow : {0, 1, -1}) {
        const std::string what = "width " + std::to_string(width) + " style " +
                                 std::to_string(style) + " arrow " + std::to_string(arrow);
        expect_paint_twice_restores(what, [&] {
          paint_line_styled(board(), palette(3), style, {17, 23}, {181, 97}, arrow);
        });
      }
    }
  }
}

// A named point and an unnamed one are tried at each pen width from 1 to 5. drawn stays 1 after
// two paintings, so the record is restored as well as the pixels. Circles are tried with colour
// kinds 1, 2, 3 and 15, and their drawn state is checked the same way.
TEST_F(PaintTwice, PointsCirclesDashesAndMarks) {
  const int a = point("A", 50, 40, 1);
  const int unnamed = point("", 150, 40, 1);
  for (int width = 1; width <= 5; ++width) {
    const std::string at_width = " at width " + std::to_string(width);
    settings.pen_width = width;
    platform::set_pen_width(*picture, width);
    for (int p : {a, unnamed}) {
      expect_paint_twice_restores("point" + at_width, [&] { paint_point(board(), point_at(p)); });
      EXPECT_EQ(point_at(p).drawn, 1);
    }
    expect_paint_twice_restores("highlighted point" + at_width,
                                [&] { paint_point_highlighted(board(), a, 90, 90); });
    expect_paint_twice_restores("dashed segment" + at_width,
                                [&] { paint_dashed_segment(board(), a, unnamed, 5); });
    for (std::uint8_t kind : {1, 2, 3, 15}) {
      circle_layer_rec circle;
      circle.cx = 100;
      circle.cy = 70;
      circle.radius = 40;
      circle.colour_kind = kind;
      circle.drawn = 1;
      expect_paint_twice_restores("circle" + at_width, [&] { paint_circle(board(), circle); });
      EXPECT_EQ(circle.drawn, 1);
    }
  }
  // A measuring mark is shown, taken off, then retired.
  auto& mark = figure_data.guide_segments[3];
  // Mark 3 runs from (30, 120) to (190, 130). Its state steps from mark_to_paint to mark_on_board
  // to mark_none, and the third call, made in mark_none, paints nothing.
  mark = {mark_to_paint, 30, 120, 190, 130};
  const auto before = snapshot();
  paint_measure_mark(3);
  EXPECT_EQ(mark.state, mark_on_board);
  EXPECT_NE(snapshot(), before);
  paint_measure_mark(3);
  EXPECT_EQ(mark.state, mark_none);
  EXPECT_EQ(snapshot(), before);
  paint_measure_mark(3);
  EXPECT_EQ(snapshot(), before);
}

// The figure line A-D gets arrow 1 under the vector method. The relation line drawn over B-C is
// also painted twice, through relation_line_at and with kind 2.
TEST_F(PaintTwice, LineRecords) {
  settings.proof_method = proof_method_vector;
  const auto [a, b, c, d] = points_in_a_row<4>();
  const int line = shown_line({a, b, c, d});
  line_at(line).arrow = 1;
  expect_paint_twice_restores("figure line with arrows",
                              [&] { paint_line_record(board(), line_at(line), 1, 0); });
  int pb = 0, pc = 0;
  const int r = draw_line_between_points(b, c, pb, pc, 2, -1, 0);
  expect_paint_twice_restores("relation line",
                              [&] { paint_line_record(board(), relation_line_at(r), 2, 0); });
}

// The unplaced point keeps drawn = 2, so refusing to paint it leaves its state unchanged.
TEST_F(PaintedFigureTest, UnplacedPointIsNeverPainted) {
  const int p = point("A", unplaced, unplaced, 1);
  const int edge = point("B", 999, 999, 1);
  paint_point(board(), point_at(p));
  paint_point(board(), point_at(edge));  // off this small board, but not refused
  EXPECT_TRUE(board_is_white());
  EXPECT_EQ(point_at(p).drawn, 2);

  // On a bigger board the point at (999, 999) shows.
  auto big = platform::make_canvas(1010, 1010);
  platform::set_draw_mode(*big, platform::draw_mode::not_xor_pen);
  paint_point_bitmap(*big, 999, 999, "B");
  EXPECT_EQ(platform::pixel(*big, 999, 999), palette(0));
  // Places of 1000 or more are never painted, whichever image.
  paint_point_bitmap(*big, 1000, 5, "B");
  paint_point_highlighted(*big, edge, 1000, 5);
  paint_point_image(*big, 5, 1000, image_selection);
  EXPECT_EQ(platform::pixel(*big, 1000, 5), white);
  EXPECT_EQ(platform::pixel(*big, 5, 1000), white);
}

// With drawn = 0, paint_point neither paints the point nor changes its drawn state.
TEST_F(PaintedFigureTest, NeverPaintedPointStaysOff) {
  const int p = point("A", 50, 50, 0);
  paint_point(board(), point_at(p));
  EXPECT_TRUE(board_is_white());
  EXPECT_EQ(point_at(p).drawn, 0);
}

// Each 10-pixel period is probed at offset 3, inside a dash, and at offset 8, inside a gap. x =
// 113, where an eleventh dash would start, stays white, so the dashes stop at B's x = 110.
TEST_F(PaintedFigureTest, DashedSegmentOfLength100AtWidth2) {
  settings.pen_width = 2;
  platform::set_pen_width(*picture, 2);
  const int a = point("A", 10, 60);
  const int b = point("B", 110, 60);
  paint_dashed_segment(board(), a, b, 4);
  // Ten dashes, one every 10 pixels, each 6 pixels long, gaps between.
  for (int i = 0; i < 10; ++i) {
    const int start = 10 + 10 * i;
    EXPECT_EQ(at(start + 3, 60), palette(4)) << "dash " << i;
    EXPECT_EQ(at(start + 8, 60), white) << "gap after dash " << i;
  }
  EXPECT_EQ(at(113, 60), white);  // no eleventh dash
}

// Under the default method a 100-pixel segment with arrow 1 is snapshotted and erased. The vector
// method's painting differs from it and has ink at (113, 47), 7 pixels back from and 3 above the
// end at x = 120. For the 5-pixel segment, painting with arrow 1 and then arrow 0 cancels, so
// arrow 1 adds no head there.
TEST_F(PaintedFigureTest, ArrowheadsOnlyWithTheVectorMethodOnLongSegments) {
  paint_line_styled(board(), palette(3), style_plain, {20, 50}, {120, 50}, 1);
  const auto traditional = snapshot();
  paint_line_styled(board(), palette(3), style_plain, {20, 50}, {120, 50}, 1);

  settings.proof_method = proof_method_vector;
  paint_line_styled(board(), palette(3), style_plain, {20, 50}, {120, 50}, 1);
  EXPECT_NE(snapshot(), traditional);
  EXPECT_EQ(at(113, 47), palette(3));  // on a stroke back from the head
  paint_line_styled(board(), palette(3), style_plain, {20, 50}, {120, 50}, 1);

  paint_line_styled(board(), palette(3), style_plain, {20, 50}, {25, 50}, 1);
  const auto short_vector = snapshot();
  paint_line_styled(board(), palette(3), style_plain, {20, 50}, {25, 50}, 1);
  paint_line_styled(board(), palette(3), style_plain, {20, 50}, {25, 50}, 0);
  EXPECT_EQ(snapshot(), short_vector);  // 5 pixels: no arrowhead
}

// D's place is no_solution, so the off line is painted only from A to C: x = 80 is inked and x =
// 120, towards D, stays white. The first painting sets line_kind to on, and the second sets it
// back to off and erases the line.
TEST_F(PaintedFigureTest, FigureLineWithAFarEnd) {
  const auto [a, b, c, d] = points_in_a_row<4>();
  int pa = 0, pd = 0, position = 0;
  const int line = draw_line_between_points(a, d, pa, pd, 1, 0, 0);
  insert_point_on_line(b, line, position, 0);
  insert_point_on_line(c, line, position, 0);
  point_at(d).x = point_at(d).y = no_solution;
  line_at(line).line_kind = line_kind_off;

  paint_line_record(board(), line_at(line), 1, 0);
  EXPECT_EQ(line_at(line).line_kind, line_kind_on);
  EXPECT_EQ(at(80, 50), palette(3));   // A-C is painted
  EXPECT_EQ(at(120, 50), white);       // not towards D
  paint_line_record(board(), line_at(line), 1, 0);
  EXPECT_EQ(line_at(line).line_kind, line_kind_off);
  EXPECT_TRUE(board_is_white());
}

// A and D have drawn = 0, so the off line runs only between B at 60 and C at 100: x = 80 is inked,
// while 40 and 120 stay white.
TEST_F(PaintedFigureTest, FigureLineWithBothEndsHidden) {
  const int a = point("A", 20, 50, 0);
  const int b = point("B", 60, 50);
  const int c = point("C", 100, 50);
  const int d = point("D", 140, 50, 0);
  int pa = 0, pd = 0, position = 0;
  const int line = draw_line_between_points(a, d, pa, pd, 1, 0, 0);
  insert_point_on_line(b, line, position, 0);
  insert_point_on_line(c, line, position, 0);
  line_at(line).line_kind = line_kind_off;
  paint_line_record(board(), line_at(line), 1, 0);
  EXPECT_EQ(at(80, 50), palette(3));
  EXPECT_EQ(at(40, 50), white);
  EXPECT_EQ(at(120, 50), white);
}

TEST_F(PaintedFigureTest, FigureLineStopsAtItsLastShownPoint) {
  // Points every 30 pixels along y = 50, drawn or not (a construction the
  // search tried puts undrawn points on a line, beyond its shown ends): the
  // line runs between its outermost drawn points, and painting it again
  // takes it off.
  struct {
    const char* name;
    std::array<std::uint8_t, 6> drawn;
    int left, right;  // the painted stretch of x; a segment leaves out its last pixel
  } const cases[] = {
      {"two hidden points beyond one end", {2, 2, 2, 2, 0, 0}, 20, 109},
      {"two hidden points beyond each end", {0, 0, 2, 2, 0, 0}, 80, 109},
      {"one hidden point at each end", {0, 2, 2, 2, 2, 0}, 50, 139},
  };
  // Calling TearDown and SetUp for each case gives a fresh figure, so point and line numbers start
  // over for every row.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    std::vector<int> row;
    for (int i = 0; i < 6; ++i) row.push_back(point(std::string(1, char('A' + i)), 20 + 30 * i, 50, c.drawn[i]));
    int pa = 0, pb = 0, position = 0;
    const int line = draw_line_between_points(row.front(), row.back(), pa, pb, 1, 0, 0);
    for (int i = 1; i < 5; ++i) insert_point_on_line(row[i], line, position, 0);
    line_at(line).line_kind = line_kind_off;
    paint_line_record(board(), line_at(line), 1, 0);
    // Rows 45 to 56 hold the line at y = 50. In the first case A to D are drawn, at x 20, 50, 80
    // and 110, so ink spans 20..109. The second case gives C to D, 80..109. The third gives B to
    // E, 50..139.
    const auto box = test_support::ink_within(*picture, 0, 45, platform::canvas_width(*picture), 56);
    EXPECT_EQ(box.left, c.left);
    EXPECT_EQ(box.right, c.right);
    paint_line_record(board(), line_at(line), 1, 0);
    EXPECT_TRUE(board_is_white());
  }
}

}  // namespace
}  // namespace figure::testing

namespace figure::testing {
namespace {

// The box of pixels that differ from white.
test_support::ink_box painted_box(const platform::canvas& c) {
  // The box is searched over the whole canvas, from (0, 0) to its width and height.
  return test_support::ink_within(c, 0, 0, platform::canvas_width(c), platform::canvas_height(c));
}

// For a point at (50, 50), widths 1 and 2 keep the image within x 48..63 and y 48..65, while
// widths 3 and 5 allow 45..76 both ways. Only outer limits are checked, so a smaller image passes.
// The mark covers (50, 50), and the letter reaches past x = 55.
TEST_F(PaintedFigureTest, PointImagesFollowThePenWidth) {
  struct image_case {
    int pen_width;
    int left, top, right, bottom;  // the image's area for a point at (50, 50)
  };
  const image_case cases[] = {{1, 48, 48, 63, 65}, {2, 48, 48, 63, 65}, {3, 45, 45, 76, 76},
                              {5, 45, 45, 76, 76}};
  for (const auto& c : cases) {
    settings.pen_width = c.pen_width;
    platform::clear_canvas(*picture);
    paint_point_bitmap(board(), 50, 50, "C");
    const test_support::ink_box b = painted_box(*picture);
    EXPECT_GE(b.left, c.left) << "pen width " << c.pen_width;
    EXPECT_GE(b.top, c.top) << "pen width " << c.pen_width;
    EXPECT_LE(b.right, c.right) << "pen width " << c.pen_width;
    EXPECT_LE(b.bottom, c.bottom) << "pen width " << c.pen_width;
    EXPECT_NE(at(50, 50), white) << "the mark sits on the point";
    EXPECT_GT(b.right, 55) << "the letter stands beside the mark";
  }
}

// An unnamed point is painted with drawn 1, then named K and lettered. It ends with drawn 2 and
// with exactly the pixels a fresh bitmap for K gives at (80, 60), so lettering replaces the plain
// mark instead of adding to it.
TEST_F(PaintedFigureTest, NamingAPointTurnsItsMarkIntoTheLetteredMark) {
  const int p = point("", 80, 60, 1);
  paint_point(board(), point_at(p));
  point_at(p).name = "K";
  paint_point_letter(p);
  const auto named = snapshot();
  EXPECT_EQ(point_at(p).drawn, 2);

  platform::clear_canvas(*picture);
  paint_point_bitmap(board(), 80, 60, "K");
  EXPECT_EQ(snapshot(), named);
}

// (22, 32), just below mark 0's start, is white. Mark 2's start has palette(0) at (20, 102), the
// ink of a point image.
TEST_F(PaintedFigureTest, UserMarksCarryPointImagesAtTheirEnds) {
  figure_data.guide_segments[0] = {mark_to_paint, 20, 30, 200, 30};
  figure_data.guide_segments[2] = {mark_to_paint, 20, 100, 200, 100};
  paint_measure_mark(0);
  EXPECT_EQ(at(22, 30 + 2), white);  // the tool's own mark has no end images
  paint_measure_mark(2);
  EXPECT_EQ(at(20, 100 + 2), palette(0));
}

// Under the vector method the first painting of the shown line takes it off. With arrow 1, ink
// shows 7 pixels back from and 3 above B at 80 and C at 140, while the matching place at x = 27,
// just past A, stays white.
TEST_F(PaintedFigureTest, InnerPointsOfAVectorLineCarryArrowheads) {
  settings.proof_method = proof_method_vector;
  const int a = point("A", 20, 80);
  const int b = point("B", 80, 80);
  const int c = point("C", 140, 80);
  const int line = shown_line({a, b, c});
  paint_line_record(board(), line_at(line), 1, 0);  // off
  ASSERT_TRUE(board_is_white());
  line_at(line).arrow = 1;
  paint_line_record(board(), line_at(line), 1, 0);
  // Heads at B and at C, both pointing away from A.
  EXPECT_EQ(at(80 - 7, 80 - 3), palette(3));
  EXPECT_EQ(at(140 - 7, 80 - 3), palette(3));
  EXPECT_EQ(at(20 + 7, 80 - 3), white);
}

}  // namespace
}  // namespace figure::testing
