// Angles when their lines prove to be one line: a straight angle merges its
// two sides and its relations take its size; two equal angles on one side
// merge their other sides and the angle merged away stands for the other.
#include "combine/line_merges.h"
#include "facts/lines/line_merges.h"

#include <cstdlib>
#include <string>

#include "facts/stores/angle_relation_store.h"
#include "facts/stores/collinear_points.h"
#include "facts/judgements/angle_terms.h"
#include "figure/angles.h"
#include "figure/data/registry.h"
#include "platform/platform_state.h"
#include "merge_fixture.h"

namespace combine::testing {
namespace {

using facts::reason_rec;

int angle(int p, int q, int r) {
  std::string text;
  return std::abs(figure::angle_number(p, q, r, text, 0));
}

int relate(int x, int y, const std::string& kx, const std::string& ky, const std::string& v) {
  return facts::add_angle_relation({{x, y, 0}, {kx, ky, "0"}, v}, {}, facts::budget_store_only).result;
}

TEST_F(MergeTest, AStraightAngleMergesItsSidesAndItsRelationsTakeItsSize) {
  const int a = point("A", 100, 300), b = point("B", 200, 300), c = point("C", 300, 320);
  const int p = point("P", 400, 100), q = point("Q", 500, 100), r = point("R", 400, 200);
  const int abc = angle(a, b, c);
  const int qpr = angle(q, p, r);
  ASSERT_EQ(figure::table_counts.lines_count, 4);
  ASSERT_EQ(relate(abc, qpr, "1", "-1", "90"), 1);

  facts::add_angle_value(abc, "180", {}, facts::budget_store_only);

  ASSERT_EQ(figure::table_counts.line_merges_count, 1);
  EXPECT_EQ(facts::line_merges[1].layers[0].merged_line, 5);
  EXPECT_EQ(points_of(5), "ABC");
  EXPECT_EQ(facts::angle_relations_table::kind.index.status(1), facts::status_deleted);
  EXPECT_EQ(figure::angle_at(abc).status, facts::status_deleted);
  ASSERT_EQ(figure::table_counts.angle_relations_count, 2);
  const auto& size = facts::angle_relation_at(2);
  EXPECT_EQ(size.angle1, qpr);
  EXPECT_EQ(size.angle_count, 1);
  EXPECT_EQ(size.value, "90");
  EXPECT_EQ(figure::angle_at(qpr).value, "90");
  ASSERT_EQ(size.head.premise_count, 1);
  EXPECT_EQ(size.head.premises[0], (facts::premise_rec{facts::kind_angle_relations, 1}));
  EXPECT_TRUE(tables_sound());
}

TEST_F(MergeTest, EqualAnglesOnOneSideMergeTheirOtherSides) {
  const int b = point("B", 200, 300), c = point("C", 300, 300), d = point("D", 400, 300), e = point("E", 200, 100);
  ASSERT_EQ(line_of(b, c), 1);
  ASSERT_EQ(line_of(b, d), 2);
  const int ebc = angle(e, b, c);
  const int ebd = angle(e, b, d);
  ASSERT_EQ(ebc, 1);
  ASSERT_EQ(ebd, 2);

  EXPECT_LE(relate(ebc, ebd, "1", "-1", "0"), 1);

  EXPECT_EQ(figure::table_counts.angle_relations_count, 0);
  ASSERT_EQ(figure::table_counts.line_merges_count, 1);
  const auto& entry = facts::line_merges[1].layers[0];
  EXPECT_EQ(entry.line_low, 1);
  EXPECT_EQ(entry.line_high, 4);
  EXPECT_EQ(entry.merged_line, 2);
  EXPECT_EQ(points_of(2), "BCD");
  ASSERT_EQ(figure::table_counts.collinear_points_count, 1);
  EXPECT_EQ(facts::collinear_points_text(1), "B、C、D三点共线。");
  EXPECT_EQ(figure::angle_at(ebc).status, facts::status_deleted);
  EXPECT_EQ(figure::angle_at(ebc).replaced_by, ebd);
  std::string text;
  EXPECT_EQ(figure::angle_number(e, b, c, text, 0), -ebd);
  EXPECT_TRUE(tables_sound());
}

}  // namespace
}  // namespace combine::testing

namespace combine::testing {
namespace {

TEST_F(MergeTest, AnAngleWhoseGroupMeetsOneOfTheMergedLineJoinsIt) {
  const int a = point("A", 100, 300), b = point("B", 200, 300), c = point("C", 300, 300), e = point("E", 200, 100);
  ASSERT_EQ(line_of(b, c), 1);
  const int ebc = angle(e, b, c);
  ASSERT_EQ(relate(ebc, 0, "1", "0", "90"), 1);
  // A second record of the same line, holding A as well.
  const int abc = line({a, b});
  int position = 0;
  figure::insert_point_on_line(c, abc, position, 0);
  const int eba = angle(e, b, a);
  ASSERT_NE(figure::angle_at(ebc).group, figure::angle_at(eba).group);
  const int group = figure::angle_at(eba).group;

  merge_lines(1, abc, 0, facts::reason_rec{}, 0, 0);

  ASSERT_EQ(facts::line_merges[1].layers[0].merged_line, abc);
  EXPECT_EQ(figure::line_at(1).merged, -1);
  const auto& moved = figure::angle_at(ebc);
  EXPECT_NE(moved.status, facts::status_deleted);
  EXPECT_EQ(moved.group, group);
  EXPECT_TRUE(moved.first_line == abc || moved.second_line == abc);
  EXPECT_EQ(angle(e, b, c), ebc);
  // Its size now rests on the angle that stands for the group.
  const auto& size = facts::angle_relation_at(1);
  EXPECT_EQ(size.angle1, eba);
  EXPECT_EQ(size.value, "90");
  EXPECT_NE(facts::angle_relations_table::kind.index.status(1), facts::status_deleted);
  EXPECT_TRUE(tables_sound());
}

}  // namespace
}  // namespace combine::testing

namespace combine::testing {
namespace {

// A line near 45 degrees runs the way its first two points give: B to C by
// x, A to B (further apart) upwards. So line BC merged into line CBA takes
// a list running the other way. Before the merge either ∠EBC = ∠QPR (a copy
// moved aside) or ∠EBC = 60° is stored; after it ∠EBC must still say so and
// its supplement ∠EBA must not. The angle group of BC and BE either becomes
// the merged line's group or joins the one that ∠EBA made before the merge.
TEST_F(MergeTest, AnAngleMovedOntoALineRunningTheOtherWayKeepsItsRelations) {
  for (const bool sized : {false, true}) {
    for (const bool eba_first : {false, true}) {
      SCOPED_TRACE(std::string(sized ? "∠EBC = 60°, " : "∠EBC = ∠QPR, ") +
                   (eba_first ? "joins the merged line's group" : "its group becomes the merged line's"));
      platform::reset_platform();
      figure::reset_for_new_problem();
      const int b = point("B", 300, 300), c = point("C", 400, 402), a = point("A", 100, 95);
      // ∠EBC measures 60° in the drawing with E at (397, 275).
      const int ex = sized ? 397 : 300, ey = sized ? 275 : 400;
      const int e = point("E", ex, ey);
      const int p = point("P", 600, 100), q = point("Q", 700, 202), r = point("R", ex + 300, ey - 200);
      ASSERT_EQ(line_of(b, c), 1);
      const int ebc = angle(e, b, c);
      const int qpr = angle(q, p, r);
      ASSERT_EQ(sized ? relate(ebc, 0, "1", "0", "60") : relate(ebc, qpr, "1", "-1", "0"), 1);
      const int cba = line({a, b, c});
      ASSERT_EQ(points_of(1), "BC");
      ASSERT_EQ(points_of(cba), "CBA");
      if (eba_first) angle(e, b, a);

      merge_lines(1, cba, 0, facts::reason_rec{}, 0, 0);

      ASSERT_EQ(facts::line_merges[1].layers[0].merged_line, cba);
      const int ebc_now = angle(e, b, c), eba_now = angle(e, b, a);
      ASSERT_NE(ebc_now, eba_now);
      if (sized) {
        std::string size, w;
        int record = 0;
        facts::reason_head_rec premises;
        ASSERT_EQ(facts::known_angle_value(ebc_now, size, w, record, premises), -1);
        EXPECT_EQ(size, "60");
        ASSERT_EQ(facts::known_angle_value(eba_now, size, w, record, premises), -1);
        EXPECT_EQ(size, "120");
      } else {
        int r1 = 0, r2 = 0, same_vertex = 0;
        facts::reason_head_rec premises;
        EXPECT_EQ(facts::judge_equal_angles(ebc_now, qpr, r1, r2), -1);
        EXPECT_EQ(facts::judge_equal_angles(eba_now, qpr, r1, r2), 0);
        EXPECT_EQ(facts::judge_supplementary_angles(eba_now, qpr, premises, same_vertex), -1);
        EXPECT_EQ(facts::judge_supplementary_angles(ebc_now, qpr, premises, same_vertex), 0);
      }
      EXPECT_TRUE(tables_sound());
    }
  }
}

}  // namespace
}  // namespace combine::testing
