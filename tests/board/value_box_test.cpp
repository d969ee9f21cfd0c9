// Numbers typed into the toolbar's value box for the ratio point, the
// segment of given length and the reasoning depth.
#include <gtest/gtest.h>

#include "app/data/shell_state.h"
#include "board_tool_fixture.h"
#include "platform/ui.h"

namespace board {
namespace {

using ValueBox = testing::BoardToolTest;

// Ratios are reduced, while the value keeps the unreduced quotient (4/6). A colon also separates
// the two parts, and a leading space or trailing junk is ignored. A minus sign always ends up in
// the denominator, and an empty entry reads as 0/1.
TEST_F(ValueBox, EntriesReadAsReducedRatiosOrDecimals) {
  struct reading_case {
    const char* entry;
    int numerator, denominator;
    float value;
  };
  const reading_case cases[] = {
      {"4/6", 2, 3, 4.0f / 6}, {"2:3", 2, 3, 2.0f / 3}, {" 5", 5, 1, 5}, {"-1/1", 1, -1, -1},
      {"1/-1", 1, -1, -1},     {"", 0, 1, 0},           {"7/2", 7, 2, 3.5f}, {"3x", 3, 1, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    read_typed_value(c.entry);
    EXPECT_EQ(board_state.typed_numerator, c.numerator);
    EXPECT_EQ(board_state.typed_denominator, c.denominator);
    EXPECT_FLOAT_EQ(board_state.typed_value, c.value);
  }
  // A decimal entry sets only typed_value. The numerator set here to 9 must come through
  // unchanged.
  board_state.typed_numerator = 9;
  read_typed_value("3.5");
  EXPECT_FLOAT_EQ(board_state.typed_value, 3.5f);
  EXPECT_EQ(board_state.typed_numerator, 9);
}

TEST_F(ValueBox, TheRatioPointRefusesWhatItCannotMake) {
  choose("ratio_point");
  left_drag(100, 100, 200, 100);
  EXPECT_EQ(platform::caption_of("MDIForm1.Text1"), "比值=");
  EXPECT_TRUE(platform::is_visible("MDIForm1.Text2"));
  EXPECT_EQ(platform::status_text(1), "作定比分点，请输入比值");
  // While the tool waits for a typed ratio, a click elsewhere adds no point.
  left_click(300, 300);
  EXPECT_EQ(points_count(), 2);

  // A ratio of −1 is refused. The box is cleared and stays shown, and no point is added.
  type_value("-1/1");
  EXPECT_EQ(platform::status_text(1), "分比不能等于-1,请重新输入比值或作其它操作!");
  EXPECT_EQ(platform::caption_of("MDIForm1.Text2"), "");
  EXPECT_TRUE(platform::is_visible("MDIForm1.Text1"));
  EXPECT_EQ(points_count(), 2);

  // The ratio 2/3 places C two fifths of the way from A to B: 100 + 0.4·100 = 140.
  type_value("4/6");
  ASSERT_EQ(points_count(), 3);
  EXPECT_EQ(where("C").x, 140);
  EXPECT_EQ(where("C").y, 100);
  EXPECT_EQ(text_of_row(0), "C是线段AB上分比为2/3的分点.");
  EXPECT_EQ(figure::point_at(named("C")).description, "直线AB的等比分点");
  EXPECT_FALSE(platform::is_visible("MDIForm1.Text2"));

  // The same segment is dragged again. Each entry below must be refused while the first ratio
  // point and its single row stay unchanged.
  left_drag(100, 100, 200, 100);
  struct refusal_case {
    const char* entry;
    const char* message;  // nullptr: a message of ours
  };
  const refusal_case refusals[] = {
      {"2:3", "已有这一分比的点,请重新输入比值或作其它操作!"}, {"3/0", nullptr}, {"1.5", nullptr}, {"40000", nullptr}};
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.entry);
    type_value(r.entry);
    EXPECT_EQ(points_count(), 3);
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(platform::is_visible("MDIForm1.Text2"));
    EXPECT_EQ(platform::caption_of("MDIForm1.Text2"), "");
    EXPECT_FALSE(platform::status_text(1).empty());
    if (r.message) {
      EXPECT_EQ(platform::status_text(1), r.message);
    }
  }
}

TEST_F(ValueBox, TheDepthPromptOnlySetsTheDepth) {
  choose("ratio_point");
  left_drag(100, 100, 200, 100);
  // With the caption changed to the depth prompt, a typed number sets the depth setting instead of
  // making a point.
  platform::set_caption("MDIForm1.Text1", "每次推理深度=");
  type_value("5");
  EXPECT_EQ(app::shell.depth_setting, 5);
  EXPECT_EQ(points_count(), 2);
  EXPECT_FALSE(platform::is_visible("MDIForm1.Text2"));
  EXPECT_FALSE(figure::tool_state.awaiting_typed_value);

  platform::set_visible("MDIForm1.Text2", true);
  // The number 300 is refused: the depth stays 5 and the box stays shown.
  type_value("300");
  EXPECT_EQ(app::shell.depth_setting, 5);
  EXPECT_TRUE(platform::is_visible("MDIForm1.Text2"));
}

// Gives a length and returns the first picked circle, which is 0 when the length was refused.
class GivenLength : public ValueBox {
 protected:
  // The first end at (100, 100) and the length typed.
  int start(const char* length) {
    choose("line_given_length");
    left_click(100, 100);
    EXPECT_EQ(platform::caption_of("MDIForm1.Text1"), "输入线段长");
    type_value(length);
    return figure::tool_picks.picked_circles[0];
  }
};

TEST_F(GivenLength, TheEndOnTheDottedCircleStatesTheLength) {
  const int circle = start("3.5");
  ASSERT_NE(circle, 0);
  const auto& c = figure::circle_at(circle);
  EXPECT_EQ(c.centre, named("A"));
  // A length of 3.5 gives a radius of 70 pixels. The circle's second entry holds 350, the length
  // times 100.
  EXPECT_EQ(c.radius, 70);
  EXPECT_EQ(c.points_on.entries[1], -1);
  EXPECT_EQ(c.points_on.entries[2], 350);

  // A click off the dotted circle adds no point.
  left_click(300, 300);
  EXPECT_EQ(points_count(), 1);

  // The point (170,100) lies 70 to the right of A, on the circle, so it becomes B. The row stores
  // the circle in slot 8 and the radius 70 in slot 17, then the tool returns to its idle state.
  left_click(170, 100);
  ASSERT_EQ(points_count(), 2);
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(row_of(0).kind, -6);
  EXPECT_EQ(text_of_row(0), "AB=!3.5~.");
  EXPECT_EQ(slot(0, 8), circle);
  EXPECT_EQ(slot(0, 17), 70);
  EXPECT_EQ(figure::point_at(named("B")).description, "直线AB的长=3.5");
  EXPECT_EQ(figure::tool_state.operation_submode, 0);
  EXPECT_EQ(platform::status_text(1), "画点或直线");
}

TEST_F(GivenLength, AFractionGivesItsValueAndZeroIsRefused) {
  // "7/2" reads as 3.5, giving the same 70-pixel radius.
  EXPECT_EQ(figure::circle_at(start("7/2")).radius, 70);

  // Clearing the problem and reloading the templates lets the second start begin from scratch.
  figure::reset_for_new_problem();
  statement::load_sentence_templates();
  // A length of zero makes no circle and leaves the box shown for another entry.
  EXPECT_EQ(start("0"), 0);
  EXPECT_TRUE(platform::is_visible("MDIForm1.Text2"));
}

TEST_F(GivenLength, AFigureCircleOfTheSameRadiusKeepsItsPoints) {
  const int o = point("O", 100, 100);
  const int p = point("P", 170, 100);
  // A figure circle at A with radius 72, which carries P.
  const int own = add_circle(100, 100, 72, o);
  figure::add_point_to_circle(p, own);
  choose("line_given_length");
  left_click(100, 100);
  type_value("3.5");
  // The tool makes a circle of its own. The figure circle still holds exactly one point, P.
  EXPECT_NE(figure::tool_picks.picked_circles[0], own);
  EXPECT_EQ(figure::circle_at(own).points_on.at(1), p);
  EXPECT_EQ(figure::circle_at(own).points_on.count, 1);
}

}  // namespace
}  // namespace board
