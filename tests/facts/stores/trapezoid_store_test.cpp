// The trapezoid store: a trapezoid with equal legs and alike base angles is
// stored isosceles, one with equal legs that lean the same way is a
// parallelogram, and an isosceles trapezoid's consequences give its equal
// sides, diagonals and angles.
#include <gtest/gtest.h>

#include "facts/angle_figure_fixture.h"
#include "facts/derived_facts.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/follow_ups/quadrilateral_rules.h"
#include "facts/stores/trapezoid_store.h"
#include "platform/ui.h"
#include "resources/theorem_list.h"
#include "facts/rule_selection.h"
#include "rules/quadrilateral_class_properties.h"

namespace facts::testing {
namespace {

class TrapezoidStore : public AngleFigureTest {
 protected:
  // A(100,100), B(300,100), C at (cx,200), D(150,200); with `w` the legs'
  // lines meet at W(200,300).
  void figure(int cx, bool w) {
    // Worked figure: with cx = 250 the legs AD and BC each run 50 across by 100 down in mirror
    // directions, reaching x = 200 at y = 300. With cx = 350 both legs run 50 by 100 the same way
    // and AB = DC = 200.
    a = point("A", 100, 100);
    b = point("B", 300, 100);
    c = point("C", cx, 200);
    d = point("D", 150, 200);
    // W and the leg lines are added only where a test needs W's equal segments.
    if (!w) return;
    this->w = point("W", 200, 300);
    line({a, d, this->w});
    line({b, c, this->w});
  }
  // Gives AD = BC as equal-segments record 1, with an empty reason, storing only.
  void legs_given_equal() const {
    ASSERT_EQ(add_equal_segments({a, d, b, c}, {}, budget_store_only).result, 1);
  }
  int store(int class_code) const { return add_trapezoid({a, b, c, d, class_code}, {}, budget_store_only).result; }
  static int run(int record) { return trapezoid_store().expand(record, {}, 1); }
  // The class code lives on the quadrilateral that the trapezoid record points to, not on the
  // trapezoid record itself.
  static int class_of_trapezoid(int record) {
    return quadrilateral_at(trapezoids_table::live(record).quadrilateral).class_code;
  }
  int d = 0, w = 0;
};

TEST_F(TrapezoidStore, EqualLegsWithAlikeBaseAnglesMakeAnIsoscelesTrapezoid) {
  figure(250, true);
  legs_given_equal();
  // Asked for a plain trapezoid, the store upgrades it because AD = BC is already known, and cites
  // that fact.
  EXPECT_EQ(store(class_trapezoid), 1);
  ASSERT_EQ(figure::table_counts.trapezoids_count, 1);
  EXPECT_EQ(class_of_trapezoid(1), class_isosceles_trapezoid);
  EXPECT_EQ(citation(facts::kind_trapezoids, 1),
            (cited{{{facts::kind_equal_segments, 1}}, resources::rule_isosceles_trapezoid_definition}));
  EXPECT_TRUE(platform::status_text(1).ends_with("ABCD是等腰梯形"));
}

TEST_F(TrapezoidStore, EqualLegsLeaningTheSameWayMakeAParallelogramOrNothing) {
  figure(350, false);
  legs_given_equal();
  {
    // Without the parallel-equal-sides rule, legs that lean the same way give neither kind, so
    // nothing is stored.
    only_rules without_parallel_equal_sides{{resources::rule_interior_angles,
                                             resources::rule_parallel_segments_between_parallels,
                                             resources::rule_isosceles_trapezoid_definition}};
    EXPECT_EQ(store(class_trapezoid), 0);
    EXPECT_EQ(figure::table_counts.parallelograms_count, 0);
  }
  only_rules with_parallel_equal_sides{
      {resources::rule_interior_angles, resources::rule_parallel_segments_between_parallels,
       resources::rule_parallelogram_by_parallel_equal_sides, resources::rule_isosceles_trapezoid_definition}};
  // With that rule chosen, the same call stores a parallelogram and no trapezoid, citing AD = BC.
  EXPECT_EQ(store(class_trapezoid), 1);
  EXPECT_EQ(figure::table_counts.trapezoids_count, 0);
  ASSERT_EQ(figure::table_counts.parallelograms_count, 1);
  EXPECT_EQ(citation(facts::kind_parallelograms, 1),
            (cited{{{facts::kind_equal_segments, 1}}, resources::rule_parallel_segments_between_parallels}));
}

TEST_F(TrapezoidStore, APlainTrapezoidIsNamedSoAndPointsMakingNoQuadrilateralStoreNothing) {
  figure(250, false);
  EXPECT_EQ(store(class_trapezoid), 1);
  EXPECT_EQ(class_of_trapezoid(1), class_trapezoid);
  EXPECT_TRUE(platform::status_text(1).ends_with("ABCD是梯形"));
  // Storing the same trapezoid again returns 0.
  EXPECT_EQ(store(class_trapezoid), 0);
  facts::reason_rec given;
  // Refused orders: two that repeat A, and A, C, B, D, whose sides AC and BD cross at (200,
  // 166.7). Each gives result 0 and record 0.
  for (const auto& v : {std::array{a, b, a, d}, std::array{a, b, c, a}, std::array{a, c, b, d}}) {
    const store_result refused = add_trapezoid({v[0], v[1], v[2], v[3], class_trapezoid}, given, budget_store_only);
    EXPECT_EQ(refused.result, 0);
    EXPECT_EQ(refused.record, 0);
  }
  EXPECT_EQ(figure::table_counts.trapezoids_count, 1);
}

TEST_F(TrapezoidStore, AnIsoscelesTrapezoidGivesEqualSidesDiagonalsAndAnglesOnce) {
  figure(250, true);
  legs_given_equal();
  ASSERT_EQ(store(class_trapezoid), 1);
  // One run yields everything checked below. The closing rerun must return 0 and leave every table
  // count as it was.
  run(1);
  const cited by_the_trapezoid{{{facts::kind_trapezoids, 1}}, resources::rule_none};
  // The trapezoid keeps the record of its AB ∥ DC fact, which must match the record the parallel
  // lookup finds.
  const int base_parallel = trapezoids_table::live(1).base_parallel_fact;
  ASSERT_GT(base_parallel, 0);
  EXPECT_EQ(parallel_record(a, b, c, d), base_parallel);
  EXPECT_EQ(citation(facts::kind_parallel_lines, base_parallel), by_the_trapezoid);
  struct segments_case {
    int p, q, r, s, rule;
  };
  // WA = WB (each 100 by 200) and WD = WC (each 50 by 100) name no rule; only the diagonals AC =
  // BD cite one.
  for (const auto& x :
       {segments_case{a, w, b, w, resources::rule_none}, segments_case{d, w, c, w, resources::rule_none},
        segments_case{a, c, b, d, resources::rule_isosceles_trapezoid_diagonals}}) {
    const int record = equal_segments_record(x.p, x.q, x.r, x.s);
    ASSERT_GT(record, 0) << x.rule;
    EXPECT_EQ(citation(facts::kind_equal_segments, record), (cited{{{facts::kind_trapezoids, 1}}, x.rule}));
  }
  // These are the base angles at each base and the angles the diagonals make with base DC or AB,
  // all cited under one rule.
  for (const auto& [g1, g2] : {std::pair{angle(b, c, d), angle(c, d, a)}, std::pair{angle(a, b, c), angle(b, a, d)},
                               std::pair{angle(a, c, d), angle(b, d, c)}, std::pair{angle(a, b, d), angle(b, a, c)}}) {
    const int record = angle_relation_record(g1, g2, "-1", "0");
    ASSERT_GT(record, 0);
    EXPECT_EQ(citation(facts::kind_angle_relations, record),
              (cited{{{facts::kind_trapezoids, 1}}, resources::rule_isosceles_trapezoid_angles}));
  }
  EXPECT_EQ(trapezoid_store().text(1), "ABCD是等腰梯形");
  const auto counts = figure::table_counts;
  EXPECT_EQ(run(1), 0);
  EXPECT_EQ(figure::table_counts, counts);
}

TEST_F(TrapezoidStore, AStoredTrapezoidWithLegsFoundEqualLaterBecomesIsoscelesInPlace) {
  figure(250, true);
  ASSERT_EQ(store(class_trapezoid), 1);
  legs_given_equal();
  // Rechecking after AD = BC is known makes record 1 isosceles in place. The count stays 1, its
  // citation and text change, and the diagonal fact exists without any run.
  rules::recheck_quadrilaterals_for_equal_sides(budget_store_only);
  ASSERT_EQ(figure::table_counts.trapezoids_count, 1);
  EXPECT_EQ(class_of_trapezoid(1), class_isosceles_trapezoid);
  EXPECT_EQ(citation(facts::kind_trapezoids, 1),
            (cited{{{facts::kind_equal_segments, 1}}, resources::rule_isosceles_trapezoid_definition}));
  EXPECT_EQ(trapezoid_store().text(1), "ABCD是等腰梯形");
  const int diagonals = equal_segments_record(a, c, b, d);
  ASSERT_GT(diagonals, 0);
  EXPECT_EQ(citation(facts::kind_equal_segments, diagonals),
            (cited{{{facts::kind_trapezoids, 1}}, resources::rule_isosceles_trapezoid_diagonals}));
}

TEST_F(TrapezoidStore, AStoredTrapezoidWithEqualBasesFoundLaterBecomesAParallelogram) {
  figure(350, false);
  ASSERT_EQ(store(class_trapezoid), 1);
  // AB and DC are parallel and now equal at 200, so the recheck stores a parallelogram citing this
  // fact.
  ASSERT_EQ(add_equal_segments({a, b, c, d}, {}, budget_store_only).result, 1);
  rules::recheck_quadrilaterals_for_equal_sides(budget_store_only);
  ASSERT_EQ(figure::table_counts.parallelograms_count, 1);
  EXPECT_EQ(citation(facts::kind_parallelograms, 1),
            (cited{{{facts::kind_equal_segments, 1}}, resources::rule_parallelogram_by_parallel_equal_sides}));
}

}  // namespace
}  // namespace facts::testing
