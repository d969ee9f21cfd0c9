// The problem window once a proof stands below the statement: its "(n)"
// boxes name their theorems, the guardian lock hides the proof until the
// password is typed, and the rows scroll.
#include "app/problem_tree.h"
#include "figure/paint.h"
#include "problem_window_fixture.h"
#include "resources/theorem_list.h"
#include "statement/data/stored_settings.h"

#include <QScrollBar>

namespace app_test {
namespace {

using namespace statement;
using namespace app;

class ProofWindowTest : public ProblemWindowTest {
 protected:
  // "AB∥CD." as the statement and one proof row citing the base-angles theorem, drawn as
  // the proof display draws them.
  void SetUp() override {
    ProblemWindowTest::SetUp();
    put_row(0, "AB∥CD.", row_condition, resources::rule_none);
    put_row(1, "∠ABC=∠ACB(36)", row_other, resources::rule_isosceles_base_angles);
    figure::table_counts.problem_rows_count = 2;
    figure::table_counts.statement_rows_count = 1;
  }
  static void put_row(int row, const std::string& shown, int kind, int rule) {
    display_row_rec& r = display_row(row);
    r.text = shown;
    r.row_kind = kind;
    r.rule = rule;
    statement_data.sentences[row].kind = 2;
  }
  static void draw_all() { redraw_sentences(problem_picture(), draw_normal, 0, 1, -1, 1); }
};

// Row 1 is the only proof row, so drawing records exactly one box, and it carries the rule that
// put_row gave that row.
TEST_F(ProofWindowTest, RuleBoxClickNamesTheTheorem) {
  draw_all();
  ASSERT_EQ(entry.proof_rule_marks.size(), 1u);
  const rule_mark_rec box = entry.proof_rule_marks[0];
  EXPECT_EQ(box.rule, resources::rule_isosceles_base_angles);
  // A box is 20 pixels high, the same as the spacing between rows (row 1 starts at 1 * 20 + 60).
  EXPECT_EQ(box.bottom - box.top, 20);
  const int middle = (box.top + box.bottom) / 2;

  // One pixel right of the left edge counts as inside, so button 1 there puts the theorem's
  // statement in status field 1.
  send(click(1, box.left + 1, middle));
  EXPECT_EQ(platform::status_text(1), "等腰三角形的两个底角相等.");
  // A click exactly on the left edge misses the box, and the status falls back to the hint that
  // tells the user to click a box.
  send(click(1, box.left, middle));
  EXPECT_EQ(platform::status_text(1), "用鼠标点击（  ），可获知推理根据。");
  // The last pixel inside the right and bottom edges still hits, so the far edges themselves are
  // outside the box.
  send(click(1, box.right - 1, box.bottom - 1));
  EXPECT_EQ(platform::status_text(1), "等腰三角形的两个底角相等.");
  facts::state.prover_phase = 11;        // during a run a right click reaches the box
  send(click(2, box.left + 1, middle));  // but the right button names no theorem
  // The right click leaves status field 1 empty rather than showing the hint or the theorem.
  EXPECT_EQ(platform::status_text(1), "");
}

// With the guardian setting on and a password in force, the proof stays undrawn until the whole
// password is typed. Keys 'A' to 'E' open the lock set to "abcde".
TEST_F(ProofWindowTest, GuardianLockShowsTheProofOnlyForThePassword) {
  statement::stored_settings.guardian_password_on = 1;
  store_guardian_password("abcde");
  guardian_lock.guardian_password = statement::guardian_password_in_force;
  facts::state.prover_phase = 11;  // a run has ended
  // Row 1's band starts at y 80: 20 pixels per row below a 60-pixel offset.
  const int proof_band = 1 * 20 + 60;

  // While the lock is closed, displaying the result leaves the proof row's band without ink.
  display_proof_result();
  EXPECT_FALSE(band_has_ink(proof_band, proof_band + 20)) << "hidden while locked";

  // Each key adds one star to the prompt, and the letter itself is never shown.
  const char* typed[] = {"监护密码：*", "监护密码：**", "监护密码：***", "监护密码：****"};
  // Round 0 types A to D and then a wrong X. Round 1 types A to D again and expects the prompt to
  // start from one star, so the wrong key threw away the four letters before it.
  for (int round = 0; round < 2; ++round) {
    for (int k = 0; k < 4; ++k) {
      send(key_down('A' + k));
      EXPECT_EQ(platform::status_text(1), typed[k]) << round << " " << k;
    }
    if (round == 0) {
      // The fifth key is checked against the fifth letter. A mismatch shows the error, keeps the
      // lock closed and keeps the proof hidden.
      send(key_down('X'));
      EXPECT_EQ(platform::status_text(1), "监护密码有错，请重新输入。");
      EXPECT_TRUE(guardian_lock_closed());
      EXPECT_FALSE(band_has_ink(proof_band, proof_band + 20));
    }
  }
  // The right fifth key opens the lock. The proof row is then drawn, and "(证毕)" is written at row
  // 2.
  send(key_down('E'));
  EXPECT_FALSE(guardian_lock_closed());
  EXPECT_TRUE(band_has_ink(proof_band, proof_band + 20)) << "the proof row";
  EXPECT_EQ(text(2), "(证毕)");

  // Once unlocked, keys reach the window's own handling again, which records Enter (13) as its
  // last key.
  send(key_down(13));
  EXPECT_EQ(problem_window.last_key_code, 13);
}

// The setting alone does not lock anything. With no password stored, a key goes to the window as
// usual and nothing is prompted.
TEST_F(ProofWindowTest, NoGuardianPasswordLeavesKeysAndClicksAlone) {
  statement::stored_settings.guardian_password_on = 1;
  facts::state.prover_phase = 11;
  send(key_down('A'));
  EXPECT_EQ(problem_window.last_key_code, 'A');
  EXPECT_EQ(platform::status_text(1), "");
}

TEST_F(ProofWindowTest, VerticalScrollRedrawsAndForgetsTheBoxes) {
  // Scrolling is checked against boxes drawn beforehand.
  draw_all();
  ASSERT_FALSE(entry.proof_rule_marks.empty());
  // Bar value 3 scrolls 30 pixels, so each bar step is 10 pixels.
  V_change(3, 1);
  EXPECT_EQ(entry.problem_scroll_y, 30);
  EXPECT_EQ(window->VScroll1()->value(), 3);
  EXPECT_EQ(entry.proof_rule_marks.size(), 1u) << "the redrawn proof row drew its box again";
  // The redrawn box moves up by the scroll: 80 − 30 = 50.
  EXPECT_EQ(entry.proof_rule_marks[0].top, 1 * 20 + 60 - 30);

  // Value 151 is refused: both the offset and the bar stay at 30 and 3.
  V_change(151, 1);
  EXPECT_EQ(entry.problem_scroll_y, 30);
  EXPECT_EQ(window->VScroll1()->value(), 3);

  // Key 25 scrolls down one step (30 → 40), key 24 scrolls back up (40 → 30), and key 27 moves the
  // horizontal offset to 5.
  send(key_press(25));
  EXPECT_EQ(entry.problem_scroll_y, 40);
  send(key_press(24));
  EXPECT_EQ(entry.problem_scroll_y, 30);
  send(key_press(27));
  EXPECT_EQ(entry.problem_scroll_x, 5);

  // Setting the Qt scroll bar directly goes through the same handler, which is why the offset
  // follows it to 0.
  window->VScroll1()->setValue(0);
  EXPECT_EQ(entry.problem_scroll_y, 0);
}

// Whether a colour of the highlight cycle shows in the band of rows y0..y1.
bool highlighted_in(int y0, int y1) {
  // The whole width of each line is scanned for palette colour 13.
  const platform::canvas& c = problem_picture();
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < platform::canvas_width(c); ++x)
      if (platform::pixel(c, x, y) == platform::palette_colour(13)) return true;
  return false;
}

TEST_F(ProofWindowTest, ClickedRowIsHighlightedAndStaysSoAfterAScroll) {
  draw_all();
  EXPECT_FALSE(highlighted_in(0, 480));
  // y 85 lies in row 1's band, which runs from 80 to 100.
  send(click(1, 30, 85));  // the proof row
  EXPECT_EQ(problem_window.highlighted_problem_row, 1);
  // A click both highlights and selects the row.
  EXPECT_EQ(problem_window.selected_problem_row, 1);
  EXPECT_TRUE(highlighted_in(80, 100));
  // After a one-step scroll (10 pixels), the highlight is redrawn at 70 to 90 instead of being
  // lost.
  V_change(1, 1);
  EXPECT_TRUE(highlighted_in(70, 90));

  problem_window.highlighted_problem_row = 0;  // row 0 counts as none
  // With no highlighted row, the redraw after a scroll leaves no highlight colour anywhere.
  V_change(0, 1);
  EXPECT_FALSE(highlighted_in(0, 480));
}

TEST_F(ProofWindowTest, AClickedRowShowsItsFactOnTheBoard) {
  // A (20,20), B (100,20) over C (20,60), D (100,60).
  const std::pair<const char*, std::pair<int, int>> places[] = {
      {"A", {20, 20}}, {"B", {100, 20}}, {"C", {20, 60}}, {"D", {100, 60}}};
  for (const auto& [name, at] : places) {
    // Each point is appended and then named and placed, so the fact drawn on the board has real
    // coordinates.
    auto& point = figure::point_at(figure::append_point());
    point.name = name;
    point.x = at.first;
    point.y = at.second;
  }
  platform::canvas& board = figure::board();
  // A 160 by 100 board cleared to white, so any colour found on it was put there by the highlight.
  platform::resize_canvas(board, 160, 100);
  platform::clear_canvas(board);
  display_row(1).text = "CD∥AB.(1)";
  // Row 1 is tied to fact 1 of kind 5, which is the fact the click shows.
  display_row(1).fact_kind = 5;
  display_row(1).fact_index = 1;
  draw_all();
  const auto colour_at = [&board](int x, int y) { return platform::pixel(board, x, y); };

  // The first segment of a fact takes the first colour of the highlight cycle.
  send(click(1, 30, 85));
  // At x 60, segment CD (y 60) takes colour 13, AB (y 20) takes colour 10, and the space between
  // them (y 40) stays white.
  EXPECT_EQ(colour_at(60, 60), platform::palette_colour(13));
  EXPECT_EQ(colour_at(60, 20), platform::palette_colour(10));
  EXPECT_EQ(colour_at(60, 40), 0xFFFFFFu);

  // The statement overlay's row shows its sentence's figures the same way.
  overlay_mouse_down(1, 30, 25);
  EXPECT_EQ(problem_window.highlighted_problem_row, 0);
  EXPECT_EQ(colour_at(60, 20), platform::palette_colour(13));
  // The window record is reset to its default at the end of the test.
  problem_window = problem_window_rec{};
}

TEST_F(ProofWindowTest, ScrollingByTheBarsEmptiesTheBoxesOfAnUndrawnProof) {
  // The box is recorded by hand, with no proof drawn and no rows counted.
  entry.proof_rule_marks.push_back({resources::rule_isosceles_base_angles, 1, 0, 10, 0, 20});
  figure::table_counts.problem_rows_count = 0;
  // The scroll alone clears the list, even though no row is redrawn to record a box again.
  V_change(3, 1);
  EXPECT_TRUE(entry.proof_rule_marks.empty());
}

TEST_F(ProblemWindowTest, ValueSlotFormulaPlacesTheCaret) {
  // The caret timer is switched off first, so that enabling it afterwards can only come from
  // drawing the formula.
  platform::set_timer_enabled(caret_timer_name, false);
  platform::canvas& c = problem_picture();
  platform::set_position(c, 40, 20);
  // The trailing '_' in "3/4_" is taken as the caret: its character and its x past the start (40)
  // are recorded, and the caret timer is started.
  draw_formula(c, "3/4_", platform::palette_colour(9), 0, draw_normal);
  EXPECT_EQ(entry.caret_char, "_");
  EXPECT_GT(entry.caret_x, 40);
  EXPECT_TRUE(platform::timer_enabled(caret_timer_name));
}

TEST_F(ProblemWindowTest, AngleValueRowDrawnThenErasedLeavesThePictureWhite) {
  // Kind −5 is set on both the sentence and its display row.
  statement_data.sentences[0].kind = -5;
  display_row_rec& r = display_row(0);
  r.sentence_kind = -5;
  r.row_kind = row_condition;
  r.text = "∠ABC=!30~.";
  figure::table_counts.problem_rows_count = 1;
  draw_sentences(problem_picture(), draw_normal, 0, 0, 0, 0);
  // Row 0's ink lies in the band from 18 to 40.
  EXPECT_TRUE(band_has_ink(18, 40));
  EXPECT_EQ(text(), "∠ABC=!30~.");
  // Redrawing in erase mode must remove every pixel drawn before, leaving the whole picture white.
  draw_sentences(problem_picture(), draw_erase, 0, 0, 0, 0);
  EXPECT_FALSE(band_has_ink(0, 480));
}

TEST_F(ProblemWindowTest, SignsOfTheMarkupAreDrawnAsTheirSigns) {
  // Each code and the sign it stands for cover the same pixels.
  struct sign_case {
    const char* code;
    const char* sign;
  };
  // Each markup code is drawn through the row painter and compared with its sign printed directly.
  for (const sign_case& s : {sign_case{"$", "sin∠"}, sign_case{"'", "√"}, sign_case{",", "∠"}}) {
    platform::canvas_ptr coded = platform::make_canvas(200, 40);
    platform::canvas_ptr plain = platform::make_canvas(200, 40);
    display_row(0).text = s.code;
    platform::set_position(*coded, 0, 10);
    // The coded canvas goes through draw_marked_line from the same position as the plain one.
    draw_marked_line(*coded, draw_normal, 0, s.code, 0, 0, 10, 0, 0, false);
    // The plain print copies the row font size, the position and palette colour 9, so any pixel
    // difference comes from the sign itself.
    platform::set_font_size(*plain, row_font_size);
    platform::set_position(*plain, 0, 10);
    platform::set_fore_colour(*plain, platform::palette_colour(9));
    platform::print_text(*plain, s.sign);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 200; ++x)
        ASSERT_EQ(platform::pixel(*coded, x, y), platform::pixel(*plain, x, y)) << s.code << " " << x << "," << y;
  }
}

}  // namespace
}  // namespace app_test
