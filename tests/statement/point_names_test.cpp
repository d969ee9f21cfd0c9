// Letters typed into a sentence are checked against its other slots; names
// given, changed or removed on the figure reach every sentence.
#include <utility>
#include <vector>

#include "statement_fixture.h"

namespace statement_test {
namespace {

using statement::statement_data;

struct clash_case {
  int code;
  const char* typed;  // the last letter is the one just typed
  const char* message;  // empty: accepted
};

// Types the letters one by one, as the key handler does, and gives the
// message of the last one.
std::string clash_after_typing(int code, const std::string& typed) {
  const std::u32string letters = statement::characters_of(typed);
  auto& sentence = statement_data.sentences[0];
  sentence = statement::sentence_rec{};
  sentence.kind = code;
  figure::table_counts.problem_rows_count = 1;
  statement_data.clash_message.clear();
  int result = 0;
  for (std::size_t slot = 0; slot < letters.size(); ++slot) {
    sentence.letters[slot] = letters[slot];
    sentence.slots[slot] = figure::find_point_by_letter(statement::character_text(letters[slot]));
    result = statement::check_sentence_names(0, static_cast<int>(slot));
    if (result != 0 && slot + 1 < letters.size()) return "refused early: " + statement_data.clash_message;
  }
  return result == 0 ? "" : statement_data.clash_message;
}

TEST_F(StatementTest, ClashingLettersAreRefusedWithTheirMessage) {
  const clash_case cases[] = {
      {-1, "AA", "线段两端同名！"},
      {-1, "ABCC", "线段两端同名！"},
      {-1, "ABAB", ""},
      {-4, "AA", "线段两端同名！"},
      {-4, "ABA", ""},
      {-11, "ABCA", "四边形顶点有重名！"},
      {-9, "ABCDB", "正五边形顶点有重名！"},
      {-8, "ABCDEA", "六五边形顶点有重名！"},
      {-20, "ABA", "三角形顶点有重名！"},
      {-33, "ABB", "圆周上的点与圆心同名！"},
      {-33, "ABCA", "线段上的两点同名！"},
      {-30, "ABB", "圆周上的点重名"},
      {-30, "ABA", "圆周上的点与圆心同名！"},
      {6, "AA", "分点与线段两端点同名！"},
      {6, "ABB", "线段两端点同名！"},
      {7, "OO", "圆的半径为零！"},
      {8, "ABA", "不同的三点才能确定一个圆！"},
      {12, "OAO", "同心圆不能相交！"},
      {12, "OAPBO", "圆的交点不能是圆心！"},
      {18, "GABA", "三角形的顶点应是相互不同的点！"},
  };
  for (const clash_case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "code " << c.code << " typed " << c.typed);
    EXPECT_EQ(clash_after_typing(c.code, c.typed), c.message);
  }
}

// A conclusion speaks of the figure's points: a letter that names none is
// refused as soon as it is typed, whatever else the sentence would say.
TEST_F(StatementTest, AConclusionTakesOnlyLettersOfTheFiguresPoints) {
  for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "M", "P"}) add_point(name);
  const clash_case cases[] = {
      {23, "ABCB", "四点应是相互不同的点！"},
      {24, "ABA", "三点应是相互不同的点！"},
      {25, "ABBA", "相同线段显然相等！"},
      {25, "ABAB", "相同线段显然相等！"},
      {27, "ABBA", "相同线段不能平行！"},
      {28, "ABAB", "相同线段不能垂直！"},
      {25, "ABAC", ""},
      {26, "MAM", "线段两端与中点相同！"},
      {29, "PAB", ""},
      {29, "PAP", "线段两端与垂直平分线上的点相同！"},
      {31, "ABCC", "线段的端点相同！"},
      {32, "ABCDEFGG", "线段的两端点相同！"},
      {25, "ABCX", "图中没有这个点！"},
      {25, "AX", "图中没有这个点！"},
      {26, "NAB", "refused early: 图中没有这个点！"},
      {36, "ABZ", "图中没有这个点！"},
  };
  for (const clash_case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "code " << c.code << " typed " << c.typed);
    EXPECT_EQ(clash_after_typing(c.code, c.typed), c.message);
  }
}

// A point an earlier row still to be drawn will make may stand in a
// conclusion typed meanwhile; once that row is drawn without making it, the
// letter is refused.
TEST_F(StatementTest, AConclusionMayNameAPointARowStillToBeDrawnMakes) {
  add_point("A");
  add_point("B");
  type_sentence(0, 5, "ABM");
  type_sentence(1, 26, "MAB");
  EXPECT_EQ(statement::check_sentence_names(1, 0), 0);
  figure::table_counts.applied_sentences_count = 1;
  EXPECT_EQ(statement::check_sentence_names(1, 0), -1);
  EXPECT_EQ(statement_data.clash_message, "图中没有这个点！");
}

// The point a construction makes must not take the name of a point that
// already exists.
TEST_F(StatementTest, NewPointOfAConstructionRefusesAnExistingName) {
  for (const char* name : {"A", "B", "C", "O", "P", "T"}) add_point(name);
  const clash_case cases[] = {
      {5, "ABC", "重名，请重新给点命名。"},
      {5, "ABM", ""},
      {0, "MA", "重名，请重新给点命名。"},
      {-31, "ABC", "与已知点重名"},
      // Code -30 compares with the centre before it looks for an existing
      // point.
      {-30, "ABA", "圆周上的点与圆心同名！"},
      {-30, "ABC", "与已知点重名"},
      // The touching point of two circles is their fifth letter, the circle
      // on a diameter their third.
      {12, "OAPBT", "重名，请重新给点命名。"},
      {12, "OAPBM", ""},
      {15, "ABT", "重名，请重新给点命名。"},
      {15, "ABM", ""},
  };
  for (const clash_case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "code " << c.code << " typed " << c.typed);
    EXPECT_EQ(clash_after_typing(c.code, c.typed), c.message);
  }
}

TEST_F(StatementTest, FreeLettersAndLookUpsFollowTheFigure) {
  EXPECT_EQ(statement::next_free_point_name(), "A");
  EXPECT_EQ(statement::point_index_by_name("A"), 0);
  EXPECT_FALSE(statement::point_name_exists("A"));
  add_point("A");
  add_point("B");
  add_point("C");
  const int unnamed = add_point("");
  EXPECT_EQ(statement::next_free_point_name(), "D");
  EXPECT_TRUE(statement::point_name_exists("B"));
  EXPECT_EQ(statement::point_index_by_name("C"), 3);

  EXPECT_TRUE(statement::give_point_name(unnamed));
  EXPECT_EQ(figure::point_at(unnamed).name, "D");
  EXPECT_FALSE(statement::give_point_name(unnamed));
  EXPECT_EQ(figure::point_at(unnamed).name, "D");
}

TEST_F(StatementTest, WithEveryLetterTakenANewPointStaysUnnamed) {
  for (char letter = 'A'; letter <= 'Z'; ++letter) add_point(std::string(1, letter));
  const int extra = add_point(" ");
  EXPECT_EQ(statement::next_free_point_name(), "");
  EXPECT_TRUE(statement::give_point_name(extra));
  EXPECT_EQ(figure::point_at(extra).name, "");
}

TEST_F(StatementTest, RenamingAPointReachesEverySentenceThatNamesIt) {
  for (const char* name : {"A", "B", "C", "D"}) add_point(name);
  type_sentence(0, 2, "ABCD");
  type_sentence(1, 5, "ACB");
  type_sentence(2, -6, "CA3\r");
  for (int row = 0; row < 3; ++row)
    for (int slot = 0; slot < 3; ++slot)
      statement_data.sentences[row].slots[slot] = figure::find_point_by_letter(letters(row, slot, 1));
  // A value slot past the point letters holds a parameter equal to 3.
  statement_data.sentences[2].letters[11] = U'x';
  statement_data.sentences[2].slots[11] = 3;

  figure::point_at(3).name = "E";
  statement::rename_point_in_sentences("E", 3);
  for (int row = 0; row < 3; ++row) statement::compose_sentence_text(row, statement::compose_stored);

  EXPECT_EQ(text(0), "AB∥ED.");
  EXPECT_EQ(text(1), "取线段AE的中点B.");
  EXPECT_EQ(text(2), "EA=!3~.");
  EXPECT_EQ(statement::sentence_letter(2, 11), U'x');
}

// Board rows keep an element number in slot 8 while letter 8 is part of a
// value; renaming the point of that number must leave the value alone.
TEST_F(StatementTest, RenamingAPointLeavesValueCharactersOfBoardRows) {
  struct rename_case {
    int code;
    const char* typed;
    std::vector<std::pair<int, int>> slots;  // slot, point number
    int renamed_point;
    const char* letters_after;
    const char* text_after;  // empty: not checked
  };
  const rename_case cases[] = {
      {-6, "AB3.4641\r", {{0, 1}, {1, 2}, {8, 5}}, 5, "AB3.4641\r", "AB=!3.4641~."},
      {-6, "AB3.4641\r", {{0, 1}, {1, 2}, {8, 5}}, 1, "ZB3.4641\r", "ZB=!3.4641~."},
      {-43, "CDEF2.25\r", {{0, 3}, {1, 4}, {2, 5}, {8, 3}}, 3, "ZDEF2.25\r", ""},
  };
  for (const rename_case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "code " << c.code << " renaming point " << c.renamed_point);
    SetUp();
    for (const char* name : {"A", "B", "C", "D", "E"}) add_point(name);
    type_sentence(0, c.code, c.typed);
    for (const auto& [slot, point] : c.slots) statement_data.sentences[0].slots[slot] = point;

    figure::point_at(c.renamed_point).name = "Z";
    statement::rename_point_in_sentences("Z", c.renamed_point);

    EXPECT_EQ(letters(0, 0, 9), c.letters_after);
    if (*c.text_after == 0) continue;
    EXPECT_EQ(statement::compose_sentence_text(0, statement::compose_stored), statement::compose_complete);
    EXPECT_EQ(text(0), c.text_after);
  }
}

TEST_F(StatementTest, DeletingAPointDropsTheSentencesThatNameIt) {
  type_sentence(0, 0, "ABCD");
  statement_data.free_points_text = "在平面上任取四个点□、□、□、□";
  type_sentence(1, 2, "ABCD");
  type_sentence(2, 5, "ABM");
  type_sentence(3, 2, "MDAC");
  for (int row = 0; row < 4; ++row) statement::compose_sentence_text(row, statement::compose_stored);
  EXPECT_EQ(text(0), "在平面上任取四个点A、B、C、D.");

  statement::rename_point_everywhere("C");

  ASSERT_EQ(figure::table_counts.problem_rows_count, 2);
  EXPECT_EQ(letters(0, 0, 4), "ABD ");
  EXPECT_EQ(text(0), "在平面上任取三个点A、B、D.");
  EXPECT_EQ(statement_data.sentences[1].kind, 5);
  EXPECT_EQ(text(1), "取线段AB的中点M.");
  EXPECT_EQ(statement_data.sentences[2].kind, statement::empty_sentence_kind);
  EXPECT_EQ(letters(2, 0, 4), "    ");
}

TEST_F(StatementTest, DeletingTheOnlyFreePointRemovesTheFreePointsSentence) {
  type_sentence(0, 0, "A");
  type_sentence(1, 7, "OAP");
  statement::rename_point_everywhere("A");
  EXPECT_EQ(figure::table_counts.problem_rows_count, 0);
  EXPECT_EQ(statement_data.sentences[0].kind, statement::empty_sentence_kind);
}

}  // namespace
}  // namespace statement_test
