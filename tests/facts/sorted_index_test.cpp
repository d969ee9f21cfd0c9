// The sort columns kept inside the records: the look-up protocol, taking a
// record out of the index and putting it back, rebuilding after the figure
// changed, and the checker every store test runs on its tables.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "facts/data/bisection.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/sorted_tables.h"
#include "facts/tables/angle_groups.h"
#include "facts/tables/angle_index.h"
#include "facts/tables/sorted_tables.h"
#include "figure/angles.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "figure/deletion.h"
#include "figure/lines.h"
#include "figure/point_pair_lines.h"
#include "support/index_checker.h"

namespace facts {
namespace {

using figure::angle_at;
using test_support::index_is_sound;

std::vector<int> column(const sorted_table_rec& table, int order) {
  std::vector<int> entries;
  for (int position = 1; position <= table.count(); ++position) entries.push_back(table.sort_slot(position, order));
  return entries;
}

class SortedIndexTest : public ::testing::Test {
 protected:
  static int point(const std::string& name, int x, int y) {
    const int p = figure::append_point();
    figure::point_at(p).name = name;
    figure::point_at(p).x = x;
    figure::point_at(p).y = y;
    return p;
  }
  static int angle(int a, int b, int c) {
    std::string text;
    return std::abs(figure::angle_number(a, b, c, text, 0));
  }
  // The triangle ABC with its three angles, of sizes that differ so that
  // no two keys are equal in either order.
  void triangle() {
    a = point("A", 20, 200);
    b = point("B", 200, 210);
    c = point("C", 90, 40);
    abc = angle(a, b, c);
    bca = angle(b, c, a);
    cab = angle(c, a, b);
    ASSERT_EQ(figure::table_counts.angles_count, 3);
    angle_at(abc).value = "50";
    angle_at(bca).value = "70";
    angle_at(cab).value = "60";
    rebuild_angle_orders();
  }
  static int found(int record) {
    int q = 0;
    return find_in_angles(angle_at(record), 0, q, 0) == -1 && q == record;
  }
  int a = 0, b = 0, c = 0, abc = 0, bca = 0, cab = 0;
};

TEST_F(SortedIndexTest, AngleTakenOutAndPutBack) {
  triangle();
  ASSERT_TRUE(index_is_sound(angle_table));
  const std::array<std::vector<int>, 2> before{column(angle_table, 0), column(angle_table, 1)};

  delete_fact_from_indexes(index_selector::angles, abc, keep_record::yes);
  EXPECT_EQ(figure::unindexed_counts.angles_count, 1);
  for (int order : {0, 1}) EXPECT_EQ(angle_sort_slot(1, order), 0) << "order " << order;
  EXPECT_FALSE(found(abc));
  EXPECT_TRUE(found(bca));
  EXPECT_TRUE(found(cab));
  EXPECT_EQ(angle_at(abc).status, 0);
  EXPECT_TRUE(index_is_sound(angle_table));

  insert_fact_into_indexes(index_selector::angles, abc);
  EXPECT_EQ(figure::unindexed_counts.angles_count, 0);
  EXPECT_EQ(column(angle_table, 0), before[0]);
  EXPECT_EQ(column(angle_table, 1), before[1]);
  EXPECT_TRUE(index_is_sound(angle_table));

  // Once in, a second insertion changes nothing.
  insert_fact_into_indexes(index_selector::angles, abc);
  EXPECT_EQ(column(angle_table, 0), before[0]);
  EXPECT_EQ(figure::unindexed_counts.angles_count, 0);
}

TEST_F(SortedIndexTest, DeletingForGoodMarksTheRecordOnce) {
  triangle();
  delete_fact_from_indexes(index_selector::angles, bca, keep_record::no);
  EXPECT_EQ(angle_at(bca).status, 255);
  EXPECT_EQ(angle_at(bca).vertex, c) << "the record keeps its fields";
  const std::array<std::vector<int>, 2> after{column(angle_table, 0), column(angle_table, 1)};

  delete_fact_from_indexes(index_selector::angles, bca, keep_record::no);
  EXPECT_EQ(figure::unindexed_counts.angles_count, 1);
  EXPECT_EQ(column(angle_table, 0), after[0]);
  EXPECT_EQ(column(angle_table, 1), after[1]);
  EXPECT_TRUE(index_is_sound(angle_table));

  // Records outside the table, and tables not built, change nothing.
  delete_fact_from_indexes(index_selector::angles, 4, keep_record::no);
  delete_fact_from_indexes(index_selector::triangles, 1, keep_record::no);
  delete_fact_from_indexes(index_selector::segment_ratios, 1, keep_record::no);
  EXPECT_EQ(figure::unindexed_counts.angles_count, 1);
}

TEST_F(SortedIndexTest, RecordWhoseKeyChangedLeavesItsOwnEntries) {
  triangle();
  // The key of ∠ABC changes in place, so that a look-up by key would name
  // another record's place.
  angle_at(abc).vertex = c;
  angle_at(abc).value = "65";
  delete_fact_from_indexes(index_selector::angles, abc, keep_record::yes);
  EXPECT_EQ(figure::unindexed_counts.angles_count, 1);
  EXPECT_TRUE(found(bca));
  EXPECT_TRUE(found(cab));
  EXPECT_TRUE(index_is_sound(angle_table));
  // Filed again under its new key.
  insert_fact_into_indexes(index_selector::angles, abc);
  EXPECT_TRUE(found(abc));
  EXPECT_TRUE(index_is_sound(angle_table));
}

TEST_F(SortedIndexTest, WithEveryRecordOutAnInsertionLandsLast) {
  triangle();
  for (int record : {abc, bca, cab}) delete_fact_from_indexes(index_selector::angles, record, keep_record::yes);
  EXPECT_EQ(figure::unindexed_counts.angles_count, 3);
  int q = -1;
  EXPECT_EQ(find_in_angles(angle_at(cab), 0, q, 1), 0);
  EXPECT_EQ(q, 3);
  EXPECT_TRUE(index_is_sound(angle_table));

  insert_fact_into_indexes(index_selector::angles, cab);
  EXPECT_EQ(column(angle_table, 0), (std::vector<int>{0, 0, cab}));
  EXPECT_EQ(column(angle_table, 1), (std::vector<int>{0, 0, cab}));
  EXPECT_TRUE(found(cab));
  EXPECT_TRUE(index_is_sound(angle_table));
}

TEST_F(SortedIndexTest, CheckerFindsSwappedNeighbours) {
  triangle();
  ASSERT_TRUE(index_is_sound(angle_table));
  std::swap(angle_sort_slot(1, 0), angle_sort_slot(2, 0));
  const auto result = index_is_sound(angle_table);
  EXPECT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("angles, order 0, position 2"), std::string::npos) << result.message();
}

TEST_F(SortedIndexTest, CheckerFindsEntriesOutOfPlace) {
  triangle();
  struct damage_case {
    const char* what;
    void (*damage)();
    const char* message;
  };
  const std::vector<damage_case> cases{
      {"a record twice", [] { angle_sort_slot(3, 1) = angle_sort_slot(2, 1); }, "repeats"},
      {"a zero among the indexed", [] { angle_sort_slot(2, 0) = 0; }, "names record 0"},
      {"u without its zero", [] { figure::unindexed_counts.angles_count = 1; }, "in front"},
      {"record 0 written", [] { angle_at(0).vertex = 5; }, "record 0"},
  };
  for (const damage_case& c : cases) {
    figure::reset_for_new_problem();
    triangle();
    c.damage();
    const auto result = index_is_sound(angle_table);
    EXPECT_FALSE(result) << c.what;
    EXPECT_NE(std::string(result.message()).find(c.message), std::string::npos) << c.what << ": " << result.message();
  }
}

TEST_F(SortedIndexTest, RebuildKeepsRecordsOutOfTheIndex) {
  triangle();
  delete_fact_from_indexes(index_selector::angles, bca, keep_record::yes);
  // Keys change in place, as after a line left the figure.
  std::swap(angle_at(abc).vertex, angle_at(cab).vertex);
  rebuild_angle_orders();
  EXPECT_EQ(figure::unindexed_counts.angles_count, 1);
  EXPECT_FALSE(found(bca));
  EXPECT_TRUE(found(abc));
  EXPECT_TRUE(found(cab));
  EXPECT_TRUE(index_is_sound(angle_table));
}

TEST_F(SortedIndexTest, AngleGroupsAreTakenOutOnly) {
  triangle();
  ASSERT_EQ(figure::table_counts.angle_groups_count, 3);
  EXPECT_TRUE(index_is_sound(angle_group_table));
  const int group = angle_at(abc).group;
  delete_fact_from_indexes(index_selector::angle_groups, group, keep_record::no);
  EXPECT_EQ(figure::unindexed_counts.angle_groups_count, 1);
  int q = 0;
  EXPECT_EQ(find_in_angle_groups(angle_group_at(group), 0, q, 0), 0);
  EXPECT_TRUE(index_is_sound(angle_group_table));

  insert_fact_into_indexes(index_selector::angle_groups, group);
  EXPECT_EQ(figure::unindexed_counts.angle_groups_count, 1);
  // A new group is filed behind the empty front.
  const int d = point("D", 300, 300);
  angle(a, c, d);
  EXPECT_EQ(angle_group_sort_slot(1, 0), 0);
  EXPECT_TRUE(index_is_sound(angle_group_table));
}

// Both orders of the angles and of the angle groups, as a level keeps them.
std::array<std::vector<int>, 4> angle_columns() {
  return {column(angle_table, 0), column(angle_table, 1), column(angle_group_table, 0),
          column(angle_group_table, 1)};
}

TEST_F(SortedIndexTest, NestedLevelsTakeTheAngleOrdersBack) {
  triangle();
  std::vector<std::array<std::vector<int>, 4>> kept;
  std::vector<int> added;
  const int d = point("D", 300, 300), e = point("E", 150, 320);
  const std::array<std::array<int, 3>, 2> new_angles{{{a, c, d}, {b, e, c}}};
  for (int level : {1, 2}) {
    kept.push_back(angle_columns());
    figure::save_layer(level);
    const auto& named = new_angles[level - 1];
    added.push_back(angle(named[0], named[1], named[2]));
    ASSERT_TRUE(found(added.back()));
    ASSERT_TRUE(index_is_sound(angle_table));
  }
  ASSERT_EQ(figure::table_counts.angles_count, 5);
  for (int level : {2, 1}) {
    figure::restore_layer(level);
    EXPECT_EQ(angle_columns(), kept[level - 1]) << "level " << level;
    EXPECT_TRUE(index_is_sound(angle_table)) << "level " << level;
    EXPECT_TRUE(index_is_sound(angle_group_table)) << "level " << level;
    for (int angle : {abc, bca, cab}) EXPECT_TRUE(found(angle)) << "level " << level;
    // The record number of the angle the level took back names a new angle.
    EXPECT_EQ(angle(new_angles[level - 1][0], new_angles[level - 1][1], new_angles[level - 1][2]), added[level - 1]);
    EXPECT_TRUE(found(added[level - 1])) << "level " << level;
    EXPECT_TRUE(index_is_sound(angle_table)) << "level " << level;
  }
  EXPECT_EQ(figure::table_counts.angles_count, 4);
}

// The look-ups of order 0 read packed keys kept beside the records; what
// they answer must follow the records as levels take them back, whether a
// level's records come back renumbered to other keys or with the keys they
// had before a change in place.
TEST_F(SortedIndexTest, LookUpsFollowTheRecordsALevelTakesBack) {
  triangle();
  const auto group_found = [](int group) {
    int q = 0;
    const auto& lines = angle_group_at(group).group_lines;
    return find_in_angle_groups(angle_group_at(group), 0, q, 0) == -1 && q == group &&
           first_group_of_lines(lines[0], lines[1]) == group;
  };
  for (int record = 1; record <= 3; ++record) ASSERT_TRUE(found(record) && group_found(record));

  // Angle and group 4 are filed, read, taken back and filed again under
  // other keys.
  figure::save_layer(1);
  const int d = point("D", 300, 300);
  const int first = angle(a, c, d);
  ASSERT_EQ(first, 4);
  const figure::angle_layer_rec first_key = angle_at(first);
  const angle_group_layer_rec first_group = angle_group_at(angle_at(first).group);
  ASSERT_TRUE(found(first) && group_found(angle_at(first).group));
  figure::restore_layer(1);
  const int e = point("E", 150, 320);
  const int second = angle(b, e, c);
  ASSERT_EQ(second, first);
  EXPECT_TRUE(found(second));
  EXPECT_TRUE(group_found(angle_at(second).group));
  int q = 0;
  EXPECT_EQ(find_in_angles(first_key, 0, q, 0), 0);
  EXPECT_EQ(find_in_angle_groups(first_group, 0, q, 0), 0);

  // A group's lines changed in place after the level was saved come back
  // as they were.
  const int group = angle_at(abc).group;
  const angle_group_layer_rec before = angle_group_at(group);
  figure::save_layer(1);
  angle_group_at(group).group_lines = {before.group_lines[0], figure::table_counts.lines_count + 1};
  rebuild_angle_group_orders();
  EXPECT_TRUE(group_found(group));
  EXPECT_EQ(find_in_angle_groups(before, 0, q, 0), 0);
  figure::restore_layer(1);
  EXPECT_TRUE(group_found(group));
  EXPECT_EQ(angle_group_at(group).group_lines, before.group_lines);
  for (int record = 1; record <= figure::table_counts.angles_count; ++record) EXPECT_TRUE(found(record)) << record;
  EXPECT_TRUE(index_is_sound(angle_group_table));
}

// Point pairs (1, 2), (1, 5), (3, 4), (6, 7) on lines of their own.
class PointPairLookupTest : public SortedIndexTest {
 protected:
  void SetUp() override {
    for (auto [p, r] : std::vector<std::pair<int, int>>{{6, 7}, {1, 5}, {3, 4}, {1, 2}}) {
      figure::point_pair_line_layer_rec entry;
      entry.point1 = p;
      entry.point2 = r;
      entry.line = p;
      int q = 0;
      figure::find_in_point_pair_lines(p, r, q, 1);
      figure::insert_point_pair_line(entry, q);
    }
  }
  static int lookup(int a, int b, int flag, int& q) { return figure::find_in_point_pair_lines(a, b, q, flag); }
};

TEST_F(PointPairLookupTest, FoundAndNotFound) {
  ASSERT_TRUE(index_is_sound(figure::point_pair_line_table));
  struct lookup_case {
    int a, b, flag, result, q;
  };
  // Record numbers follow the order of insertion: (6,7) 1, (1,5) 2, (3,4) 3, (1,2) 4.
  const std::vector<lookup_case> cases{
      {1, 1, 1, 0, 0},   // before every record
      {8, 9, 1, 0, 4},   // after every record
      {2, 1, 0, -1, 4},  // found, either order: the record
      {3, 4, 1, -1, 2},  // found with the flag: its position - 1
      {1, 3, 1, 0, 1},   // between (1, 2) and (1, 5)
  };
  for (const lookup_case& c : cases) {
    int q = -7;
    EXPECT_EQ(lookup(c.a, c.b, c.flag, q), c.result) << c.a << "," << c.b;
    EXPECT_EQ(q, c.q) << c.a << "," << c.b;
  }
}

TEST_F(PointPairLookupTest, DeletedPairIsNotFoundAndNewOnesFollowTheFront) {
  delete_fact_from_indexes(index_selector::point_pair_lines, 3, keep_record::no);
  EXPECT_EQ(figure::fact_index.point_pair_lines[3].layers[0].status, 255);
  int q = 0;
  EXPECT_EQ(lookup(3, 4, 0, q), 0);
  EXPECT_EQ(lookup(1, 5, 0, q), -1);
  EXPECT_EQ(q, 2);
  // Smaller than every indexed pair: after the empty front.
  EXPECT_EQ(lookup(1, 1, 1, q), 0);
  EXPECT_EQ(q, 1);
  figure::point_pair_line_layer_rec entry;
  entry.point1 = 1;
  entry.point2 = 1;
  const int record = figure::insert_point_pair_line(entry, q);
  EXPECT_EQ(figure::fact_index.point_pair_lines[2].layers[0].sort_slot, record);
  EXPECT_TRUE(index_is_sound(figure::point_pair_line_table));
}

TEST_F(PointPairLookupTest, DroppingALineKeepsPairsOutOfTheIndex) {
  delete_fact_from_indexes(index_selector::point_pair_lines, 2, keep_record::yes);  // (1, 5)
  figure::remove_point_pair_lines_of_line(6);                                       // (6, 7)
  EXPECT_EQ(figure::table_counts.point_pair_lines_count, 3);
  EXPECT_EQ(figure::unindexed_counts.point_pair_lines_count, 1);
  int q = 0;
  EXPECT_EQ(lookup(1, 5, 0, q), 0);
  EXPECT_EQ(lookup(3, 4, 0, q), -1);
  EXPECT_EQ(lookup(1, 2, 0, q), -1);
  EXPECT_TRUE(index_is_sound(figure::point_pair_line_table));
}

// Proportions taken out and filed again one after another, with their
// columns in the records or apart from them: every column, the front, the
// statuses and the look-ups in between come out the same. The keys tie in
// orders 4 and 5 (no whole segments), where a record is filed in front of
// whichever equal entry the look-up meets, and order 6 files newest first.
struct refiled_table {
  std::vector<std::vector<int>> columns;
  int unindexed = 0;
  std::vector<int> statuses;
  std::vector<int> found;
  bool operator==(const refiled_table&) const = default;
};

refiled_table refile_proportions(bool apart) {
  using table = proportional_segments_table;
  using traits = proportional_segments_traits;
  figure::reset_for_new_problem();
  const auto ends = [](int record, int tie) {
    return std::array<int, 12>{1, 2 + tie, 10 + record, 11 + record, 5, 6, 20, 21 + record};
  };
  const int n = 12;
  for (int record = 1; record <= n; ++record) {
    traits::records().emplace_back();
    table::live(record).ends = ends(record, record % 3);
    for (int order = 0; order < 7; ++order) table::live(record).head.sort_slots[order] = record;
  }
  traits::count() = n;
  rebuild_sort_columns(table::kind.index);

  refiled_table out;
  if (apart) table::take_columns_apart();
  for (int m : {7, 2, 11, 4, 9, 1, 12}) {
    delete_fact_from_indexes(index_selector::proportional_segments, m, keep_record::yes);
    int q = 0;
    out.found.push_back(table::find(table::live(3), 0, q, give_record) == -1 ? q : 0);
    // A new key in another tie class.
    table::live(m).ends = ends(m, (m + 1) % 3);
    if (m == 9) delete_fact_from_indexes(index_selector::proportional_segments, 3, keep_record::no);
    insert_fact_into_indexes(index_selector::proportional_segments, m);
  }
  if (apart) table::put_columns_back();
  for (int order = 0; order < 7; ++order) out.columns.push_back(column(table::kind.index, order));
  out.unindexed = traits::unindexed();
  for (int record = 1; record <= n; ++record) out.statuses.push_back(table::kind.index.status(record));
  EXPECT_TRUE(index_is_sound(table::kind.index));
  return out;
}

TEST(SortColumnRoutines, ColumnsApartRefileAsTheRecordsDo) {
  const refiled_table in_records = refile_proportions(false);
  const refiled_table apart = refile_proportions(true);
  EXPECT_EQ(apart, in_records);
  EXPECT_EQ(in_records.unindexed, 1);
  EXPECT_EQ(in_records.found, (std::vector<int>{3, 3, 3, 3, 3, 0, 0}));
}

TEST(SortColumnRoutines, MovesKeepTheOtherEntriesInOrder) {
  struct move_case {
    int from, to;
    std::vector<int> after;
  };
  // Record 9 stands at position 3 (from = 2) of 0 0 9 4 5 6.
  const std::vector<move_case> cases{
      {2, 5, {0, 0, 4, 5, 9, 6}},
      {2, 6, {0, 0, 4, 5, 6, 9}},
      {2, 2, {0, 0, 9, 4, 5, 6}},
      {2, 3, {0, 0, 9, 4, 5, 6}},
  };
  for (const move_case& c : cases) {
    std::vector<int> slots{-1, 0, 0, 9, 4, 5, 6};
    move_in_sort_column(c.from, c.to, 9, [&slots](int position) -> int& { return slots[position]; });
    EXPECT_EQ(std::vector<int>(slots.begin() + 1, slots.end()), c.after) << c.from << " to " << c.to;
  }
  std::vector<int> slots{-1, 4, 5, 6, 9, 7};
  move_in_sort_column(3, 1, 9, [&slots](int position) -> int& { return slots[position]; });
  EXPECT_EQ(slots, (std::vector<int>{-1, 4, 9, 5, 6, 7}));
}

TEST(SortColumnRoutines, ComparePairs) {
  EXPECT_EQ(compare_pairs(1, 9, 2, 0), 1);
  EXPECT_EQ(compare_pairs(2, 0, 1, 9), -1);
  EXPECT_EQ(compare_pairs(2, 3, 2, 4), 1);
  EXPECT_EQ(compare_pairs(2, 5, 2, 4), -1);
  EXPECT_EQ(compare_pairs(2, 4, 2, 4), 0);
}

}  // namespace
}  // namespace facts
