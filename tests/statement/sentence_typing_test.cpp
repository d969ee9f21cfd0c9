// Typing sentences from the menus: the caret walks the slots, the free
// points' count picks the pattern, and every menu sentence completes.
#include <algorithm>
#include <vector>

#include "statement/data/stored_settings.h"
#include "typing_fixture.h"

namespace statement_test {
namespace {

using namespace statement;

// Every template code that a conditions or conclusions menu item starts.
const std::vector<int> menu_codes = {
    0,  -1, -24, -4,  -5,  -6,  -7,  -34, -40, -35, -41, -50, -51, -52, -49, 22,  1,  2,  3,  4,
    5,  6,  9,   14,  -22, -23, 10,  16,  -31, -43, 7,   8,   11,  13,  12,  -33, 18, 19, 20, 21,
    -20, -48, -47, -37, -36, -19, -46, -45, -18, -17, -16, -15, -14, -13, -12, -11, -10, -9, -8,
    24, 39, 27,  28,  29,  54,  26,  31,  25,  32,  38,  53,  30,  55,  52,  51,  34,  33, 68, 40,
    41, 42, 62,  63,  45,  44,  43,  49,  46,  64,  65,  23,  47,  36,  35,  37,  56,  57, 69, 58,
    59, 60, 66,  61,  50,  67};

// The letters a template asks for: one per "□", and the point after a
// circle's centre, "⊙□_", which is typed as a letter too.
int letters_asked(const std::string& text) {
  // Counts one letter per "□", then one more for each "⊙□_", because that "_" is typed as a
  // letter. For example, "过□点垂直□□的直线交⊙□_于□" has five "□" and one "⊙□_", so it asks for six
  // letters.
  int count = 0;
  for (char32_t c : characters_of(text)) count += c == U'□';
  for (auto at = text.find("⊙□_"); at != std::string::npos; at = text.find("⊙□_", at + 1)) ++count;
  return count;
}

// A template whose values are only the "_" of a circle's name "⊙□_".
bool takes_letters_only(int code) {
  // Rewrites each "⊙□_" as "⊙□" so that its "_" does not look like a value. Any "_" still left
  // marks a value slot, which disqualifies the template. Code 0 is excluded because the
  // free-points sentence takes a count first.
  std::string rest = sentence_template(code);
  // The search restarts from the beginning after each replacement, and the loop ends because each
  // pass removes one occurrence.
  for (auto at = rest.find("⊙□_"); at != std::string::npos; at = rest.find("⊙□_"))
    rest.replace(at, std::string("⊙□_").size(), "⊙□");
  return code != 0 && rest.find('_') == std::string::npos;
}

TEST_F(TypingTest, EveryLetterSentenceOfTheMenusFillsItsSlotsInTurnAndCompletes) {
  int tried = 0;
  for (int code : menu_codes) {
    if (!takes_letters_only(code)) continue;
    // Each code starts from a freshly reset statement and figure.
    SetUp();
    ++tried;
    // A conclusion speaks of points the figure already has.
    if (code >= first_conclusion_code)
      for (char name = 'A'; name <= 'L'; ++name) add_point(std::string(1, name));
    choose(code);
    // A letter the sentence repeats (the vertex of a bisected angle) is
    // typed once, so a sentence may need fewer keys than placeholders.
    const int most = letters_asked(sentence_template(code));
    // most caps the keys sent, so a template that never closes its slots cannot loop forever.
    int typed = 0;
    // Completion hands the row to the drawing, whose waits for clicks end at
    // once here (no clicks are scripted); the slot cursor tells completion.
    while (statement_data.current_slot >= 0 && typed < most) {
      // Each key must land in the slot whose number equals the count of keys typed so far: 0, then
      // 1, and so on.
      ASSERT_EQ(statement_data.current_slot, typed) << "code " << code << ": " << text();
      // Keys are typed in lower case and stored in upper case: 'a' becomes 'A', 'b' becomes 'B'.
      type(std::string(1, static_cast<char>('a' + typed)));
      EXPECT_EQ(sentence_letter(0, typed), static_cast<char32_t>(U'A' + typed)) << "code " << code;
      ++typed;
      // The text may report complete only once no slot is left open.
      if (statement_data.current_slot >= 0) {
        EXPECT_FALSE(display_text_complete(0)) << "code " << code << ": " << text();
      }
    }
    EXPECT_TRUE(display_text_complete(0)) << "code " << code << ": " << text();
    EXPECT_EQ(statement_data.current_slot, -1) << "code " << code;
    // Each letter that was typed must appear in the shown text.
    for (int k = 0; k < typed; ++k) {
      const std::string letter(1, static_cast<char>('A' + k));
      EXPECT_NE(text().find(letter), std::string::npos) << "code " << code << ": " << text();
    }
  }
  // Requiring more than 60 codes guards against takes_letters_only filtering out nearly every menu
  // code.
  EXPECT_GT(tried, 60);
}

TEST_F(TypingTest, ArcSentenceTakesFourLetters) {
  // Keys queued before choose are typed while it runs, so the sentence is already finished when
  // choose returns.
  queue_keys("abcd");
  choose(-24);
  EXPECT_EQ(text(), "弧AB=弧CD.");
  EXPECT_EQ(letters(0, 0, 4), "ABCD");
}

TEST_F(TypingTest, FreePointsCountChoosesThePatternAndOnlyOneToSixCount) {
  choose(0);
  // The caret starts at 6, just after the six characters "在平面上任取", where the count goes.
  EXPECT_EQ(entry.caret_text_position, 6);
  // A count of 7 is refused. The count placeholder and the caret both stay where they were.
  type("7");
  EXPECT_EQ(text(), "在平面上任取□个点");
  EXPECT_EQ(entry.caret_text_position, 6);
  // A count of 3 writes "三" and three slots, moves the caret to 9 and opens slot 0.
  type("3");
  EXPECT_EQ(text(), "在平面上任取三个点□、□、□");
  EXPECT_EQ(entry.caret_text_position, 9);
  EXPECT_EQ(statement_data.current_slot, 0);
  type("abc");
  EXPECT_EQ(text(), "在平面上任取三个点A、B、C.");
  EXPECT_EQ(statement_data.current_slot, -1);
}

TEST_F(TypingTest, CompletedConditionIsHandedOnAndTheMenusComeBack) {
  queue_keys("abcd");
  // A completed condition is applied to the figure, closes the slot cursor, re-enables both menus
  // and sets the undo button's ready image.
  choose(2);
  EXPECT_EQ(text(), "AB∥CD.");
  EXPECT_EQ(figure::table_counts.applied_sentences_count, 1);
  EXPECT_EQ(statement_data.current_slot, -1);
  EXPECT_TRUE(platform::is_enabled(conditions_menu_name));
  EXPECT_TRUE(platform::is_enabled(conclusions_menu_name));
  EXPECT_EQ(platform::image_of(undo_button_name), undo_image_ready);
}

TEST_F(TypingTest, CompletedConclusionDrawsPendingRowsAndTakesTheCheckedDisplayMode) {
  struct display_case {
    const char* checked;
    int mode;
  };
  // The checked method item decides proof_display_mode: method0 gives 1, method1 gives 2, and no
  // checked item gives 0.
  for (const display_case& c : {display_case{"method0", 1}, display_case{"method1", 2}, display_case{"", 0}}) {
    SetUp();
    if (*c.checked) platform::set_checked(c.checked, true);
    // The points exist in advance so that the conclusion's letters name points in the figure.
    for (const char* name : {"A", "B", "C", "D"}) add_point(name);
    queue_keys("abcd");
    choose(2);
    queue_keys("abcd");
    choose(25);
    EXPECT_EQ(text(1), "AB=CD.") << c.checked;
    EXPECT_EQ(figure::table_counts.applied_sentences_count, 2) << c.checked;
    EXPECT_EQ(mode(), mode_ready_to_solve) << c.checked;
    EXPECT_EQ(statement_data.proof_display_mode, c.mode) << c.checked;
    EXPECT_EQ(entry.entry_mode, 1) << c.checked;
  }
}

TEST_F(TypingTest, AConclusionLetterNamingNoPointIsShownRefusedAndTypedAgain) {
  for (const char* name : {"A", "B", "C", "D"}) add_point(name);
  queue_keys("abcd");
  choose(2);
  // x names no point. The clash label appears, slot 3 reopens, and the conclusion is not counted
  // until "d" replaces it.
  queue_keys("abcx");
  choose(25);
  EXPECT_EQ(mode(), mode_clash_shown);
  EXPECT_TRUE(platform::is_visible(clash_label_name));
  EXPECT_EQ(platform::caption_of(clash_label_name), "图中没有这个点！");
  EXPECT_EQ(statement_data.current_slot, 3);
  EXPECT_EQ(figure::table_counts.conclusions_count, 0);
  type("d");
  EXPECT_EQ(text(1), "AB=CD.");
  EXPECT_EQ(mode(), mode_ready_to_solve);
  EXPECT_EQ(figure::table_counts.conclusions_count, 1);
}

TEST_F(TypingTest, NothingStartsWhileTheProverRunsOrTheTableIsFull) {
  // While the prover is in phase 3, or when the row table is at capacity, choose adds no row and
  // leaves the conditions menu enabled.
  facts::state.prover_phase = 3;
  platform::set_enabled(conditions_menu_name, true);
  choose(2);
  EXPECT_EQ(figure::table_counts.problem_rows_count, 0);
  EXPECT_TRUE(platform::is_enabled(conditions_menu_name));

  facts::state.prover_phase = 0;
  figure::table_counts.problem_rows_count = sentence_row_capacity;
  choose(2);
  EXPECT_EQ(figure::table_counts.problem_rows_count, sentence_row_capacity);
  EXPECT_TRUE(platform::is_enabled(conditions_menu_name));
}

TEST_F(TypingTest, KeyForASlotBeyondTheRowIsIgnored) {
  choose(22);
  // Slots 20, 25 and -1 are outside code 22's slots. A key sent to them changes neither the text
  // nor any of the first 20 letters.
  for (int slot : {20, 25, -1}) {
    statement_data.current_slot = slot;
    entry.input_mode = mode_typing;
    const std::string before = text();
    type("5");
    EXPECT_EQ(text(), before) << slot;
    EXPECT_EQ(letters(0, 0, 20), std::string(20, ' ')) << slot;
  }
}

TEST_F(TypingTest, ReturnsAtOnceOnResetAndQuit) {
  // After a reset or quit request, choose shows the template but types nothing, and the mode stays
  // typing.
  for (auto stop : {platform::request_reset, platform::request_quit}) {
    SetUp();
    stop();
    choose(2);
    EXPECT_EQ(mode(), mode_typing);
    EXPECT_EQ(text(), "□□∥□□");
  }
}

TEST_F(TypingTest, TypedLetterInAPointSlotIsUpperCaseButAValueStaysAsTyped) {
  choose(-6);
  type("ab");
  EXPECT_EQ(letters(0, 0, 2), "AB");
  // Code -6 takes two point letters and then a value. Upper-casing slot 2, the value slot, leaves
  // 'x' as typed.
  upper_case_slot_letter(0, 1);
  set_sentence_letter(0, 2, U'x');
  upper_case_slot_letter(0, 2);
  EXPECT_EQ(sentence_letter(0, 2), U'x');
}

}  // namespace
}  // namespace statement_test

namespace statement_test {
namespace {

using namespace statement;

// Scans rows y0 to y1-1 across the whole canvas width for any pixel that is not white (0xFFFFFF).
bool band_has_ink(int y0, int y1) {
  const platform::canvas& c = problem_picture();
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < platform::canvas_width(c); ++x)
      if (platform::pixel(c, x, y) != 0xFFFFFF) return true;
  return false;
}

// Three conditions fill rows 0 to 2, so the conclusion is row 3. Its code picks the row kind, the
// header text and the calculation flag: 25 gives a proof without calculation, 56 a proof with
// calculation, and 35 to 37 rows to find.
TEST_F(TypingTest, FirstConclusionAppliesTheConditionsAndIsHeadedByItsKind) {
  struct header_case {
    int code;
    int row_kind;
    const char* header;
    int calculation;
  };
  const header_case cases[] = {
      {25, row_to_prove, "求证：", 0}, {56, row_to_prove, "求证：", 1}, {35, row_to_find, "求：", 1},
      {36, row_to_find, "求：", 1},    {37, row_to_find, "求：", 1},
  };
  for (const header_case& c : cases) {
    SetUp();
    for (int k = 0; k < 3; ++k) {
      queue_keys("abcd");
      choose(2);
    }
    choose(c.code);
    EXPECT_EQ(figure::table_counts.applied_sentences_count, 3) << c.code;
    EXPECT_EQ(entry.entry_mode, 1) << c.code;
    EXPECT_EQ(display_row(3).row_kind, c.row_kind) << c.code;
    EXPECT_EQ(statement_data.conclusion_header_text, c.header) << c.code;
    EXPECT_EQ(statement_data.first_conclusion_row, 3) << c.code;
    EXPECT_EQ(statement_data.calculation_problem, c.calculation) << c.code;
    // The header is drawn in the band from y 80 to 96, and the conclusion row from y 100 to 120.
    EXPECT_TRUE(band_has_ink(80, 96)) << "the header under the conditions, code " << c.code;
    EXPECT_TRUE(band_has_ink(100, 120)) << "the conclusion's row, code " << c.code;
  }
}

TEST_F(TypingTest, GivenHeaderScrollsUnlessTheStatementStaysFixed) {
  for (int fixed : {0, 1}) {
    SetUp();
    statement::stored_settings.keep_statement_fixed = fixed;
    // With a scroll of 30, the top band from y 0 to 12 gets ink only when the statement is kept
    // fixed. Otherwise the header scrolls off.
    entry.problem_scroll_y = 30;
    platform::clear_canvas(problem_picture());
    redraw_sentences(problem_picture(), draw_normal, 0, -1, 0, 0);
    EXPECT_EQ(band_has_ink(0, 12), fixed == 1) << fixed;
  }
}

TEST_F(TypingTest, BackspaceInTheFirstSlotTakesTheRowAway) {
  // A backspace in slot 0 removes the whole row, restores the menus and leaves row 0's band, y 20
  // to 40, blank.
  choose(2);
  type("\b");
  EXPECT_EQ(figure::table_counts.problem_rows_count, 0);
  EXPECT_EQ(statement_data.current_slot, -1);
  EXPECT_TRUE(platform::is_enabled(conditions_menu_name));
  EXPECT_FALSE(band_has_ink(20, 40));
}

TEST_F(TypingTest, BackspaceClearsTheSlotBeforeIt) {
  choose(2);
  // "ab" followed by a backspace turns B back into "□" and reopens slot 1, so the next key
  // overwrites it.
  type("ab\b");
  EXPECT_EQ(text(), "A□∥□□");
  EXPECT_EQ(statement_data.current_slot, 1);
  type("x");
  EXPECT_EQ(text(), "AX∥□□");
}

TEST_F(TypingTest, RowWrittenByTheBoardIsComposedAndDrawn) {
  type_sentence(0, 2, "ABCD");
  figure::table_counts.problem_rows_count = 0;
  // add_sentence_line composes and draws row 0 only while the problem holds no rows. With a count
  // of 1 it draws nothing anywhere on the canvas.
  add_sentence_line(0, compose_typing);
  EXPECT_EQ(text(), "AB∥CD.");
  EXPECT_EQ(display_row(0).row_kind, row_condition);
  EXPECT_TRUE(band_has_ink(20, 40));
  platform::clear_canvas(problem_picture());
  figure::table_counts.problem_rows_count = 1;
  add_sentence_line(0, compose_typing);  // a row already in the problem is left alone
  EXPECT_FALSE(band_has_ink(0, 480));
}

TEST_F(TypingTest, TemplateReplacesTheRowOfferedForDeletion) {
  queue_keys("a");
  choose(2);
  entry.input_mode = mode_offered_for_deletion;
  queue_keys("abc");
  // Row 0 is offered for deletion with only "a" typed. Starting code -20 on it keeps a single row
  // and replaces both its kind and its text.
  statement::start_sentence_input(1, -20);
  EXPECT_EQ(figure::table_counts.problem_rows_count, 1);
  EXPECT_EQ(text(), "任意△ABC.");
  EXPECT_EQ(statement_data.sentences[0].kind, -20);
}

TEST_F(TypingTest, RightArrowPressedWhileWaitingIsTypedAsAQuestionMark) {
  queue_keys("aa");  // a clash ends the wait with the slot still open
  // A right-arrow press and release noted before choose becomes '?' in slot 1, the slot the clash
  // leaves open.
  platform::note_key_state(platform::key_right_arrow, true);
  platform::note_key_state(platform::key_right_arrow, false);
  choose(-1);
  EXPECT_EQ(sentence_letter(0, 1), U'?');
}

}  // namespace
}  // namespace statement_test

namespace statement_test {
namespace {

using namespace statement;

// A value no figure can have is refused when the sentence is complete: the
// message names the value, the row is taken off and the figure is left as
// it was. Values a figure can have, and values with the unknown x, are
// entered.
TEST_F(TypingTest, ValuesNoFigureCanHaveAreRefusedWithTheRowNotEntered) {
  // Code -5 takes three letters and then an angle strictly between 0° and 180°, so -500, 0 and 180
  // are refused while 30 and x are entered. Code -6 takes two letters and a positive length, and
  // "3/" cannot be evaluated at all. "\r" ends each value.
  const struct {
    int code;
    const char* keys;
    const char* refusal;  // "" when the row is entered
  } cases[] = {
      {-5, "abc-500\r", "输入的数值-500不合要求：图形中角的度数应大于0°且小于180°。这一句没有输入，图形没有改变。"},
      {-5, "abc0\r", "输入的数值0不合要求：图形中角的度数应大于0°且小于180°。这一句没有输入，图形没有改变。"},
      {-5, "abc180\r", "输入的数值180不合要求：图形中角的度数应大于0°且小于180°。这一句没有输入，图形没有改变。"},
      {-5, "abc30\r", ""},
      {-5, "abcx\r", ""},
      {-6, "ab0\r", "输入的数值0不合要求：线段的长度应大于0。这一句没有输入，图形没有改变。"},
      {-6, "ab-3/2\r", "输入的数值-3/2不合要求：线段的长度应大于0。这一句没有输入，图形没有改变。"},
      {-6, "ab3/\r", "输入的数值3/无法计算。这一句没有输入，图形没有改变。"},
      {-6, "ab3/2\r", ""},
      {-7, "abbc0\r", "输入的数值0不合要求：比值应大于0。这一句没有输入，图形没有改变。"},
      {-38, "abcbcd360\r", "输入的数值360不合要求：两角的和应大于0°且小于360°。这一句没有输入，图形没有改变。"},
      {-47, "abc-6\r", "输入的数值-6不合要求：面积应大于0。这一句没有输入，图形没有改变。"},
      // A letter other than the unknown x stands for nothing the figure
      // shows; "\\" is π.
      {-41, "abcacb2r\r", "输入的数值2r不合要求：未知数只能用字母x表示。这一句没有输入，图形没有改变。"},
      {-41, "abcacb2\\r\r", "输入的数值2πr不合要求：未知数只能用字母x表示。这一句没有输入，图形没有改变。"},
      {-6, "ab3a\r", "输入的数值3a不合要求：未知数只能用字母x表示。这一句没有输入，图形没有改变。"},
      // A power is no letter: of a number it is a number, of x a value in x.
      {-6, "ab3^2\r", ""},
      {-6, "abx^2+1\r", ""},
      {-6, "ab0^2\r", "输入的数值0^2不合要求：线段的长度应大于0。这一句没有输入，图形没有改变。"},
      {-41, "abcacb2x\r", ""},
      {-41, "abcacb2\r", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    SetUp();
    // The four points get drawn positions: x is 40, 80, 120 and 160, and y is 120 for odd numbers
    // and 20 for even ones. The points therefore do not lie on one line.
    for (const char* name : {"A", "B", "C", "D"}) {
      const int p = add_point(name);
      figure::point_at(p).x = 40 * p;
      figure::point_at(p).y = p % 2 == 0 ? 20 : 120;
      figure::point_at(p).drawn = 1;
    }
    const auto lines_before = figure::table_counts.lines_count;
    queue_keys(c.keys);
    choose(c.code);
    const auto& asked = platform::questions_asked();
    // An entered value asks no question and leaves exactly one row.
    if (std::string(c.refusal).empty()) {
      EXPECT_TRUE(asked.empty()) << asked.front().text;
      EXPECT_EQ(figure::table_counts.problem_rows_count, 1);
      continue;
    }
    // A refusal asks exactly one question with the message. It also removes the row, resets the
    // sentence kind, leaves points and lines as they were, and ends in the sentence-done mode.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, c.refusal);
    EXPECT_EQ(figure::table_counts.problem_rows_count, 0);
    EXPECT_EQ(statement_data.sentences[0].kind, sentence_rec{}.kind);
    EXPECT_EQ(figure::table_counts.points_count, 4);
    EXPECT_EQ(figure::table_counts.lines_count, lines_before);
    EXPECT_EQ(mode(), mode_sentence_done);
  }
}

}  // namespace
}  // namespace statement_test
