// The picture laid over the board takes the board's mouse, with the tool's
// menu on the right button wherever it is pressed; losing the focus takes
// the measuring guides off the board.
#include <gtest/gtest.h>

#include "board_tool_fixture.h"
#include "figure/paint.h"
#include "platform/messages.h"
#include "platform/ui.h"

namespace board {
namespace {

using CoverPicture = testing::BoardToolTest;

TEST_F(CoverPicture, TheRightButtonOffersTheToolsMenuInsideTheFigureToo) {
  point("A", 100, 100);
  point("B", 200, 160);
  choose("length");
  platform::input_event press;
  press.kind = platform::input_kind::mouse_down;
  press.button = right_button;
  press.x = 150;
  press.y = 130;
  platform::deliver_input("Draw_form", press);
  EXPECT_TRUE(platform::popups_shown().empty());
  platform::deliver_input("Draw_form.Picture1", press);
  ASSERT_EQ(platform::popups_shown().size(), 1u);
  EXPECT_EQ(platform::popups_shown()[0].menu, "mea_and_cal");
  EXPECT_EQ(platform::popups_shown()[0].x, 155);

  press.button = left_button;
  const figure::place a = where("A");
  press.x = a.x;
  press.y = a.y;
  platform::deliver_input("Draw_form.Picture1", press);
  EXPECT_EQ(figure::tool_state.operation_step, 1);
}

TEST_F(CoverPicture, LosingTheFocusTakesTheGuidesOff) {
  auto& guide = figure::figure_data.guide_segments[0];
  guide = {};
  guide.x1 = 10;
  guide.y1 = 10;
  guide.x2 = 90;
  guide.y2 = 10;
  guide.state = figure::mark_to_paint;
  figure::paint_measure_mark(0);
  ASSERT_NE(platform::pixel(*picture, 50, 10), 0xFFFFFFu);
  board_lost_focus();
  EXPECT_EQ(platform::pixel(*picture, 50, 10), 0xFFFFFFu);
  EXPECT_EQ(guide.state, figure::mark_none);
}

}  // namespace
}  // namespace board
