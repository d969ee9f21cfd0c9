/*
 * Checks the figure's numbered tables and the fixed-size lists kept inside their records. The
 * fixture resets the figure before every case, so counts start at 0 and the append functions hand
 * out records from number 1. The tests cover several things: what a reset leaves behind, how a
 * point is found by its name, where the point table stops, and how the line, circle and relation
 * tables grow. They also check how a fixed list behaves when it is full, and how 1-based insert
 * and remove keep the order of its items.
 */
#include <gtest/gtest.h>

#include "figure/data/registry.h"
#include "figure/figure.h"

namespace figure {
namespace {

class FigureTables : public ::testing::Test {
 protected:
  // Every case starts from an empty figure, so the first record handed out by any append is number
  // 1.
  void SetUp() override { figure::reset_for_new_problem(); }
};

TEST_F(FigureTables, ResetEmptiesEveryTableAndCount) {
  int p = append_point();
  point_at(p).name = "A";
  point_at(p).defining_lines = {3, 4};
  // Layer 5 is dirtied too, to show that a reset blanks every layer of a point and not only layer
  // 0.
  point_at(p, 5).x = 17;
  for (int i = 0; i < 12; ++i) append_line_record();
  append_relation_line();
  append_circle_record();

    figure::reset_for_new_problem();

  EXPECT_EQ(table_counts.points_count, 0);
  EXPECT_EQ(table_counts.lines_count, 0);
  EXPECT_EQ(table_counts.relation_lines_count, 0);
  EXPECT_EQ(table_counts.circles_count, 0);
  // After the reset there are still 11 line records, 11 circle records and 1 relation-line record,
  // although 12 lines had been appended and every count is now 0.
  EXPECT_EQ(figure_data.lines.size(), 11u);
  EXPECT_EQ(figure_data.circles.size(), 11u);
  EXPECT_EQ(figure_data.relation_lines.size(), 1u);
  // A point created after the reset starts blank, whatever its number held.
  p = append_point();
  // Point p gets number 1 again; that record held a name and lines before the reset, yet now its
  // name is empty and its coordinates are unplaced.
  EXPECT_EQ(point_at(p).name, "");
  EXPECT_EQ(point_at(p).x, unplaced);
  EXPECT_EQ(point_at(p).y, unplaced);
  EXPECT_EQ(point_at(p).defining_lines[0], 0);
  EXPECT_EQ(point_at(p, 5).x, unplaced);
}

// find_point_by_letter returns a point's number, or 0 when no point from 1 to points_count has
// exactly that name.
TEST_F(FigureTables, FindPointByLetter) {
  EXPECT_EQ(find_point_by_letter("A"), 0);  // no points at all
  int a1 = append_point();
  int b = append_point();
  int a2 = append_point();
  point_at(a1).name = "A";
  point_at(b).name = "B";
  point_at(a2).name = "A";
  EXPECT_EQ(find_point_by_letter("A"), a1);  // the lower of two
  EXPECT_EQ(find_point_by_letter("B"), b);
  EXPECT_EQ(find_point_by_letter("b"), 0);   // exact, case-sensitive
  EXPECT_EQ(find_point_by_letter(""), 0);    // unnamed points are not found by ""
  // Records above points_count are not searched.
  point_at(first_auxiliary_point).name = "Z";
  EXPECT_EQ(find_point_by_letter("Z"), 0);
}

TEST_F(FigureTables, PointTableRefusesThe256thPoint) {
  // Numbers come out as 1, 2, … max_points in order; the next append returns 0 and leaves the
  // count unchanged.
  for (int i = 1; i <= max_points; ++i) ASSERT_EQ(append_point(), i);
  EXPECT_EQ(append_point(), 0);
  EXPECT_EQ(table_counts.points_count, max_points);
}

TEST_F(FigureTables, LinesAndCirclesGrowWithBlankRecords) {
  // Lines and circles are appended side by side, and each gets the same number as the loop index.
  for (int i = 1; i <= 25; ++i) {
    ASSERT_EQ(append_line_record(), i);
    ASSERT_EQ(append_circle_record(), i);
    line_at(i).end1 = 7;  // dirty layer 0 so a reused slot would show
  }
  EXPECT_EQ(table_counts.lines_count, 25);
  EXPECT_GE(figure_data.lines.size(), 26u);
  EXPECT_EQ(line_at(25, 1).end1, 0);
  EXPECT_EQ(circle_at(25).drawn, 0);

  // Relation lines are sized to exactly their count.
  EXPECT_EQ(append_relation_line(), 1);
  EXPECT_EQ(append_relation_line(), 2);
  // Two relation lines give a table of three entries: slot 0 plus one for each line.
  EXPECT_EQ(figure_data.relation_lines.size(), 3u);
  EXPECT_EQ(relation_line_at(2).points_on.count, 0);
}

// Every fixed list of a record refuses an append beyond its capacity and
// keeps what it holds.
template <typename List>
void expect_refuses_beyond_capacity(List list) {
  // Fills a copy of the list with 1 up to capacity; after that, each further append or insert must
  // return false and leave the count, first, last and contents unchanged.
  for (int i = 1; i <= List::capacity; ++i) ASSERT_TRUE(list.append(i));
  EXPECT_FALSE(list.append(99));
  EXPECT_FALSE(list.insert_at(1, 99));
  EXPECT_EQ(list.count, List::capacity);
  EXPECT_EQ(list.first(), 1);
  EXPECT_EQ(list.last(), List::capacity);
  EXPECT_FALSE(list.contains(99));
}

TEST_F(FigureTables, FixedListsRefuseAppendsAtCapacity) {
  expect_refuses_beyond_capacity(line_layer_rec{}.points_on);
  expect_refuses_beyond_capacity(circle_layer_rec{}.points_on);
  expect_refuses_beyond_capacity(point_layer_rec{}.lines_through);
  expect_refuses_beyond_capacity(point_layer_rec{}.circles_through);
  expect_refuses_beyond_capacity(line_layer_rec{}.parallels);
  expect_refuses_beyond_capacity(line_layer_rec{}.perpendiculars);
  // The capacities are fixed at 9, 10, 26, 7 and 8; for perpendiculars the test only checks the
  // refusal, not the number.
  EXPECT_EQ(line_layer_rec{}.points_on.capacity, 9);
  EXPECT_EQ(circle_layer_rec{}.points_on.capacity, 10);
  EXPECT_EQ(point_layer_rec{}.lines_through.capacity, 26);
  EXPECT_EQ(point_layer_rec{}.circles_through.capacity, 7);
  EXPECT_EQ(line_layer_rec{}.parallels.capacity, 8);
}

TEST_F(FigureTables, ListInsertAndRemoveKeepOrder) {
  // Positions are 1-based. Appending gives [1, 3], insert_at(2, -2) gives [1, -2, 3], and
  // insert_at(4, 4) at count + 1 appends, giving [1, -2, 3, 4].
  number_list<9> list;
  list.append(1);
  list.append(3);
  ASSERT_TRUE(list.insert_at(2, -2));
  ASSERT_TRUE(list.insert_at(4, 4));
  // position_of_abs matches -2 by its absolute value at position 2, while position_of looks for 2
  // exactly and returns 0.
  EXPECT_EQ(list.position_of_abs(2), 2);
  EXPECT_EQ(list.position_of(2), 0);
  // Removing position 1 shifts the rest down to [-2, 3, 4].
  list.remove_at(1);
  EXPECT_EQ(list.count, 3);
  EXPECT_EQ(list.at(1), -2);
  EXPECT_EQ(list.at(3), 4);
  EXPECT_EQ(list.at(4), 0);  // past the count
}

}  // namespace
}  // namespace figure
