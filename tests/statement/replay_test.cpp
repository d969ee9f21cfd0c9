/*
 * Checks that a packed problem record comes back as figure tables and statement rows, both when
 * unpacked on its own and when loaded as an example over an existing figure. packed_problem builds
 * one record whose sentence, point, line, circle and relation-line tables start at index 1 for the
 * figure entries. The first test reads the tables straight after app::unpack_problem_record. The
 * second pads the figure with three points, calls app::load_example, and checks that the reset ran
 * before the unpacking.
 */
#include "app/replay.h"

#include "statement/data/stored_settings.h"
#include "statement/entry_state.h"
#include "statement_fixture.h"

namespace {

using statement_test::StatementTest;

class Replay : public StatementTest {
 protected:
  // Two points, three lines (one without two distinct ends), a circle and a
  // relation line.
  static statement::problem_rec packed_problem() {
    statement::problem_rec record;
    record.sentences_count = 2;
    record.sentences[0].kind = 0;
    record.sentences[1].kind = 36;  // a value to find
    record.points_count = 2;
    // A's fifth value, 2, is read back as drawn 1 (see the first test).
    record.points[1] = {"A", 10, 20, 0, 2};
    record.points[2] = {"B", 30, 40, 0, 1};
    record.lines_count = 3;
    record.lines[1].end1 = 1;
    record.lines[1].end2 = 2;
    record.lines[1].line_kind = 2;
    record.lines[2].end1 = 2;
    record.lines[2].end2 = 2;
    record.lines[3].end1 = 2;
    record.lines[3].end2 = 1;
    record.circles_count = 1;
    record.circles[1].centre = 1;
    record.circles[1].radius = 37;
    record.relation_lines_count = 1;
    record.relation_lines[1].end1 = 1;
    record.relation_lines[1].end2 = 2;
    return record;
  }
};

// Sentence kind 0 unpacks to a condition row, and kind 36 to a row to find.
TEST_F(Replay, UnpackingPutsTheHeadsBackAndKeepsTheCounts) {
  app::unpack_problem_record(packed_problem());
  EXPECT_EQ(figure::table_counts.problem_rows_count, 2);
  EXPECT_EQ(statement::display_row(0).row_kind, statement::row_condition);
  EXPECT_EQ(statement::display_row(1).row_kind, statement::row_to_find);

  EXPECT_EQ(figure::table_counts.points_count, 2);
  EXPECT_EQ(figure::point_at(1).name, "A");
  EXPECT_EQ(figure::point_at(1).drawn, 1);  // packed as 2
  EXPECT_EQ(figure::point_at(2).x, 30);

  EXPECT_EQ(figure::table_counts.lines_count, 3);
  EXPECT_EQ(figure::line_at(1).line_kind, 2);
  EXPECT_EQ(figure::line_at(2).end1, 0);  // equal ends: a blank line that still counts
  EXPECT_EQ(figure::line_at(3).end1, 2);

  EXPECT_EQ(figure::table_counts.circles_count, 1);
  EXPECT_EQ(figure::circle_at(1).radius, 37);
  EXPECT_EQ(figure::table_counts.relation_lines_count, 1);
  EXPECT_EQ(figure::relation_line_at(1).end2, 2);
}

TEST_F(Replay, PackedProblemComesBackThroughAFullReset) {
  statement::problem_rec record = packed_problem();
  record.sentences[0].letters[0] = U'A';
  record.sentences[0].letters[1] = U'B';
  record.sentences[0].slots[0] = 1;
  record.sentences[0].slots[1] = 2;
  statement::stored_settings.pen_width = 1;  // a stored width: the reset writes no settings file
  // Three points exist before the load and two after it, which shows the load cleared the old
  // figure and did not append to it.
  figure::append_point();  // what the problem held before
  figure::append_point();
  figure::append_point();
  app::load_example(record);
  EXPECT_EQ(figure::table_counts.points_count, 2);
  EXPECT_EQ(figure::line_at(1).own_index, 1);
  // Row 0 has code 0 and letters A and B, so its shown text starts with the free-points pattern.
  EXPECT_EQ(statement::display_row(0).text.find("在平面上任取"), 0u);
  EXPECT_EQ(statement::entry.entry_mode, 1);
}

}  // namespace
