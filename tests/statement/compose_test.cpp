// What composing a sentence does beyond its text: the letters it writes back,
// when it calls a sentence complete, backspaces, and the bounds of a row.
#include "figure/data/registry.h"
#include "statement_fixture.h"

namespace statement_test {
namespace {

using statement::compose_complete;
using statement::compose_incomplete;
using statement::compose_row_deleted;
using statement::statement_data;

// Typed letters are stored upper-cased: "ab" is kept as "AB", and the text shows a blank □ for the
// third letter still to come.
TEST_F(StatementTest, MidpointSentenceUpperCasesLettersAndCompletesWithTheThird) {
  EXPECT_EQ(compose_typed(5, "ab"), compose_incomplete);
  EXPECT_EQ(text(), "取线段AB的中点□");
  EXPECT_EQ(letters(0, 0, 2), "AB");

  // The third letter goes straight into the row in lower case, so the recompose that follows must
  // upper-case it as well before it calls the sentence complete.
  statement_data.sentences[0].letters[2] = U'm';
  EXPECT_EQ(statement::compose_sentence_text(0, statement::compose_typing), compose_complete);
  EXPECT_EQ(text(), "取线段AB的中点M.");
  EXPECT_EQ(letters(0, 0, 3), "ABM");
}

// Each code takes the letters its own pattern needs. Results here are raw numbers: 255 where the
// text ends in a full stop, and 0 where blanks or (_) remain.
TEST_F(StatementTest, SentencesTypedWithTheirOwnLetters) {
  const struct {
    int code;
    const char* typed;
    const char* expected;
    int result;
  } cases[] = {
      {12, "OAP", "⊙O(A)和⊙P(_)相切交点□", 0},
      {12, "OAPBT", "⊙O(A)和⊙P(B)相切于点T.", 255},
      {-22, "P", "过点P平行□□的直线交□□于□", 0},
      {-22, "PABCDE", "过点P平行AB的直线交CD于E.", 255},
      {-50, "ADBC", "AD是∠BAC的平分线", 255},
      {-53, "ABO", "AB的垂直平分线与⊙O(_)交于□", 0},
      {13, "EOAP", "E是⊙O(A)和⊙P(_)的一个交点", 0},
      {-31, "ABP", "在AB上取一点P使得P□＝□□", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(compose_typed(c.code, c.typed), c.result) << c.typed;
    EXPECT_EQ(text(), c.expected);
  }
}

TEST_F(StatementTest, PartlyTypedTemplateSentenceRecordsNoKindUntilComplete) {
  // 99 is no real kind. It shows that an incomplete compose leaves the row's recorded kind
  // untouched, and only the complete compose overwrites it with 2.
  statement::display_row(0).sentence_kind = 99;
  EXPECT_EQ(compose_typed(2, "A"), compose_incomplete);
  EXPECT_EQ(text(), "A□∥□□");
  EXPECT_EQ(statement::display_row(0).sentence_kind, 99);

  EXPECT_EQ(compose_typed(2, "ABCD"), compose_complete);
  EXPECT_EQ(statement::display_row(0).sentence_kind, 2);
}

TEST_F(StatementTest, CodesWithoutAComposerKeepTheirText) {
  // None of these codes has a composer, so the result is incomplete and the row's text survives;
  // each pass sets it to "kept" first.
  for (int code : {-21, 48, 255}) {
    statement::display_row(0).text = "kept";
    EXPECT_EQ(compose_typed(code, "ABC"), compose_incomplete);
    EXPECT_EQ(text(), "kept");
  }
}

// Some sentences are complete only while the slot after their last letter is
// empty; with a stray character there the text stays as it was.
TEST_F(StatementTest, CompletionWaitsForAnEmptySlotAfterTheLastLetterWhereRequired) {
  // Each case first checks that the exact letters complete the sentence, then adds a stray "Z"
  // after them. The text must stay the complete one both times, and only the result differs.
  struct completion_case {
    int code;
    const char* letters;
    bool needs_empty_slot;
  };
  const completion_case cases[] = {
      {-1, "ABCD", true},    {25, "ABCD", false},   {-40, "ABCDEFGH", true}, {35, "AB", false},
      {37, "ABCD", false},   {-50, "ABCD", true},   {-4, "ABCDEF", false},   {36, "ABC", false},
      {-11, "ABCD", true},   {56, "ABC", true},     {7, "ABC", false},       {8, "ABC", false},
      {12, "ABCDE", true},   {11, "ABCDE", false},  {-33, "ABCD", true},     {17, "ABCDEF", false},
  };
  for (const completion_case& c : cases) {
    SCOPED_TRACE(c.code);
    ASSERT_EQ(compose_typed(c.code, c.letters), compose_complete);
    const std::string complete_text = text();
    // type_sentence only stores the letters; the compose on the next line is what judges them.
    type_sentence(0, c.code, std::string(c.letters) + "Z");
    const int result = statement::compose_sentence_text(0, statement::compose_typing);
    EXPECT_EQ(result, c.needs_empty_slot ? compose_incomplete : compose_complete);
    EXPECT_EQ(text(), complete_text);
  }
}

TEST_F(StatementTest, BackspaceClearsTheSlotBeforeIt) {
  // current_slot starts at 1. After the backspace, both slots read as spaces and current_slot
  // drops to -1.
  statement_data.current_slot = 1;
  EXPECT_EQ(compose_typed(-20, "A\b"), compose_incomplete);
  EXPECT_EQ(letters(0, 0, 2), "  ");
  EXPECT_EQ(statement_data.current_slot, -1);
  EXPECT_EQ(text(), "任意△□□□");

  // With code 35, one letter and then a backspace likewise leave both point blanks of its pattern
  // empty.
  EXPECT_EQ(compose_typed(35, "A\b"), compose_incomplete);
  EXPECT_EQ(text(), "线段□□的长");
}

TEST_F(StatementTest, BackspaceInTheFirstSlotOfTheOnlyConclusionDeletesTheRow) {
  // Row 0 is a complete parallel given. Row 1 is the only conclusion, with 2 applied sentences in
  // all, a backspace in its first slot and its blank text set by hand.
  type_sentence(0, 2, "ABCD");
  statement_data.conclusion_header_text = "求证：";
  figure::table_counts.applied_sentences_count = 2;
  figure::table_counts.conclusions_count = 1;
  type_sentence(1, 25, "\b");
  statement::display_row(1).text = "□□＝□□";

  // Deleting the row drops the problem rows to 1, the applied sentences to 1 and the conclusions
  // to 0, and clears row 1's first letter back to a space.
  EXPECT_EQ(statement::compose_sentence_text(1, statement::compose_typing), compose_row_deleted);
  EXPECT_EQ(figure::table_counts.problem_rows_count, 1);
  EXPECT_EQ(figure::table_counts.applied_sentences_count, 1);
  EXPECT_EQ(figure::table_counts.conclusions_count, 0);
  EXPECT_EQ(statement::sentence_letter(1, 0), U' ');
}

TEST_F(StatementTest, BackspaceInTheFirstSlotKeepsEarlierConclusions) {
  type_sentence(0, 25, "ABCD");
  statement_data.conclusion_header_text = "求证：";
  // The undo mark of row 1 records one conclusion before it, so deleting row 1 leaves
  // conclusions_count at 1 instead of lowering it to 0.
  statement_data.undo_marks[1].conclusions_count = 1;
  figure::table_counts.conclusions_count = 1;
  type_sentence(1, 27, "\b");
  EXPECT_EQ(statement::compose_sentence_text(1, statement::compose_typing), compose_row_deleted);
  EXPECT_EQ(figure::table_counts.conclusions_count, 1);
}

TEST_F(StatementTest, LengthSentenceShowsTheTypedValueInValueMarkup) {
  // The value sits between ! and ~. Enter closes it; without Enter the open value shows _ before ~
  // and the sentence stays incomplete.
  EXPECT_EQ(compose_typed(-6, "AB3/4\r"), compose_complete);
  EXPECT_EQ(text(), "AB=!3/4~.");
  EXPECT_EQ(compose_typed(-6, "AB3/4"), compose_incomplete);
  EXPECT_EQ(text(), "AB=!3/4_~.");
}

TEST_F(StatementTest, SlotValuesAreReadAsValueStrings) {
  struct value_case {
    const char* typed;
    int entered_kind;
    const char* expected_value;
    const char* stored_back;
  };
  // Each case types AB and a value into a length sentence and reads the value back from letter 2.
  // √ reads as ', a power is spelt out (a^3 as aaa, x^1 as x), : reads as /, and ; ends the value.
  // With entered kind -6 a capital X is read and stored lower-cased, while kinds 22 and 67 keep
  // it.
  const value_case cases[] = {
      {"2√3\r", -6, "2'3", "2√3\r"},
      {"x^2\r", -6, "xx", "x^2\r"},
      {"a^3\r", -6, "aaa", "a^3\r"},
      {"x^1\r", -6, "x", "x^1\r"},
      {"1:2\r", -6, "1/2", "1:2\r"},
      {"X+1\r", -6, "x+1", "x+1\r"},
      {"X+1\r", 22, "X+1", "X+1\r"},
      {"X+1\r", 67, "X+1", "X+1\r"},
      {"3/4", -6, "3/4_", "3/4 "},
      {"3;", -6, "3", "3;"},
  };
  for (const value_case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Resetting for each case stops one case's entered kind or letters from leaking into the next.
    figure::reset_for_new_problem();
    statement_data.entered_sentence_kind = c.entered_kind;
    type_sentence(0, -6, std::string("AB") + c.typed);
    int end = 0;
    // An open value reads with a trailing _, and the letter after it is stored back as a space.
    EXPECT_EQ(statement::slot_values_text(0, 2, 18, end), c.expected_value);
    EXPECT_EQ(letters(0, 2, static_cast<int>(statement::characters_of(c.stored_back).size())), c.stored_back);
  }
}

TEST_F(StatementTest, ClosedValueReportsWhereItEnds) {
  // In "AB12\r" the Enter is letter 4, and that is the end reported; an open value leaves end at
  // 0.
  type_sentence(0, -6, "AB12\r");
  int end = 0;
  statement::slot_values_text(0, 2, 18, end);
  EXPECT_EQ(end, 4);

  type_sentence(0, -6, "AB12");
  end = 0;
  statement::slot_values_text(0, 2, 18, end);
  EXPECT_EQ(end, 0);
}

TEST_F(StatementTest, TypedAngleValueIsStoredInLowerCase) {
  // The typed X becomes x both in the text and in letter 3.
  EXPECT_EQ(compose_typed(-5, "ABCX\r"), compose_complete);
  EXPECT_EQ(text(), "∠ABC=!x~.");
  EXPECT_EQ(statement::sentence_letter(0, 3), U'x');
}

// Enter before any character of the value closes nothing: the value stays to
// be typed, and the sentence is not reported complete with an empty value.
TEST_F(StatementTest, EnterBeforeAnyValueCharacterLeavesTheValueOpen) {
  // The Enter is not stored: letter 2 stays a space, and the text shows _ for the value.
  EXPECT_EQ(compose_typed(-6, "AB\r"), compose_incomplete);
  EXPECT_EQ(text(), "AB＝_");
  EXPECT_EQ(statement::sentence_letter(0, 2), U' ');

  EXPECT_EQ(compose_typed(6, "ABC\r"), compose_incomplete);
  EXPECT_EQ(text(), "A是线段BC上分比为_的分点");

  EXPECT_EQ(compose_typed(50, "\r"), compose_incomplete);
  EXPECT_EQ(text(), "求 _的值.");

  // The second Enter comes before any character of the second root, so that root stays open.
  EXPECT_EQ(compose_typed(67, "3\r\r"), compose_incomplete);
  EXPECT_EQ(text(), "求以3、_为根的一元二次方程.");
}

TEST_F(StatementTest, DivisionRatioOverOneReadsAsTheWholeNumber) {
  // A ratio typed as 2/1 is shown as 2, while 2/11 is shown as typed.
  EXPECT_EQ(compose_typed(6, "ABC2/1\r"), compose_complete);
  EXPECT_EQ(text(), "A是线段BC上分比为2的分点.");
  EXPECT_EQ(compose_typed(6, "ABC2/11\r"), compose_complete);
  EXPECT_EQ(text(), "A是线段BC上分比为2/11的分点.");
}

TEST_F(StatementTest, EquationFromRootsMarksItsFirstRootClosedAndReadsTheSameAgain) {
  statement_data.entered_sentence_kind = 67;
  // The first Enter is stored as ; at letter 1, which marks the first root closed, so composing
  // again from the stored letters gives the same text.
  EXPECT_EQ(compose_typed(67, "3\r4\r"), compose_complete);
  EXPECT_EQ(statement::sentence_letter(0, 1), U';');
  const std::string first = text();
  EXPECT_EQ(statement::compose_sentence_text(0, statement::compose_stored), compose_complete);
  EXPECT_EQ(text(), first);
  EXPECT_EQ(first, "求以3、4为根的一元二次方程.");
}

TEST_F(StatementTest, QuadraticCoefficientsOfOneAndMinusOneAreWrittenShort) {
  // Roots 2 and 3 come first, then the coefficients. -1 before x^2 is written -x^2 and 1 before x
  // is written +x, while 2, -1, -5 give 2x^2-x-5.
  EXPECT_EQ(compose_typed(22, "2\r3\r-1\r1\r1\r"), compose_complete);
  EXPECT_EQ(text(), "2和3是一元二次方程-x^2+x+1的两个根.");
  EXPECT_EQ(compose_typed(22, "2\r3\r2\r-1\r-5\r"), compose_complete);
  EXPECT_EQ(text(), "2和3是一元二次方程2x^2-x-5的两个根.");
}

// A sentence holds 20 characters; a value typed into all of them is still
// open and nothing is read or written beyond them.
TEST_F(StatementTest, ValuesThatFillEveryLetterStayOpenWithinTheRow) {
  const std::string twenty(20, '1');
  // Twenty 1s all go into the first root of code 22, which leaves the other values open with _.
  EXPECT_EQ(compose_typed(22, twenty), compose_incomplete);
  EXPECT_EQ(text(), std::string(20, '1') + "_和_是一元二次方程_x^2+_x+_的两个根.");
  EXPECT_EQ(compose_typed(-49, twenty), compose_incomplete);
  EXPECT_EQ(text(), twenty + "_.");
  EXPECT_EQ(compose_typed(6, "ABC" + std::string(17, '2')), compose_incomplete);
  EXPECT_EQ(text(), "A是线段BC上分比为" + std::string(17, '2') + "_的分点");

  type_sentence(0, -6, "AB" + std::string(18, '5'));
  int end = 0;
  // Eighteen 5s after AB fill letters 2 to 19. With no Enter and no free letter left, end reports
  // 20, the row's length, whereas a value that stops short leaves end at 0.
  EXPECT_EQ(statement::slot_values_text(0, 2, 40, end), std::string(18, '5'));
  EXPECT_EQ(end, 20);
  // set_sentence_letter accepts only indices 0 to 19.
  EXPECT_FALSE(statement::set_sentence_letter(0, 20, U'x'));
  EXPECT_FALSE(statement::set_sentence_letter(0, -1, U'x'));
}

TEST_F(StatementTest, FreePointsSentenceFillsThePatternForItsPoints) {
  type_sentence(0, 0, "AB");
  // The pattern is built from the row's two letters, with one blank per point, and the compose
  // then fills the blanks in.
  statement::free_points_sentence_text(0);
  EXPECT_EQ(statement_data.free_points_text, "在平面上任取两个点□、□");
  EXPECT_EQ(statement::compose_sentence_text(0, statement::compose_typing), compose_complete);
  EXPECT_EQ(text(), "在平面上任取两个点A、B.");

  // A row composed before any pattern was set takes it from its letters.
  statement_data.free_points_text.clear();
  type_sentence(0, 0, "ABC");
  EXPECT_EQ(statement::compose_sentence_text(0, statement::compose_stored), compose_complete);
  EXPECT_EQ(text(), "在平面上任取三个点A、B、C.");

  // A pattern for three points with only two letters typed leaves the third blank, and the
  // sentence is incomplete.
  statement_data.free_points_text = "在平面上任取三个点□、□、□";
  type_sentence(0, 0, "AB");
  EXPECT_EQ(statement::compose_sentence_text(0, statement::compose_typing), compose_incomplete);
  EXPECT_EQ(text(), "在平面上任取三个点A、B、□");
}

}  // namespace
}  // namespace statement_test
