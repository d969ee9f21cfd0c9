// Perpendicular bisectors: filed quietly, then giving the perpendicular,
// the midpoint at the foot, and equal distances from every point of the
// bisecting line.
#include "facts/judgements/equilateral_triangle.h"
#include "facts/stores/perpendicular_bisectors.h"

#include <gtest/gtest.h>

#include <vector>

#include "facts/data/line_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgement_fixture.h"
#include "resources/theorem_list.h"
#include "facts/rule_selection.h"

namespace facts {
namespace {

using pairs = std::vector<std::pair<int, int>>;

// Collects the (kind, record) pair of each of the first premise_count premises, so a fact's
// citations can be compared with one vector.
pairs premises_of(const facts::reason_head_rec& head) {
  pairs found;
  for (int i = 0; i < head.premise_count; ++i) found.emplace_back(head.premises[i].kind, head.premises[i].record);
  return found;
}

class PerpendicularBisectors : public testing::JudgementTest {
 protected:
  // A, M and B lie on y=200 with M at the middle of AB, and P is straight above M, so the line MP
  // is perpendicular to AB at M and bisects it.
  void SetUp() override {
    JudgementTest::SetUp();
    a = point("A", 100, 200);
    m = point("M", 200, 200);
    b = point("B", 300, 200);
    p = point("P", 200, 100);
    ab = line({a, m, b});
    bisector = line({m, p});
  }
  // Limits the rule selection to the perpendicular-bisector rule, whose citation the
  // equal-distance check expects.
  testing::only_rules distances{{resources::rule_perpendicular_bisector_points}};
  facts::reason_rec given;
  int a = 0, m = 0, b = 0, p = 0, ab = 0, bisector = 0;
};

TEST_F(PerpendicularBisectors, TheConsequencesCiteOnlyTheBisector) {
  // The middle slot is 0 here, yet the foot checked after expansion is still M.
  const store_result stored = add_point_on_perpendicular_bisector({a, 0, b, bisector}, given, budget_store_only);
  // Storing is quiet: the result is nothing, nothing is reported, and no perpendicular-lines fact
  // exists until the record is expanded.
  EXPECT_EQ(stored.result, result_nothing);
  ASSERT_EQ(stored.record, 1);
  EXPECT_EQ(stored.kind, facts::kind_perpendicular_bisectors);
  EXPECT_EQ(figure::table_counts.reported_facts_count, 0);
  EXPECT_EQ(figure::table_counts.perpendicular_lines_count, 0);

  // Expansion derives the perpendicular, the midpoint and the equal distances, each citing only
  // bisector record 1.
  perpendicular_bisector_store().expand(stored.record, given, 1);
  const pairs bisector_fact{{facts::kind_perpendicular_bisectors, 1}};
  int perpendicular = 0;
  ASSERT_NE(lines_known_perpendicular(ab, bisector, perpendicular), 0);
  EXPECT_EQ(premises_of(perpendicular_lines_table::live(perpendicular).head), bisector_fact);
  EXPECT_EQ(perpendicular_bisectors_table::live(1).foot, m);

  int pa = 0, pm = 0, pb = 0, line = 0, midpoint = 0;
  EXPECT_EQ(find_midpoint(a, 0, b, pa, pm, pb, line, midpoint), m);
  ASSERT_GT(midpoint, 0);
  EXPECT_EQ(premises_of(midpoints_table::live(midpoint).head), bisector_fact);

  facts::reason_rec work;
  ASSERT_TRUE(equal_segments_known(p, a, p, b, work));
  // equal_segments_known leaves the matching equal-segments record as the first premise of work.
  const int equality = work.head.premises[0].record;
  EXPECT_EQ(premises_of(equal_segments_table::live(equality).head), bisector_fact);
  EXPECT_EQ(equal_segments_table::live(equality).head.rule, resources::rule_perpendicular_bisector_points);
}

TEST_F(PerpendicularBisectors, ASegmentHasOneBisector) {
  add_point_on_perpendicular_bisector({a, m, b, bisector}, given, budget_store_only);
  // Naming the segment from B to A, now with M given, still finds record 1, so one segment keeps
  // one bisector record.
  const store_result again = add_point_on_perpendicular_bisector({b, m, a, bisector}, given, budget_store_only);
  EXPECT_EQ(again.result, result_nothing);
  EXPECT_EQ(again.record, 1);
  EXPECT_EQ(figure::table_counts.perpendicular_bisectors_count, 1);
}

}  // namespace
}  // namespace facts
