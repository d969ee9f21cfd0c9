// The registries of tried constructions: one entry per key, found again by
// bisection over their sort column.
#include <gtest/gtest.h>

#include "facts/tables/tried_constructions.h"
#include "figure/data/table_counts.h"

namespace facts {
namespace {

// Registers `entry` the way the registering rules do: looked up, appended
// when new and filed at its position. Gives the entry's number.
template <typename Entry, typename Find>
int enter(tried_registry<Entry>& registry, int& count, Entry entry, Find find) {
  // When the key is missing, find leaves the sorted position after which the new number belongs in
  // `q`.
  int q = 0;
  if (find(entry, q)) return q;
  // Entry 0 stays unused, so count + 2 slots are needed to hold the new index count + 1.
  registry.entries.resize(count + 2);
  registry.entries[++count] = entry;
  registry.sorted.insert(registry.sorted.begin() + q + 1, count);
  return count;
}

class TriedConstructionsTest : public ::testing::Test {
 protected:
  tried_constructions_tables& t = tried_constructions;
};

TEST_F(TriedConstructionsTest, EmptyRegistryAndRepeatedKeys) {
  // On an empty registry the key is not found and `q` is 0, so the first entry goes at the front.
  int q = -1;
  EXPECT_EQ(find_in_tried_constructions2({3, 4}, q), 0);
  EXPECT_EQ(q, 0);
  const auto find = [](const tried_construction2_rec& key, int& at) { return find_in_tried_constructions2(key, at); };
  const int first = enter(t.tried_constructions2, figure::table_counts.tried_constructions2_count, {3, 4}, find);
  enter(t.tried_constructions2, figure::table_counts.tried_constructions2_count, {1, 9}, find);
  EXPECT_EQ(enter(t.tried_constructions2, figure::table_counts.tried_constructions2_count, {3, 4}, find), first);
  EXPECT_EQ(figure::table_counts.tried_constructions2_count, 2);
  // {2, 5} falls between {1, 9} and {3, 4}, so `q` is 1. The first field therefore decides the
  // sort ahead of the second.
  EXPECT_EQ(find_in_tried_constructions2({2, 5}, q), 0);
  EXPECT_EQ(q, 1);
}

TEST_F(TriedConstructionsTest, PointTriplesWithoutAPointIgnoreTheirFlag) {
  const auto find = [](const tried_construction3_rec& key, int& at) { return find_in_tried_constructions3(key, at); };
  auto& registry = t.tried_constructions3;
  auto& count = figure::table_counts.tried_constructions3_count;
  // With no point, the second field is ignored, so the two keys differing only there share one
  // entry.
  const int none = enter(registry, count, {0, 1, 5, 6}, find);
  EXPECT_EQ(enter(registry, count, {0, 0, 5, 6}, find), none);
  const int with_point = enter(registry, count, {2, 1, 5, 6}, find);
  EXPECT_NE(with_point, none);
  // Once a point is present, the second field distinguishes entries, which brings the count to 3.
  EXPECT_NE(enter(registry, count, {2, 0, 5, 6}, find), with_point);
  EXPECT_EQ(count, 3);
  // A missing point sorts before every point.
  EXPECT_EQ(registry.sorted[1], none);
}

TEST_F(TriedConstructionsTest, EachRegistryComparesItsOwnFields) {
  const auto find1 = [](const tried_construction1_rec& key, int& at) { return find_in_tried_constructions1(key, at); };
  auto& c1 = figure::table_counts.tried_constructions1_count;
  const int parallel = enter(t.tried_constructions1, c1, {4, tried_parallel, 1, 2}, find1);
  // The same points with a different construction type give a different entry.
  EXPECT_NE(enter(t.tried_constructions1, c1, {4, tried_perpendicular, 1, 2}, find1), parallel);
  EXPECT_EQ(enter(t.tried_constructions1, c1, {4, tried_parallel, 1, 2}, find1), parallel);

  // The line of a point triple is not compared.
  const auto find4 = [](const tried_construction4_rec& key, int& at) { return find_in_tried_constructions4(key, at); };
  auto& c4 = figure::table_counts.tried_constructions4_count;
  const int triple = enter(t.tried_constructions4, c4, {3, 1, 2, 5}, find4);
  // Keys differing only in the first field are treated as the same entry.
  EXPECT_EQ(enter(t.tried_constructions4, c4, {7, 1, 2, 5}, find4), triple);

  const auto find5 = [](const tried_construction5_rec& key, int& at) { return find_in_tried_constructions5(key, at); };
  auto& c5 = figure::table_counts.tried_constructions5_count;
  const int pair = enter(t.tried_constructions5, c5, {1, 2, 3, 4, 0}, find5);
  // The last field is compared, so 0 and 1 give two entries.
  EXPECT_NE(enter(t.tried_constructions5, c5, {1, 2, 3, 4, 1}, find5), pair);
  EXPECT_EQ(enter(t.tried_constructions5, c5, {1, 2, 3, 4, 0}, find5), pair);
  EXPECT_EQ(c5, 2);
}

}  // namespace
}  // namespace facts
