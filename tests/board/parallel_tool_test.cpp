// The parallel-and-perpendicular tool and the perpendicular-bisector tool.
#include <gtest/gtest.h>

#include "board_tool_fixture.h"
#include "figure/data/tool_state.h"
#include "platform/ui.h"

namespace board {
namespace {

// Every test starts with A already standing at (100,100), so a first press there picks A rather
// than making a new point.
class ParallelTool : public testing::BoardToolTest {
 protected:
  void SetUp() override {
    BoardToolTest::SetUp();
    a = point("A", 100, 100);
  }
  int a = 0;
};

TEST_F(ParallelTool, AParallelThroughAPointEndsOnItsHelperLine) {
  const int b = point("B", 200, 100);
  choose("paralandverti");
  EXPECT_EQ(platform::status_text(1), "画平行或垂直线,用鼠标确定标准直线");
  left_click(100, 100);
  left_click(200, 100);
  // The third click makes C at (150,200). The fourth, at (250,200), lies on the line through C
  // parallel to AB, since both are at y=200, so D ends there.
  left_click(150, 200);
  left_click(250, 200);
  const int c = named("C"), d = named("D");
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(row_of(0).kind, 2);
  EXPECT_EQ(text_of_row(0), "CD∥AB.");
  const int expected[] = {c, d, a, b};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(slot(0, i), expected[i]) << i;
  EXPECT_EQ(slot(0, 7), 1000);
  EXPECT_EQ(slot(0, 10), 2);
  const int named_points[] = {a, b, c, d};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(slot(0, 11 + i), named_points[i]) << i;
  EXPECT_EQ(points_count(), 4);
  // Once the statement is written, the two helper points used while choosing are left on no line.
  for (int helper : {98, 99}) EXPECT_FALSE(on_some_line(helper)) << helper;
  EXPECT_EQ(at(200, 200), figure::palette(3));
  EXPECT_EQ(at(150, 250), white);
  EXPECT_EQ(figure::tool_state.operation_step, 0);
}

TEST_F(ParallelTool, ADragReleasedOnItsStartMakesNothing) {
  choose("paralandverti");
  // From (100,100) to (106,103) the mouse moves about 6.7 pixels, so this counts as a press on A.
  // A is picked as the first end of the standard line, and the tool waits at step 1 with nothing
  // drawn.
  left_drag(100, 100, 106, 103);
  EXPECT_EQ(figure::tool_state.operation_step, 1);
  EXPECT_EQ(points_count(), 1);
  EXPECT_EQ(figure::table_counts.lines_count, 0);
  EXPECT_EQ(at(104, 102), white);
}

TEST_F(ParallelTool, TheBisectorEndsOnAPointOfTheBisector) {
  const int b = point("B", 201, 100);
  choose("verti_mid_line");
  EXPECT_EQ(platform::status_text(1), "垂直平分,用鼠标点击线段两端。");
  left_click(100, 100);
  left_click(201, 100);
  const int c = named("C");
  ASSERT_NE(c, 0);
  // The midpoint of x=100 and x=201 is 150.5; C is placed at 150.
  EXPECT_EQ(where("C"), (figure::place{150, 100}));
  EXPECT_TRUE(figure::line_at(line_through(a, b)).points_on.contains(c));
  left_click(152, 160);
  const int d = named("D");
  // The click at (152,160) is pulled onto the bisector x=150.
  EXPECT_EQ(where("D"), (figure::place{150, 160}));
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(row_of(0).kind, -44);
  EXPECT_EQ(text_of_row(0), "线段AB的垂直平分线上取一点D");
  EXPECT_EQ(slot(0, 0), a);
  EXPECT_EQ(slot(0, 1), b);
  EXPECT_EQ(slot(0, 2), d);
  EXPECT_EQ(slot(0, 8), c);
}

TEST_F(ParallelTool, AClickOffTheCandidatesIsRefusedAndAwaitedAgain) {
  point("B", 200, 100);
  choose("paralandverti");
  left_click(100, 100);
  left_click(200, 100);
  left_click(150, 200);
  // (300,300) lies on neither the parallel y=200 nor the perpendicular x=150 through C, so the
  // click is refused and step 4 waits for another.
  left_click(300, 300);
  EXPECT_EQ(figure::tool_state.operation_step, 4);
  EXPECT_EQ(points_count(), 3);
  EXPECT_EQ(rows(), 0);
}

}  // namespace
}  // namespace board
