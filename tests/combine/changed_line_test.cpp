// A point put into a line, angle relations moved to another angle, and the
// area component of a polygon.
#include "facts/lines/changed_line_relations.h"

#include <cstdlib>
#include <string>

#include "facts/stores/angle_relation_store.h"
#include "facts/tables/angle_relation_tables.h"
#include "facts/stores/segment_stores.h"
#include "figure/angles.h"
#include "merge_fixture.h"

namespace combine::testing {
namespace {

using facts::reason_rec;

// X lands between A and B on line AB, so the facts on AB shift their positions while the facts on
// EF keep theirs.
TEST_F(MergeTest, APointPutIntoALineMovesThePositionsOfTheFactsOnIt) {
  const int a = point("A", 100, 300), b = point("B", 300, 300), e = point("E", 100, 100), f = point("F", 300, 100);
  const int ab = line_of(a, b);
  const int ef = line_of(e, f);
  reason_rec given;
  facts::add_segment_length({a, b, "3"}, given, facts::budget_store_only);
  facts::add_segment_length({e, f, "4"}, given, facts::budget_store_only);
  const int x = point("X", 200, 300);

  int position = 0;
  figure::insert_point_on_line(x, ab, position, 0);

  // AB's length record moves from positions {1,2} to {1,3}, because X now takes position 2 between
  // A and B. EF's record stays at {1,2}.
  const struct {
    int record, line;
    std::array<int, 2> positions;
  } expected[] = {{1, ab, {1, 3}}, {2, ef, {1, 2}}};
  for (const auto& k : expected) {
    const auto& length = facts::segment_lengths_table::live(k.record);
    EXPECT_EQ(length.line, k.line) << k.record;
    EXPECT_EQ(length.positions, k.positions) << k.record;
  }
}

// Tests how rederive_angle_relations rewrites the stored angle relations of one angle in terms of
// another.
class RederiveTest : public MergeTest {
 protected:
  // Three angles at three vertices, no two on one line.
  void SetUp() override {
    x = corner("ABC", 100, 100);
    y = corner("DEF", 400, 100);
    z = corner("GHI", 100, 400);
    ASSERT_NE(x, 0);
    ASSERT_NE(y, 0);
    ASSERT_NE(z, 0);
  }
  // The first letter names the vertex and the other two name points on its arms, offset by
  // (100,10) and (30,120). angle_number may return a signed number, so its absolute value is kept
  // as the angle.
  static int corner(const std::string& names, int cx, int cy) {
    const int vertex = point(names.substr(0, 1), cx, cy);
    const int first = point(names.substr(1, 1), cx + 100, cy + 10);
    const int second = point(names.substr(2, 1), cx + 30, cy + 120);
    std::string text;
    return std::abs(figure::angle_number(first, vertex, second, text, 0));
  }
  static int relate(int p, int q, const std::string& kp, const std::string& kq, const std::string& v) {
    facts::add_angle_relation({{p, q, 0}, {kp, kq, "0"}, v}, {}, facts::budget_store_only);
    // Returns the table count, which the tests use as the record of the relation just added.
    return figure::table_counts.angle_relations_count;
  }
  // Scans the whole list linearly for the record.
  static bool listed(facts::angle_relation_list list, int record) {
    const auto& entries = facts::angle_relation_list_entries(list);
    for (int i = 0; i < facts::angle_relation_list_count(list); ++i)
      if (entries[i] == record) return true;
    return false;
  }
  int x = 0, y = 0, z = 0;
};

TEST_F(RederiveTest, ASumMovedToTheSupplementBecomesAnEquality) {
  const int sum = relate(x, z, "1", "1", "180");
  ASSERT_EQ(facts::angle_relation_at(sum).sub_kind, facts::sub_kind_angle_sum);
  ASSERT_TRUE(listed(facts::angle_relation_list::sums, sum));

  // x + z = 180 is rewritten onto y as y − z = 0 in the same record. The record changes sub-kind,
  // leaves the sums list and joins the equal list. No new record is made, and the call returns 0.
  EXPECT_EQ(facts::rederive_angle_relations(x, y, 1), 0);

  const auto& r = facts::angle_relation_at(sum);
  EXPECT_EQ(figure::table_counts.angle_relations_count, 1);
  EXPECT_EQ((std::array<int, 2>{std::min(r.angle1, r.angle2), std::max(r.angle1, r.angle2)}),
            (std::array<int, 2>{std::min(y, z), std::max(y, z)}));
  EXPECT_EQ(r.coefficients, (std::array<std::string, 3>{"1", "-1", "0"}));
  EXPECT_EQ(r.value, "0");
  EXPECT_EQ(r.sub_kind, facts::sub_kind_equal_angles);
  EXPECT_TRUE(listed(facts::angle_relation_list::equal, sum));
  EXPECT_FALSE(listed(facts::angle_relation_list::sums, sum));
  EXPECT_NE(facts::angle_relations_table::kind.index.status(sum), facts::status_deleted);
  EXPECT_TRUE(tables_sound());
}

TEST_F(RederiveTest, ARelationMovedOntoOneStoredLeavesTheIndex) {
  const int equal = relate(y, z, "1", "-1", "0");
  const int sum = relate(x, z, "1", "1", "180");
  ASSERT_NE(equal, sum);

  // The rewritten sum becomes y = z, which is already stored as record equal. The sum record is
  // therefore marked deleted and counted as unindexed, instead of being kept twice.
  facts::rederive_angle_relations(x, y, 1);

  EXPECT_EQ(facts::angle_relations_table::kind.index.status(sum), facts::status_deleted);
  EXPECT_NE(facts::angle_relations_table::kind.index.status(equal), facts::status_deleted);
  EXPECT_EQ(figure::unindexed_counts.angle_relations_count, 1);
  EXPECT_TRUE(tables_sound());
}

TEST_F(MergeTest, OnlyTrianglesAndQuadrilateralsAreAreaComponents) {
  figure::polygon_rec pentagon;
  pentagon.vertex_count = 5;
  for (int i = 0; i < 5; ++i) pentagon.vertices[i] = point(std::string(1, static_cast<char>('A' + i)), 100 * i, 50 * (i % 2));
  // Five vertices give the empty component, with kind and number both left zero.
  EXPECT_EQ(facts::polygon_component_ref(pentagon), facts::area_component_rec{});

  figure::polygon_rec triangle;
  triangle.vertex_count = 3;
  triangle.vertices = {point("P", 100, 100), point("Q", 300, 100), point("R", 200, 300)};
  const auto component = facts::polygon_component_ref(triangle);
  EXPECT_EQ(component.kind, facts::kind_triangle);
  EXPECT_GE(component.number, 1);
}

}  // namespace
}  // namespace combine::testing
