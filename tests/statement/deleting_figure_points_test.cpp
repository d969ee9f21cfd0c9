// Deleting a point on the figure reaches the statement: the sentences that
// name the point go, the free-points sentence loses it, and the sentences
// that stay follow the renumbered points.
#include "figure/figure.h"
#include "figure/flags.h"
#include "statement_fixture.h"

namespace statement_test {
namespace {

using statement::statement_data;

TEST_F(StatementTest, DeletingAFigurePointDropsTheParallelRowsThatNameIt) {
  for (const char* name : {"A", "B", "C", "D"}) add_point(name);
  statement_data.free_points_text = "在平面上任取四个点□、□、□、□";
  type_sentence(0, 0, "ABCD");
  type_sentence(1, 2, "ABCD");  // AB∥CD
  type_sentence(2, 2, "ADBD");  // names no C: kept
  type_sentence(3, 2, "CABD");
  for (int row = 0; row < 4; ++row) {
    for (int slot = 0; slot < 4; ++slot)
      statement_data.sentences[row].slots[slot] = figure::find_point_by_letter(letters(row, slot, 1));
    statement::compose_sentence_text(row, statement::compose_stored);
  }
  ASSERT_EQ(text(0), "在平面上任取四个点A、B、C、D.");

  figure::delete_point(figure::find_point_by_letter("C"), figure::tables_only, figure::take_point_off_lines);

  ASSERT_EQ(figure::table_counts.problem_rows_count, 2);
  EXPECT_EQ(text(0), "在平面上任取三个点A、B、D.");
  EXPECT_EQ(statement_data.sentences[1].kind, 2);
  EXPECT_EQ(letters(1, 0, 4), "ADBD");
  EXPECT_EQ(text(1), "AD∥BD.");
  // D moved down to number 3, and the kept row names it by that number.
  EXPECT_EQ(statement_data.sentences[1].slots[1], 3);
  EXPECT_EQ(statement_data.sentences[1].slots[3], 3);
  EXPECT_EQ(figure::point_at(3).name, "D");
  for (int row = 2; row < 4; ++row) EXPECT_EQ(statement_data.sentences[row].kind, statement::empty_sentence_kind);
}

}  // namespace
}  // namespace statement_test
