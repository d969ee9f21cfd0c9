// Which row a click in the problem window lands on: the band in which
// the row is drawn, whatever the row kinds and the scroll offset.
#include "facts/data/prover_state.h"
#include "figure/data/settings.h"
#include "platform/platform.h"
#include "statement/data/stored_settings.h"
#include "statement_fixture.h"

namespace statement_test {
namespace {

using namespace statement;

// Resets the platform, the figure settings and the prover state on top of the base reset, so that
// scroll, palette visibility or prover phase cannot leak from one case into the next. Looping
// tests call SetUp again for each case.
class HitTest : public StatementTest {
 protected:
  void SetUp() override {
    StatementTest::SetUp();
    platform::reset_platform();
    figure::settings = figure::settings_rec{};
    facts::state = facts::prover_state_rec{};
  }
  // Rows 0 to n-1, conditions before `first_conclusion` and conclusions
  // from it on.
  static void rows(int n, int first_conclusion) {
    for (int row = 0; row < n; ++row) {
      // A first_conclusion of 0 means there are no conclusions. For example, rows(3, 0) makes
      // three conditions, and rows(6, 4) makes rows 0 to 3 conditions and rows 4 and 5 rows to
      // prove.
      const bool conclusion = first_conclusion > 0 && row >= first_conclusion;
      display_row(row).row_kind = conclusion ? row_to_prove : row_condition;
      display_row(row).text = "AB∥CD.";
    }
    figure::table_counts.problem_rows_count = n;
    statement_data.first_conclusion_row = first_conclusion;
  }
};

TEST_F(HitTest, ClickGivesTheRowDrawnThereAndNoneBetweenRows) {
  struct hit_case {
    int rows;
    int first_conclusion;
    int scroll_y;
    int y;
    int row;  // -1: none
  };
  // With three conditions and no scroll, y 20 hits row 0, y 19 hits nothing, y 45 hits row 1, and
  // y 80 and 85 hit nothing. With conclusions from row 4, y 95 hits row 3, y 110 falls in the gap
  // before the conclusions, and y 125 and 145 hit rows 4 and 5. A scroll of 20 moves row 1 to y 25
  // and row 0 to y 5. A scroll of 40 puts row 4 at y 85, which is 125 minus 40.
  const hit_case cases[] = {
      {3, 0, 0, 45, 1},   {3, 0, 0, 80, -1},  {3, 0, 0, 85, -1},  {3, 0, 0, 20, 0},  {3, 0, 0, 19, -1},
      {6, 4, 0, 125, 4},  {6, 4, 0, 145, 5},  {6, 4, 0, 110, -1}, {6, 4, 0, 95, 3},  {3, 0, 20, 25, 1},
      {3, 0, 20, 5, 0},   {6, 4, 40, 85, 4},
  };
  for (const hit_case& c : cases) {
    SetUp();
    rows(c.rows, c.first_conclusion);
    entry.problem_scroll_y = c.scroll_y;
    // Row starts at 99 so the test can see that a miss writes -1 rather than leaving the value
    // alone.
    int row = 99;
    const int result = hit_problem_slot(c.y, row);
    EXPECT_EQ(row, c.row) << "y " << c.y << " F " << c.first_conclusion << " scroll " << c.scroll_y;
    // The return value is -1 on a hit and 0 on a miss, and a hit also makes that row the edited
    // sentence.
    EXPECT_EQ(result, c.row >= 0 ? -1 : 0) << "y " << c.y;
    if (c.row >= 0) {
      EXPECT_EQ(statement_data.edited_sentence_index, c.row);
    }
  }
}

// With the statement kept fixed, prover phase 11 and a scroll of 40, y 45 hits row 1 as if
// unscrolled only while the palette is hidden. Once the palette is shown, the same click misses.
TEST_F(HitTest, FixedStatementIsHitWhereItStaysWhileTheProofScrolls) {
  rows(6, 4);
  figure::table_counts.conclusions_count = 2;
  statement::stored_settings.keep_statement_fixed = 1;
  facts::state.prover_phase = 11;
  entry.problem_scroll_y = 40;
  platform::set_visible(palette_name, false);  // as the window starts
  int row = 99;
  EXPECT_EQ(hit_problem_slot(45, row), -1);
  EXPECT_EQ(row, 1);
  platform::set_visible(palette_name, true);
  EXPECT_EQ(hit_problem_slot(45, row), 0);
  EXPECT_EQ(row, -1);
}

TEST_F(HitTest, ClickDeselectsTheChosenSlot) {
  rows(1, 0);
  // A click at y 300, below the only row, still resets the chosen slot to -1.
  entry.clicked_slot = 2;
  int row = 0;
  hit_problem_slot(300, row);
  EXPECT_EQ(entry.clicked_slot, -1);
}

TEST_F(HitTest, InformationRowsAreSixteenPixelsUnderAHeader) {
  // Under row_from_y, y 20 is row 0, y 5 is above the first row, and y 47 is row 1.
  for (auto [y, expected] : {std::pair{20, 0}, std::pair{5, -1}, std::pair{47, 1}}) {
    int row = 99;
    row_from_y(y, row);
    EXPECT_EQ(row, expected) << y;
  }
}

TEST_F(HitTest, HighestPointNamedInTheSentences) {
  add_point("A");
  add_point("B");
  const int c = add_point("C");
  type_sentence(0, 2, "AC  ");
  type_sentence(1, 2, "B");
  // Among the points named in rows 0 and 1, C has the highest number (3), even though B is named
  // in the later row. find_point_by_name gives B's number 2, and 0 for a name no point has.
  EXPECT_EQ(highest_point_in_sentences(1, 0), c);
  EXPECT_EQ(find_point_by_name("B"), 2);
  EXPECT_EQ(find_point_by_name("Z"), 0);
}

}  // namespace
}  // namespace statement_test
