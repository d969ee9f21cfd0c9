// Perpendicular bisectors: filed quietly, then giving the perpendicular,
// the midpoint at the foot, and equal distances from every point of the
// bisecting line.
#include "facts/tables2/perpendicular_bisectors.h"

#include <gtest/gtest.h>

#include <vector>

#include "facts/data/line_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/index/line_judgements.h"
#include "facts/index/segment_judgements.h"
#include "facts/tables2/angle_rules.h"
#include "judgement_fixture.h"
#include "resources/theorem_list.h"
#include "rule_selection.h"

namespace facts {
namespace {

using pairs = std::vector<std::pair<int, int>>;

// Copies the kind and record of each premise, in order, so reasons compare as plain pairs.
pairs premises_of(const prover::reason_head_rec& head) {
  pairs found;
  for (int i = 0; i < head.premise_count; ++i) found.emplace_back(head.premises[i].kind, head.premises[i].record);
  return found;
}

class PerpendicularBisectors : public testing::JudgementTest {
 protected:
  void SetUp() override {
    JudgementTest::SetUp();
    // A, M and B lie on y = 200 with M midway between them; P sits straight above M, so MP is the
    // perpendicular bisector of AB.
    a = point("A", 100, 200);
    m = point("M", 200, 200);
    b = point("B", 300, 200);
    p = point("P", 200, 100);
    ab = line({a, m, b});
    bisector = line({m, p});
  }
  testing::only_rules distances{{resources::rule_perpendicular_bisector_points}};
  prover::reason_rec given;
  int a = 0, m = 0, b = 0, p = 0, ab = 0, bisector = 0;
};

TEST_F(PerpendicularBisectors, TheConsequencesCiteOnlyTheBisector) {
  int q = 0;
  // With no foot given and budget_store_only, the bisector is filed quietly: the call returns 0
  // and sets q to 1, and nothing is reported and no perpendicular is stored yet.
  EXPECT_EQ(add_point_on_perpendicular_bisector(a, 0, b, bisector, given, q, budget_store_only), 0);
  ASSERT_EQ(q, 1);
  EXPECT_EQ(figure::table_counts.reported_facts_count, 0);
  EXPECT_EQ(figure::table_counts.perpendicular_lines_count, 0);

  int run = 1;
  // An all-zero call with budget 1 runs the stored bisector's consequences: the perpendicular, the
  // midpoint at the foot M, and PA = PB, each citing only bisector record 1.
  add_point_on_perpendicular_bisector(0, 0, 0, 0, given, run, 1);
  const pairs bisector_fact{{prover::kind_perpendicular_bisectors, 1}};
  int perpendicular = 0;
  ASSERT_NE(lines_known_perpendicular(ab, bisector, perpendicular), 0);
  EXPECT_EQ(premises_of(perpendicular_lines_table::live(perpendicular).head), bisector_fact);
  EXPECT_EQ(perpendicular_bisectors_table::live(1).foot, m);

  int pa = 0, pm = 0, pb = 0, line = 0, midpoint = 0;
  EXPECT_EQ(find_midpoint(a, 0, b, pa, pm, pb, line, midpoint), m);
  ASSERT_GT(midpoint, 0);
  EXPECT_EQ(premises_of(midpoints_table::live(midpoint).head), bisector_fact);

  prover::reason_rec work;
  // equal_segments_known puts the stored equality as the first premise of work, which is how its
  // record is read back.
  ASSERT_TRUE(equal_segments_known(p, a, p, b, work));
  const int equality = work.head.premises[0].record;
  EXPECT_EQ(premises_of(equal_segments_table::live(equality).head), bisector_fact);
  EXPECT_EQ(equal_segments_table::live(equality).head.rule, resources::rule_perpendicular_bisector_points);
}

TEST_F(PerpendicularBisectors, ASegmentHasOneBisector) {
  int q = 0;
  add_point_on_perpendicular_bisector(a, m, b, bisector, given, q, budget_store_only);
  int again = 0;
  // The same segment with its ends swapped finds the existing bisector: again is 1 and the count
  // stays at 1.
  EXPECT_EQ(add_point_on_perpendicular_bisector(b, m, a, bisector, given, again, budget_store_only), 0);
  EXPECT_EQ(again, 1);
  EXPECT_EQ(figure::table_counts.perpendicular_bisectors_count, 1);
}

}  // namespace
}  // namespace facts
