// The board answering a construction that waits for a click.
#include <gtest/gtest.h>

#include <functional>

#include "board/board_input.h"
#include "construct/construct_fixture.h"
#include "figure/data/tool_state.h"
#include "platform/timers.h"
#include "platform/ui.h"
#include "statement/entry_state.h"

namespace board {
namespace {

using construct::input_wait;
using BoardInputTest = construct::testing::ConstructTest;

// Each case resets input_wait, marks the last click as (5, 5) so that an untouched click shows,
// sets the mode and the typed-value flag, runs one button event, and then checks the mode and the
// click.
TEST_F(BoardInputTest, MouseButtonsAnswerOnlyAWaitForAClick) {
  struct button_case {
    const char* what;
    int mode_before;
    bool awaiting_typed_value;
    std::function<void()> act;
    int mode_after;
    int click_x, click_y;  // last_click afterwards
  };
  // Only a left press moves a wait to pressed, and a left release moves it to released without
  // recording the click; a right press, or a press with no wait, records the click but keeps the
  // mode, and a value being typed blocks the press completely.
  const button_case cases[] = {
      {"left press while waiting", construct::mode_awaiting_click, false, [] { board_mouse_down(left_button, 30, 40); },
       construct::mode_pressed, 30, 40},
      {"left release while waiting keeps the press", construct::mode_awaiting_click, false,
       [] { board_mouse_up(left_button, 30, 40); }, construct::mode_released, 5, 5},
      {"right press while waiting", construct::mode_awaiting_click, false, [] { board_mouse_down(right_button, 30, 40); },
       construct::mode_awaiting_click, 30, 40},
      {"left press with no wait", construct::mode_idle, false, [] { board_mouse_down(left_button, 30, 40); },
       construct::mode_idle, 30, 40},
      {"left press while a value is typed", construct::mode_awaiting_click, true,
       [] { board_mouse_down(left_button, 30, 40); }, construct::mode_awaiting_click, 5, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    input_wait = {};
    statement::entry.input_mode = c.mode_before;
    input_wait.last_click_x = input_wait.last_click_y = 5;
    figure::tool_state.awaiting_typed_value = c.awaiting_typed_value;

    c.act();

    EXPECT_EQ(statement::entry.input_mode, c.mode_after);
    EXPECT_EQ(input_wait.last_click_x, c.click_x);
    EXPECT_EQ(input_wait.last_click_y, c.click_y);
  }
}

TEST_F(BoardInputTest, AKeyEndsTheWaitOutsideTheRenamingTool) {
  statement::entry.input_mode = construct::mode_awaiting_click;
  // The lower-case key is stored as the code for 'K'.
  board_key_press('k');
  EXPECT_EQ(statement::entry.input_mode, construct::mode_key_typed);
  EXPECT_EQ(input_wait.typed_key_code, 'K');

  input_wait = {};
  statement::entry.input_mode = construct::mode_awaiting_click;
  // With the re_name tool current, the key is ignored: the wait stays and no code is stored.
  figure::tool_state.current_operation = "re_name";
  board_key_press('k');
  EXPECT_EQ(statement::entry.input_mode, construct::mode_awaiting_click);
  EXPECT_EQ(input_wait.typed_key_code, 0);
}

TEST_F(BoardInputTest, MovingOverALineWhileWaitingShowsTheGuideBeyondItsEnd) {
  const int a = point("A", 20, 50);
  const int b = point("B", 100, 50);
  shown_line({a, b});
  platform::set_visible("Draw_form.Label2", true);
  statement::entry.input_mode = construct::mode_awaiting_click;

  // Point (150, 51) lies just off line AB and beyond B, so the guide is marked on the board, the
  // pixel at (125, 50) between B and the mouse takes the auxiliary colour, Label2 is hidden, and
  // Timer1 starts.
  board_mouse_move(no_button, 150, 51);

  EXPECT_FALSE(platform::is_visible("Draw_form.Label2"));
  EXPECT_EQ(figure::figure_data.guide_segments[0].state, figure::mark_on_board);
  EXPECT_EQ(at(125, 50), figure::palette(figure::settings.auxiliary_colour));
  EXPECT_TRUE(platform::timer_enabled("Draw_form.Timer1"));
}

TEST_F(BoardInputTest, MovingWithoutAWaitOrADrawingToolShowsNoGuide) {
  const int a = point("A", 20, 50);
  const int b = point("B", 100, 50);
  shown_line({a, b});
  // With no wait or tool set by this test, the same move must leave every pixel as it was.
  const auto before = snapshot();

  board_mouse_move(no_button, 150, 51);

  EXPECT_EQ(figure::figure_data.guide_segments[0].state, figure::mark_none);
  EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace board
