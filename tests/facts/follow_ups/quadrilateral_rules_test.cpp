// What stored special quadrilaterals give: a rectangle's sides, diagonals,
// angles and parallels; a trapezoid's midline; a parallelogram with equal
// adjacent sides raised to a rhombus.
#include <gtest/gtest.h>

#include <vector>

#include "facts/data/angle_relation_tables.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/judgements/equilateral_triangle.h"
#include "facts/judgements/line_judgements.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/quadrilateral_classes.h"
#include "facts/follow_ups/quadrilateral_rules.h"
#include "figure/lines.h"
#include "figure/predicates.h"
#include "facts/judgement_fixture.h"
#include "platform/ui.h"
#include "resources/theorem_list.h"
#include "facts/rule_selection.h"
#include "rules/quadrilateral_class_properties.h"

namespace facts {
namespace {

// Copies the first premise_count premises of a reason head as (kind, record) pairs in stored
// order. Tests compare the result with == against literal lists, so the order of premises matters
// as much as their content.
std::vector<std::pair<int, int>> premises_of(const facts::reason_head_rec& head) {
  std::vector<std::pair<int, int>> found;
  for (int i = 0; i < head.premise_count; ++i) found.emplace_back(head.premises[i].kind, head.premises[i].record);
  return found;
}

class QuadrilateralRules : public testing::JudgementTest {
 protected:
  // The premises of the stored equality AB = CD, empty when it is unknown.
  static std::vector<std::pair<int, int>> equality(int a, int b, int c, int d) {
    facts::reason_rec work;
    // An equality counts only when its judgement cites exactly one premise and that premise is an
    // equal-segments record. The helper then returns that record's own premises, which are the
    // facts the stored equality rests on, not the judgement's direct citation.
    if (!equal_segments_known(a, b, c, d, work) || work.head.premise_count != 1) return {};
    const premise_rec found = work.head.premises[0];
    if (found.kind != facts::kind_equal_segments) return {};
    return premises_of(equal_segments_table::live(found.record).head);
  }
  // Looks up the table declared for the fact kind and returns the rule recorded in that record's
  // head.
  static int rule_of(int kind, int record) { return declared_fact_kind(kind)->head(record).rule; }
  static int line_of(int a, int b) {
    int pa = 0, pb = 0;
    // The positions of the two points on the line are discarded. Only the line number is returned.
    return figure::line_of_two_points(a, b, pa, pb);
  }
  static int parallel_record(int l1, int l2) {
    int record = 0;
    // Returns 0 when the lines are not known parallel. The tests assert a result greater than 0 to
    // mean a stored parallel was found.
    return lines_known_parallel(l1, l2, record) ? record : 0;
  }
  static int midpoint_fact(int p, int q, int& point) {
    int pp = 0, pm = 0, pq = 0, line = 0, record = 0;
    // The middle point is passed as 0 so that the search may find any point. The point it returns
    // goes into `point`, and the record of the midpoint fact is returned.
    point = find_midpoint(p, 0, q, pp, pm, pq, line, record);
    return record;
  }
  static int store_midpoint(int p, int m, int q, int line) {
    int pp = 0, pm = 0, pq = 0;
    const auto& l = figure::line_at(line);
    // add_midpoint takes each point's position along the line together with the point, so all
    // three positions are read from the given line first.
    figure::point_position_on_line(p, l, pp);
    figure::point_position_on_line(m, l, pm);
    figure::point_position_on_line(q, l, pq);
    return add_midpoint({p, m, q, pp, pm, pq, line}, given, budget_store_only).record;
  }
  // Default-constructed and static, so every test in these fixtures stores its givens on the same
  // empty reason.
  static inline facts::reason_rec given;
};

using pairs = std::vector<std::pair<int, int>>;

TEST_F(QuadrilateralRules, ARectanglesConsequencesCiteOnlyTheRectangle) {
  const int a = point("A", 100, 100), b = point("B", 300, 100), c = point("C", 300, 200), d = point("D", 100, 200);
  // The rectangle A(100,100) B(300,100) C(300,200) D(100,200) is stored with budget_store_only, so
  // no consequence is drawn until expand below.
  const store_result stored = add_rectangle({a, b, c, d}, given, budget_store_only);
  ASSERT_EQ(stored.result, 1);
  EXPECT_EQ(platform::status_text(1), "共推出 1条信息.新增信息:DABC是长方形");
  // Derives the rectangle's consequences from its stored record. Every check below expects them to
  // cite rectangle record 1.
  rectangle_store().expand(stored.record, given, 1);
  const pairs rectangle{{facts::kind_rectangles, 1}};
  // The three cases are the opposite sides AB = CD and AD = BC, and the diagonals AC = BD. Each
  // must rest on the rectangle alone.
  for (const auto& s : {std::array{a, b, c, d}, std::array{a, d, b, c}, std::array{a, c, b, d}}) {
    EXPECT_EQ(equality(s[0], s[1], s[2], s[3]), rectangle);
  }
  // The derived equality carries rule_none, so the rectangle is cited without naming a theorem.
  EXPECT_EQ(rule_of(facts::kind_equal_segments, 1), resources::rule_none);
  // Both pairs of opposite sides: AB ∥ CD and BC ∥ AD.
  for (const auto& s : {std::array{a, b, c, d}, std::array{b, c, a, d}}) {
    const int parallel = parallel_record(line_of(s[0], s[1]), line_of(s[2], s[3]));
    ASSERT_GT(parallel, 0);
    EXPECT_EQ(premises_of(parallel_lines_table::live(parallel).head), rectangle);
    EXPECT_EQ(parallel_lines_table::live(parallel).head.rule, resources::rule_none);
  }
  // Each of the four vertex angles gets the value "90" and a value relation whose only premise is
  // the rectangle.
  for (const int angle : quadrilateral_at(1).vertex_angles) {
    EXPECT_EQ(figure::angle_at(angle).value, "90");
    const int relation = figure::angle_at(angle).value_relation;
    ASSERT_GT(relation, 0);
    EXPECT_EQ(premises_of(angle_relations_table::live(relation).head), rectangle);
  }
  // The same four points given in the rotated order BCDA are recognised as the stored rectangle.
  // The result is 0 and the count stays at 1.
  EXPECT_EQ(add_rectangle({b, c, d, a}, given, budget_store_only).result, 0);
  EXPECT_EQ(figure::table_counts.rectangles_count, 1);
}

TEST_F(QuadrilateralRules, AParallelogramWithEqualAdjacentSidesBecomesARhombus) {
  // All four sides of A(200,100) B(300,150) C(200,200) D(100,150) have the same length. The
  // parallelogram is written straight into its table, so no rule derives it.
  const int a = point("A", 200, 100), b = point("B", 300, 150), c = point("C", 200, 200), d = point("D", 100, 150);
  quadrilateral_class_layer_rec parallelogram;
  parallelogram.quadrilateral = find_or_add_quadrilateral(a, b, c, d);
  int position = 0;
  // With give_position, find reports the position where the key belongs, and store inserts the key
  // there.
  parallelograms_table::find(parallelogram, 0, position, give_position);
  ASSERT_EQ(store<parallelograms_traits>(parallelogram, {position}), 1);
  // AB = BC are adjacent sides, the condition the recheck looks for.
  ASSERT_EQ(add_equal_segments({a, b, b, c}, given, budget_store_only).result, 1);

  // Returns 1 for the one parallelogram raised to a rhombus. The second call at the end returns 0
  // because nothing is left to raise.
  EXPECT_EQ(rules::recheck_quadrilaterals_for_equal_sides(budget_store_only), 1);
  ASSERT_EQ(figure::table_counts.rhombi_count, 1);
  // The rhombus rests on the equality first and the parallelogram second, with no rule named.
  EXPECT_EQ(premises_of(rhombi_table::live(1).head),
            (pairs{{facts::kind_equal_segments, 1}, {facts::kind_parallelograms, 1}}));
  EXPECT_EQ(rhombi_table::live(1).head.rule, resources::rule_none);
  EXPECT_EQ(platform::status_text(1), "共推出 2条信息.新增信息:ABCD是菱形");
  EXPECT_EQ(parallelograms_table::kind.tail(1).status, 4);
  EXPECT_EQ(rules::recheck_quadrilaterals_for_equal_sides(budget_store_only), 0);
}

// Unlike the test above, the equality BC = CD is added with a budget of 1 instead of
// budget_store_only. Its follow-ups then raise the stored parallelogram without calling the
// recheck.
TEST_F(QuadrilateralRules, ANewEqualityOfAdjacentSidesRaisesAStoredParallelogram) {
  const int a = point("A", 200, 100), b = point("B", 300, 150), c = point("C", 200, 200), d = point("D", 100, 150);
  quadrilateral_class_layer_rec parallelogram;
  parallelogram.quadrilateral = find_or_add_quadrilateral(a, b, c, d);
  int position = 0;
  parallelograms_table::find(parallelogram, 0, position, give_position);
  store<parallelograms_traits>(parallelogram, {position});
  add_equal_segments({b, c, c, d}, given, 1);
  ASSERT_EQ(figure::table_counts.rhombi_count, 1);
  EXPECT_EQ(premises_of(rhombi_table::live(1).head),
            (pairs{{facts::kind_equal_segments, 1}, {facts::kind_parallelograms, 1}}));
}

class TrapezoidMidline : public QuadrilateralRules {
 protected:
  void SetUp() override {
    QuadrilateralRules::SetUp();
    // AB lies on y=100 and DC on y=200, so they are the bases. The legs AD and BC both pass
    // through W(200,300). M(125,150) and N(275,150) are the legs' midpoints, and MN is the
    // midline.
    a = point("A", 100, 100);
    b = point("B", 300, 100);
    c = point("C", 250, 200);
    d = point("D", 150, 200);
    w = point("W", 200, 300);
    m = point("M", 125, 150);
    n = point("N", 275, 150);
    ab = line({a, b});
    // DC's line is not kept in a member. Tests find it again with line_of(c, d).
    line({d, c});
    ad = line({a, m, d, w});
    bc = line({b, n, c, w});
    mn = line({m, n});
  }
  // A member, so only these two rules apply, and only for each test's lifetime.
  testing::only_rules midline_rules{{resources::rule_leg_midpoint_parallel, resources::rule_trapezoid_midline}};
  int a = 0, b = 0, c = 0, d = 0, w = 0, m = 0, n = 0, ab = 0, ad = 0, bc = 0, mn = 0;
};

TEST_F(TrapezoidMidline, BothLegMidpointsGiveTheMidline) {
  ASSERT_EQ(store_midpoint(a, m, d, ad), 1);
  ASSERT_EQ(store_midpoint(b, n, c, bc), 2);
  apply_trapezoid_midline_rules(a, b, c, d, given, budget_store_only);
  // The expected order is midpoint record 2 before record 1, the reverse of the order they were
  // stored in.
  const pairs midpoints{{facts::kind_midpoints, 2}, {facts::kind_midpoints, 1}};
  // The one segment relation is the midline's relation to the bases, derived by the trapezoid
  // midline rule.
  ASSERT_EQ(figure::table_counts.segment_relations_count, 1);
  const auto& relation = segment_relations_table::live(1);
  EXPECT_EQ(premises_of(relation.head), midpoints);
  EXPECT_EQ(relation.head.rule, resources::rule_trapezoid_midline);
  // MN must be parallel to both bases, and each parallel must rest on the two midpoints.
  for (const int base : {ab, line_of(c, d)}) {
    const int parallel = parallel_record(base, mn);
    ASSERT_GT(parallel, 0);
    EXPECT_EQ(premises_of(parallel_lines_table::live(parallel).head), midpoints);
    EXPECT_EQ(parallel_lines_table::live(parallel).head.rule, resources::rule_trapezoid_midline);
  }
}

TEST_F(TrapezoidMidline, AParallelThroughOneLegMidpointHalvesTheOtherLeg) {
  ASSERT_EQ(store_midpoint(a, m, d, ad), 1);
  // AB ∥ MN is stored with an empty reason and becomes parallel record 1. Together with midpoint M
  // it is the only thing the rule can use.
  ASSERT_EQ(add_parallel_lines({ab, mn}, {}, budget_store_only).result, 1);
  apply_trapezoid_midline_rules(a, b, c, d, given, budget_store_only);
  int point = 0;
  // The midpoint of BC is searched for without naming it. The rule must have put it at N, as
  // N(275,150) halves B(300,100)–C(250,200).
  const int fact = midpoint_fact(b, c, point);
  ASSERT_GT(fact, 0);
  EXPECT_EQ(point, n);
  EXPECT_EQ(premises_of(midpoints_table::live(fact).head),
            (pairs{{facts::kind_parallel_lines, 1}, {facts::kind_midpoints, 1}}));
  EXPECT_EQ(midpoints_table::live(fact).head.rule, resources::rule_leg_midpoint_parallel);
}

}  // namespace
}  // namespace facts

namespace facts {
namespace {

TEST_F(QuadrilateralRules, ANewMidpointOfARectanglesSideGivesTheMidline) {
  // Only the trapezoid midline rule applies here. The rectangle is treated as a trapezoid whose
  // legs are AB and DC and whose bases are BC and DA.
  testing::only_rules midline{{resources::rule_trapezoid_midline}};
  const int a = point("A", 100, 100), b = point("B", 300, 100), c = point("C", 300, 200), d = point("D", 100, 200);
  const int m = point("M", 200, 100), n = point("N", 200, 200);
  const int ab = line({a, m, b}), dc = line({d, n, c});
  const int mn = line({m, n});
  ASSERT_EQ(add_rectangle({a, b, c, d}, given, budget_store_only).result, 1);
  ASSERT_EQ(store_midpoint(d, n, c, dc), 1);
  // The first midpoint is stored with budget_store_only, so it draws no midline yet.
  EXPECT_EQ(figure::table_counts.segment_relations_count, 0);

  int pa = 0, pm = 0, pb = 0;
  figure::point_position_on_line(a, figure::line_at(ab), pa);
  figure::point_position_on_line(m, figure::line_at(ab), pm);
  figure::point_position_on_line(b, figure::line_at(ab), pb);
  // A budget of 1 lets the new midpoint M of AB run its follow-ups. These find N and the rectangle
  // and derive the midline.
  ASSERT_EQ(add_midpoint({a, m, b, pa, pm, pb, ab}, given, 1).record, 2);
  // The premises are the new midpoint, the older one, and the rectangle that supplies the parallel
  // bases.
  const pairs premises{{facts::kind_midpoints, 2}, {facts::kind_midpoints, 1}, {facts::kind_rectangles, 1}};
  for (const int side : {line_of(b, c), line_of(d, a)}) {
    const int parallel = parallel_record(side, mn);
    ASSERT_GT(parallel, 0);
    EXPECT_EQ(premises_of(parallel_lines_table::live(parallel).head), premises);
    EXPECT_EQ(parallel_lines_table::live(parallel).head.rule, resources::rule_trapezoid_midline);
  }
  ASSERT_EQ(figure::table_counts.segment_relations_count, 1);
  EXPECT_EQ(segment_relations_table::live(1).head.rule, resources::rule_trapezoid_midline);
}

}  // namespace
}  // namespace facts
