// A row the figure refuses, typed again: the refused letter shows where it
// was typed, a backspace takes that letter alone, and nothing of the row
// stays drawn once it is typed away.
#include "problem_window_fixture.h"

#include <set>
#include <utility>

#include "figure/paint.h"
#include "figure/points.h"

namespace app_test {
namespace {

using namespace statement;

class RefusedRowTyping : public ProblemWindowTest {
 protected:
  static constexpr int row = 2;

  void SetUp() override {
    ProblemWindowTest::SetUp();
    platform::resize_canvas(figure::board(), 640, 480);
    platform::clear_canvas(figure::board());
    // A right angle at A and a point D well off its bisector.
    queue_keys("abc");
    for (const figure::place p : {figure::place{200, 300}, {400, 300}, {200, 100}}) queue_board_click(p.x, p.y);
    choose(-20);
    queue_keys("1d");
    queue_board_click(380, 220);
    choose(0);
    ASSERT_EQ(figure::table_counts.applied_sentences_count, 2);
  }
  // The pixels of the row's band that are not white.
  static std::set<std::pair<int, int>> inked_band() {
    std::set<std::pair<int, int>> inked;
    const platform::canvas& c = problem_picture();
    const int top = row * row_height + 20;
    for (int y = top; y < top + row_height; ++y)
      for (int x = 0; x < platform::canvas_width(c); ++x)
        if (platform::pixel(c, x, y) != 0xFFFFFF) inked.insert({x, y});
    return inked;
  }
};

TEST_F(RefusedRowTyping, TheRefusedLetterShowsAndABackspaceTakesItAlone) {
  // "AD是∠BAC的平分线", C typed at once, or after an A refused as a clash.
  struct {
    const char* name;
    const char* keys;
    const char* then;
  } const cases[] = {
      {"typed straight", "adbc", ""},
      {"typed after a clash", "adba", "c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    queue_keys(c.keys);
    choose(-50);
    type(c.then);
    ASSERT_EQ(mode(), mode_clash_shown);
    ASSERT_EQ(figure::table_counts.applied_sentences_count, 2) << "refused";
    EXPECT_EQ(text(row), "AD是∠BAC的平分线");
    const auto shown = inked_band();
    for (int tick = 0; tick < 2; ++tick) {
      blink_caret();
      EXPECT_TRUE(inked_band() == shown) << "the blinking caret is the refused C itself, tick " << tick;
    }

    type("\b");
    EXPECT_EQ(text(row), "AD是∠BA□的平分线");
    EXPECT_EQ(sentence_letter(row, 2), U'B') << "the letter before the refused one stays";
    EXPECT_EQ(mode(), mode_typing);
    EXPECT_EQ(statement_data.current_slot, 3);

    // The rest of the row typed away, the caret blinking meanwhile.
    for (int key = 0; key < 4; ++key) {
      blink_caret();
      type("\b");
    }
    EXPECT_EQ(figure::table_counts.problem_rows_count, 2) << "the row is gone";
    EXPECT_TRUE(inked_band().empty()) << "and nothing of it is left drawn";
  }
}

}  // namespace
}  // namespace app_test
