// Shape conditions: isosceles triangles, regular polygons, trapezoids and
// the quadrilaterals built on one side with a rubber band.
#include <gtest/gtest.h>

#include "board/board_input.h"
#include "construct/draw_sentence.h"
#include "construct/quad_preview.h"
#include "construct_fixture.h"
#include "figure/polygon_tables.h"

namespace construct::testing {
namespace {

class ShapeConditionTest : public ConstructTest {
 protected:
  void SetUp() override {
    ConstructTest::SetUp();
    // A cleared 400 by 320 canvas makes snapshots compare only what the steps paint.
    platform::resize_canvas(*picture, 400, 320);
    platform::clear_canvas(*picture);
  }
};

TEST_F(ShapeConditionTest, IsoscelesRightTriangleTurnsABAboutAToTheSideOfTheClick) {
  struct {
    figure::place click, c;
    int side;
  } const cases[] = {{{150, 160}, {100, 200}, 0}, {{150, 40}, {100, 0}, 1}};
  for (const auto& c : cases) {
    figure::reset_for_new_problem();
    statement::statement_data = {};
    point("A", 100, 100);
    point("B", 200, 100);
    const int row = sentence(-17, U"ABC");
    // The press is queued before the step, which takes it as the click that chooses the side.
    press(c.click.x, c.click.y);

    draw_condition_step(row, 0);

    const int pc = slot(row, 2);
    ASSERT_TRUE(figure::valid_point(pc));
    EXPECT_EQ(figure::point_at(pc).name, "C");
    EXPECT_EQ(place_of(pc), c.c);
    EXPECT_EQ(slot(row, 10), c.side);
    EXPECT_EQ(figure::point_at(pc).freedom, figure::freedom_constructed);
  }
}

TEST_F(ShapeConditionTest, IsoscelesTriangleKeepsTheDirectionOfTheClick) {
  point("A", 100, 100);
  point("B", 160, 100);
  const int row = sentence(-18, U"ABC");
  press(100, 180);

  draw_condition_step(row, 0);

  // AC is as long as AB, 60, and points toward the click from A: (0,80) scaled to 60 gives
  // (100,160).
  EXPECT_EQ(place_of(slot(row, 2)), (figure::place{100, 160}));
}

TEST_F(ShapeConditionTest, CancelledIsoscelesTriangleEndsTheRowAtOnce) {
  point("A", 100, 100);
  point("B", 160, 100);
  const int row = sentence(-18, U"ABC");
  figure::table_counts.applied_sentences_count = 0;

  // With no press queued the step returns at once: slot 2 stays empty and no applied sentence is
  // counted.
  draw_condition_step(row, 0);  // no click comes

  EXPECT_EQ(slot(row, 2), 0);
  EXPECT_EQ(figure::table_counts.applied_sentences_count, 0);
}

TEST_F(ShapeConditionTest, RegularHexagonLiesOnTheSideOfThePress) {
  point("A", 100, 100);
  point("B", 140, 100);
  const int row = sentence(-8, U"ABCDEF");
  press(120, 150);

  draw_condition_step(row, 0);

  // The exact far side lies at 169.28.
  const figure::place expected[] = {{160, 135}, {140, 169}, {100, 169}, {80, 135}};
  // Side AB is 40 long and the press lies below it, so C = B + 40 × (cos 60°, sin 60°) = (160,
  // 134.64), stored as (160,135), and the rest follow round the hexagon.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(place_of(slot(row, i + 2)), expected[i]) << i;
  EXPECT_EQ(figure::point_at(slot(row, 5)).name, "F");
  ASSERT_EQ(slot(row, 10), 1);
  EXPECT_EQ(figure::polygon_table.polygons[1].orientation, -1);
  EXPECT_EQ(figure::polygon_table.polygons[1].vertex_count, 6);
}

TEST_F(ShapeConditionTest, SquareOfKnownPointsOnlyRecordsItsPolygon) {
  const int a = point("A", 100, 100), b = point("B", 140, 100), c = point("C", 140, 140), d = point("D", 100, 140);
  const int row = sentence(-12, U"ABCD");

  // Every vertex already exists, so no point is made and polygon 1 is recorded with the vertices
  // in the row's order.
  draw_condition_step(row, 0);

  EXPECT_EQ(points_count(), 4);
  ASSERT_EQ(slot(row, 10), 1);
  const auto& polygon = figure::polygon_table.polygons[1];
  EXPECT_EQ(polygon.vertex_count, 4);
  EXPECT_EQ((std::vector<int>{polygon.vertices[0], polygon.vertices[1], polygon.vertices[2], polygon.vertices[3]}),
            (std::vector<int>{a, b, c, d}));
}

TEST_F(ShapeConditionTest, PartlyKnownPolygonBuildsNothing) {
  point("A", 100, 100);
  point("B", 140, 100);
  point("D", 100, 140);
  const int row = sentence(-12, U"ABCD");
  // With A, B and D known but not C, neither a point nor a polygon is made, even with a press
  // queued.
  press(120, 150);

  draw_condition_step(row, 0);

  EXPECT_EQ(points_count(), 3);
  EXPECT_EQ(figure::table_counts.polygons_count, 0);
  EXPECT_EQ(slot(row, 10), 0);
}

TEST_F(ShapeConditionTest, NewSentenceDuringTheHexagonsPressMakesOnlyItsSide) {
  const int row = sentence(-8, U"ABCDEF");
  click(100, 100);
  click(140, 100);
  // The two clicks make A and B; the new sentence comes before the press that would place the
  // rest.
  start_new_sentence();

  draw_condition_step(row, 0);

  EXPECT_EQ(points_count(), 2);
  EXPECT_EQ(figure::table_counts.polygons_count, 0);
  EXPECT_EQ(statement::entry.input_mode, mode_new_sentence);
}

TEST_F(ShapeConditionTest, TrapezoidTakesDOnTheParallelThroughC) {
  struct {
    figure::place press, d;
    int ratio;
  } const cases[] = {{{141, 203}, {141, 200}, 390}, {{231, 203}, {231, 200}, -510}};
  for (const auto& c : cases) {
    figure::reset_for_new_problem();
    statement::statement_data = {};
    point("A", 100, 100);
    point("B", 200, 100);
    point("C", 180, 200);
    const int row = sentence(-15, U"ABCD");
    press(150, 150);  // off the parallel: its point goes again
    press(c.press.x, c.press.y);

    draw_condition_step(row, 0);

    EXPECT_EQ(points_count(), 4);
    const int d = slot(row, 3);
    ASSERT_EQ(d, 4);
    EXPECT_EQ(figure::point_at(d).name, "D");
    EXPECT_EQ(place_of(d), c.d);
    EXPECT_EQ(slot(row, 4), 1);
    // D takes the press's x on the parallel y = 200 through C, and slot 5 holds the run from D to
    // C in thousandths of |AB| = 100: (180 − 141)/100 gives 390, (180 − 231)/100 gives −510.
    EXPECT_EQ(slot(row, 5), c.ratio);
  }
}

TEST_F(ShapeConditionTest, RectangleBandFollowsTheMouseWithoutATrace) {
  const int a = point("A", 100, 100), b = point("B", 200, 100);
  auto& preview = construct::quad_preview;
  preview.quad_preview_active = 1;
  preview.quad_preview_class = 'q';
  preview.quad_preview_base = {a, b};
  // The band is painted once at the stored mouse place before any move, so each move takes away
  // the old band and paints a new one.
  construct::paint_quad_preview(preview.mouse_x, preview.mouse_y);
  board::board_mouse_move(board::no_button, 150, 50);
  const auto at_first_place = snapshot();

  board::board_mouse_move(board::no_button, 170, 30);
  EXPECT_NE(snapshot(), at_first_place);
  board::board_mouse_move(board::no_button, 150, 50);

  // Going back to the first place restores the same picture, so the band leaves no trace, and the
  // last mouse place is kept.
  EXPECT_EQ(snapshot(), at_first_place);
  EXPECT_EQ(preview.mouse_x, 150);
  EXPECT_EQ(preview.mouse_y, 50);
}

TEST_F(ShapeConditionTest, RectangleTakesItsLastVerticesFromTheMouseAtThePress) {
  point("A", 100, 100);
  point("B", 200, 100);
  const int row = sentence(-13, U"ABCD");
  move(150, 50);
  move(210, 40);
  press(210, 40);

  draw_condition_step(row, 0);

  const int c = slot(row, 2), d = slot(row, 3);
  ASSERT_TRUE(figure::valid_point(c) && figure::valid_point(d));
  // C keeps B's x and takes the press's y, so (200,40); D is placed the same way over A at
  // (100,40).
  EXPECT_EQ(place_of(c), (figure::place{200, 40}));
  EXPECT_EQ(figure::point_at(c).freedom, figure::freedom_free);
  EXPECT_EQ(figure::point_at(c).name, "C");
  EXPECT_EQ(place_of(d), (figure::place{100, 40}));
  EXPECT_EQ(figure::point_at(d).name, "D");
  EXPECT_EQ(slot(row, 4), 1);
  // The band is switched off once the rectangle is built.
  EXPECT_EQ(construct::quad_preview.quad_preview_active, 0);
}

TEST_F(ShapeConditionTest, NewSentenceDuringTheRectanglesPressTakesTheBandAway) {
  const int a = point("A", 100, 100), b = point("B", 200, 100);
  shown_line({a, b});
  const auto before = snapshot();
  const int row = sentence(-13, U"ABCD");
  move(150, 50);
  start_new_sentence();

  draw_condition_step(row, 0);

  // The picture is the one from before the sentence, so the band painted at the move is taken off
  // again.
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(construct::quad_preview.quad_preview_active, 0);
  EXPECT_EQ(points_count(), 2);
}

TEST_F(ShapeConditionTest, ParallelogramWithAGivenVertexTakesNoPress) {
  struct {
    const char32_t* letters;
    figure::place given, made;
    int made_slot, constructed;
  } const cases[] = {{U"ABCD", {230, 40}, {130, 40}, 3, 1}, {U"ABED", {130, 40}, {230, 40}, 2, 2}};
  for (const auto& c : cases) {
    figure::reset_for_new_problem();
    statement::statement_data = {};
    point("A", 100, 100);
    point("B", 200, 100);
    // The given vertex is named by the row's letter of its slot.
    const char32_t given_letter = c.made_slot == 3 ? c.letters[2] : c.letters[3];
    point(std::string(1, char(given_letter)), c.given.x, c.given.y);
    const int row = sentence(-11, c.letters);

    draw_condition_step(row, 0);

    EXPECT_EQ(points_count(), 4);
    // The made vertex completes the parallelogram from the other three: D = A + C − B = (130,40),
    // or with D given, E = B + D − A = (230,40).
    EXPECT_EQ(place_of(slot(row, c.made_slot)), c.made);
    EXPECT_EQ(slot(row, 4), c.constructed);
  }
}

TEST_F(ShapeConditionTest, IsoscelesTriangleWithCOnAKeepsC) {
  // C on A gives no direction for AC to be measured along.
  point("A", 100, 100);
  point("B", 160, 100);
  const int c = point("C", 100, 100);
  const int isosceles = sentence(-18, U"ABC");
  draw_condition_step(isosceles, 0);
  // C stays where it was given.
  EXPECT_EQ(place_of(c), (figure::place{100, 100}));
}

}  // namespace
}  // namespace construct::testing
