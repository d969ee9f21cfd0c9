// The regular polygon tool: two corners and a press on the side the
// polygon lies on.
#include <gtest/gtest.h>

#include "app/menu_commands.h"
#include "board/draw_to_input.h"
#include "board_tool_fixture.h"
#include "facts/data/line_fact_tables.h"
#include "figure/data/tool_state.h"
#include "figure/polygons.h"

namespace board {
namespace {

using PolygonTool = testing::BoardToolTest;

TEST_F(PolygonTool, TheTriangleLiesOnTheSideOfThePress) {
  // Each case holds the y of the third press, the y expected for C and the orientation stored for
  // the triangle.
  struct case_rec {
    int press_y;
    int third_y;
    int orientation;
  };
  // The side AB is 100 long, so the third corner lies about 87 pixels off the side. The press
  // below, at y=180, puts C at 100+87=187; the press above, at y=20, puts C at 100-87=13.
  for (const case_rec c : {case_rec{180, 187, -1}, case_rec{20, 13, 0}}) {
    // Each case starts from an empty problem, so points and polygons are numbered from 1 again.
    figure::reset_for_new_problem();
    choose("e_polygon3");
    left_click(100, 100);
    left_click(200, 100);
    left_click(150, c.press_y);
    EXPECT_EQ(where("C"), (figure::place{150, c.third_y})) << c.press_y;
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(text_of_row(0), "△ABC是等边三角形.");
    EXPECT_EQ(slot(0, 10), 1);
    EXPECT_EQ(figure::polygon_table.polygons[1].orientation, c.orientation) << c.press_y;
    EXPECT_EQ(statement::statement_data.undo_marks[1].points_count, 3);
    EXPECT_EQ(figure::tool_state.operation_step, 0);
  }
}

TEST_F(PolygonTool, TheSquareStatesItsFourRightAngles) {
  choose("e_polygon4");
  left_click(100, 150);
  left_click(200, 150);
  // The press below AB puts the square below it, with C at (200,250) and D at (100,250).
  left_click(150, 250);
  EXPECT_EQ(where("C"), (figure::place{200, 250}));
  EXPECT_EQ(where("D"), (figure::place{100, 250}));
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(text_of_row(0), "ABCD是正方形.");
  const int ab = line_through(named("A"), named("B")), bc = line_through(named("B"), named("C")),
            cd = line_through(named("C"), named("D")), da = line_through(named("D"), named("A"));
  ASSERT_EQ(figure::table_counts.perpendicular_lines_count, 4);
  for (const auto& [first, second] : {std::pair{ab, bc}, std::pair{bc, cd}, std::pair{cd, da}, std::pair{ab, da}}) {
    bool stored = false;
    // Each pair of neighbouring sides must appear, in either order, among the four perpendicular
    // records with step number -1. It must also appear in the first line's perpendicular list.
    for (int record = 1; record <= 4; ++record) {
      const auto& fact = facts::line_facts.perpendicular_lines[record];
      const auto& lines = fact.layers[0].lines;
      if ((lines[0] == first && lines[1] == second) || (lines[0] == second && lines[1] == first)) {
        stored = true;
        EXPECT_EQ(fact.tail.step_number, -1);
      }
    }
    EXPECT_TRUE(stored) << first << "," << second;
    EXPECT_TRUE(figure::line_at(first).perpendiculars.contains(second));
  }
}

TEST_F(PolygonTool, PentagonsAndHexagonsNameEveryVertex) {
  struct case_rec {
    const char* item;
    int kind;
    const char* text;
  };
  for (const case_rec c : {case_rec{"e_polygon5", -9, "ABCDE是正五边形."}, case_rec{"e_polygon6", -8, "ABCDEF是正六边形."}}) {
    SCOPED_TRACE(c.item);
    figure::reset_for_new_problem();
    choose(c.item);
    left_click(150, 200);
    left_click(200, 200);
    left_click(175, 150);
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(row_of(0).kind, c.kind);
    EXPECT_EQ(text_of_row(0), c.text);
    const int n = c.kind == -9 ? 5 : 6;
    // After the reset, points are numbered from 1, so the row lists the n vertices as 1 to n in
    // order.
    for (int i = 0; i < n; ++i) EXPECT_EQ(slot(0, i), i + 1) << i;
    EXPECT_EQ(slot(0, 10), 1);
    EXPECT_EQ(figure::polygon_table.polygons[1].vertex_count, n);
  }
}

TEST_F(PolygonTool, TheSecondCornerOnTheFirstIsAwaitedAgain) {
  choose("e_polygon3");
  left_click(100, 100);
  // (102,101) falls on A, so the second corner is not taken and the tool stays at step 1. The
  // later clicks then finish the triangle with only three points.
  left_click(102, 101);
  EXPECT_EQ(figure::tool_state.operation_step, 1);
  left_click(200, 100);
  left_click(150, 180);
  EXPECT_EQ(rows(), 1);
  EXPECT_EQ(points_count(), 3);
}

TEST_F(PolygonTool, AFullStatementRefusesEveryConstructionsFirstPress) {
  figure::table_counts.problem_rows_count = board::problem_rows_capacity;
  // With the row count at capacity, the first press of each construction tool is refused. Each
  // makes no point, leaves step 0 and adds one more full-statement question.
  for (const char* item : {"e_polygon3", "d_circle", "tangent_line", "tangent_circle", "paralandverti", "verti_mid_line"}) {
    choose(item);
    const std::size_t asked = platform::questions_asked().size();
    left_click(100, 100);
    EXPECT_EQ(points_count(), 0) << item;
    EXPECT_EQ(figure::tool_state.operation_step, 0) << item;
    ASSERT_EQ(platform::questions_asked().size(), asked + 1) << item;
    EXPECT_EQ(platform::questions_asked().back().text, board::problem_full_message) << item;
  }
}

}  // namespace
}  // namespace board
