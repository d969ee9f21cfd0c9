// The tangent store: tangents kept with their touch points in line order,
// grown into common tangents, reported, and what they give: the radius to
// the point of contact perpendicular, the tangent-chord angles, the
// tangent-secant proportion, and the equal lengths, touch segments and
// parallel chords of two common tangents.
#include <gtest/gtest.h>

#include "facts/angle_figure_fixture.h"
#include "facts/derived_facts.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/stores/tangent_store.h"
#include "facts/stores/collinear_points.h"
#include "platform/ui.h"
#include "resources/theorem_list.h"
#include "facts/rule_selection.h"
#include "support/index_checker.h"

namespace facts::testing {
namespace {

// Fixture helpers build circles straight into the figure and wrap add_tangent and expand, so each
// test can read both the result flag and the record number the store reports.
class TangentStore : public AngleFigureTest {
 protected:
  void SetUp() override { JudgementTest::SetUp(); }
  // Appends a circle record with its centre point, its drawn centre and the points lying on it.
  // Returns the circle's number, which tests pass as the circle of a tangent.
  static int circle(int centre, int cx, int cy, std::initializer_list<int> through) {
    const int c = figure::append_circle_record();
    auto& layer = figure::circle_at(c);
    layer.cx = cx;
    layer.cy = cy;
    layer.centre = centre;
    for (int p : through) layer.points_on.append(p);
    return c;
  }
  // A tangent is {line, touch point, circle, second touch point, second circle}; 0, 0 for the
  // second pair means a tangent to one circle. The record number is written out even when the
  // result is 0, so a duplicate still reports the record it matched.
  static int store(int line, int t1, int c1, int t2, int c2, int& fact_number, int budget = budget_store_only) {
    const store_result stored = add_tangent({line, t1, c1, t2, c2}, {}, budget);
    fact_number = stored.record;
    return stored.result;
  }
  // Runs one record's consequences with an empty reason and budget 1. After that the record is
  // marked deleted, and a second run returns 0.
  static int expand(int record) { return tangent_store().expand(record, {}, 1); }
  static const tangent_layer_rec& fact(int record) { return tangents_table::live(record); }
};

// Circle round O through T, U and V; the tangent STP at T; the secant SUV.
class TangentAtAPoint : public TangentStore {
 protected:
  // Worked figure: the radius is 100, since OT is vertical and OU and OV are each 60 by 80. STP is
  // the line y = 100, square to OT. S, U and V rise 4 for every 3 across, so SUV is straight.
  void SetUp() override {
    TangentStore::SetUp();
    o = point("O", 200, 200);
    t = point("T", 200, 100);
    u = point("U", 140, 120);
    v = point("V", 260, 280);
    s = point("S", 125, 100);
    p = point("P", 300, 100);
    c1 = circle(o, 200, 200, {t, u, v});
    tangent_line = line({s, t, p});
    facts::reason_rec given;
    // The secant is its own collinear fact, so the tangent-secant proportion can cite it; its
    // record is kept for that check.
    const facts::store_result stored = facts::add_collinear_points({s, u, v}, given, 0);
    ASSERT_EQ(stored.result, 1);
    collinear = stored.record;
  }
  int o = 0, t = 0, u = 0, v = 0, s = 0, p = 0, c1 = 0, tangent_line = 0, collinear = 0;
};

TEST_F(TangentAtAPoint, ATangentIsStoredOnceAndReported) {
  int record = 0;
  EXPECT_EQ(store(tangent_line, t, c1, 0, 0, record), 1);
  ASSERT_EQ(record, 1);
  EXPECT_EQ(fact(1).touch_points, (std::array{t, 0}));
  EXPECT_EQ(fact(1).circles, (std::array{c1, 0}));
  EXPECT_EQ(fact(1).common_tangent_kind, 0);
  EXPECT_TRUE(platform::status_text(1).ends_with("SP是⊙O的切线"));
  int again = 0;
  // A duplicate stores nothing but hands back the existing record 1.
  EXPECT_EQ(store(tangent_line, t, c1, 0, 0, again), 0);
  EXPECT_EQ(again, 1);
  EXPECT_EQ(figure::table_counts.tangents_count, 1);
  int refused = 0;
  // Under budget_nothing the store refuses outright and reports record 0, not the matching record.
  EXPECT_EQ(store(tangent_line, t, c1, 0, 0, refused, budget_nothing), 0);
  EXPECT_EQ(refused, 0);
}

TEST_F(TangentAtAPoint, TheTangentGivesTheRadiusChordAnglesAndSecantProportion) {
  // Each pass reruns SetUp, and expecting record 1 relies on starting from empty tables. The
  // radius perpendicular is asserted in both passes, so neither chosen rule gates it.
  for (const bool with_theorems : {true, false}) {
    SCOPED_TRACE(with_theorems);
    SetUp();
    only_rules chosen(with_theorems
                          ? std::vector<int>{resources::rule_tangent_chord_angle, resources::rule_tangent_secant}
                          : std::vector<int>{});
    int record = 0;
    ASSERT_EQ(store(tangent_line, t, c1, 0, 0, record), 1);
    expand(1);
    EXPECT_EQ(tangents_table::kind.tail(1).status, facts::status_deleted);
    EXPECT_EQ(expand(1), 0);
    const int radius = perpendicular_record(s, p, o, t);
    ASSERT_GT(radius, 0);
    EXPECT_EQ(citation(facts::kind_perpendicular_lines, radius),
              (cited{{{facts::kind_tangents, 1}}, resources::rule_none}));
    const int equal = angle_relation_record(angle(s, t, u), angle(t, v, u), "-1", "0");
    const int supplementary = angle_relation_record(angle(s, t, v), angle(t, u, v), "1", "180");
    if (!with_theorems) {
      EXPECT_EQ(equal, 0);
      EXPECT_EQ(supplementary, 0);
      EXPECT_EQ(figure::table_counts.proportional_segments_count, 0);
      continue;
    }
    ASSERT_GT(equal, 0);
    EXPECT_EQ(citation(facts::kind_angle_relations, equal).rule, resources::rule_tangent_chord_angle);
    EXPECT_GT(supplementary, 0);
    // Worked proportion: ST = 75, SU = 25 (15 by 20) and SV = 225 (135 by 180), so ST² = 5625 =
    // SU·SV. The fact cites the secant first, then the tangent.
    ASSERT_EQ(figure::table_counts.proportional_segments_count, 1);
    EXPECT_EQ(citation(facts::kind_proportional_segments, 1),
              (cited{{{facts::kind_collinear_points, collinear}, {facts::kind_tangents, 1}},
                     resources::rule_tangent_secant}));
    EXPECT_EQ(proportional_segments_table::live(1).head.product_form, 1);
  }
}

// Circles round O and Q; the common tangents CDX and ABX cross at X.
class CommonTangents : public TangentStore {
 protected:
  // Worked figure: the radii are 150 (OA and OC, each 90 by 120) and 30 (QB and QD, each 18 by
  // 24). OX = 250 and QX = 50, the same 5 to 1 as the radii, so XA = XC = 200 and XB = XD = 40.
  void SetUp() override {
    TangentStore::SetUp();
    o = point("O", 150, 200);
    a = point("A", 240, 80);
    c = point("C", 240, 320);
    q = point("Q", 350, 200);
    b = point("B", 368, 176);
    d = point("D", 368, 224);
    x = point("X", 400, 200);
    first = circle(o, 150, 200, {a, c});
    second = circle(q, 350, 200, {b, d});
    upper = line({a, b, x});
    lower = line({c, d, x});
  }
  int o = 0, q = 0, d = 0, x = 0, first = 0, second = 0, upper = 0, lower = 0;
};

TEST_F(CommonTangents, ATangentToOneCircleGrowsIntoACommonTangent) {
  int one = 0, two = 0, grown = 0;
  EXPECT_EQ(store(lower, c, first, d, second, one), 1);
  ASSERT_EQ(one, 1);
  EXPECT_EQ(fact(1).common_tangent_kind, 1);
  EXPECT_TRUE(platform::status_text(1).ends_with("CX是⊙O和⊙Q 的切线"));
  // The upper line with only the first circle is a new record 2, a tangent to one circle.
  EXPECT_EQ(store(upper, a, first, 0, 0, two), 1);
  ASSERT_EQ(two, 2);
  // Storing that line again with the second circle grows record 2 in place. No record is added,
  // and its second touch point and circle fill in.
  store(upper, a, first, b, second, grown);
  EXPECT_EQ(grown, 2);
  EXPECT_EQ(figure::table_counts.tangents_count, 2);
  EXPECT_EQ(fact(2).touch_points, (std::array{a, b}));
  EXPECT_EQ(fact(2).circles, (std::array{first, second}));
  EXPECT_EQ(fact(2).common_tangent_kind, 1);
  // Newest first in both columns.
  EXPECT_EQ(tangents_table::live(1).head.sort_slots[0], 2);
  EXPECT_EQ(tangents_table::live(2).head.sort_slots[1], 1);
  EXPECT_TRUE(test_support::index_is_sound(tangents_table::kind.index));
}

TEST_F(CommonTangents, TwoCommonTangentsGiveEqualLengthsTouchSegmentsAndParallelChords) {
  // No rule is chosen, yet each fact below still appears, so rule selection does not gate them.
  only_rules none({});
  int one = 0, two = 0;
  ASSERT_EQ(store(lower, c, first, d, second, one), 1);
  ASSERT_EQ(store(upper, a, first, b, second, two), 1);
  // Running record 1 alone finds record 2 as its partner, and each derived fact cites the newer
  // tangent first.
  expand(1);
  const cited both{{{facts::kind_tangents, 2}, {facts::kind_tangents, 1}}, resources::rule_none};
  // Worked numbers: XC = XA = 200 and XD = XB = 40, so CD = AB = 160. The chords AC (x = 240) and
  // BD (x = 368) are both vertical.
  for (const auto& [p1, p2, p3, p4] : {std::array{x, c, x, a}, std::array{x, d, x, b}, std::array{c, d, a, b}}) {
    const int record = equal_segments_record(p1, p2, p3, p4);
    ASSERT_GT(record, 0);
    EXPECT_EQ(citation(facts::kind_equal_segments, record), both);
  }
  const int chords = parallel_record(a, c, b, d);
  ASSERT_GT(chords, 0);
  EXPECT_EQ(citation(facts::kind_parallel_lines, chords), both);
}

}  // namespace
}  // namespace facts::testing

namespace facts::testing {
namespace {

TEST_F(TangentAtAPoint, AShallowerReasonRunsTheConsequencesAgainOnlyAboveBudgetOne) {
  only_rules none({});
  for (const int budget : {1, 2}) {
    SCOPED_TRACE(budget);
    SetUp();
    // Depth 5 on the cited collinear fact makes the first tangent's reason deeper than the empty
    // reason given later.
    collinear_points_table::live(collinear).head.depth = 5;
    facts::reason_rec deep;
    facts::add_premise(facts::kind_collinear_points, collinear, 0, 0, deep.head);
    // Stored with budget_store_only, so no consequence runs yet; the absent perpendicular in the
    // budget 1 pass shows this.
    ASSERT_EQ(add_tangent({tangent_line, t, c1}, deep, budget_store_only).result, 1);
    const store_result again = add_tangent({tangent_line, t, c1}, {}, budget);
    EXPECT_EQ(again.result, budget == 2 ? 1 : 0);
    EXPECT_EQ(again.record, 1);
    // The shallower reason replaces the deeper one under either budget. Only budget 2 also reruns
    // the consequences and reports 1.
    EXPECT_EQ(tangents_table::live(1).head.depth, 1);
    EXPECT_EQ(perpendicular_record(s, p, o, t) > 0, budget == 2);
  }
}

}  // namespace
}  // namespace facts::testing
