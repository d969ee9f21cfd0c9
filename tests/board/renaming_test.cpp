// Renaming and removing points, the point query and the right button on a
// small figure drawn with the point-and-line tool: A, B, line AB, and C on
// it, stated as "直线AB上任取一点C".
#include <gtest/gtest.h>

#include "app/toolbar.h"
#include "board_tool_fixture.h"
#include "platform/messages.h"
#include "platform/timers.h"

namespace board {
namespace {

class FigureOfThreePoints : public testing::BoardToolTest {
 protected:
  // Drags from A at (20,20) to B at (120,20), then clicks C at (70,20) on AB, giving three points
  // and one row.
  void SetUp() override {
    BoardToolTest::SetUp();
    choose("pandline");
    left_drag(20, 20, 120, 20);
    left_click(70, 20);
    ASSERT_EQ(points_count(), 3);
    ASSERT_EQ(rows(), 1);
  }
  // Sends one key press to the board form as if typed.
  static void script_key(char key) {
    platform::input_event e;
    e.kind = platform::input_kind::key_press;
    e.key = key;
    platform::script_input("Draw_form", e);
  }
  // The timer is enabled before it is fired, so one tick runs the board's timed step.
  static void tick_board_timer() {
    platform::set_timer_enabled("Draw_form.Timer1", true);
    platform::fire_timer("Draw_form.Timer1");
  }
  // Joins the names of all points in order of number; a point without a name adds nothing.
  static std::string names() {
    std::string all;
    for (int p = 1; p <= figure::table_counts.points_count; ++p) all += figure::point_name(p);
    return all;
  }
};

TEST_F(FigureOfThreePoints, TheRightButtonOpensTheMenuOutsideAndPansInside) {
  // (70,60) is off the figure, so the right button opens the menu, shown 5 pixels right of and
  // below the press.
  board_mouse_down(right_button, 70, 60);
  ASSERT_EQ(platform::popups_shown().size(), 1u);
  EXPECT_EQ(platform::popups_shown()[0].menu, "porine");
  EXPECT_EQ(platform::popups_shown()[0].x, 75);
  EXPECT_EQ(platform::popups_shown()[0].y, 65);

  // Pressing on C and dragging by (10,5) moves the whole figure by that amount and opens no menu.
  board_mouse_down(right_button, 70, 20);
  board_mouse_move(right_button, 80, 25);
  board_mouse_up(right_button, 80, 25);
  EXPECT_EQ(platform::popups_shown().size(), 1u);
  const figure::place expected[] = {{30, 25}, {130, 25}, {80, 25}};
  for (int p = 1; p <= 3; ++p) {
    EXPECT_EQ(figure::place_of(p).x, expected[p - 1].x) << p;
    EXPECT_EQ(figure::place_of(p).y, expected[p - 1].y) << p;
  }
  // The line AB is redrawn at y=25, and nothing is left at its old y=20.
  EXPECT_NE(at(100, 25), white);
  EXPECT_EQ(at(100, 20), white);
}

TEST_F(FigureOfThreePoints, TheQueryTellsHowAPointWasMade) {
  app::toolbar_button_click("ask");
  EXPECT_EQ(platform::status_text(1), "查询图形上点的信息");
  // Over C the label tells how C was made and sits at (74,24), beside C's place at (70,20).
  board_mouse_move(no_button, 71, 21);
  EXPECT_TRUE(platform::is_visible("Draw_form.Label2"));
  EXPECT_EQ(platform::caption_of("Draw_form.Label2"), "直线AB上的任意点");
  EXPECT_EQ(platform::item("Draw_form.Label2").left, 74);
  EXPECT_EQ(platform::item("Draw_form.Label2").top, 24);

  board_mouse_move(no_button, 21, 21);
  EXPECT_EQ(platform::caption_of("Draw_form.Label2"), "任意点");
  // Away from every point the label is hidden.
  board_mouse_move(no_button, 50, 100);
  EXPECT_FALSE(platform::is_visible("Draw_form.Label2"));
}

TEST_F(FigureOfThreePoints, RenamingAllNamesTheBlinkingPointsAndThenTheUndrawnOnes) {
  // The fourth point has no name and is not drawn.
  point("", 200, 200, 0);
  choose("re_name_all");
  // Choosing rename-all clears every name first.
  EXPECT_EQ(names(), "");
  // The second 'c' repeats a name already given and is refused with the duplicate message. The
  // three drawn points take C, A and B, the timer tick then names the undrawn point D, and the row
  // is rewritten with the new names.
  for (char key : {'c', 'c', 'a', 'b'}) script_key(key);
  tick_board_timer();
  EXPECT_EQ(platform::status_text(1), "重名，请重新输入。");
  EXPECT_EQ(names(), "CABD");
  EXPECT_EQ(text_of_row(0), "直线CA上任取一点B.");
  EXPECT_EQ(board_state.naming_point, -1);
  EXPECT_EQ(figure::tool_state.operation_submode, 0);
}

TEST_F(FigureOfThreePoints, AnotherToolCompletesAnUnfinishedRenaming) {
  point("", 200, 200, 0);
  choose("re_name_all");
  script_key('c');
  tick_board_timer();
  // Only C was typed; switching tools gives the rest A, B and D, the same names as a finished
  // renaming, and rewrites the row.
  choose("pandline");
  EXPECT_EQ(names(), "CABD");
  EXPECT_EQ(text_of_row(0), "直线CA上任取一点B.");
  EXPECT_EQ(board_state.naming_point, -1);
}

TEST_F(FigureOfThreePoints, RemovingTakesOnlyThePointEnteredLast) {
  choose("remove_point_");
  // A press on A under the remove tool pops up the yes/no menu 5 pixels right of and below the
  // press.
  left_click(20, 20);
  ASSERT_EQ(platform::popups_shown().size(), 1u);
  EXPECT_EQ(platform::popups_shown()[0].menu, "judge");
  EXPECT_EQ(platform::popups_shown()[0].x, 25);
  EXPECT_EQ(platform::popups_shown()[0].y, 25);
  EXPECT_EQ(platform::caption_of("yes"), "删除");
  EXPECT_EQ(platform::caption_of("no"), "保留");

  // A was not entered last, so removing it is refused with a message pointing to C, and all points
  // stay.
  choose("yes");
  ASSERT_EQ(platform::questions_asked().size(), 1u);
  EXPECT_EQ(platform::questions_asked()[0].text, "A点不是最后输入的点，不能取消。建议先取消C点");
  EXPECT_EQ(points_count(), 3);

  left_click(70, 20);
  platform::queue_reply(platform::box_reply::yes);
  // C was entered last; once the removal is confirmed, C and the row that stated it are gone.
  choose("yes");
  ASSERT_EQ(platform::questions_asked().size(), 2u);
  EXPECT_EQ(platform::questions_asked()[1].text, "是否要取消点C");
  EXPECT_EQ(points_count(), 2);
  EXPECT_EQ(rows(), 0);
}

// In the vector method a line carries an arrowhead at each point on it:
// the one at the removed point goes with it.
using RemovingWithArrows = testing::BoardToolTest;

TEST_F(RemovingWithArrows, APointInsideALineTakesItsArrowheadAlong) {
  figure::settings.proof_method = figure::proof_method_vector;
  choose("pandline");
  left_drag(20, 100, 220, 100);
  left_click(120, 100);
  ASSERT_EQ(points_count(), 3);
  // Left of the new point, off its own mark: the line, and the arrowhead
  // that points at it.
  const auto ink_before_the_point = [this] {
    // Counts coloured pixels in a 13-by-21 box left of the new point. The line along y=100 alone
    // fills one row of 13.
    int ink = 0;
    for (int y = 90; y < 111; ++y)
      for (int x = 100; x < 113; ++x) ink += at(x, y) != white;
    return ink;
  };
  // More than 13 means the arrowhead at C is drawn in the box as well.
  ASSERT_GT(ink_before_the_point(), 13);

  choose("remove_point_");
  left_click(120, 100);
  platform::queue_reply(platform::box_reply::yes);
  choose("yes");
  ASSERT_EQ(points_count(), 2);
  EXPECT_EQ(ink_before_the_point(), 13) << "the line alone";
}

using RenamingWithoutPoints = testing::BoardToolTest;

TEST_F(RenamingWithoutPoints, NothingBlinks) {
  choose("re_name_all");
  // With no points, the first timer tick has nothing to blink, so renaming ends at once.
  platform::set_timer_enabled("Draw_form.Timer1", true);
  platform::fire_timer("Draw_form.Timer1");
  EXPECT_EQ(board_state.naming_point, -1);
  EXPECT_FALSE(board_state.renaming_all_points);
  EXPECT_EQ(figure::tool_state.operation_submode, 0);
}

}  // namespace
}  // namespace board
