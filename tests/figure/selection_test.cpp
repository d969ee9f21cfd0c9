// Highlighting picked elements and switching the board's tool.
#include "figure/selection.h"

#include "figure/data/tool_state.h"
#include "painted_figure_fixture.h"
#include "place_printer.h"

namespace figure::testing {
namespace {

// Fixture over the painted board; the helpers build circles and test whether the five selection
// arrays that a mode switch should empty are all zero.
class SelectionTest : public PaintedFigureTest {
 protected:
  // A circle in the condition colour unless told.
  static int circle(int cx, int cy, int radius, std::uint8_t colour_kind = circle_condition) {
    const int c = add_circle(cx, cy, radius);
    // The colour kind is written after creation, so any kind, 0 included, can be set; the circle
    // test below relies on this to cover kind 0.
    circle_at(c).colour_kind = colour_kind;
    return c;
  }
  // True only when every slot of the highlighted points, lines and circles and of the guide
  // circles and points holds 0.
  static bool all_empty() {
    const auto& s = figure_data.selection;
    for (int v : s.highlighted_points) if (v) return false;
    for (int v : s.highlighted_lines) if (v) return false;
    for (int v : s.highlighted_circles) if (v) return false;
    for (int v : s.guide_circles) if (v) return false;
    for (int v : s.guide_points) if (v) return false;
    return true;
  }
};

TEST_F(SelectionTest, APointSelectedTwiceIsMarkedOnce) {
  const int a = point("A", 60, 60, 0);
  select_point(board(), a, 0);
  const auto marked = snapshot();
  EXPECT_FALSE(board_is_white());
  select_point(board(), a, 0);
  // The second select leaves every pixel as the first one did, so no second mark is drawn over the
  // first.
  EXPECT_EQ(snapshot(), marked);
  EXPECT_EQ(figure_data.selection.highlighted_points[0], a);
  unselect_point(a);
  EXPECT_TRUE(board_is_white());
  EXPECT_EQ(figure_data.selection.highlighted_points[0], 0);
  unselect_point(a);  // not in the set: nothing
  EXPECT_TRUE(board_is_white());
}

// The points go at x = 10 + 12·i, so the seventeenth (i = 16) sits at (202, 30), outside the x <
// 190 band checked below.
TEST_F(SelectionTest, ASeventeenthPointIsMarkedButNotRememberedAndStays) {
  for (int i = 0; i < 17; ++i) select_point(board(), point("", 10 + 12 * i, 30, 0), 0);
  // Slot 15 holding point 16 shows that sixteen slots, numbered from 0, were filled in order and
  // the seventeenth point found none free.
  EXPECT_EQ(figure_data.selection.highlighted_points[15], 16);
  // The switch unmarks the remembered points and empties the arrays, but the unremembered
  // seventeenth mark is left, which is why the board is still not white.
  set_board_mode("draw_point_and_line");
  EXPECT_TRUE(all_empty());
  // Only the seventeenth mark is left, at (202, 30).
  for (int x = 0; x < 190; ++x)
    for (int y = 20; y < 50; ++y) ASSERT_EQ(at(x, y), white) << x << "," << y;
  EXPECT_FALSE(board_is_white());
}

TEST_F(SelectionTest, SelectingAndUnselectingALineRestoresTheBoard) {
  const int shown = shown_line({point("A", 10, 40, 0), point("B", 200, 40, 0)});
  const auto before = snapshot();
  // Selecting repaints the line's pixels in palette entry 12; unselecting must bring back the
  // condition colour and every other pixel as it was.
  toggle_line_selection(shown);
  EXPECT_EQ(at(100, 40), palette(12));
  unselect_line(shown);
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(at(100, 40), palette(settings.condition_colour));

  // A line that is not on the board stays off it.
  const int off = shown_line({point("C", 10, 80, 0), point("D", 200, 80, 0)});
  // The call with 1 and 0 erases the line, and line_kind set to off records that it is no longer
  // shown.
  paint_line_record(board(), line_at(off), 1, 0);  // take it off
  line_at(off).line_kind = line_kind_off;
  const auto without = snapshot();
  // Selection still paints the hidden line, but unselecting must not redraw it: the board returns
  // to the snapshot taken without it.
  toggle_line_selection(off);
  EXPECT_EQ(at(100, 80), palette(12));
  unselect_line(off);
  EXPECT_EQ(snapshot(), without);
}

TEST_F(SelectionTest, SelectingAndUnselectingACircleRestoresTheBoard) {
  // Each pass covers one colour kind, 0 included, and clears the canvas first so the previous
  // circle cannot leak into the snapshot.
  for (std::uint8_t kind : {circle_condition, circle_conclusion, circle_auxiliary, std::uint8_t(0)}) {
    platform::clear_canvas(board());
    const int c = circle(100, 80, 30, kind);
    // The circle is marked drawn and painted by hand, so the snapshot already holds it before any
    // selection.
    circle_at(c).drawn = 1;
    paint_circle(board(), circle_at(c));
    const auto before = snapshot();
    toggle_circle_selection(c);
    EXPECT_NE(snapshot(), before);
    unselect_circle(c);
    // Unselecting must restore the circle in its own colour kind pixel for pixel; the kind is
    // printed on failure.
    EXPECT_EQ(snapshot(), before) << int(kind);
  }
}

TEST_F(SelectionTest, DottedGuideCirclesComeOffAgain) {
  const int c = circle(100, 80, 30);
  // Marking a circle dotted both paints it and stores its number in the first guide_circles slot.
  mark_circle_dotted(c);
  EXPECT_FALSE(board_is_white());
  EXPECT_EQ(figure_data.selection.guide_circles[0], c);
  unmark_circle_dotted(c);
  EXPECT_TRUE(board_is_white());
  EXPECT_EQ(figure_data.selection.guide_circles[0], 0);
  // Circle number 0 is passed to check that it paints nothing.
  mark_circle_dotted(0);
  EXPECT_TRUE(board_is_white());
}

TEST_F(SelectionTest, ClearingTakesTheRubberCirclesOff) {
  // The rubber circle is written straight into tool_picks and painted by hand, so clear_selection
  // has to find it through that record, not through the selection arrays.
  auto& rubber = tool_picks.rubber_circles[0].layers[0];
  rubber.cx = 100, rubber.cy = 80, rubber.radius = 20, rubber.drawn = 1, rubber.colour_kind = circle_condition;
  paint_circle(board(), rubber);
  tool_picks.picked_points[0] = 3;
  tool_state.operation_step = 2;
  // One call is expected to erase the rubber circle, zero its radius, clear the first picked point
  // and reset the operation step.
  clear_selection();
  EXPECT_TRUE(board_is_white());
  EXPECT_EQ(tool_picks.rubber_circles[0].layers[0].radius, 0);
  EXPECT_EQ(tool_picks.picked_points[0], 0);
  EXPECT_EQ(tool_state.operation_step, 0);
}

// Every kind of mark is laid on together, and tool flags and controls are set, so that a single
// switch to measure can be checked to reset all of them.
TEST_F(SelectionTest, SwitchingToolsTakesEverythingOffAndResetsTheMenus) {
  const int a = point("A", 30, 30, 0);
  const int line = shown_line({point("B", 10, 100, 0), point("C", 200, 100, 0)});
  const int c = circle(150, 60, 20);
  circle_at(c).drawn = 1;
  paint_circle(board(), circle_at(c));
  // The snapshot is taken after the figure is drawn but before anything is selected, so the switch
  // must undo every mark and still leave the line and circle painted.
  const auto before = snapshot();
  select_point(board(), a, 0);
  toggle_line_selection(line);
  toggle_circle_selection(c);
  mark_circle_dotted(c);
  tool_state.awaiting_typed_value = true;
  tool_picks.transform_figure_kind = transform_segment_kind;
  tool_state.operation_submode = 3;
  // The picture control is made visible so the switch can be seen to hide it; after the switch,
  // set_picture_for_change is expected enabled and set_change_type disabled.
  platform::set_visible("Draw_form.Picture1", true);
  set_board_mode("measure");
  EXPECT_EQ(snapshot(), before);
  EXPECT_TRUE(all_empty());
  EXPECT_FALSE(tool_state.awaiting_typed_value);
  EXPECT_FALSE(platform::is_visible("MDIForm1.Text1"));
  EXPECT_FALSE(platform::is_visible("Draw_form.Picture1"));
  EXPECT_FALSE(platform::is_visible("Draw_form.HScroll1"));
  EXPECT_TRUE(platform::is_enabled("set_picture_for_change"));
  EXPECT_FALSE(platform::is_enabled("set_change_type"));
  EXPECT_EQ(tool_picks.transform_figure_kind, 0);
  EXPECT_EQ(tool_state.operation_submode, 0);
}

// Square ABCD is set up as the picked transformation polygon with transform_ready set, so the
// switch to change_picture must keep its outline.
TEST_F(SelectionTest, APolygonPickedForATransformationStaysMarked) {
  const int v[] = {point("A", 40, 40, 0), point("B", 120, 40, 0), point("C", 120, 120, 0), point("D", 40, 120, 0)};
  for (int i = 0; i < 4; ++i) shown_line({v[i], v[(i + 1) % 4]});
  auto& tool = tool_state;
  tool.picked_figure_kind = 1;
  tool.transform_ready = true;
  tool_picks.transform_figure_kind = transform_polygon_kind;
  tool.transform_polygon.shape.vertex_count = 4;
  for (int i = 0; i < 4; ++i) tool.transform_polygon.shape.vertices[i] = v[i];
  set_board_mode("change_picture");
  EXPECT_TRUE(all_empty());
  // The side midpoints must still show palette entry 12 after the arrays are emptied, so the
  // polygon's mark outlives them.
  for (place mid : {place{80, 40}, place{120, 80}, place{80, 120}, place{40, 80}})
    EXPECT_EQ(at(mid.x, mid.y), palette(12)) << mid.x << "," << mid.y;
  // A pixel 3 right and 3 below each vertex must not be white, so the vertices keep their marks
  // too.
  for (int p : v) EXPECT_NE(at(point_at(p).x + 3, point_at(p).y + 3), white);
}

// Twelve points fill the table; point 97 lies above that count, is hooked onto circle c and sits
// in a guide slot next to point 5.
TEST_F(SelectionTest, HelperPointsAboveTheCountAreDeleted) {
  for (int i = 0; i < 12; ++i) point("", 10 + i, 10, 0);
  const int c = circle(100, 80, 30);
  circle_at(c).points_on.append(97);
  point_at(97).x = 130;
  point_at(97).y = 80;
  figure_data.selection.guide_points[0] = 97;
  figure_data.selection.guide_points[1] = 5;
  // The switch must drop 97 from the circle's points_on, leave points_count at 12 and zero both
  // guide slots, the one holding point 5 included.
  set_board_mode("draw_point_and_line");
  EXPECT_FALSE(circle_at(c).points_on.contains(97));
  EXPECT_EQ(table_counts.points_count, 12);
  EXPECT_EQ(figure_data.selection.guide_points[0], 0);
  EXPECT_EQ(figure_data.selection.guide_points[1], 0);
}

// save_figure_layers must copy layer 0 into layer 1; a coordinate and name of a point, the point
// list of a line and the radius of a circle are each read back from layer 1.
TEST_F(SelectionTest, SavingTheFigureCopiesLayerZeroIntoLayerOne) {
  const int a = point("A", 30, 40);
  const int line = shown_line({a, point("B", 90, 40)});
  const int c = circle(60, 60, 20);
  save_figure_layers();
  EXPECT_EQ(point_at(a, 1).x, 30);
  EXPECT_EQ(point_at(a, 1).name, "A");
  EXPECT_EQ(line_at(line, 1).points_on.count, 2);
  EXPECT_EQ(circle_at(c, 1).radius, 20);
}

}  // namespace
}  // namespace figure::testing
