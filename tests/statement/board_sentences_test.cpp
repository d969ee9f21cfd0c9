// The equal-segments sentence written in place of a circle through three
// points, and its announcement to the recomputation of the figure.
#include <array>

#include "statement_fixture.h"

namespace statement_test {
namespace {

using statement::statement_data;

const auto& announced = statement::construct_data.equal_segment_sentences;

TEST_F(StatementTest, EqualSegmentsSentenceNamesItsPointsAndIsAnnounced) {
  const int a = add_point("A");
  const int o = add_point("O");
  const int b = add_point("B");
  figure::point_at(a).freedom = 5;
  figure::point_at(o).freedom = 3;
  figure::point_at(b).freedom = figure::freedom_free;
  type_sentence(0, 2, "ABCD");
  type_sentence(1, 8, "ABCO");

  statement::set_equal_segments_sentence(a, o, b, o, 1);

  EXPECT_EQ(statement_data.sentences[1].kind, -1);
  EXPECT_EQ(letters(1, 0, 5), "AOBO ");
  EXPECT_EQ(statement_data.sentences[1].slots[0], a);
  EXPECT_EQ(statement_data.sentences[1].slots[3], o);
  EXPECT_EQ(figure::point_at(a).freedom, 2);
  EXPECT_EQ(figure::point_at(o).freedom, 0);
  EXPECT_EQ(figure::point_at(b).freedom, figure::freedom_free);
  EXPECT_EQ(statement::construct_data.equal_segment_sentence_pending, -1);
  ASSERT_EQ(figure::table_counts.equal_segment_sentences_count, 1);
  EXPECT_EQ(announced[0], 1);
  // It draws nothing and adds no row.
  EXPECT_EQ(figure::table_counts.problem_rows_count, 2);
  statement::compose_sentence_text(1, statement::compose_stored);
  EXPECT_EQ(text(1), "AO=BO.");
}

TEST_F(StatementTest, AFullAnnouncementListKeepsTheLatestRows) {
  for (const char* name : {"A", "B", "C", "D"}) add_point(name);
  for (int row = 0; row < 10; ++row) statement::set_equal_segments_sentence(1, 2, 3, 4, row);
  ASSERT_EQ(figure::table_counts.equal_segment_sentences_count, 8);
  EXPECT_EQ(announced[0], 2);
  EXPECT_EQ(announced[7], 9);
}

// The line tool's meeting of a line and a circle names the circle by its
// centre when it has one, else by its first three points, and is complete.
TEST_F(StatementTest, LineMeetsCircleSentenceNamesItsCircleAndCompletes) {
  struct circle_case {
    bool with_centre;
    const char* text;
  };
  const circle_case cases[] = {
      {false, "P是直线AB与过DEF的圆的一个交点."},
      {true, "P是直线AB与⊙O(D)的一个交点."},
  };
  for (const circle_case& c : cases) {
    SCOPED_TRACE(c.text);
    SetUp();
    for (const char* name : {"A", "B", "D", "E", "F", "O", "P"}) add_point(name);
    const int circle = figure::append_circle_record();
    auto& on = figure::circle_at(circle).points_on;
    for (const char* name : {"D", "E", "F"}) on.append(figure::find_point_by_letter(name));
    if (c.with_centre) figure::circle_at(circle).centre = figure::find_point_by_letter("O");

    ASSERT_TRUE(statement::add_line_circle_sentence(1, 2, circle, 7));

    EXPECT_EQ(text(0), c.text);
    EXPECT_EQ(statement::compose_sentence_text(0, statement::compose_stored), statement::compose_complete);
  }
}

class CircleLosesAPointTest : public StatementTest {
 protected:
  int a = 0, b = 0, c = 0, o = 0, d = 0, e = 0;

  void SetUp() override {
    StatementTest::SetUp();
    a = add_point("A");
    b = add_point("B");
    d = add_point("D");
    e = add_point("E");
    c = add_point("C");
    o = add_point("O");
    type_sentence(0, 0, "ABDE");
    statement_data.free_points_text = "在平面上任取四个点□、□、□、□";
    type_sentence(1, 1, "DEC");  // C on the line DE
    type_sentence(2, 8, "ABCO");
    type_sentence(3, 2, "ABCO");
    const int points[] = {a, b, c, o};
    for (int slot = 0; slot < 4; ++slot) statement_data.sentences[2].slots[slot] = points[slot];
    for (int row = 0; row < 4; ++row) statement::compose_sentence_text(row, statement::compose_stored);
  }
};

TEST_F(CircleLosesAPointTest, ItsCentreKeepsItsDistanceFromTheOtherTwo) {
  statement::rename_point_everywhere("C");

  // Rows 1 and 3 named C and are gone; the circle moved up to row 1.
  ASSERT_EQ(figure::table_counts.problem_rows_count, 2);
  EXPECT_EQ(statement_data.sentences[1].kind, -1);
  EXPECT_EQ(letters(1, 0, 4), "AOBO");
  EXPECT_EQ(text(1), "AO=BO.");
  EXPECT_EQ(statement::construct_data.equal_segment_sentence_pending, -1);
  ASSERT_EQ(figure::table_counts.equal_segment_sentences_count, 1);
  EXPECT_EQ(announced[0], 1);

  // Deleting the centre as well takes the new row away, and with it the
  // announcement that was waiting.
  statement::rename_point_everywhere("O");
  EXPECT_EQ(figure::table_counts.problem_rows_count, 1);
  EXPECT_EQ(statement::construct_data.equal_segment_sentence_pending, 0);
  EXPECT_EQ(figure::table_counts.equal_segment_sentences_count, 0);
}

TEST_F(CircleLosesAPointTest, TheNewRowKeepsWhatADragTiesToIt) {
  const int circle = 7;
  statement_data.sentences[2].slots[12] = circle;
  statement_data.sentences[2].slots[9] = 55;  // whatever the circle row held there
  statement::rename_point_everywhere("C");

  const auto& s = statement_data.sentences[1].slots;
  EXPECT_EQ((std::array{s[4], s[5], s[6], s[7], s[8], s[9], s[10]}), (std::array{o, o, o, a, circle, 0, 0}));
}

TEST_F(CircleLosesAPointTest, WithoutACentrePointTheCircleSentenceIsRemoved) {
  statement_data.sentences[2].slots[3] = 0;
  statement::rename_point_everywhere("C");
  EXPECT_EQ(figure::table_counts.problem_rows_count, 1);
  EXPECT_EQ(statement_data.sentences[0].kind, 0);
  EXPECT_EQ(figure::table_counts.equal_segment_sentences_count, 0);
  EXPECT_EQ(statement::construct_data.equal_segment_sentence_pending, 0);
}

TEST_F(CircleLosesAPointTest, LosingAnotherPointRemovesTheCircleSentence) {
  statement::rename_point_everywhere("A");
  EXPECT_EQ(figure::table_counts.problem_rows_count, 2);
  EXPECT_EQ(statement_data.sentences[1].kind, 1);
  EXPECT_EQ(text(0), "在平面上任取三个点B、D、E.");
  EXPECT_EQ(figure::table_counts.equal_segment_sentences_count, 0);
}

}  // namespace
}  // namespace statement_test

namespace statement_test {
namespace {

// A row the board writes while the proof a document brought is shown takes
// the proof's place: it follows the statement, and the proof is gone.
TEST_F(StatementTest, ABoardRowWrittenUnderAShownProofFollowsTheStatement) {
  const int a = add_point("A"), b = add_point("B"), p = add_point("P");
  figure::point_at(a).x = 10;
  figure::point_at(b).x = 110;
  figure::point_at(p).x = 60;
  type_sentence(0, 2, "ABCD");
  type_sentence(1, 23, "ABCD");
  auto& st = statement_data;
  figure::table_counts.problem_rows_count = 4;
  figure::table_counts.statement_rows_count = 2;
  st.proof_display_mode = statement::proof_display_solved;
  statement::display_row(2).text = "AB∥CD";
  statement::display_row(3).text = "(证毕)";

  ASSERT_TRUE(statement::add_point_on_line_sentence(a, b, p, figure::table_counts.problem_rows_count));

  EXPECT_EQ(figure::table_counts.problem_rows_count, 3);
  EXPECT_EQ(figure::table_counts.statement_rows_count, 0);
  EXPECT_NE(st.proof_display_mode, statement::proof_display_solved);
  EXPECT_EQ(st.sentences[2].kind, 1);
  EXPECT_EQ(st.sentences[2].slots[2], p);
  EXPECT_EQ(st.sentences[4].kind, statement::sentence_rec{}.kind);
}

}  // namespace
}  // namespace statement_test
