// What a call for two angles that make 180 together stores.
#include "rules/supplementary_angles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/store_protocol.h"
#include "facts/reasons/reasons.h"
#include "figure/angles.h"
#include "figure/data/registry.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "platform/platform.h"
#include "resources/theorem_list.h"
#include "support/placed_points.h"
#include "support/theorem_choice.h"

namespace {

using test_support::placed;

// Only the four sides are made into lines. Neither diagonal is.
class SupplementaryAnglesTest : public ::testing::Test {
 protected:
  // A square on the circle of radius 100 about (200, 200): its opposite
  // corners A and C see B and D under right angles.
  void SetUp() override {
    platform::reset_platform();
    figure::reset_for_new_problem();
    a = placed("A", 300, 200);
    b = placed("B", 200, 100);
    c = placed("C", 100, 200);
    d = placed("D", 200, 300);
    for (const auto& [p, q] : {std::pair{a, b}, std::pair{a, d}, std::pair{c, b}, std::pair{c, d}}) {
      int p1 = 0, p2 = 0;
      // `p1` and `p2` receive outputs that this test does not read. The call only puts the line
      // into the figure.
      figure::line_of_two_points(p, q, p1, p2);
    }
  }
  void TearDown() override { platform::reset_platform(); }
  // `angle_number` can return a signed value, and its absolute value is the angle's record number.
  static int angle(int p, int q, int r) {
    std::string text;
    return std::abs(figure::angle_number(p, q, r, text, 0));
  }
  // The reason every call passes: one premise, angle relation record 1.
  static facts::reason_rec given() {
    facts::reason_rec reason;
    facts::add_premise(facts::kind_angle_relations, 1, 0, 0, reason.head);
    return reason;
  }
  int a = 0, b = 0, c = 0, d = 0;
};

TEST_F(SupplementaryAnglesTest, AnAngleSupplementaryToItselfIsRightAndNothingElse) {
  // An angle supplementary to itself gives 2x = 180, so x = 90. Exactly one fact is reported, and
  // no concyclic points come from it.
  const int bad = angle(b, a, d);
  EXPECT_EQ(rules::supplementary_angles_consequences(bad, bad, given(), 0), facts::result_stored);
  EXPECT_EQ(figure::angle_at(bad).value, "90");
  EXPECT_EQ(figure::table_counts.reported_facts_count, 1);
  EXPECT_EQ(figure::table_counts.concyclic_points_count, 0);
}

// The theorem runs when it or its converse is chosen, and is cited itself.
TEST_F(SupplementaryAnglesTest, OppositeCornersMakeTheQuadrilateralConcyclicUnderTheTheoremOrItsConverse) {
  const int bad = angle(b, a, d), bcd = angle(b, c, d);
  {
    // The choice lives in this block only. With neither theorem chosen, BAD + BCD = 180 stores no
    // concyclic points.
    test_support::theorem_choice neither{{resources::rule_inscribed_quadrilateral, false},
                                         {resources::rule_concyclic_supplementary, false}};
    rules::supplementary_angles_consequences(bad, bcd, given(), 1);
    EXPECT_EQ(figure::table_counts.concyclic_points_count, 0);
  }
  test_support::theorem_choice only_131{{resources::rule_inscribed_quadrilateral, true},
                                        {resources::rule_concyclic_supplementary, false}};
  // The same two angles now store ABCD as concyclic, as record 1.
  rules::supplementary_angles_consequences(bad, bcd, given(), 1);
  ASSERT_EQ(figure::table_counts.concyclic_points_count, 1);
  facts::reason_rec stored;
  facts::fact_reason(facts::kind_concyclic_points, 1, stored, false, facts::reason_access::read);
  EXPECT_EQ(stored.head.rule, resources::rule_concyclic_supplementary);
}

}  // namespace
