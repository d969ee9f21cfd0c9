// Typing a sentence into the problem window: the menu item waits while the
// user types, the caret walks the slots, a name clash is shown under the
// caret, and the last sentence can be taken back with a right click.
#include "figure/points.h"
#include "problem_window_fixture.h"

#include <QLabel>
#include <QScrollBar>
#include <set>

namespace app_test {
namespace {

using namespace statement;
using namespace app;

TEST_F(ProblemWindowTest, ParallelLinesSentenceTypedWhileTheMenuItemWaits) {
  bool looked = false;
  queue_look([&] {
    looked = true;
    EXPECT_EQ(text(), "□□∥□□");
    EXPECT_EQ(mode(), mode_typing);
    EXPECT_EQ(statement_data.current_slot, 0);
    EXPECT_FALSE(platform::is_enabled(conditions_menu_name));
    EXPECT_FALSE(platform::is_enabled(conclusions_menu_name));
    EXPECT_EQ(platform::image_of(undo_button_name), undo_image_refused);
    EXPECT_TRUE(band_has_ink(0, 18)) << "the header 已知：";
    EXPECT_TRUE(band_has_ink(20, 40)) << "row 0";
  });
  queue_keys("abcd");
  // The completed sentence is drawn: A, C and D are placed by clicks, then B
  // on the parallel to CD through A.
  queue_board_click(100, 100);
  queue_board_click(100, 200);
  queue_board_click(300, 200);
  queue_board_click(300, 100);
  choose(2);  // returns once the sentence is complete and drawn
  EXPECT_TRUE(looked);
  EXPECT_EQ(text(), "AB∥CD.");
  EXPECT_NE(mode(), mode_typing);
  EXPECT_TRUE(platform::is_enabled(conditions_menu_name));
  EXPECT_TRUE(platform::is_enabled(conclusions_menu_name));
  EXPECT_EQ(platform::image_of(undo_button_name), undo_image_ready);
  EXPECT_EQ(figure::table_counts.applied_sentences_count, 1);
  EXPECT_EQ(figure::table_counts.problem_rows_count, 1);
}

TEST_F(ProblemWindowTest, FreePointsSentenceTakesItsCountThenItsPoints) {
  queue_keys("7");
  queue_look([] {
    EXPECT_EQ(text(), "在平面上任取□个点");
    EXPECT_EQ(mode(), mode_typing);
  });
  queue_keys("3");
  queue_look([] {
    EXPECT_EQ(text(), "在平面上任取三个点□、□、□");
    EXPECT_EQ(entry.caret_text_position, 9);
    EXPECT_EQ(statement_data.current_slot, 0);
  });
  queue_keys("abc");
  choose(0);
  EXPECT_EQ(text(), "在平面上任取三个点A、B、C.");
  EXPECT_EQ(looks.size(), 2u);
}

TEST_F(ProblemWindowTest, ReturnNamesNoPoint) {
  // Return after the count, or among the letters, leaves the caret where it
  // is: the points typed are the points drawn.
  const char* const cases[] = {"2\rab", "2a\rb", "2\t\x1b" "ab"};
  for (const char* const& keys : cases) {
    SCOPED_TRACE(keys);
    if (&keys != cases) {
      TearDown();
      SetUp();
    }
    queue_keys(keys);
    queue_board_click(100, 100);
    queue_board_click(300, 200);
    choose(0);
    EXPECT_EQ(text(), "在平面上任取两个点A、B.");
    ASSERT_EQ(figure::table_counts.points_count, 2);
    EXPECT_EQ(figure::point_at(1).name, "A");
    EXPECT_EQ(figure::point_at(2).name, "B");
    EXPECT_EQ(figure::place_of(2), (figure::place{300, 200}));
    EXPECT_EQ(figure::table_counts.applied_sentences_count, 1);
  }
}

TEST_F(ProblemWindowTest, NameClashIsShownUnderTheCaretAndTheSlotIsRetyped) {
  queue_keys("aa");
  choose(-1);  // the clash ends the wait; the slot waits for its next key
  EXPECT_EQ(mode(), mode_clash_shown);
  EXPECT_TRUE(platform::is_visible(clash_label_name));
  EXPECT_EQ(platform::caption_of(clash_label_name), "线段两端同名！");
  EXPECT_EQ(platform::item(clash_label_name).top, 38);
  EXPECT_TRUE(window->Label1()->isVisible());
  EXPECT_EQ(window->Label1()->text(), QStringLiteral("线段两端同名！"));
  EXPECT_EQ(window->Label1()->y(), 38);

  type("b");
  EXPECT_EQ(text(), "AB＝□□");
  EXPECT_FALSE(platform::is_visible(clash_label_name));
  EXPECT_FALSE(window->Label1()->isVisible());
  EXPECT_EQ(mode(), mode_typing);
  EXPECT_EQ(statement_data.current_slot, 2);
}

TEST_F(ProblemWindowTest, RightClickOffersTheLastSentenceForDeletion) {
  queue_keys("a");
  queue(click(2, 30, 25));
  queue_look([this] {
    EXPECT_TRUE(platform::is_visible(palette_name)) << "a right click further right shows the palette";
    EXPECT_TRUE(window->Picture4()->isVisible());
    EXPECT_EQ(window->Picture4()->pos(), QPoint(30, 25));
    EXPECT_EQ(mode(), mode_typing);
  });
  queue(click(2, 10, 25));
  choose(2);
  EXPECT_EQ(mode(), mode_offered_for_deletion);
  EXPECT_FALSE(platform::is_visible(palette_name));
  EXPECT_EQ(platform::timer_interval(caret_timer_name), 500);
  EXPECT_TRUE(platform::timer_enabled(caret_timer_name));

  type("n");
  EXPECT_EQ(text(), "A□∥□□");
  EXPECT_EQ(mode(), mode_sentence_done);
  EXPECT_TRUE(band_has_ink(20, 40));

  send(click(2, 10, 25));
  EXPECT_EQ(mode(), mode_offered_for_deletion);
  type("y");
  EXPECT_FALSE(band_has_ink(20, 40));
  EXPECT_EQ(statement_data.sentences[0].kind, empty_sentence_kind);
  EXPECT_EQ(figure::table_counts.problem_rows_count, 0);
  EXPECT_EQ(mode(), mode_sentence_done);
  EXPECT_TRUE(platform::is_enabled(conditions_menu_name));
  EXPECT_TRUE(platform::is_enabled(conclusions_menu_name));
}

TEST_F(ProblemWindowTest, CaretBlinksInRedAndBlackOnTheMainTimer) {
  platform::set_timer_handler(figure::main_timer, app::main_timer_tick);
  platform::set_timer_interval(figure::main_timer, 100);
  choose(2);
  const int x = entry.caret_x;
  const int y = entry.caret_y;
  auto colours_at_caret = [&] {
    std::set<platform::colour> seen;
    for (int dy = 0; dy < 20; ++dy)
      for (int dx = 0; dx < 16; ++dx) seen.insert(platform::pixel(problem_picture(), x + dx, y + dy));
    return seen;
  };
  ASSERT_TRUE(platform::fire_timer(figure::main_timer));
  EXPECT_TRUE(colours_at_caret().count(platform::palette_colour(12)));
  ASSERT_TRUE(platform::fire_timer(figure::main_timer));
  EXPECT_FALSE(colours_at_caret().count(platform::palette_colour(12)));
  EXPECT_TRUE(colours_at_caret().count(platform::palette_colour(0)));
}

}  // namespace
}  // namespace app_test

namespace app_test {
namespace {

using namespace statement;

TEST_F(ProblemWindowTest, ValueKeepsItsDigitsTogetherWhenTheRowsScrollMeanwhile) {
  queue_keys("ab1");
  choose(-6);
  app::V_change(1, 1);
  app::V_change(0, 1);
  type("2\r");
  EXPECT_EQ(text(), "AB=!12~.");
}

}  // namespace
}  // namespace app_test

namespace app_test {
namespace {

// An expression that cannot be read is not completed: the caret stays on
// its Enter with the reason under it, and the row is typed on.
TEST_F(ProblemWindowTest, AnExpressionThatCannotBeReadKeepsTheRowOpen) {
  for (const char* name : {"A", "B", "C"}) {
    const int p = figure::append_point();
    figure::point_at(p).name = name;
    figure::point_at(p).x = 100 + 100 * p;
    figure::point_at(p).y = 100 + 50 * (p % 2);
    figure::point_at(p).freedom = figure::freedom_free;
  }
  queue_keys("AB\r");
  choose(-49);
  EXPECT_EQ(mode(), statement::mode_clash_shown);
  EXPECT_TRUE(platform::is_visible(statement::clash_label_name));
  EXPECT_EQ(platform::caption_of(statement::clash_label_name), "输入的表达式无法识别，请改正后再按回车键。");
  EXPECT_EQ(window->Label1()->text(), QStringLiteral("输入的表达式无法识别，请改正后再按回车键。"));
  EXPECT_EQ(text(), "AB_.");
  EXPECT_EQ(statement::statement_data.current_slot, 2);
  EXPECT_EQ(figure::table_counts.applied_sentences_count, 0);

  type("=BC\r");
  EXPECT_EQ(text(), "AB=BC.");
  EXPECT_FALSE(platform::is_visible(statement::clash_label_name));
  EXPECT_NE(mode(), statement::mode_clash_shown);
  EXPECT_EQ(figure::table_counts.applied_sentences_count, 1);
}

}  // namespace
}  // namespace app_test
