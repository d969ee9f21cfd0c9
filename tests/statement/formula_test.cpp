// Typesetting values on a row: roots with their bars, letter products with
// small exponents, the caret on an open value slot.
#include "platform/platform.h"
#include "statement_fixture.h"
#include "support/ink.h"

namespace statement_test {
using test_support::ink;
using test_support::longest_run;

namespace {

using namespace statement;

class FormulaTest : public StatementTest {
 protected:
  void SetUp() override {
    StatementTest::SetUp();
    platform::reset_platform();
  }
  // Draws the text at (10, 20) on a fresh picture; gives the x after it.
  static int draw(platform::canvas& c, const std::string& text, int mode = draw_normal) {
    platform::set_font_size(c, row_font_size);
    platform::set_position(c, 10, 20);
    draw_formula(c, text, platform::palette_colour(0), 0, mode);
    return platform::current_x(c);
  }
};

TEST_F(FormulaTest, EmptyTextDrawsNothingAndOneIsPrinted) {
  platform::canvas_ptr c = platform::make_canvas(200, 60);
  EXPECT_EQ(draw(*c, ""), 10);
  EXPECT_EQ(ink(*c), 0);
  draw(*c, "1");
  EXPECT_GT(ink(*c), 0);
}

TEST_F(FormulaTest, RootHasABarOverItsRadicand) {
  platform::canvas_ptr root = platform::make_canvas(200, 60);
  draw(*root, "2√35");
  platform::canvas_ptr plain = platform::make_canvas(200, 60);
  platform::set_font_size(*plain, row_font_size);
  const int digits = platform::text_width(*plain, "35");
  // The bar runs along the top of the outermost root, 2 pixels above the row.
  EXPECT_GE(longest_run(*root, 20), digits);
}

TEST_F(FormulaTest, RepeatedLetterIsWrittenOnceWithASmallCount) {
  platform::canvas_ptr product = platform::make_canvas(200, 60);
  const int drawn = draw(*product, "aab") - 10;
  platform::canvas_ptr plain = platform::make_canvas(200, 60);
  platform::set_font_size(*plain, row_font_size);
  EXPECT_GT(drawn, platform::text_width(*plain, "ab"));
  EXPECT_LT(drawn, platform::text_width(*plain, "aab"));
}

TEST_F(FormulaTest, OpenValueSlotPutsTheCaretAfterTheFormula) {
  platform::canvas_ptr c = platform::make_canvas(200, 60);
  platform::set_timer_enabled(caret_timer_name, false);
  for (auto [text, kind] : {std::pair{"3/4_", 0}, std::pair{"x^_", 1}}) {
    draw(*c, text);
    EXPECT_EQ(entry.caret_char, "_") << text;
    EXPECT_EQ(entry.caret_font_kind, kind) << text;
    EXPECT_GT(entry.caret_x, 10) << text;
    EXPECT_TRUE(platform::timer_enabled(caret_timer_name)) << text;
  }
}

TEST_F(FormulaTest, DrawingAgainInWhiteErases) {
  platform::canvas_ptr c = platform::make_canvas(300, 60);
  for (const char* text : {"2√3+1/2", "(a+b)/2", "3√(2+√5)", "aab^2"}) {
    draw(*c, text);
    EXPECT_GT(ink(*c), 0) << text;
    draw(*c, text, draw_erase);
    EXPECT_EQ(ink(*c), 0) << text;
  }
}

}  // namespace
}  // namespace statement_test
