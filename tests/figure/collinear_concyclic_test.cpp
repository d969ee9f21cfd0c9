// The figure's own fact kinds: three points on a line and four on a circle,
// stored, refused and reported, and the facts a point put on a circle
// brings.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "auxiliary/auxiliary_elements.h"
#include "facts/data/aid_state.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/tables/tried_constructions.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/collinear_points.h"
#include "facts/stores/concyclic_points.h"
#include "facts/stores/new_fact_report.h"
#include "facts/follow_ups/points_on_circles.h"
#include "figure/circles.h"
#include "figure/intersections.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "figure_fixture.h"
#include "platform/platform.h"
#include "resources/theorem_list.h"
#include "support/index_checker.h"

namespace figure {
namespace {

using facts::collinear_points_table;
using facts::concyclic_points_table;

class FigureFactsTest : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    platform::set_status(1, "");
  }
  static int collinear(int a, int b, int c, const facts::reason_rec& reason = {}, int budget = 0) {
    return facts::add_collinear_points({a, b, c}, reason, budget).result;
  }
  // A(150,100), B(100,50), C(50,100), D(100,150): round (100,100), radius 50.
  void circle_points() {
    a = add_point("A", 150, 100);
    b = add_point("B", 100, 50);
    c = add_point("C", 50, 100);
    d = add_point("D", 100, 150);
  }
  // The equal-segments fact |pq| = |rs|, 0 when it is not stored.
  static int equal_segments(int p, int q, int r, int s) {
    int record = 0, position = facts::position_test_only, length1 = 0, length2 = 0, kind = 0;
    std::array<int, 3> positions{};
    facts::equal_segments_layer_rec key;
    facts::reason_head_rec head;
    if (facts::judge_equal_segments(p, q, r, s, 0, 0, 0, 0, 0, 0, record, position, positions, key, length1, length2,
                                    kind, head) == 0 ||
        kind != facts::kind_equal_segments)
      return 0;
    return record;
  }
  int a = 0, b = 0, c = 0, d = 0;
};

TEST_F(FigureFactsTest, CollinearPointsStoredOnceAscendingAndReported) {
  const int pa = add_point("A", 0, 0), pb = add_point("B", 50, 0), pc = add_point("C", 100, 0);
  const facts::store_result fact = facts::add_collinear_points({pc, pa, pb}, facts::reason_rec{}, 0);
  EXPECT_EQ(fact.result, facts::result_stored);
  ASSERT_EQ(fact.record, 1);
  const auto& stored = collinear_points_table::live(1);
  EXPECT_EQ(stored.fact_points, (std::array<int, 3>{pa, pb, pc}));
  int p1 = 0, p2 = 0;
  EXPECT_EQ(stored.line, line_of_two_points(pa, pb, p1, p2));
  EXPECT_EQ(collinear_points_table::kind.tail(1).status, facts::status_new);
  EXPECT_EQ(platform::status_text(1), "共推出 1条信息.新增信息:A、B、C三点共线。");

  EXPECT_EQ(collinear(pb, pa, pc), facts::result_nothing);
  EXPECT_EQ(table_counts.collinear_points_count, 1);
  EXPECT_EQ(table_counts.reported_facts_count, 1);
  EXPECT_TRUE(test_support::index_is_sound(collinear_points_table::kind.index));
}

// A known fact met again with a shorter reason keeps the shorter one.
TEST_F(FigureFactsTest, KnownCollinearFactKeepsTheShorterReason) {
  const int pa = add_point("A", 0, 0), pb = add_point("B", 50, 0), pc = add_point("C", 100, 0);
  const int pd = add_point("D", 150, 0);
  facts::reason_rec deep;
  deep.head.depth = 5;
  const int cited = facts::append_fact(collinear_points_table::kind, deep, facts::status_new, {}, [&](int r) {
    collinear_points_table::live(r).fact_points = {pb, pc, pd};
  });
  facts::reason_rec derived;
  facts::add_premise(facts::kind_collinear_points, cited, 0, 0, derived.head);
  derived.head.rule = resources::rule_substitution;
  const facts::store_result fact = facts::add_collinear_points({pa, pb, pc, 1}, derived, 0);
  ASSERT_EQ(fact.result, facts::result_stored);
  const int stored = fact.record;
  EXPECT_EQ(collinear_points_table::live(stored).head.depth, 6);
  EXPECT_EQ(collinear(pb, pa, pc), facts::result_nothing);
  EXPECT_EQ(collinear_points_table::live(stored).head.depth, 1);
  EXPECT_EQ(collinear_points_table::live(stored).head.premise_count, 0);
  EXPECT_EQ(table_counts.collinear_points_count, 2);
}

TEST_F(FigureFactsTest, CollinearRefusalsReportNothing) {
  const int pa = add_point("A", 0, 0), pb = add_point("B", 50, 0), pc = add_point("C", 100, 0);
  const int pd = add_point("D", 150, 0);
  // A fact of depth 30 to cite.
  facts::reason_rec deep;
  deep.head.depth = 30;
  const int record = facts::append_fact(collinear_points_table::kind, deep, facts::status_new, {}, [&](int r) {
    collinear_points_table::live(r).fact_points = {pa, pb, pd};
  });
  platform::set_status(1, "");
  facts::reason_rec too_deep;
  facts::add_premise(facts::kind_collinear_points, record, 0, 0, too_deep.head);
  EXPECT_EQ(collinear(pa, pb, pc, too_deep), facts::result_nothing);

  for (std::uint8_t exclusion : {exclusion_auxiliary_centre, exclusion_unnamed}) {
    point_at(pc).exclusion = exclusion;
    EXPECT_EQ(collinear(pa, pb, pc), facts::result_nothing) << int(exclusion);
  }
  point_at(pc).exclusion = exclusion_prover;  // a point of the prover is taken
  EXPECT_EQ(collinear(pa, pc, pb, {}, facts::budget_nothing), facts::result_nothing);
  EXPECT_EQ(table_counts.collinear_points_count, 1);
  EXPECT_EQ(platform::status_text(1), "");
  EXPECT_EQ(collinear(pa, pc, pb), facts::result_stored);
}

// Two facts sharing two neighbouring points put both third points on the
// same line: the consequences, run by record number with points 0, add
// the triples of each shared point with the two third points.
TEST_F(FigureFactsTest, CollinearTransitivityByRecordNumber) {
  const int pa = add_point("A", 0, 0), pb = add_point("B", 50, 0), pc = add_point("C", 100, 0);
  const int pd = add_point("D", 150, 0);
  facts::reason_rec given;
  const facts::store_result first = facts::add_collinear_points({pa, pb, pc}, given, 0);
  ASSERT_EQ(first.result, facts::result_stored);
  ASSERT_EQ(facts::add_collinear_points({pa, pb, pd, 1}, given, 0).result, facts::result_stored);
  EXPECT_EQ(facts::collinear_points_store().expand(first.record, facts::reason_rec{}, 1), facts::result_stored);
  EXPECT_EQ(collinear_points_table::kind.tail(first.record).status & facts::status_rules_applied,
            facts::status_rules_applied);
  ASSERT_EQ(table_counts.collinear_points_count, 4);
  // (B, C, D) from A and B shared; (A, C, D) follows from the first.
  const std::array<std::array<int, 3>, 2> expected{{{pa, pc, pd}, {pb, pc, pd}}};
  for (int r = 3; r <= 4; ++r) {
    const auto& derived = collinear_points_table::live(r);
    EXPECT_EQ(derived.fact_points, expected[r - 3]);
    EXPECT_EQ(derived.head.rule, resources::rule_substitution);
    EXPECT_EQ(derived.head.premise_count, 2);
    EXPECT_EQ(derived.derived_flag, 1);  // the other fact was marked
  }
  EXPECT_TRUE(test_support::index_is_sound(collinear_points_table::kind.index));
}

TEST_F(FigureFactsTest, ConcyclicPointsMakeTheirCircle) {
  circle_points();
  facts::reason_rec given;
  const facts::store_result fact = facts::add_concyclic_points({a, b, c, d}, given, 0);
  EXPECT_EQ(fact.result, facts::result_stored);
  ASSERT_EQ(fact.record, 1);
  ASSERT_EQ(table_counts.circles_count, 1);
  const auto& circle = circle_at(1);
  EXPECT_EQ(circle.centre, 0);
  EXPECT_EQ(circle.cx, 100);
  EXPECT_EQ(circle.cy, 100);
  EXPECT_EQ(circle.radius, 50);
  for (int p : {a, b, c, d}) EXPECT_TRUE(circle.points_on.contains(p)) << p;
  EXPECT_EQ(concyclic_points_table::live(1).circle, 1);
  EXPECT_EQ(platform::status_text(1), "共推出 1条信息.新增信息:A、D、C、B四点共圆");

  // Known in another naming: nothing more.
  EXPECT_EQ(facts::add_concyclic_points({d, c, b, a}, given, 0).result, facts::result_nothing);
  EXPECT_EQ(table_counts.concyclic_points_count, 1);
  EXPECT_EQ(table_counts.circles_count, 1);
  EXPECT_TRUE(test_support::index_is_sound(concyclic_points_table::kind.index));
}

// Three of four concyclic points lie close together, all off the pixel
// grid: their circle is worked out from their exact places, so the figure
// takes it through all four (from the whole pixels the centre lands 50
// pixels away, and the figure would keep that record instead).
TEST_F(FigureFactsTest, ConcyclicPointsCloseTogetherMakeTheCircleOfTheirExactPlaces) {
  const exact_place centre{300.4, 200.3};
  const double radius = 150.7;
  std::vector<int> points;
  for (const double degrees : {117.0, 129.0, 141.0, 300.0}) {
    const double t = degrees * std::numbers::pi / 180;
    const int p = add_point(std::string(1, char('A' + points.size())), 0, 0);
    ASSERT_TRUE(put_exact_place(p, {centre.x + radius * std::cos(t), centre.y + radius * std::sin(t)}));
    points.push_back(p);
  }
  ASSERT_EQ(facts::add_concyclic_points({points[0], points[1], points[2], points[3]}, facts::reason_rec{}, 0).result,
            facts::result_stored);
  const int circle = concyclic_points_table::live(1).circle;
  ASSERT_GT(circle, 0);
  EXPECT_EQ(circle_at(circle).cx, 300);
  EXPECT_EQ(circle_at(circle).cy, 200);
  EXPECT_EQ(circle_at(circle).radius, 151);
  const exact_circle taken = exact_circle_of(circle);
  for (const int p : points) {
    const exact_place at = exact_place_of(p);
    EXPECT_NEAR(std::hypot(at.x - taken.centre.x, at.y - taken.centre.y), taken.radius, 1e-6) << point_at(p).name;
  }
}

// During a trial construction that made D (its element naming D and the
// line DA), four points on a circle the trial brought: the circle is noted
// with D and with DA, so that the search does not reach for it again. Four
// points that all stood before the trial note nothing.
TEST_F(FigureFactsTest, ConcyclicPointsOnATrialsCircleNoteTheConstruction) {
  for (const bool made_by_trial : {true, false}) {
    SCOPED_TRACE(made_by_trial ? "D made by the trial" : "all four older");
    reset_for_new_problem();
    circle_points();
    int pd = 0, pa = 0;
    const int da = line_of_two_points(d, a, pd, pa);
    auto& aid = facts::aid_state;
    facts::state.prover_phase = facts::construction_phase;
    aid.aid_level = 1;
    aid.aid_snapshots[1].points_count = made_by_trial ? c : d;
    aid.aid_snapshots[1].saved_counts = table_counts;
    facts::auxiliary_element_layer_rec parts;
    parts.element_points = {d, 0};
    parts.element_lines = {da, 0};
    auxiliary::append_element(parts, "");
    ASSERT_EQ(facts::add_concyclic_points({a, b, c, d}, facts::reason_rec{}, 0).result, facts::result_stored);
    const int circle = concyclic_points_table::live(1).circle;
    ASSERT_GT(circle, 0);
    facts::state.prover_phase = 0;
    aid.aid_level = 0;
    int entry = 0;
    // A key found already filed answers false.
    EXPECT_EQ(facts::register_point_pair(circle, d, entry), !made_by_trial);
    EXPECT_EQ(facts::register_point_quadruple(0, da, circle, 1, entry), !made_by_trial);
  }
}

TEST_F(FigureFactsTest, ConcyclicRefusals) {
  circle_points();
  facts::reason_rec deep;
  deep.head.depth = 30;
  const int record = facts::append_fact(concyclic_points_table::kind, deep, facts::status_new, {}, [&](int r) {
    concyclic_points_table::live(r).points = {20, 21, 22, 23};
  });
  platform::set_status(1, "");
  facts::reason_rec too_deep;
  facts::add_premise(facts::kind_concyclic_points, record, 0, 0, too_deep.head);
  EXPECT_EQ(facts::add_concyclic_points({a, b, c, d}, too_deep, 0).result, facts::result_nothing);
  facts::reason_rec given;
  EXPECT_EQ(facts::add_concyclic_points({a, b, c, d}, given, facts::budget_nothing).result, facts::result_nothing);
  EXPECT_EQ(facts::add_concyclic_points({a, b, c, c}, given, 0).result, facts::result_nothing);
  EXPECT_EQ(table_counts.concyclic_points_count, 1);
  EXPECT_EQ(table_counts.circles_count, 0);
  EXPECT_EQ(platform::status_text(1), "");
}

// D put on a drawn circle round O through A, B, C: the concyclic fact,
// every radius equal to OD and D's inscribed angles; again: nothing; a
// circle not drawn: nothing.
TEST_F(FigureFactsTest, PointPutOnADrawnCircle) {
  circle_points();
  const int o = add_point("O", 100, 100);
  const int circle = add_circle(100, 100, 50, o);
  for (int p : {a, b, c}) add_point_to_circle(p, circle);
  facts::reason_rec given;

  circle_at(circle).drawn = 0;
  EXPECT_EQ(facts::put_point_on_circle(d, circle, given, 0), facts::result_nothing);
  EXPECT_FALSE(circle_at(circle).points_on.contains(d));

  circle_at(circle).drawn = 1;
  // The inscribed angles D makes come last; the last of them may be known.
  EXPECT_LE(facts::put_point_on_circle(d, circle, given, 0), facts::result_stored);
  EXPECT_TRUE(circle_at(circle).points_on.contains(d));
  EXPECT_TRUE(point_at(d).circles_through.contains(circle));
  ASSERT_EQ(table_counts.concyclic_points_count, 1);
  EXPECT_EQ(concyclic_points_table::live(1).circle, circle);
  EXPECT_EQ(facts::concyclic_points_text(1), "A、D、C、B四点共圆");
  // Every other radius equals OD.
  for (int p : {a, b, c}) EXPECT_NE(equal_segments(o, p, o, d), 0) << point_at(p).name;
  EXPECT_EQ(table_counts.equal_segments_count, 3);
  const int reported = table_counts.reported_facts_count;
  EXPECT_GT(reported, 4);

  EXPECT_EQ(facts::put_point_on_circle(d, circle, given, 0), facts::result_nothing);
  EXPECT_EQ(circle_at(circle).points_on.count, 4);
  EXPECT_EQ(table_counts.concyclic_points_count, 1);
  EXPECT_EQ(table_counts.reported_facts_count, reported);
  EXPECT_TRUE(test_support::index_is_sound(facts::equal_segments_table::kind.index));
}

// A full list refuses the point on both sides: nothing changes.
TEST_F(FigureFactsTest, FullCircleTakesNoFurtherPoint) {
  const int circle = add_circle(100, 100, 50);
  circle_at(circle).drawn = 1;
  for (int i = 0; i < circle_points_capacity; ++i) add_point_to_circle(add_point("P", 100 + i, 50), circle);
  const int extra = add_point("Q", 150, 100);
  EXPECT_EQ(facts::put_point_on_circle(extra, circle, {}, 0), facts::result_nothing);
  EXPECT_FALSE(circle_at(circle).points_on.contains(extra));
  EXPECT_FALSE(point_at(extra).circles_through.contains(circle));
  EXPECT_EQ(table_counts.concyclic_points_count, 0);
}

// Only triples of points numbered below the new one are stated with it.
TEST_F(FigureFactsTest, NewPointOnCircleTakesOlderTriplesOnly) {
  circle_points();
  const int e = add_point("E", 135, 135);  // on the circle, numbered last
  const int circle = add_circle(100, 100, 50);
  for (int p : {a, e, b, c}) add_point_to_circle(p, circle);
  facts::reason_rec given;
  int budget = 0;
  EXPECT_EQ(facts::new_point_on_circle_consequences(c, circle, given, budget), facts::result_nothing);
  EXPECT_EQ(table_counts.concyclic_points_count, 0);
  add_point_to_circle(d, circle);
  EXPECT_EQ(facts::new_point_on_circle_consequences(e, circle, given, budget), facts::result_stored);
  EXPECT_EQ(table_counts.concyclic_points_count, 4);  // every three of A, B, C, D with E
}

}  // namespace
}  // namespace figure
