// Deleting a circle of the figure reaches the rows that name circles by
// number: a later circle keeps being named, the deleted one is named no more.
#include "figure/figure.h"
#include "figure/flags.h"
#include "statement_fixture.h"

namespace statement_test {
namespace {

using statement::statement_data;

class DeletingCircleTest : public StatementTest {
 protected:
  void SetUp() override {
    StatementTest::SetUp();
    for (const char* name : {"A", "B", "C", "D", "E", "F", "O"}) add_point(name);
    o = 7;
    // Circle 1: centre O through A.
    centred = figure::append_circle_record();
    figure::circle_at(centred).centre = o;
    figure::circle_at(centred).points_on.append(1);
    // Circle 2: through D, E and F, with no named centre.
    through_def = figure::append_circle_record();
    for (int point : {4, 5, 6}) figure::circle_at(through_def).points_on.append(point);
  }

  // A circle on the diameter AB, numbered after the others.
  int add_circle_on_ab() {
    const int c = figure::append_circle_record();
    for (int point : {1, 2}) figure::circle_at(c).points_on.append(point);
    return c;
  }

  // Row 0: A is where line BC meets the circle of slot 12.
  void write_line_meets_circle_row(int circle) {
    type_sentence(0, 11, "ABCDE");
    for (int slot = 0; slot < 5; ++slot) statement_data.sentences[0].slots[slot] = slot + 1;
    statement_data.sentences[0].slots[12] = circle;
  }

  static std::string recomposed() {
    statement::compose_sentence_text(0, statement::compose_stored);
    return text();
  }

  int o = 0, centred = 0, through_def = 0;
};

TEST_F(DeletingCircleTest, ARowKeepsNamingItsCircleWhenAnEarlierCircleGoes) {
  for (const bool third_circle : {false, true}) {
    SetUp();
    SCOPED_TRACE(third_circle ? "with a third circle" : "two circles");
    if (third_circle) add_circle_on_ab();
    write_line_meets_circle_row(through_def);
    ASSERT_EQ(recomposed(), "A是直线BC与过DEF的圆的一个交点.");

    // Deleting O takes its circle (number 1) with it; the circle through
    // D, E, F becomes number 1.
    figure::delete_point(o, figure::tables_only, figure::take_point_off_lines);
    ASSERT_EQ(figure::table_counts.circles_count, third_circle ? 2 : 1);
    EXPECT_EQ(statement_data.sentences[0].slots[12], 1);
    EXPECT_EQ(recomposed(), "A是直线BC与过DEF的圆的一个交点.");
  }
}

TEST_F(DeletingCircleTest, ARowNamingTheDeletedCircleFallsBackToItsLetters) {
  write_line_meets_circle_row(through_def);
  ASSERT_EQ(recomposed(), "A是直线BC与过DEF的圆的一个交点.");
  add_circle_on_ab();

  figure::delete_circle(through_def);
  EXPECT_EQ(statement_data.sentences[0].slots[12], 0);
  // Not the circle on AB that took number 2: the typed centre and point.
  EXPECT_EQ(recomposed(), "A是直线BC与⊙D(E)的一个交点.");
}

TEST_F(DeletingCircleTest, OnlyTheCircleSlotsOfEachCodeFollow) {
  struct slot_case {
    int code;
    std::vector<int> circle_slots;
    std::vector<int> other_slots;  // points, lines, ratios, choices: left alone
  };
  const slot_case cases[] = {
      {7, {7}, {0, 1, 2}},
      {10, {10}, {0, 5, 7}},
      {16, {10}, {0, 5, 7}},
      {11, {12}, {0, 4, 7, 10, 15}},
      {12, {12, 13}, {0, 4, 9, 10, 15, 16}},
      {13, {12, 13}, {0, 4, 7}},
      {-2, {12, 13}, {0, 5, 10, 11, 15, 16}},
      {-30, {12, 13}, {0, 5, 10}},
      {-31, {13}, {0, 5, 7, 10}},
      {-32, {12}, {0, 5}},
      {-33, {8}, {0, 3, 7, 10, 11, 12}},
      {-52, {9}, {0, 5, 10}},
      {-53, {9}, {0, 4, 7, 8}},
      {-3, {9}, {0, 5, 7}},
      {-42, {8, 9}, {0, 3, 10, 11}},
      {-43, {9}, {0, 3, 8, 10, 11}},
      {15, {10}, {0, 2}},
      {8, {}, {0, 3, 12}},
      {2, {}, {0, 3, 7, 10, 11, 12, 13, 14}},
  };
  add_circle_on_ab();  // circle 3
  for (const slot_case& c : cases) {
    SCOPED_TRACE(c.code);
    for (const int named : {3, 1}) {
      // Circle 1 goes; a slot naming circle 3 names it as 2 afterwards, a
      // slot naming circle 1 names nothing.
      type_sentence(0, c.code, "ABCDEF");
      for (int slot : c.circle_slots) statement_data.sentences[0].slots[slot] = named;
      for (int slot : c.other_slots) statement_data.sentences[0].slots[slot] = named;
      statement::follow_removed_circle_in_sentences(1);
      for (int slot : c.circle_slots) EXPECT_EQ(statement_data.sentences[0].slots[slot], named == 3 ? 2 : 0) << "slot " << slot;
      for (int slot : c.other_slots) EXPECT_EQ(statement_data.sentences[0].slots[slot], named) << "slot " << slot;
    }
  }
}

}  // namespace
}  // namespace statement_test
