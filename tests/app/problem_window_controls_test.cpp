// The problem window's palette, tabs and keys as the user reaches them.
#include "problem_window_fixture.h"

#include <QTabWidget>

namespace app_test {
namespace {

using namespace statement;
using namespace app;

// Scans rows y0 up to but not including y1 of the named picture, across its full width, and
// reports whether any pixel is not white.
bool picture_has_ink(const char* name, int y0, int y1) {
  const platform::canvas& c = platform::picture(name);
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < platform::canvas_width(c); ++x)
      if (platform::pixel(c, x, y) != 0xFFFFFF) return true;
  return false;
}

// Each palette click at x 10 types the sign for its height into the next slot of the expression
// sentence, so the slots fill in click order, not height order. The two clicks that type nothing
// leave the following slot blank.
TEST_F(ProblemWindowTest, PaletteTypesItsSignsIntoAnExpression) {
  choose(50);
  struct sign_case {
    int y;
    char32_t sign;
  };
  int slot = 0;
  for (const sign_case& s : {sign_case{25, U'$'}, sign_case{80, U'\''}, sign_case{68, U','}}) {
    platform::deliver_input(palette_name, click(1, 10, s.y));
    EXPECT_EQ(sentence_letter(0, slot), s.sign) << s.y;
    ++slot;
  }
  platform::deliver_input(palette_name, click(1, 50, 25));  // right of the signs: nothing typed
  platform::deliver_input(palette_name, click(2, 10, 25));  // the right button: nothing typed
  EXPECT_EQ(sentence_letter(0, slot), U' ');
}

// Sentence 2 is not an expression, so a palette click leaves its template "□□∥□□" unchanged.
TEST_F(ProblemWindowTest, PaletteIsOnlyForExpressionSentences) {
  choose(2);
  platform::deliver_input(palette_name, click(1, 10, 25));
  EXPECT_EQ(sentence_letter(0, 0), U' ');
  EXPECT_EQ(text(), "□□∥□□");
}

// A right click at x 40 keeps Picture4 shown, while one at x 20 hides both it and the palette.
TEST_F(ProblemWindowTest, RightClickNearTheLeftEdgeHidesThePalette) {
  send(click(2, 40, 60));
  EXPECT_TRUE(window->Picture4()->isVisible());
  send(click(2, 20, 60));
  EXPECT_FALSE(window->Picture4()->isVisible());
  EXPECT_FALSE(platform::is_visible(palette_name));
}

// Typed "@" becomes a backquote and "#" a backslash; key 13 sets enter_pressed to -1.
TEST_F(ProblemWindowTest, EnterIsNotedAndSignKeysBecomeTheirMarkup) {
  choose(50);
  type("@");
  EXPECT_EQ(sentence_letter(0, 0), U'`');
  type("#");
  EXPECT_EQ(sentence_letter(0, 1), U'\\');
  send(key_press(13));
  EXPECT_EQ(problem_window.enter_pressed, -1);
}

// The key and the right click are queued before choose(2), so they reach the picture while the
// item waits and leave the row offered for deletion.
TEST_F(ProblemWindowTest, RowOfferedForDeletionBlinksOnTheMainTimer) {
  platform::set_timer_handler(figure::main_timer, app::main_timer_tick);
  queue_keys("a");
  queue(click(2, 10, 25));
  choose(2);
  ASSERT_EQ(mode(), mode_offered_for_deletion);
  std::vector<bool> shown;
  for (int tick = 0; tick < 4; ++tick) {
    ASSERT_TRUE(platform::fire_timer(figure::main_timer));
    shown.push_back(band_has_ink(20, 40));
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));
}

// Two rows give a heading in band 0..18, the single to-prove row in 18..40, and no ink below 40.
TEST_F(ProblemWindowTest, ConclusionsTabListsTheConclusions) {
  display_row(0) = {2, row_condition, 0, 0, 0, "AB∥CD.", 0};
  display_row(1) = {25, row_to_prove, 0, 0, 0, "AB=CD.", 0};
  figure::table_counts.problem_rows_count = 2;
  figure::table_counts.statement_rows_count = 2;
  entry.input_mode = mode_ready_to_solve;
  window->SSTab1()->setCurrentIndex(1);
  EXPECT_TRUE(picture_has_ink(conclusions_picture_name, 0, 18)) << "结论:(请用鼠标点击以下结论）";
  EXPECT_TRUE(picture_has_ink(conclusions_picture_name, 18, 40)) << "the conclusion";
  EXPECT_FALSE(picture_has_ink(conclusions_picture_name, 40, 480)) << "only the conclusion";
  EXPECT_EQ(problem_window.conclusions_bottom, 40);

  window->SSTab1()->setCurrentIndex(2);
  EXPECT_TRUE(picture_has_ink(measures_picture_name, 0, 480)) << "the ruler";
}

// Bar value 4 gives scroll_x 20; value 51 leaves it there, and key 26 takes it back to 15.
TEST_F(ProblemWindowTest, HorizontalScrollMovesTheRowsLeft) {
  display_row(0) = {2, row_condition, 0, 0, 0, "AB∥CD.", 0};
  figure::table_counts.problem_rows_count = 1;
  H_change(4, 1);
  EXPECT_EQ(entry.problem_scroll_x, 20);
  EXPECT_EQ(platform::value_of(horizontal_bar_name), 4);
  H_change(51, 1);
  EXPECT_EQ(entry.problem_scroll_x, 20);
  send(key_press(26));
  EXPECT_EQ(entry.problem_scroll_x, 15);
}

}  // namespace
}  // namespace app_test
