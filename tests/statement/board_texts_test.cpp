// Rows written by board constructions name their circle by number; shown
// again, they read the circle from the figure.
#include "statement_fixture.h"

namespace statement_test {
namespace {

using statement::compose_complete;
using statement::compose_incomplete;
using statement::statement_data;

class BoardSentenceTest : public StatementTest {
 protected:
  void SetUp() override {
    StatementTest::SetUp();
    for (const char* name : {"A", "B", "C", "D", "E", "F", "O", "T"}) add_point(name);
    // A circle through D, E and F whose centre is no named point.
    through_def = figure::append_circle_record();
    for (int point : {4, 5, 6}) figure::circle_at(through_def).points_on.append(point);
    // A circle with centre O through A.
    centred = figure::append_circle_record();
    figure::circle_at(centred).centre = 7;
    figure::circle_at(centred).points_on.append(1);
    // A circle on the diameter AB.
    on_diameter = figure::append_circle_record();
    for (int point : {1, 2}) figure::circle_at(on_diameter).points_on.append(point);
  }

  int compose_board_row(int code, const std::string& typed, std::initializer_list<std::pair<int, int>> slots) {
    type_sentence(0, code, typed);
    for (const auto& [slot, value] : slots) statement_data.sentences[0].slots[slot] = value;
    return statement::compose_sentence_text(0, statement::compose_stored);
  }

  int through_def = 0;
  int centred = 0;
  int on_diameter = 0;
};

TEST_F(BoardSentenceTest, CircleWithoutNamedCentreIsNamedFromTheFigure) {
  struct board_case {
    int code;
    const char* typed;
    std::vector<std::pair<int, int>> slots;
    const char* expected;
    int result;
  };
  const board_case cases[] = {
      {11, "ABCDE", {{12, 1}}, "A是直线BC与过DEF的圆的一个交点.", 255},
      {11, "ABCDE", {{12, 3}}, "A是直线BC与以AB为直径的圆的一个交点.", 255},
      {7, "OAC", {{7, 1}}, "过DEF的圆上任取一点C.", 255},
      // Codes 7, 10 and 16 read their circle even when it has a centre.
      {7, "OAC", {{7, 2}}, "⊙O(A)上任取一点C.", 255},
      {10, "ABCDEF", {{10, 1}}, "过A平行BC的直线交过DEF的圆于F", 0},
      {16, "ABCDEF", {{10, 2}}, "过A垂直BC的直线交⊙O(A)于F", 0},
      {12, "OAPBT", {{12, 1}, {13, 2}}, "过DEF的圆和⊙O(A)相切于点T.", 255},
      {13, "EOAPB", {{12, 2}, {13, 3}}, "E是⊙O(A)和以AB为直径的圆的一个交点.", 255},
      {-2, "OAPBEF", {{12, 1}, {13, 2}}, "作过DEF的圆和⊙O(A)的公切线EF.", 255},
      {-30, "OACDEF", {{12, 1}}, "在过DEF的圆上取一点C使得CD=EF.", 255},
      {-32, "OACDEF", {{12, 1}}, "过DEF的圆上的点C的切线交DE于F.", 255},
      {-33, "AOBC", {{8, 1}}, "过A作过DEF的圆的切线AC.", 255},
      {-52, "ABCDEF", {{9, 1}}, "∠ABC的平分线与⊙DEF交于F", 255},
  };
  for (const board_case& c : cases) {
    SCOPED_TRACE(c.expected);
    type_sentence(0, c.code, c.typed);
    for (const auto& [slot, value] : c.slots) statement_data.sentences[0].slots[slot] = value;
    EXPECT_EQ(statement::compose_sentence_text(0, statement::compose_stored), c.result);
    EXPECT_EQ(text(), c.expected);
  }
}

TEST_F(BoardSentenceTest, CircleWithNamedCentreKeepsTheTypedForm) {
  EXPECT_EQ(compose_board_row(11, "ABCOA", {{12, 2}}), compose_complete);
  EXPECT_EQ(text(), "A是直线BC与⊙O(A)的一个交点.");
  EXPECT_EQ(compose_board_row(-52, "B", {}), compose_incomplete);
  EXPECT_EQ(text(), "∠B□□的平分线与⊙□_交于□");
  // A slot naming no circle of the figure is not read.
  EXPECT_EQ(compose_board_row(11, "ABCOA", {{12, 9}}), compose_complete);
  EXPECT_EQ(text(), "A是直线BC与⊙O(A)的一个交点.");
}

TEST_F(BoardSentenceTest, StoredLengthIsShownAsItsNumber) {
  EXPECT_EQ(compose_board_row(-43, "ABCD2.5\r", {{11, 250}}), compose_complete);
  EXPECT_EQ(text(), "在AB上任取一点C使得CD=! 2.5~.");
  EXPECT_EQ(compose_board_row(-43, "ABCD", {{11, 5}}), compose_complete);
  EXPECT_EQ(text(), "在AB上任取一点C使得CD=! .05~.");
  // On a circle, the stored length names the circle of slot 9, whatever
  // slot 8 and the typed letters name.
  EXPECT_EQ(compose_board_row(-42, "OACD", {{11, 300}, {9, through_def}}), compose_complete);
  EXPECT_EQ(text(), "在过DEF的圆上任取一点C使得CD=! 3~.");
  EXPECT_EQ(compose_board_row(-42, "OACD", {{11, 300}, {8, centred}, {9, through_def}}), compose_complete);
  EXPECT_EQ(text(), "在过DEF的圆上任取一点C使得CD=! 3~.");
}

TEST_F(BoardSentenceTest, CircleThroughThreePointsNamesItsCentreOnceKnown) {
  EXPECT_EQ(compose_board_row(8, "ABCO", {{3, 7}}), compose_complete);
  EXPECT_EQ(text(), "过点A、B、C作⊙O(A)");
  EXPECT_EQ(compose_board_row(8, "ABC", {{3, 7}}), compose_complete);
  EXPECT_EQ(text(), "过点A、B、C作⊙O(A)");
}

}  // namespace
}  // namespace statement_test
