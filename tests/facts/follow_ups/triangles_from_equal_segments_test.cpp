// Two equal segments and the triangles standing on them: a pair that meets
// a congruence criterion is stored once, apex to apex, under the first
// criterion met in the first solving run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/triangle_pair_stores.h"
#include "facts/follow_ups/triangles_from_equal_segments.h"
#include "figure/angles.h"
#include "facts/judgement_fixture.h"
#include "platform/ui.h"
#include "resources/theorem_list.h"
#include "facts/rule_selection.h"
#include "statement/solving.h"
#include "support/index_checker.h"

namespace facts::testing {
namespace {

// ABP and CDQ, the same triangle moved, made in this order.
class TrianglesFromEqualSegments : public JudgementTest {
 protected:
  // CDQ is ABP shifted by (200, 50), and it is made after it. The loop test calls SetUp again for
  // each case.
  void SetUp() override {
    JudgementTest::SetUp();
    platform::set_status(1, "");
    a = point("A", 100, 100);
    b = point("B", 200, 100);
    p = point("P", 120, 180);
    c = point("C", 300, 150);
    d = point("D", 400, 150);
    q = point("Q", 320, 230);
    for (auto [x, y] : {std::pair{a, b}, std::pair{a, p}, std::pair{b, p}, std::pair{c, d}, std::pair{c, q},
                        std::pair{d, q}})
      line({x, y});
  }
  // Solving state is global, so it is reset here to keep later tests from seeing a solving run in
  // progress.
  void TearDown() override { statement::solving.solve_state = statement::solve_none; }
  // Passes the budget through: budget_store_only only stores, while 1 lets the store act on the
  // new equality.
  static int equal_sides(int w, int x, int y, int z, int budget) {
    return add_equal_segments({w, x, y, z}, {}, budget).result;
  }
  // The angles at A and C between each triangle's two sides, PAB and QCD.
  void equal_angles_at_a_and_c() const {
    std::string text;
    const int x = std::abs(figure::angle_number(p, a, b, text, 0));
    const int y = std::abs(figure::angle_number(q, c, d, text, 0));
    ASSERT_EQ(add_angle_relation({{x, y, 0}, {"1", "-1", "0"}, "0"}, {}, budget_store_only).result, 1);
  }
  static const facts::reason_head_rec& stored(int record) { return congruent_triangles_table::live(record).head; }
  int a = 0, b = 0, p = 0, c = 0, d = 0, q = 0;
};

// AP = CQ and the angles at A and C are stored first. Only the last equality, AB = CD, is stored
// with budget 1, and that completes SAS. The pair is named apex to apex, ABP with CDQ. Its
// premises list the newest equality first: 2, then 1, then the angle relation.
TEST_F(TrianglesFromEqualSegments, ANewEqualityFindsTheCongruenceItCompletes) {
  only_rules rules(
      {resources::rule_sas, resources::rule_asa, resources::rule_aas, resources::rule_sss, resources::rule_hl});
  ASSERT_EQ(equal_sides(a, p, c, q, budget_store_only), 1);
  equal_angles_at_a_and_c();
  equal_sides(a, b, c, d, 1);
  ASSERT_EQ(figure::table_counts.congruent_triangles_count, 1);
  EXPECT_EQ(congruent_text(1), "△ABP≌△CDQ");
  EXPECT_EQ(congruent_triangles_table::live(1).code, 1);
  const auto& head = stored(1);
  EXPECT_EQ(head.rule, resources::rule_sas);
  ASSERT_EQ(head.premise_count, 3);
  EXPECT_EQ(head.premises[0], (facts::premise_rec{facts::kind_equal_segments, 2}));
  EXPECT_EQ(head.premises[1], (facts::premise_rec{facts::kind_equal_segments, 1}));
  EXPECT_EQ(head.premises[2], (facts::premise_rec{facts::kind_angle_relations, 1}));
  EXPECT_TRUE(test_support::index_is_sound(congruent_triangles_table::kind.index));
}

// All three pairs of sides are equal, and the angles at A and C are equal too. With every
// criterion on, the one stored is SSS, citing equal segments 3, 2 and 1. A given apex or no
// criteria stores nothing.
TEST_F(TrianglesFromEqualSegments, TheFirstSolvingRunStoresTheFirstCriterionMet) {
  struct case_rec {
    const char* what;
    std::vector<int> rules;
    int given;
    int stored;
  };
  for (const case_rec& r : {case_rec{"all criteria",
                                     {resources::rule_sas, resources::rule_asa, resources::rule_aas,
                                      resources::rule_sss, resources::rule_hl},
                                     0,
                                     1},
                            case_rec{"a given apex",
                                     {resources::rule_sas, resources::rule_asa, resources::rule_aas,
                                      resources::rule_sss, resources::rule_hl},
                                     3,
                                     0},
                            case_rec{"criteria off", {}, 0, 0}}) {
    SCOPED_TRACE(r.what);
    SetUp();
    only_rules rules(r.rules);
    ASSERT_EQ(equal_sides(a, b, c, d, budget_store_only), 1);
    ASSERT_EQ(equal_sides(a, p, c, q, budget_store_only), 1);
    ASSERT_EQ(equal_sides(b, p, d, q, budget_store_only), 1);
    equal_angles_at_a_and_c();
    // Marks a solving run as under way, as the case's expectation needs.
    statement::solving.solve_state = 1;
    facts::reason_rec reason;
    facts::add_premise(facts::kind_equal_segments, 1, 0, 0, reason.head);
    // The "a given apex" case passes C as the given point; the others pass 0.
    const int given = r.given == 3 ? c : 0;
    triangles_from_equal_segments(a, b, c, d, reason, given, 0);
    ASSERT_EQ(figure::table_counts.congruent_triangles_count, r.stored);
    if (r.stored == 1) {
      const auto& head = stored(1);
      EXPECT_EQ(head.rule, resources::rule_sss);
      ASSERT_EQ(head.premise_count, 3);
      EXPECT_EQ(head.premises[0], (facts::premise_rec{facts::kind_equal_segments, 3}));
      EXPECT_EQ(head.premises[1], (facts::premise_rec{facts::kind_equal_segments, 2}));
      EXPECT_EQ(head.premises[2], (facts::premise_rec{facts::kind_equal_segments, 1}));
    }
    EXPECT_TRUE(test_support::index_is_sound(congruent_triangles_table::kind.index));
    // Reset for each case, because the next case's SetUp does not touch solving state.
    statement::solving.solve_state = statement::solve_none;
  }
}

// An isosceles triangle XYZ (YX = YZ) cut by YP, P on its base XZ, with
// the angles at Y made equal: the angles at P are adjacent on the base.
class HalvesOfAnIsoscelesTriangle : public JudgementTest {
 protected:
  // P lies on line XZ between X and Z. The equal angles at Y make YP split the apex angle.
  void SetUp() override {
    JudgementTest::SetUp();
    y = point("Y", 200, 100);
    x = point("X", 100, 300);
    p = point("P", 200, 300);
    z = point("Z", 300, 300);
    line({x, p, z});
    line({y, x});
    line({y, z});
    line({y, p});
    ASSERT_EQ(add_equal_segments({y, x, y, z}, {}, budget_store_only).result, 1);
    std::string text;
    const int left = std::abs(figure::angle_number(x, y, p, text, 0));
    const int right = std::abs(figure::angle_number(z, y, p, text, 0));
    ASSERT_EQ(add_angle_relation({{left, right, 0}, {"1", "-1", "0"}, "0"}, {}, budget_store_only).result, 1);
  }
  int x = 0, y = 0, p = 0, z = 0;
};

// Sides YX and YZ with the shared YP and the equal angles at Y meet SAS, citing only equal
// segments 1 and angle relation 1. The angles YPX and YPZ at P are adjacent on the base, and no
// further side equality is drawn from them.
TEST_F(HalvesOfAnIsoscelesTriangle, AdjacentAnglesAtTheFootAreNoCaseForAFurtherSide) {
  only_rules rules(
      {resources::rule_sas, resources::rule_asa, resources::rule_aas, resources::rule_sss, resources::rule_hl});
  facts::reason_rec reason;
  facts::add_premise(facts::kind_equal_segments, 1, 0, 0, reason.head);
  triangles_from_equal_segments(x, y, z, y, reason, 0, budget_store_only);
  ASSERT_EQ(figure::table_counts.congruent_triangles_count, 1);
  const auto& head = congruent_triangles_table::live(1).head;
  EXPECT_EQ(head.rule, resources::rule_sas);
  ASSERT_EQ(head.premise_count, 2);
  EXPECT_EQ(head.premises[0], (facts::premise_rec{facts::kind_equal_segments, 1}));
  EXPECT_EQ(head.premises[1], (facts::premise_rec{facts::kind_angle_relations, 1}));
  EXPECT_TRUE(test_support::index_is_sound(congruent_triangles_table::kind.index));
}

}  // namespace
}  // namespace facts::testing
