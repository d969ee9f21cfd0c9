// What the figure's facts give the prover once their consequences run:
// equal and supplementary angles of concyclic points, crossing chords and
// parallel chords, equal radii of a point put on a circle, and the right
// angles and proportions a new point brings.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <set>
#include <string>

#include "facts/data/angle_relation_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/tangent_store.h"
#include "facts/stores/concyclic_points.h"
#include "facts/stores/new_fact_report.h"
#include "facts/follow_ups/new_points.h"
#include "facts/follow_ups/points_on_circles.h"
#include "figure/angles.h"
#include "figure/circles.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "figure_fixture.h"
#include "platform/platform.h"
#include "resources/theorem_list.h"
#include "support/index_checker.h"
#include "support/theorem_choice.h"

namespace figure {
namespace {

using facts::angle_relation_at;
using facts::premise_rec;

class ProverConsequencesTest : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    platform::set_status(1, "");
  }
  // A(150,100), B(100,50), C(50,100), D(100,150): round (100,100), radius
  // 50; their order round the circle is A, D, C, B.
  void circle_points() {
    a = add_point("A", 150, 100);
    b = add_point("B", 100, 50);
    c = add_point("C", 50, 100);
    d = add_point("D", 100, 150);
  }
  static int angle(int p, int q, int r) {
    std::string text;
    return std::abs(angle_number(p, q, r, text, 0));
  }
  // The stored relation over exactly the angles x and y, 0 when none.
  static int relation_of(int x, int y) {
    for (int r = 1; r <= table_counts.angle_relations_count; ++r) {
      const auto& relation = angle_relation_at(r);
      if (relation.angle3 == 0 && std::set{relation.angle1, relation.angle2} == std::set{x, y}) return r;
    }
    return 0;
  }
  // The stored relation giving angle x alone a size, 0 when none.
  static int size_of(int x) {
    for (int r = 1; r <= table_counts.angle_relations_count; ++r) {
      const auto& relation = angle_relation_at(r);
      if (relation.angle1 == x && relation.angle2 == 0) return r;
    }
    return 0;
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
  static const facts::reason_head_rec& relation_reason(int r) { return angle_relation_at(r).head; }
  static const facts::reason_head_rec& equal_reason(int r) { return facts::equal_segments_table::live(r).head; }
  // The line through the points, in the order given, for the prover.
  static int line_through(std::initializer_list<int> points) {
    const int first = *points.begin(), second = *(points.begin() + 1);
    int pa = 0, pb = 0;
    const int l = line_of_two_points(first, second, pa, pb);
    for (auto it = points.begin() + 2; it != points.end(); ++it) {
      int position = 0;
      EXPECT_TRUE(insert_point_on_line(*it, l, position, 0));
    }
    return l;
  }
  int a = 0, b = 0, c = 0, d = 0;
};

struct angle_pair {
  std::array<char, 3> first, second;
};

TEST_F(ProverConsequencesTest, ConcyclicPointsGiveEqualAnglesAndSupplementaryOpposites) {
  const std::array<angle_pair, 4> equal_pairs{{
      {{'D', 'C', 'A'}, {'D', 'B', 'A'}},
      {{'C', 'B', 'D'}, {'C', 'A', 'D'}},
      {{'B', 'A', 'C'}, {'B', 'D', 'C'}},
      {{'A', 'D', 'B'}, {'A', 'C', 'B'}},
  }};
  const std::array<angle_pair, 2> supplementary_pairs{{
      {{'B', 'A', 'D'}, {'D', 'C', 'B'}},
      {{'A', 'D', 'C'}, {'C', 'B', 'A'}},
  }};
  for (bool opposites : {false, true}) {
    SCOPED_TRACE(opposites ? "with the inscribed-quadrilateral theorem" : "without it");
    reset_for_new_problem();
    circle_points();
    const auto point = [this](char name) { return std::array{a, b, c, d}[name - 'A']; };
    const auto angle_named = [&](const std::array<char, 3>& n) { return angle(point(n[0]), point(n[1]), point(n[2])); };
    test_support::theorem_choice rules{{resources::rule_inscribed_quadrilateral, opposites},
                                       {resources::rule_concyclic_exterior_angle, true}};
    facts::reason_rec given;
    const facts::store_result fact = facts::add_concyclic_points({a, b, c, d}, given, 0);
    ASSERT_EQ(fact.result, facts::result_stored);
    ASSERT_EQ(fact.record, 1);
    EXPECT_EQ(table_counts.angle_relations_count, 0);  // budget 0: stored and reported only
    EXPECT_LE(facts::concyclic_points_store().expand(fact.record, given, 1), facts::result_stored);
    EXPECT_EQ(table_counts.angle_relations_count, opposites ? 6 : 4);
    for (const angle_pair& pair : equal_pairs) {
      const int r = relation_of(angle_named(pair.first), angle_named(pair.second));
      ASSERT_NE(r, 0) << pair.first.data();
      EXPECT_EQ(angle_relation_at(r).value, "0");
      EXPECT_EQ(relation_reason(r).premise_count, 1);
      EXPECT_EQ(relation_reason(r).premises[0], (premise_rec{facts::kind_concyclic_points, 1}));
      EXPECT_EQ(relation_reason(r).rule, resources::rule_concyclic_exterior_angle);
    }
    for (const angle_pair& pair : supplementary_pairs) {
      const int r = relation_of(angle_named(pair.first), angle_named(pair.second));
      EXPECT_EQ(r != 0, opposites);
      if (r == 0) continue;
      EXPECT_EQ(angle_relation_at(r).value, "180");
      EXPECT_EQ(relation_reason(r).premises[0], (premise_rec{facts::kind_concyclic_points, 1}));
      EXPECT_EQ(relation_reason(r).rule, resources::rule_inscribed_quadrilateral);
    }
    // Run once: the rules are marked applied.
    EXPECT_EQ(facts::concyclic_points_store().expand(fact.record, given, 1), facts::result_nothing);
    EXPECT_EQ(table_counts.angle_relations_count, opposites ? 6 : 4);
    EXPECT_TRUE(test_support::index_is_sound(facts::angle_relations_table::kind.index));
  }
}

// A stop asked for while the consequences store ends them at once.
TEST_F(ProverConsequencesTest, AStopEndsTheConcyclicConsequences) {
  circle_points();
  test_support::theorem_choice rules{{resources::rule_inscribed_quadrilateral, true},
                                     {resources::rule_concyclic_exterior_angle, true}};
  facts::reason_rec given;
  const facts::store_result fact = facts::add_concyclic_points({a, b, c, d}, given, 0);
  ASSERT_EQ(fact.result, facts::result_stored);
  facts::state.pause_request = facts::stop_requested;
  const int result = facts::concyclic_points_store().expand(fact.record, given, 1);
  facts::state.pause_request = facts::pause_none;
  EXPECT_EQ(result, facts::result_stopped);
  EXPECT_EQ(table_counts.angle_relations_count, 1);
}

// With the theorems off, the consequences store nothing.
TEST_F(ProverConsequencesTest, ConcyclicConsequencesWaitForTheirTheorems) {
  circle_points();
  const int x = add_point("X", 100, 100);
  line_through({c, a, x});
  line_through({b, d, x});
  test_support::theorem_choice rules{{resources::rule_inscribed_quadrilateral, false},
                                     {resources::rule_concyclic_exterior_angle, false},
                                     {resources::rule_intersecting_chords, false}};
  facts::reason_rec given;
  const facts::store_result fact = facts::add_concyclic_points({a, b, c, d}, given, 1);
  EXPECT_LE(fact.result, facts::result_stored);
  ASSERT_EQ(fact.record, 1);
  EXPECT_EQ(table_counts.angle_relations_count, 0);
  EXPECT_EQ(table_counts.proportional_segments_count + table_counts.segment_ratios_count, 0);
  EXPECT_EQ(table_counts.reported_facts_count, 1);
}

// Chords AC and BD cross at X: XA : XD = XB : XC, on the concyclic fact.
TEST_F(ProverConsequencesTest, CrossingChordsGiveTheirProportion) {
  circle_points();
  const int x = add_point("X", 100, 100);
  line_through({c, a, x});
  line_through({b, d, x});
  test_support::theorem_choice rules{{resources::rule_inscribed_quadrilateral, false},
                                     {resources::rule_concyclic_exterior_angle, false},
                                     {resources::rule_intersecting_chords, true}};
  facts::reason_rec given;
  // Stored, and run at once: the result is the last consequence's.
  ASSERT_GT(facts::add_concyclic_points({a, b, c, d}, given, 1).record, 0);
  ASSERT_EQ(table_counts.proportional_segments_count, 1);
  const auto& stored = facts::proportional_segments_table::live(1);
  EXPECT_EQ(stored.head.premises[0], (premise_rec{facts::kind_concyclic_points, 1}));
  EXPECT_EQ(stored.head.rule, resources::rule_intersecting_chords);
  std::multiset<std::set<int>> segments;
  for (int i = 0; i < 4; ++i) segments.insert({stored.ends[2 * i], stored.ends[2 * i + 1]});
  EXPECT_EQ(segments, (std::multiset<std::set<int>>{{x, a}, {x, b}, {x, c}, {x, d}}));
}

// Parallel chords AD and CB of the circle cut off equal sides AB and DC;
// the fact rests on the concyclic and the parallel facts.
TEST_F(ProverConsequencesTest, ParallelChordsCutOffEqualSides) {
  circle_points();
  const int ad = line_through({a, d}), cb = line_through({c, b});
  int record = 0, position = 0, position1 = 0, l1 = 0, l2 = 0;
  ASSERT_EQ(facts::judge_parallel(ad, cb, record, position, position1, l1, l2), 0);
  const int parallel = facts::append_fact(facts::parallel_lines_table::kind, {}, facts::status_new,
                                          {position, position1, 0}, [&](int r) {
                                            facts::parallel_lines_table::live(r).lines = {l1, l2};
                                          });
  test_support::theorem_choice rules{{resources::rule_inscribed_quadrilateral, false},
                                     {resources::rule_concyclic_exterior_angle, false},
                                     {resources::rule_intersecting_chords, true}};
  facts::reason_rec given;
  const facts::store_result fact = facts::add_concyclic_points({a, b, c, d}, given, 1);
  ASSERT_GT(fact.record, 0);
  const int equal = equal_segments(a, b, d, c);
  ASSERT_NE(equal, 0);
  EXPECT_EQ(equal_reason(equal).premise_count, 2);
  EXPECT_EQ(equal_reason(equal).premises[0], (premise_rec{facts::kind_concyclic_points, fact.record}));
  EXPECT_EQ(equal_reason(equal).premises[1], (premise_rec{facts::kind_parallel_lines, parallel}));
  EXPECT_EQ(equal_segments(a, d, b, c), 0);  // the parallel sides themselves
}

// A circle without a centre point has no radii to compare.
TEST_F(ProverConsequencesTest, NoRadiiWithoutACentrePoint) {
  circle_points();
  const int circle = add_circle(100, 100, 50);
  circle_at(circle).drawn = 1;
  for (int p : {a, b, c}) add_point_to_circle(p, circle);
  EXPECT_EQ(facts::put_point_on_circle(d, circle, {}, 0), facts::result_stored);
  EXPECT_EQ(table_counts.equal_segments_count, 0);
}

// C put on a circle round the point O that already holds A and B, with a
// tangent touching it at A: C's inscribed angle on AB is half the central
// one, and the tangent's angle with the chord AB equals it, resting on the
// tangent alone.
TEST_F(ProverConsequencesTest, ANewPointOnACircleGetsItsInscribedAndTangentChordAngles) {
  const int o = add_point("O", 100, 100);
  circle_points();
  const int e = add_point("E", 150, 0);
  const int circle = add_circle(100, 100, 50, o);
  circle_at(circle).drawn = 1;
  for (int p : {a, b}) add_point_to_circle(p, circle);
  const int tangent_line = line_through({a, e});
  const facts::store_result stored = facts::add_tangent({tangent_line, a, circle}, {}, facts::budget_store_only);
  ASSERT_EQ(stored.result, 1);
  const int tangent = stored.record;

  EXPECT_GE(facts::put_point_on_circle(c, circle, {}, 0), facts::result_stored);
  EXPECT_NE(relation_of(angle(a, c, b), angle(a, o, b)), 0);
  const int chord_angle = relation_of(angle(e, a, b), angle(a, c, b));
  ASSERT_NE(chord_angle, 0);
  const auto& reason = relation_reason(chord_angle);
  EXPECT_EQ(reason.premise_count, 1);
  EXPECT_EQ(reason.premises[0].kind, facts::kind_tangents);
  EXPECT_EQ(reason.premises[0].record, tangent);
}

// C on the diameter through A and O and on the circle: the angles at the
// other points of the circle standing on AC are right.
TEST_F(ProverConsequencesTest, NewPointOnADiameterGivesRightAnglesInTheSemicircle) {
  for (bool selected : {false, true}) {
    SCOPED_TRACE(selected ? "selected" : "not selected");
    reset_for_new_problem();
    test_support::theorem_choice rules{{resources::rule_angle_in_semicircle, selected}};
    a = add_point("A", 150, 100);
    b = add_point("B", 100, 50);
    d = add_point("D", 100, 150);
    const int o = add_point("O", 100, 100);
    const int circle = add_circle(100, 100, 50, o);
    for (int p : {a, b, d}) add_point_to_circle(p, circle);
    const int diameter = line_through({a, o});
    c = add_point("C", 50, 100);
    int position = 0;
    ASSERT_TRUE(insert_point_on_line(c, diameter, position, 0));
    add_point_to_circle(c, circle);
    facts::reason_rec given;
    int budget = 0, marked = 0;
    EXPECT_LE(facts::register_new_point(c, given, diameter, 0, circle, 0, position, 0, budget, marked),
              facts::result_stored);
    for (int k : {b, d}) {
      const int r = size_of(angle(a, k, c));
      EXPECT_EQ(r != 0, selected) << point_at(k).name;
      if (r == 0) continue;
      EXPECT_EQ(angle_relation_at(r).value, "90");
      EXPECT_EQ(relation_reason(r).rule, resources::rule_angle_in_semicircle);
    }
  }
}

// F where two lines stored perpendicular meet: the four angles between
// their ends are right, on the perpendicular fact.
TEST_F(ProverConsequencesTest, NewPointAtTheFootOfPerpendicularsGivesRightAngles) {
  const int p = add_point("A", 0, 100), q = add_point("B", 200, 100);
  const int r = add_point("C", 100, 0), s = add_point("D", 100, 200);
  const int first = line_through({p, q}), second = line_through({r, s});
  int record = 0, position = 0, position1 = 0, l1 = 0, l2 = 0;
  ASSERT_EQ(facts::judge_perpendicular(first, second, record, position, position1, l1, l2), 0);
  const int fact = facts::append_fact(facts::perpendicular_lines_table::kind, {}, facts::status_new,
                                      {position, position1, 0}, [&](int n) {
                                        facts::perpendicular_lines_table::live(n).lines = {l1, l2};
                                      });
  const int f = add_point("F", 100, 100);
  int on_first = 0, on_second = 0;
  ASSERT_TRUE(insert_point_on_line(f, first, on_first, 0));
  ASSERT_TRUE(insert_point_on_line(f, second, on_second, 0));
  facts::reason_rec given;
  int budget = 0, marked = 0;
  EXPECT_LE(facts::register_new_point(f, given, first, second, 0, 0, on_first, on_second, budget, marked),
            facts::result_stored);
  // One right angle is stored; its lines' group gives the others their size.
  EXPECT_EQ(table_counts.angle_relations_count, 1);
  for (int e1 : {p, q})
    for (int e2 : {r, s}) {
      const auto& right = angle_at(angle(e1, f, e2));
      EXPECT_EQ(right.value, "90") << point_at(e1).name << point_at(e2).name;
      ASSERT_NE(right.value_relation, 0);
      const auto& reason = relation_reason(right.value_relation);
      EXPECT_EQ(reason.premise_count, 1);
      EXPECT_EQ(reason.premises[0], (premise_rec{facts::kind_perpendicular_lines, fact}));
      EXPECT_EQ(reason.rule, resources::rule_none);
    }
}

// X registered where chords AC and BD of four stored concyclic points
// cross: XA : XB = XD : XC, on the concyclic fact.
TEST_F(ProverConsequencesTest, NewPointWhereChordsCrossGivesTheirProportion) {
  circle_points();
  test_support::theorem_choice rules{{resources::rule_intersecting_chords, true}};
  facts::reason_rec given;
  const facts::store_result fact = facts::add_concyclic_points({a, b, c, d}, given, 0);
  ASSERT_EQ(fact.result, facts::result_stored);
  const int ac = line_through({c, a}), bd = line_through({b, d});
  const int x = add_point("X", 100, 100);
  int on_ac = 0, on_bd = 0;
  ASSERT_TRUE(insert_point_on_line(x, ac, on_ac, 0));
  ASSERT_TRUE(insert_point_on_line(x, bd, on_bd, 0));
  int budget = 0, marked = 0;
  EXPECT_LE(facts::register_new_point(x, given, ac, bd, 0, 0, on_ac, on_bd, budget, marked), facts::result_stored);
  ASSERT_EQ(table_counts.proportional_segments_count, 1);
  const auto& stored = facts::proportional_segments_table::live(1);
  EXPECT_EQ(stored.head.premises[0], (premise_rec{facts::kind_concyclic_points, fact.record}));
  EXPECT_EQ(stored.head.rule, resources::rule_intersecting_chords);
}

}  // namespace
}  // namespace figure
