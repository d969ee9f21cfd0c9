/*
 * Tests the solving commands and undo on tables filled in directly, not typed into a window. The
 * fixture appends free points and writes sentence rows the way the sentence entry leaves them.
 * Each row gets an undo mark holding the point count after that row. Tests click menu items or
 * call un_do and run_, then check counts, captions, toolbar images and board pixels. A row's
 * points must be added before add_row, because the mark records the point count at that moment.
 */
#include "facts/data/prover_state.h"
#include "figure/data/tables.h"
#include "figure/paint.h"
#include "figure/point_pairs.h"
#include "platform/canvas.h"
#include "shell_fixture.h"
#include "statement/compose.h"
#include "statement/entry_state.h"
#include "statement/rows.h"
#include "statement/sentences.h"
#include "statement/solving.h"

namespace {

class Solving : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start();
  }

  // Appends a free point with the given name and coordinates and returns its number; the midpoint
  // problem's slot lists 1..4 use these numbers in the order the points were added.
  int add_point(const std::string& name, int x, int y) {
    const int point = figure::append_point();
    auto& layer = figure::point_at(point);
    layer.name = name;
    layer.x = x;
    layer.y = y;
    layer.freedom = figure::freedom_free;
    return point;
  }

  // A row as the sentence entry leaves it, with its undo mark.
  void add_row(int kind, const std::u32string& letters, std::vector<int> points) {
    auto& st = statement::statement_data;
    // The row's index is the current count, so rows fill 0, 1, 2… in call order.
    const int row = figure::table_counts.problem_rows_count;
    auto& sentence = st.sentences[row];
    sentence = statement::sentence_rec{};
    sentence.kind = kind;
    // Letters and points are paired slot by slot, so `points` needs at least as many entries as
    // `letters`.
    for (size_t slot = 0; slot < letters.size(); ++slot) {
      sentence.letters[slot] = letters[slot];
      sentence.slots[slot] = points[slot];
    }
    figure::table_counts.problem_rows_count = row + 1;
    // Only kind 0, the free-points sentence, gets free_points_sentence_text before the stored
    // composition.
    if (kind == 0) statement::free_points_sentence_text(row);
    statement::compose_sentence_text(row, statement::compose_stored);
    // Mark row+1 holds the point count after this row. After the midpoint problem, marks 1 and 2
    // hold 3 and 4, and undoing row 1 leaves the 3 points of mark 1.
    st.undo_marks[row + 1].points_count = figure::table_counts.points_count;
  }

  // "在平面上任取三个点A、B、C." and "取线段AB的中点M."
  void state_midpoint_problem() {
    add_point("A", 100, 100);
    add_point("B", 200, 100);
    add_point("C", 150, 200);
    add_row(0, U"ABC", {1, 2, 3});
    add_point("M", 150, 100);
    add_row(5, U"ABM", {1, 2, 4});
  }
};

TEST_F(Solving, StepDisplayWithoutConclusionSaysSoAndSolveStaysSilent) {
  app::menu_item_clicked("method1");
  // With no conclusion, method1 asks exactly one question, and the later solve and method0 clicks
  // ask none.
  ASSERT_EQ(platform::questions_asked().size(), 1u);
  EXPECT_EQ(platform::questions_asked()[0].text, "未输入问题的结论！");
  EXPECT_TRUE(platform::is_checked("method1"));
  EXPECT_FALSE(platform::is_checked("method0"));
  app::menu_item_clicked("solve");
  app::menu_item_clicked("method0");
  EXPECT_EQ(platform::questions_asked().size(), 1u);
  EXPECT_EQ(statement::entry.input_mode, 0);
}

TEST_F(Solving, SolveWithAConclusionPreparesTheRun) {
  // A nonzero conclusion count is all solve needs here.
  figure::table_counts.conclusions_count = 1;
  app::menu_item_clicked("solve");
  EXPECT_EQ(statement::entry.input_mode, 10000);
  EXPECT_EQ(statement::statement_data.proof_display_mode, 1);
  EXPECT_FALSE(platform::is_enabled("re_name"));
  EXPECT_EQ(statement::solving.step_by_step_display, 0);
}

TEST_F(Solving, SolveIsRefusedWhileAProofRuns) {
  // A nonzero prover phase refuses solve: the input mode stays 0.
  facts::state.prover_phase = 3;
  figure::table_counts.conclusions_count = 1;
  app::menu_item_clicked("solve");
  EXPECT_EQ(statement::entry.input_mode, 0);
  EXPECT_FALSE(platform::is_visible("stop"));
}

TEST_F(Solving, UndoTakesBackOneRowWithItsPointsThenResets) {
  state_midpoint_problem();
  ASSERT_EQ(statement::display_row(0).text.find("在平面上任取"), 0u);
  ASSERT_EQ(platform::image_of("un_do"), 33);

  app::un_do();
  EXPECT_EQ(figure::table_counts.points_count, 3);
  EXPECT_EQ(figure::table_counts.problem_rows_count, 1);
  EXPECT_EQ(figure::find_point_by_letter("M"), 0);

  app::un_do();
  EXPECT_EQ(figure::table_counts.points_count, 0);
  EXPECT_EQ(figure::table_counts.problem_rows_count, 0);

  // The caption is blanked so the third undo, with no rows left, can be seen resetting it and
  // switching the undo image from 33 to 34.
  platform::set_caption("Draw_form", "");
  app::un_do();
  EXPECT_EQ(platform::caption_of("Draw_form"), "作图板—新问题");
  EXPECT_EQ(platform::image_of("un_do"), 34);
}

TEST_F(Solving, UndoWaitsWhileAProofRuns) {
  state_midpoint_problem();
  facts::state.prover_phase = 5;
  app::un_do();
  EXPECT_EQ(figure::table_counts.points_count, 4);
  EXPECT_EQ(figure::table_counts.problem_rows_count, 2);
}

TEST_F(Solving, UndoOfARowWithoutPointsBlanksIt) {
  state_midpoint_problem();
  // This row adds no point, so its mark repeats 4. Undo drops the row count to 2, blanks its first
  // letter and keeps all 4 points.
  add_row(-1, U"ABAC", {1, 2, 1, 3});  // AB = AC makes no point
  app::un_do();
  EXPECT_EQ(figure::table_counts.problem_rows_count, 2);
  EXPECT_EQ(statement::statement_data.sentences[2].letters[0], U' ');
  EXPECT_EQ(figure::table_counts.points_count, 4);
}

TEST_F(Solving, UndoOfTangentCirclesRemovesItsRowOnce) {
  state_midpoint_problem();
  add_point("T", 300, 300);
  // T is added before the row, so mark 3 holds 5. Undo removes T and this single row, leaving row
  // 1 with kind 5.
  add_row(12, U"AB T", {1, 2, 5, 0, 1});
  app::un_do();
  EXPECT_EQ(figure::table_counts.points_count, 4);
  EXPECT_EQ(figure::table_counts.problem_rows_count, 2);
  EXPECT_EQ(statement::statement_data.sentences[1].kind, 5);
}

TEST_F(Solving, UndoIgnoresRowsBeyondTheMarks) {
  state_midpoint_problem();
  // Only rows 0 and 1 have marks, so with 31 rows claimed un_do changes neither count.
  figure::table_counts.problem_rows_count = 31;
  app::un_do();
  EXPECT_EQ(figure::table_counts.problem_rows_count, 31);
  EXPECT_EQ(figure::table_counts.points_count, 4);
}

TEST_F(Solving, SolvingPaintsTheRegisteredSegmentsAgain) {
  state_midpoint_problem();
  figure::table_counts.conclusions_count = 1;
  platform::canvas& board = figure::board();
  platform::resize_canvas(board, 300, 300);
  platform::clear_canvas(board);
  // A (100,100) to C (150,200) in red.
  figure::registered_point_pairs[1] = {1, 3, 12};
  figure::table_counts.registered_point_pairs_count = 1;
  app::run_();
  int red = 0;
  // Samples x = 100 + (y-100)/2 along A→C, 101 pixels in all. The bounds 30..90 leave room for
  // rasterisation.
  for (int y = 100; y <= 200; ++y) red += platform::pixel(board, 100 + (y - 100) / 2, y) == 0xFF0000u;
  EXPECT_GT(red, 30);
  EXPECT_LT(red, 90);
}

TEST_F(Solving, SecondSolvePutsBackTheProblemOfTheFirst) {
  state_midpoint_problem();
  figure::table_counts.conclusions_count = 1;
  app::run_();
  // The first run_ saves snapshot 0 with the problem's 4 points.
  EXPECT_EQ(statement::statement_data.problem_snapshots[0].points_count, 4);
  add_point("P", 10, 10);  // what a run would add
  // With prover phase 11 set, the second run_ puts back snapshot 0: P is gone, and the counts
  // return to 4 points and 2 rows.
  facts::state.prover_phase = 11;
  app::run_();
  EXPECT_EQ(figure::table_counts.points_count, 4);
  EXPECT_EQ(figure::table_counts.problem_rows_count, 2);
  EXPECT_EQ(figure::find_point_by_letter("P"), 0);
}

}  // namespace
