#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "arith/plain_operations.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/reasons/reasons.h"
#include "facts/tables/segment_candidates.h"
#include "facts/tables/tried_constructions.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/equation_store.h"
#include "figure/data/table_counts.h"
#include "resources/theorem_list.h"
#include "term_fixture.h"

namespace combine::testing {
namespace {

using facts::term_single;

// The trapezoid ABCD with AD ∥ BC, its bases extended to G and H (AGHB a
// trapezoid too); E halves AB, F is drawn halfway along CD.
class MidlineEquationsTest : public TermTest {
 protected:
  void SetUp() override {
    a = point("A", 200, 100), d = point("D", 400, 100), g = point("G", 600, 100);
    b = point("B", 100, 300), c = point("C", 500, 300), h = point("H", 700, 300);
    e = point("E", 150, 200), f = point("F", 450, 200);
    line({a, d, g});
    line({b, c, h});
    line({a, e, b});
    line({c, f, d});
    line({e, f});
    line({g, h});
    parallel = facts::add_parallel_lines({line_of(a, d), line_of(b, c)}, {}, facts::budget_store_only).record;
    facts::add_midpoint({a, e, b}, {}, facts::budget_store_only);
  }

  // The goal k0·P0P1 + k1·P2P3 + k2·P4P5 (P0P1 + P2P3 − 2·P4P5 unless
  // told) as the expression of conclusion n, its consequences run at once.
  static int goal(std::array<int, 6> p, int n, const std::array<std::string, 3>& k = {"1", "1", "-2"}) {
    facts::equation_operands q;
    q.term_numbers = {file_term({p[0], p[1]}, term_single), file_term({p[2], p[3]}, term_single),
                      file_term({p[4], p[5]}, term_single), 0};
    q.coefficients = {k[0], k[1], k[2], "0"};
    q.conclusion_number = n;
    return facts::add_equation(q, {}, 1).record;
  }

  int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0, parallel = 0;
};

TEST_F(MidlineEquationsTest, TheBasesOfATrapezoidAndItsMidlineGiveARelationAndTheGoalOverTheMidline) {
  const int midpoint_f = facts::add_midpoint({c, f, d}, {}, facts::budget_store_only).record;
  const int expression = goal({a, d, b, c, e, f}, 1);
  ASSERT_GT(expression, 0);

  ASSERT_EQ(figure::table_counts.segment_relations_count, 1);
  facts::reason_rec reason;
  facts::fact_reason(facts::kind_segment_relations, 1, reason, false, facts::reason_access::read);
  EXPECT_EQ(reason.head.rule, resources::rule_trapezoid_midline);
  const auto& premises = reason.head.premises;
  const auto has = [&](int kind, int record) {
    for (int i = 0; i < reason.head.premise_count; ++i)
      if (premises[i] == facts::premise_rec{kind, record}) return true;
    return false;
  };
  EXPECT_EQ(reason.head.premise_count, 3);
  EXPECT_TRUE(has(facts::kind_parallel_lines, parallel));
  EXPECT_TRUE(has(facts::kind_midpoints, 1)) << "E halves AB";
  EXPECT_TRUE(has(facts::kind_midpoints, midpoint_f));
  const auto& relation = facts::segment_relations_table::live(1);
  const std::array<std::string, 3> k = relation.coefficients;
  EXPECT_EQ(arith::add(arith::add(k[0], k[1]), k[2]), "0") << "AD + BC − 2·EF";
  EXPECT_EQ(relation.value, "0");

  // The goal over the midline EF is the expression itself: it takes the
  // value 0, on the midline relation's premises and the goal.
  const auto& answered = facts::equations_table::live(expression);
  EXPECT_EQ(answered.constant, "0");
  EXPECT_EQ(facts::equations_table::kind.tail(expression).conclusion_number, 1);
  EXPECT_EQ(figure::table_counts.midpoint_candidates_count, 0);
}

TEST_F(MidlineEquationsTest, TwiceTheMidlineLessOneBaseIsTheOtherBase) {
  facts::add_midpoint({c, f, d}, {}, facts::budget_store_only);
  // AD − 2·EF + BC, the midline read first.
  const int expression = goal({a, d, e, f, b, c}, 1, {"1", "-2", "1"});
  ASSERT_GT(expression, 0);
  ASSERT_EQ(figure::table_counts.segment_relations_count, 1);
  const auto& relation = facts::segment_relations_table::live(1);
  // 2·EF − AD − BC = 0 in whatever order and scale the store keeps it.
  const auto segment = [&](int i) { return std::array{relation.points[2 * i], relation.points[2 * i + 1]}; };
  std::string midline;
  for (int i = 0; i < 3; ++i)
    if (same_quantity(segment(i), {e, f})) midline = relation.coefficients[i];
  ASSERT_NE(midline, "");
  for (int i = 0; i < 3; ++i) {
    if (same_quantity(segment(i), {e, f})) continue;
    EXPECT_TRUE(same_quantity(segment(i), {a, d}) || same_quantity(segment(i), {b, c}));
    EXPECT_EQ(arith::divide(relation.coefficients[i], midline), "-1/2");
  }
  EXPECT_EQ(facts::equations_table::live(expression).constant, "0");
}

TEST_F(MidlineEquationsTest, AMissingMidpointOfTheOtherLegIsPutAsideOnceInARun) {
  ASSERT_GT(goal({a, d, b, c, e, f}, 1), 0);
  EXPECT_EQ(figure::table_counts.segment_relations_count, 0);
  ASSERT_EQ(figure::table_counts.midpoint_candidates_count, 1);
  EXPECT_EQ(facts::segment_candidates.midpoint_candidates[1].layers[0].ends, (std::array{std::min(c, d), 0, std::max(c, d)}));
  EXPECT_EQ(facts::tried_constructions.midpoint_candidate_recorded, 1);

  // AGHB needs the midpoint of GH: nothing more is put aside.
  ASSERT_GT(goal({a, g, b, h, e, f}, 2), 0);
  EXPECT_EQ(figure::table_counts.midpoint_candidates_count, 1);
}

}  // namespace
}  // namespace combine::testing
