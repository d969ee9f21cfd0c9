// What a stored midpoint brings along its line: the chain through equal
// segments that flank it, and the proportions through it and the midpoint
// of another whole divided in the same ratio.
#include <gtest/gtest.h>

#include <array>

#include "../facts/judgement_fixture.h"
#include "../facts/rule_selection.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/proportion_judgement.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/segment_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/equation_store.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/terms/terms.h"
#include "figure/lines.h"
#include "resources/theorem_list.h"
#include "support/fact_audit.h"

namespace rules {
namespace {

class MidpointHalves : public facts::testing::JudgementTest {
 protected:
  static int midpoint_of(int a, int b) {
    int pa = 0, pm = 0, pb = 0, line = 0, record = 0;
    return facts::find_midpoint(a, 0, b, pa, pm, pb, line, record);
  }
  static facts::store_result midpoint(int a, int m, int b, int budget) {
    facts::midpoint_operands x{a, m, b};
    int pb = 0;
    x.line = figure::line_of_two_points(a, m, x.pos_a, x.pos_m);
    figure::line_of_two_points(a, b, x.pos_a, pb);
    x.pos_b = pb;
    return facts::add_midpoint(x, given, budget);
  }
  static std::array<int, 4> positions_of(const std::array<int, 8>& points, std::array<int, 8>& positions) {
    std::array<int, 4> lines{};
    for (int k = 0; k < 8; k += 2)
      lines[k / 2] = figure::line_of_two_points(points[k], points[k + 1], positions[k], positions[k + 1]);
    return lines;
  }
  static facts::store_result proportion(const std::array<int, 8>& points) {
    facts::proportion_operands p;
    p.points = points;
    p.lines = positions_of(points, p.positions);
    return facts::add_proportional_segments(p, given, facts::budget_store_only);
  }
  // Proportions stored under the componendo rule.
  static int componendo_count() {
    int n = 0;
    for (int i = 1; i <= figure::table_counts.proportional_segments_count; ++i)
      n += facts::proportional_segments_table::live(i).head.rule == resources::rule_componendo_dividendo;
    return n;
  }
  static inline facts::reason_rec given;
};

TEST_F(MidpointHalves, EqualSegmentsFlankingAMidpointMakeItTheMidpointOfTheInnerPairOneStepFar) {
  const int a = point("A", 100, 100), c = point("C", 140, 100), g = point("G", 180, 100);
  const int m = point("M", 200, 100), h = point("H", 220, 100), d = point("D", 260, 100);
  const int b = point("B", 300, 100);
  line({a, c, g, m, h, d, b});
  facts::testing::only_rules none({});
  for (const auto& s : {std::array{a, c, d, b}, std::array{c, g, h, d}}) {
    facts::equal_segments_operands e{s[0], s[1], s[2], s[3]};
    const int l = figure::line_of_two_points(s[0], s[1], e.positions[0], e.positions[1]);
    figure::line_of_two_points(s[2], s[3], e.positions[2], e.positions[3]);
    e.lines = {l, l};
    ASSERT_GT(facts::add_equal_segments(e, given, facts::budget_store_only).record, 0);
  }
  ASSERT_GT(midpoint(a, m, b, 1).record, 0);
  EXPECT_EQ(midpoint_of(c, d), m);
  // CM = MD rests on the equal segments as well as on AM = MB.
  int pa = 0, pm = 0, pb = 0, l = 0, record = 0;
  facts::find_midpoint(c, 0, d, pa, pm, pb, l, record);
  ASSERT_GT(record, 0);
  EXPECT_EQ(facts::midpoints_table::live(record).head.premise_count, 2);
  // The chained midpoint walks no further.
  EXPECT_EQ(midpoint_of(g, h), 0);
}

// The trapezoid ABCD with AD ∥ BC, E halving AB and F drawn halfway along
// CD; a goal asks for AD + BC − 2·EF before F is known to halve CD.
TEST_F(MidpointHalves, AStoredMidpointCompletesTheMidlineAGoalEquationWaitsFor) {
  const int a = point("A", 200, 100), d = point("D", 400, 100), b = point("B", 100, 300), c = point("C", 500, 300);
  const int e = point("E", 150, 200), f = point("F", 450, 200);
  const int ad = line({a, d}), bc = line({b, c});
  line({a, e, b});
  line({c, f, d});
  line({e, f});
  ASSERT_GT(facts::add_parallel_lines({ad, bc}, given, facts::budget_store_only).record, 0);
  ASSERT_GT(midpoint(a, e, b, facts::budget_store_only).record, 0);
  const auto single = [](int x, int y) {
    char op = facts::term_single;
    std::string factor;
    int term = 0;
    facts::add_equation_of_terms(x, y, 0, 0, op, {}, 0, 0, "1", "1", factor, term);
    return term;
  };
  facts::equation_operands goal;
  goal.term_numbers = {single(a, d), single(b, c), single(e, f), 0};
  goal.coefficients = {"1", "1", "-2", "0"};
  goal.conclusion_number = 1;
  ASSERT_GT(facts::add_equation(goal, given, 1).record, 0);
  ASSERT_EQ(figure::table_counts.segment_relations_count, 0);

  ASSERT_GT(midpoint(c, f, d, 1).record, 0);
  ASSERT_EQ(figure::table_counts.segment_relations_count, 1);
  EXPECT_EQ(facts::segment_relations_table::live(1).head.rule, resources::rule_trapezoid_midline);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

// M halves BC of the triangle ABC already known, whose side AC is halved
// by N: the midline
// MN ∥ AB that the triangle's rules give has its own consequences run at
// once when the midpoint comes with a budget.
TEST_F(MidpointHalves, TheTrianglesOnTheHalvedSideRunWithTheMidpointsBudget) {
  const facts::testing::only_rules rules({resources::rule_triangle_midline});
  const int a = point("A", 200, 100), b = point("B", 100, 300), c = point("C", 300, 300);
  const int m = point("M", 200, 300), n = point("N", 250, 200);
  line({a, b});
  line({b, m, c});
  line({a, n, c});
  line({m, n});
  line({a, m});
  ASSERT_GT(midpoint(a, n, c, facts::budget_store_only).record, 0);
  int code = 0;
  ASSERT_GT(facts::find_or_add_triangle(a, b, c, code), 0);
  ASSERT_GT(midpoint(b, m, c, 2).record, 0);
  int parallel = 0;
  for (int r = 1; r <= figure::table_counts.parallel_lines_count; ++r)
    if (facts::parallel_lines_table::kind.head(r).rule == resources::rule_triangle_midline) parallel = r;
  ASSERT_GT(parallel, 0);
  EXPECT_NE(facts::parallel_lines_table::kind.tail(parallel).status, facts::status_new);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

// AC : CB = EF : FG end to end on two lines, M the midpoint of AB and N of
// EG.
class MidpointProportions : public MidpointHalves {
 protected:
  void SetUp() override {
    MidpointHalves::SetUp();
    a = point("A", 100, 100), c = point("C", 160, 100), m = point("M", 200, 100), b = point("B", 300, 100);
    e = point("E", 100, 300), f = point("F", 130, 300), n = point("N", 150, 300), g = point("G", 200, 300);
    line({a, c, m, b});
    line({e, f, n, g});
  }
  int a = 0, c = 0, m = 0, b = 0, e = 0, f = 0, n = 0, g = 0;
};

TEST_F(MidpointProportions, TheDistancesToTheDividingPointsAreInTheProportionOfTheHalves) {
  facts::testing::only_rules none({});
  ASSERT_GT(midpoint(e, n, g, facts::budget_store_only).record, 0);
  ASSERT_GT(proportion({a, c, c, b, e, f, f, g}).record, 0);
  ASSERT_GT(midpoint(a, m, b, 1).record, 0);
  EXPECT_EQ(componendo_count(), 4);
  for (const int end : {a, b}) {
    for (const int other : {e, g}) {
      facts::reason_head_rec premises;
      int stored = 0;
      EXPECT_TRUE(facts::proportion_known({c, m, end, m, f, n, other, n}, premises, stored)) << end << other;
      ASSERT_GT(stored, 0);
      const auto& head = facts::proportional_segments_table::live(stored).head;
      EXPECT_EQ(head.premise_count, 3);
    }
  }
}

TEST_F(MidpointProportions, AProportionDividedAtTheMidpointItselfGivesNone) {
  facts::testing::only_rules none({});
  ASSERT_GT(midpoint(e, n, g, facts::budget_store_only).record, 0);
  ASSERT_GT(proportion({a, m, m, b, e, n, n, g}).record, 0);
  ASSERT_GT(midpoint(a, m, b, 1).record, 0);
  EXPECT_EQ(componendo_count(), 0);
}

}  // namespace
}  // namespace rules
