// Packing the current problem into one fixed record, and the history of the
// problem that composing keeps with it.
#include "figure/data/registry.h"
#include "statement_fixture.h"

namespace statement_test {
namespace {

using statement::statement_data;

class PackedProblemTest : public StatementTest {
 protected:
  // Sets drawn to 2 and the changed mark, so the packing test can check that both of these fields
  // are copied.
  static int add_placed_point(const std::string& name, int x, int y) {
    const int point = add_point(name);
    auto& layer = figure::point_at(point);
    layer.x = x;
    layer.y = y;
    layer.drawn = 2;
    layer.changed = figure::changed_mark;
    return point;
  }

  // A line through the points, in that order, of the given display kind.
  static int add_line(std::uint8_t kind, std::initializer_list<int> points) {
    // The ends are taken from the first and last points in points_on. Colour 3 and arrow 1 are
    // fixed values, so the copied fields can be compared against them.
    const int line = figure::append_line_record();
    auto& layer = figure::line_at(line);
    for (int point : points) layer.points_on.append(point);
    layer.end1 = layer.points_on.first();
    layer.end2 = layer.points_on.last();
    layer.line_kind = kind;
    layer.colour = 3;
    layer.arrow = 1;
    return line;
  }

  // The centre coordinates are always (100, 120). Only the centre point and the radius vary
  // between circles.
  static int add_circle(int centre, int radius) {
    const int circle = figure::append_circle_record();
    auto& layer = figure::circle_at(circle);
    layer.centre = centre;
    layer.cx = 100;
    layer.cy = 120;
    layer.radius = radius;
    layer.drawn = 2;
    return circle;
  }

  // Points are stored with their sign. A negative entry such as -m is expected to come through
  // packing unchanged.
  static int add_relation_line(std::initializer_list<int> points) {
    const int line = figure::append_relation_line();
    auto& layer = figure::relation_line_at(line);
    for (int point : points) layer.points_on.append(point);
    layer.end1 = layer.points_on.first();
    layer.end2 = layer.points_on.last();
    return line;
  }

  // Rebuilds text from count letters of one packed row through append_character. A blank letter
  // therefore shows as a space in the result.
  static std::string packed_letters(const statement::problem_rec& packed, int row, int count) {
    std::string out;
    for (int slot = 0; slot < count; ++slot) statement::append_character(out, packed.sentences[row].letters[slot]);
    return out;
  }
};

TEST_F(PackedProblemTest, PackingCopiesTheSentencesAndTheHeadsOfTheFigure) {
  const int a = add_placed_point("A", 10, 20);
  const int b = add_placed_point("B", 200, 20);
  const int c = add_placed_point("C", 90, 150);
  const int m = add_placed_point("M", 105, 20);
  type_sentence(0, 0, "ABC");
  type_sentence(1, 5, "ABM");
  // Slot 2 of row 1 holds M's point number. The packed sentence must carry that number unchanged.
  statement_data.sentences[1].slots[2] = m;
  add_line(figure::line_kind_off, {a, c});           // made again by the sentences
  const int shown = add_line(figure::line_kind_on, {b, c});
  const int through_three = add_line(figure::line_kind_prover, {a, m, b});
  const int circle = add_circle(c, 77);
  figure::circle_at(circle).points_on.append(a);
  add_relation_line({a, -m, b});

  // The a–c line has the off kind and only two points, so it is dropped. The circle and the
  // relation line are still copied.
  const statement::problem_rec packed = statement::pack_example_record();

  EXPECT_EQ(packed.flag, 0);
  ASSERT_EQ(packed.sentences_count, 2);
  EXPECT_EQ(packed.sentences[1].kind, 5);
  EXPECT_EQ(packed_letters(packed, 1, 3), "ABM");
  EXPECT_EQ(packed.sentences[1].slots[2], m);

  // Packed points are indexed by their point number, so packed.points[c] is C's entry.
  ASSERT_EQ(packed.points_count, 4);
  EXPECT_EQ(packed.points[c].name, "C");
  EXPECT_EQ(packed.points[c].x, 90);
  EXPECT_EQ(packed.points[c].y, 150);
  EXPECT_EQ(packed.points[c].drawn, 2);
  EXPECT_EQ(packed.points[c].changed, figure::changed_mark);

  // Only the shown line and the line through three points are kept, renumbered from 1.
  ASSERT_EQ(packed.lines_count, 2);
  // With the off line dropped, the shown line becomes entry 1 and the line through three points
  // becomes entry 2.
  EXPECT_EQ(packed.lines[1].end1, figure::line_at(shown).end1);
  EXPECT_EQ(packed.lines[1].line_kind, figure::line_kind_on);
  EXPECT_EQ(packed.lines[2].points_on.count, 3);
  // Entry 2 of points_on is the second point appended, M, the middle one of a, m, b.
  EXPECT_EQ(packed.lines[2].points_on.at(2), m);
  EXPECT_EQ(packed.lines[2].arrow, figure::line_at(through_three).arrow);
  EXPECT_EQ(packed.lines[2].colour, 3);

  // A circle is kept whole, its radius with it.
  ASSERT_EQ(packed.circles_count, 1);
  EXPECT_EQ(packed.circles[1].centre, c);
  EXPECT_EQ(packed.circles[1].radius, 77);
  EXPECT_EQ(packed.circles[1].points_on.first(), a);

  ASSERT_EQ(packed.relation_lines_count, 1);
  EXPECT_EQ(packed.relation_lines[1].points_on.at(2), -m);
}

// The record holds at most 30 sentences, 26 points, 20 lines, 10 circles and 6 relation lines.
// Each count gives what was kept, not what the tables hold.
TEST_F(PackedProblemTest, WhatExceedsTheRecordIsLeftOutAndTheCountsSayWhatIsHeld) {
  for (int row = 0; row < 32; ++row) type_sentence(row, 2, "ABCD");
  // Names run A to Z and then A and B again for points 27 and 28. The x of point i+1 is i, so
  // point 26 has x 25.
  for (int i = 0; i < 28; ++i) add_placed_point(std::string(1, static_cast<char>('A' + i % 26)), i, i);
  // Lines 1 to 5 hold only their two points; 6 to 30 are kept.
  for (int i = 0; i < 5; ++i) add_line(figure::line_kind_off, {1, 2});
  for (int i = 0; i < 25; ++i) add_line(figure::line_kind_on, {1, 3 + i % 20});
  // Radii run from 10 to 21, so the tenth circle kept has radius 19.
  for (int i = 0; i < 12; ++i) add_circle(1, 10 + i);
  // Relation lines end at points 2 to 8, so the sixth one kept ends at 7.
  for (int i = 0; i < 7; ++i) add_relation_line({1, 2 + i});

  const statement::problem_rec packed = statement::pack_example_record();

  EXPECT_EQ(packed.sentences_count, 30);
  EXPECT_EQ(packed.points_count, 26);
  EXPECT_EQ(packed.points[26].x, 25);
  ASSERT_EQ(packed.lines_count, 20);
  // The first twenty that qualify, in table order: lines 6 to 25.
  EXPECT_EQ(packed.lines[1].end2, 3);
  EXPECT_EQ(packed.lines[20].end2, 22);
  EXPECT_EQ(packed.circles_count, 10);
  EXPECT_EQ(packed.circles[10].radius, 19);
  EXPECT_EQ(packed.relation_lines_count, 6);
  EXPECT_EQ(packed.relation_lines[6].end2, 7);
}

TEST_F(PackedProblemTest, AfterAProofIsShownOnlyTheSentenceRowsArePacked) {
  for (int row = 0; row < 3; ++row) type_sentence(row, 2, "ABCD");
  figure::table_counts.statement_rows_count = 3;
  figure::table_counts.problem_rows_count = 9;  // six proof rows follow
  // With proof_display_mode 5, statement_rows_count limits which rows are packed. With mode 0,
  // every problem row is packed, proof rows included.
  statement_data.proof_display_mode = 5;
  EXPECT_EQ(statement::pack_example_record().sentences_count, 3);

  statement_data.proof_display_mode = 0;
  EXPECT_EQ(statement::pack_example_record().sentences_count, 9);
}

TEST_F(PackedProblemTest, AnEqualSegmentsRowPacksWithItsFifthLetterBlankAndKeepsItSo) {
  // Kind -1 blanks its fifth letter, and the stored sentence is blanked too, not just the packed
  // copy. Kind 2 keeps all five letters.
  type_sentence(0, -1, "ABCDE");
  type_sentence(1, 2, "ABCDE");
  const statement::problem_rec packed = statement::pack_example_record();
  EXPECT_EQ(packed_letters(packed, 0, 5), "ABCD ");
  EXPECT_EQ(letters(0, 0, 5), "ABCD ");
  EXPECT_EQ(packed_letters(packed, 1, 5), "ABCDE");
  EXPECT_EQ(letters(1, 0, 5), "ABCDE");
}

TEST_F(PackedProblemTest, EachTypedStepOfASentenceIsKeptInTheHistory) {
  // A value sentence records every step, its value still open or closed.
  type_sentence(0, -6, "AB3");
  // Each compose_typing of a sentence worth recording moves problem_snapshot_index up by one and
  // packs the problem at that index.
  statement::compose_sentence_text(0, statement::compose_typing);
  ASSERT_EQ(statement_data.problem_snapshot_index, 1);
  // A return ends the value. The first snapshot still shows the open value, with a blank fourth
  // letter.
  statement_data.sentences[0].letters[3] = U'\r';
  statement::compose_sentence_text(0, statement::compose_typing);
  ASSERT_EQ(statement_data.problem_snapshot_index, 2);
  EXPECT_EQ(packed_letters(statement_data.problem_snapshots[1], 0, 4), "AB3 ");
  EXPECT_EQ(packed_letters(statement_data.problem_snapshots[2], 0, 4), "AB3\r");

  // A template sentence partly typed records nothing until it is complete.
  type_sentence(1, 5, "AB");
  // Kind 5 with two of its three letters is not complete, so no snapshot is taken and the index
  // stays at 2.
  statement::compose_sentence_text(1, statement::compose_typing);
  EXPECT_EQ(statement_data.problem_snapshot_index, 2);
  statement_data.sentences[1].letters[2] = U'M';
  statement::compose_sentence_text(1, statement::compose_typing);
  ASSERT_EQ(statement_data.problem_snapshot_index, 3);
  EXPECT_EQ(statement_data.problem_snapshots[3].sentences_count, 2);
  EXPECT_EQ(packed_letters(statement_data.problem_snapshots[3], 1, 3), "ABM");

  // Rows shown again leave the history alone; a row appended again steps back.
  statement::compose_sentence_text(1, statement::compose_stored);
  EXPECT_EQ(statement_data.problem_snapshot_index, 3);
  // compose_appended moves the index back one step and packs nothing.
  statement::compose_sentence_text(1, statement::compose_appended);
  EXPECT_EQ(statement_data.problem_snapshot_index, 2);
}

TEST_F(PackedProblemTest, TheHistoryNeverReachesTheSolvingCopy) {
  // Entry 0 is the copy that solving puts back. Neither stepping back nor typing may overwrite it.
  statement_data.problem_snapshots[0].sentences_count = 7;  // taken when solving started
  type_sentence(0, 5, "ABM");
  // Three steps back from index 0 leave the index at 0, not below it. The next typed step then
  // goes to entry 1.
  for (int step = 0; step < 3; ++step) statement::compose_sentence_text(0, statement::compose_appended);
  EXPECT_EQ(statement_data.problem_snapshot_index, 0);
  statement::compose_sentence_text(0, statement::compose_typing);
  EXPECT_EQ(statement_data.problem_snapshot_index, 1);
  EXPECT_EQ(statement_data.problem_snapshots[0].sentences_count, 7);

  // A reset for a new problem starts the history again but keeps the copy
  // that solving puts back.
    figure::reset_for_new_problem();
  EXPECT_EQ(statement_data.problem_snapshot_index, 0);
  EXPECT_EQ(statement_data.problem_snapshots[0].sentences_count, 7);
}

TEST_F(PackedProblemTest, AFullHistoryDropsItsOldestStep) {
  statement_data.problem_snapshots[0].sentences_count = 5;
  type_sentence(0, -6, "AB");
  // A parameter slot tells which step an entry was packed at.
  for (int step = 1; step <= 102; ++step) {
    statement_data.sentences[0].slots[11] = step;
    statement::compose_sentence_text(0, statement::compose_typing);
  }
  EXPECT_EQ(statement_data.problem_snapshot_index, 100);
  EXPECT_EQ(statement_data.problem_snapshots[100].sentences[0].slots[11], 102);
  EXPECT_EQ(statement_data.problem_snapshots[99].sentences[0].slots[11], 101);
  EXPECT_EQ(statement_data.problem_snapshots[1].sentences[0].slots[11], 3);
  EXPECT_EQ(statement_data.problem_snapshots[0].sentences_count, 5);
}

}  // namespace
}  // namespace statement_test
