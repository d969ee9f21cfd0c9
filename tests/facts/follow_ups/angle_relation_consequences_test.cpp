// What a point that joins the figure while facts are derived brings to the
// angle facts stored before it.
#include "facts/follow_ups/angle_relation_consequences.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "facts/data/angle_relation_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/new_fact_report.h"
#include "facts/follow_ups/new_points.h"
#include "figure/angles.h"
#include "figure/figure_fixture.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "resources/theorem_selection.h"
#include "facts/rule_selection.h"

namespace facts::testing {
namespace {

// SetUp builds everything but the apex, and tests add A through apex or by hand. Each test
// therefore sees what registering that one point brings to the angle facts stored before it.
class AngleRelationConsequencesTest : public figure::FigureTest {
 protected:
  // B and C on a base line, R and S on the arms rising from them towards
  // where A will be; the base angles RBC and SCB given "50".
  void SetUp() override {
    FigureTest::SetUp();
    // BR runs (40,-80) from B and CS runs (-40,-80) from C, so both lines pass through (200,100),
    // where apex puts A.
    b = add_point("B", 120, 260);
    c = add_point("C", 280, 260);
    r = add_point("R", 160, 180);
    s = add_point("S", 240, 180);
    int p1 = 0, p2 = 0;
    // The two outputs of line_of_two_points are not used here.
    bc = figure::line_of_two_points(b, c, p1, p2);
    br = figure::line_of_two_points(b, r, p1, p2);
    cs = figure::line_of_two_points(c, s, p1, p2);
    // Each given value must come back with result 1 before a test runs.
    ASSERT_EQ(given_size(angle(r, b, c), "50"), 1);
    ASSERT_EQ(given_size(angle(s, c, b), "50"), 1);
  }
  static int angle(int p, int q, int t) {
    std::string text;
    // angle_number's sign is dropped; its absolute value numbers the angle.
    return std::abs(figure::angle_number(p, q, t, text, 0));
  }
  static int given_size(int x, const std::string& v) {
    return facts::add_angle_value(x, v, {}, facts::budget_store_only).result;
  }
  // A where the arms meet, put on both and registered.
  int apex() {
    a = add_point("A", 200, 100);
    int on_br = 0, on_cs = 0;
    // A must be inserted on both arms before it is registered, and the positions returned by
    // insertion are passed on to register_new_point.
    EXPECT_TRUE(figure::insert_point_on_line(a, br, on_br, 0));
    EXPECT_TRUE(figure::insert_point_on_line(a, cs, on_cs, 0));
    facts::reason_rec none;
    int budget = facts::budget_store_only, marked = 0;
    // A is registered with an empty reason on BR and CS only, with the store-only budget, and apex
    // returns what register_new_point returns.
    return facts::register_new_point(a, none, br, cs, 0, 0, on_br, on_cs, budget, marked);
  }
  int a = 0, b = 0, c = 0, r = 0, s = 0, bc = 0, br = 0, cs = 0;
};

TEST_F(AngleRelationConsequencesTest, EqualBaseAnglesMeetingAtTheNewPointGiveEqualLegs) {
  // Only the converse of the base-angle theorem is selected for this test.
  only_rules chosen({resources::rule_isosceles_from_angles});
  apex();
  ASSERT_EQ(figure::table_counts.equal_segments_count, 1);
  const auto& e = facts::equal_segments_table::live(1);
  // The fact reads AB = AC, with A shared and B and C the other ends; its premises cite angle
  // relation 2 before 1.
  EXPECT_EQ(e.shared_end, a);
  EXPECT_EQ(e.other_ends, (std::array{b, c}));
  EXPECT_EQ(e.head.premise_count, 2);
  EXPECT_EQ(e.head.premises[0], (facts::premise_rec{facts::kind_angle_relations, 2}));
  EXPECT_EQ(e.head.premises[1], (facts::premise_rec{facts::kind_angle_relations, 1}));
  EXPECT_EQ(e.head.rule, resources::rule_isosceles_from_angles);
}

TEST_F(AngleRelationConsequencesTest, APointWhoseReasonLeavesNoRoomForTheTwoAnglesGivesNothing) {
  only_rules chosen({resources::rule_isosceles_from_angles});
  a = add_point("A", 200, 100);
  int on_br = 0, on_cs = 0;
  ASSERT_TRUE(figure::insert_point_on_line(a, br, on_br, 0));
  ASSERT_TRUE(figure::insert_point_on_line(a, cs, on_cs, 0));
  facts::reason_rec crowded;
  // A reason already holding four collinear-point premises is passed straight to
  // angle_relation_consequences. By the test's name this leaves no room to cite the two angles, so
  // it must report result_nothing and file no equal segments.
  crowded.head.premise_count = 4;
  for (int i = 0; i < 4; ++i) crowded.head.premises[i] = {facts::kind_collinear_points, 10 - i};
  EXPECT_EQ(angle_relation_consequences(a, crowded, br, cs, facts::budget_store_only), facts::result_nothing);
  EXPECT_EQ(figure::table_counts.equal_segments_count, 0);
}

TEST_F(AngleRelationConsequencesTest, WithoutTheConverseOfTheBaseAngleTheoremNothingFollows) {
  // With no theorem selected, registering A gives neither equal segments nor a concyclic fact.
  only_rules chosen({});
  apex();
  EXPECT_EQ(figure::table_counts.equal_segments_count, 0);
  EXPECT_EQ(figure::table_counts.concyclic_points_count, 0);
}

TEST_F(AngleRelationConsequencesTest, APerpendicularCrossingAtTheNewPointGivesItsRightAngles) {
  only_rules chosen({});
  // A fact that BR is perpendicular to CS, as a store files it.
  facts::reason_rec given;
  // append_fact files the perpendicular fact and lets the lambda fill in its lines; it must be the
  // first such record.
  const int fact =
      facts::append_fact(facts::perpendicular_lines_table::kind, given, facts::status_new, {}, [this](int record) {
        facts::perpendicular_lines_table::live(record).lines = {br, cs};
      });
  ASSERT_EQ(fact, 1);
  const int before = figure::table_counts.angle_relations_count;
  apex();
  // BR and CS cross at A, so angle BAC must now have the value 90. The relation that gives it
  // cites perpendicular fact 1 first.
  const int right = angle(b, a, c);
  EXPECT_EQ(figure::angle_at(right).value, "90");
  ASSERT_GT(figure::table_counts.angle_relations_count, before);
  const auto& relation = facts::angle_relation_at(figure::angle_at(right).value_relation);
  EXPECT_EQ(relation.head.premises[0], (facts::premise_rec{facts::kind_perpendicular_lines, 1}));
}

TEST_F(AngleRelationConsequencesTest, APerpendicularCrossingElsewhereGivesNothing) {
  only_rules chosen({});
  facts::reason_rec given;
  facts::append_fact(facts::perpendicular_lines_table::kind, given, facts::status_new, {}, [this](int record) {
    // BC and BR cross at B, not at the new point A, so registering A files no angle relation.
    facts::perpendicular_lines_table::live(record).lines = {bc, br};
  });
  const int before = figure::table_counts.angle_relations_count;
  apex();
  EXPECT_EQ(figure::table_counts.angle_relations_count, before);
}

// Points on the circle about (200, 200) of radius 100, named by where they
// stand, with helpers to join them and to register a new point.
class NewPointOnACircleTest : public figure::FigureTest {
 protected:
  static int line(int p, int q) {
    int p1 = 0, p2 = 0;
    return figure::line_of_two_points(p, q, p1, p2);
  }
  static int angle(int p, int q, int t) {
    std::string text;
    return std::abs(figure::angle_number(p, q, t, text, 0));
  }
  static int given_relation(int x, int y, const std::string& ky, const std::string& v) {
    // The relation stored is 1·x + ky·y = v over angles x and y; the tests expect result 1 for it.
    return facts::add_angle_relation({{x, y, 0}, {"1", ky, "0"}, v}, {}, facts::budget_store_only).result;
  }
  // P put on lines l1 and l2 and registered.
  static void register_on(int p, int l1, int l2) {
    int on1 = 0, on2 = 0;
    ASSERT_TRUE(figure::insert_point_on_line(p, l1, on1, 0));
    ASSERT_TRUE(figure::insert_point_on_line(p, l2, on2, 0));
    facts::reason_rec none;
    int budget = facts::budget_store_only, marked = 0;
    // The point is registered with an empty reason and the store-only budget.
    facts::register_new_point(p, none, l1, l2, 0, 0, on1, on2, budget, marked);
  }
  // Counts only the concyclic facts of one rule, since registering a point may file concyclic
  // facts by other rules too.
  static int concyclic_facts_by(int rule) {
    int n = 0;
    for (int i = 1; i <= figure::table_counts.concyclic_points_count; ++i)
      if (facts::concyclic_points_table::live(i).head.rule == rule) ++n;
    return n;
  }
};

TEST_F(NewPointOnACircleTest, EqualAnglesOverACommonSideMeetingAtTheNewPointMakeFourPointsConcyclic) {
  // Q, X, Y and P at (200,100) all lie on the circle. Line XR, through (150,150), and line YS,
  // through the centre, both reach P.
  const int q = add_point("Q", 300, 200), x = add_point("X", 100, 200), y = add_point("Y", 200, 300);
  const int r1 = add_point("R", 150, 150), r2 = add_point("S", 200, 200);
  const int xr = line(x, r1), yr = line(y, r2);
  line(x, q);
  line(y, q);
  // Angles RXQ and SYQ are given equal, as 1·RXQ − 1·SYQ = 0.
  ASSERT_EQ(given_relation(angle(r1, x, q), angle(r2, y, q), "-1", "0"), 1);
  // The first pass selects no theorem and expects nothing; the second rebuilds the figure and
  // selects the equal-angle rule.
  for (const bool chosen : {false, true}) {
    SCOPED_TRACE(chosen);
    if (chosen) {
      figure::reset_for_new_problem();
      SetUp();
      // Points and lines are added again in the same order so that the numbers kept in q, x, y,
      // r1, r2, xr and yr name them again.
      add_point("Q", 300, 200), add_point("X", 100, 200), add_point("Y", 200, 300);
      add_point("R", 150, 150), add_point("S", 200, 200);
      line(x, r1), line(y, r2), line(x, q), line(y, q);
      ASSERT_EQ(given_relation(angle(r1, x, q), angle(r2, y, q), "-1", "0"), 1);
    }
    only_rules rules(chosen ? std::vector<int>{resources::rule_concyclic_equal_angles} : std::vector<int>{});
    const int p = add_point("P", 200, 100);
    register_on(p, xr, yr);
    if (!chosen) {
      EXPECT_EQ(concyclic_facts_by(resources::rule_concyclic_equal_angles), 0);
      continue;
    }
    ASSERT_EQ(concyclic_facts_by(resources::rule_concyclic_equal_angles), 1);
    for (int i = 1; i <= figure::table_counts.concyclic_points_count; ++i) {
      const auto& fact = facts::concyclic_points_table::live(i);
      if (fact.head.rule != resources::rule_concyclic_equal_angles) continue;
      EXPECT_EQ(fact.head.premise_count, 1);
      EXPECT_EQ(fact.head.premises[0], (facts::premise_rec{facts::kind_angle_relations, 1}));
      EXPECT_EQ(fact.points, (std::array{q, y, x, p})) << "in convex order from the smallest";
    }
  }
}

TEST_F(NewPointOnACircleTest, OppositeAnglesMakingAStraightAngleMakeFourPointsConcyclic) {
  // X and Y stand opposite each other, with P above and Q below; angles RXQ and SYQ are given as
  // summing to 180.
  const int q = add_point("Q", 200, 300), x = add_point("X", 100, 200), y = add_point("Y", 300, 200);
  const int r1 = add_point("R", 150, 150), r2 = add_point("S", 250, 150);
  const int xr = line(x, r1), yr = line(y, r2);
  line(x, q);
  line(y, q);
  ASSERT_EQ(given_relation(angle(r1, x, q), angle(r2, y, q), "1", "180"), 1);
  only_rules rules({resources::rule_concyclic_supplementary});
  const int p = add_point("P", 200, 100);
  register_on(p, xr, yr);
  ASSERT_EQ(concyclic_facts_by(resources::rule_concyclic_supplementary), 1);
}

TEST_F(NewPointOnACircleTest, ANewPointOnOneOfTwoParallelsGivesTheAnglesOfItsTransversals) {
  const int u = add_point("U", 100, 100), v = add_point("V", 300, 100);
  const int w = add_point("W", 100, 300), z = add_point("Z", 300, 300);
  const int top = line(u, v), bottom = line(w, z);
  facts::reason_rec given;
  // Top line UV and bottom line WZ are filed as parallel with an empty reason, as record 1.
  facts::append_fact(facts::parallel_lines_table::kind, given, facts::status_new, {}, [&](int record) {
    facts::parallel_lines_table::live(record).lines = {top, bottom};
  });
  only_rules rules({});
  const int p = add_point("P", 200, 100);
  int on = 0;
  ASSERT_TRUE(figure::insert_point_on_line(p, top, on, 0));
  facts::reason_rec none;
  int budget = facts::budget_store_only, marked = 0;
  // P is put only on the top line, so the second line and its position are passed as 0.
  facts::register_new_point(p, none, top, 0, 0, 0, on, 0, budget, marked);
  // Transversal PW: the angle at P towards U equals the angle at W towards
  // Z as alternate angles. A transversal of two points gives no
  // corresponding angles (their rays run to the transversal's own ends),
  // and the same-side pairs follow from the alternate ones.
  std::array<int, 3> by_rule{};
  // Relations are counted by their rule's offset from rule_corresponding_angles into an array of
  // three. This holds only while the rules from rule_corresponding_angles to rule_interior_angles
  // are three consecutive numbers.
  for (int i = 1; i <= figure::table_counts.angle_relations_count; ++i) {
    const auto& r = facts::angle_relation_at(i);
    if (r.head.rule < resources::rule_corresponding_angles || r.head.rule > resources::rule_interior_angles) continue;
    ++by_rule[r.head.rule - resources::rule_corresponding_angles];
    EXPECT_EQ(r.head.premises[0], (facts::premise_rec{facts::kind_parallel_lines, 1}));
  }
  // The second rule of that range must occur at least once.
  EXPECT_GT(by_rule[1], 0);
  // Angle UPW at P and angle PWZ at W form the alternate pair; an alternate-angle relation must
  // join them in either order.
  const int alternate = angle(u, p, w), at_w = angle(p, w, z);
  bool found = false;
  for (int i = 1; i <= figure::table_counts.angle_relations_count; ++i) {
    const auto& r = facts::angle_relation_at(i);
    if (r.head.rule == resources::rule_alternate_angles &&
        ((r.angle1 == alternate && r.angle2 == at_w) || (r.angle1 == at_w && r.angle2 == alternate)))
      found = true;
  }
  EXPECT_TRUE(found);
}

// B, D, E on a base line; BR and DS rise from it the same way, the
// corresponding angles RBD and SDE given of one size.
class CorrespondingAnglesTest : public figure::FigureTest {
 protected:
  // BR runs (50,-100) from B and DS runs (50,-100) from D, so the two arms are parallel on the
  // drawing; E is inserted on BD beyond D.
  void SetUp() override {
    FigureTest::SetUp();
    b = add_point("B", 100, 300);
    d = add_point("D", 300, 300);
    e = add_point("E", 400, 300);
    r = add_point("R", 150, 200);
    s = add_point("S", 350, 200);
    int p1 = 0, p2 = 0;
    bd = figure::line_of_two_points(b, d, p1, p2);
    int on = 0;
    ASSERT_TRUE(figure::insert_point_on_line(e, bd, on, 0));
    br = figure::line_of_two_points(b, r, p1, p2);
    ds = figure::line_of_two_points(d, s, p1, p2);
    // Each triple gives an arm point, the vertex and a base point: RBD at B and SDE at D, both
    // given 60 with result 1.
    for (const auto& [p, v, q] : {std::array{r, b, d}, std::array{s, d, e}}) {
      std::string text;
      ASSERT_EQ(
          facts::add_angle_value(std::abs(figure::angle_number(p, v, q, text, 0)), "60", {}, facts::budget_store_only)
              .result,
          1);
    }
  }
  // F new on DS.
  void new_point_on_ds() {
    // F = D + (25,-50) lies halfway from D to S on DS.
    const int f = add_point("F", 325, 250);
    int on = 0;
    ASSERT_TRUE(figure::insert_point_on_line(f, ds, on, 0));
    facts::reason_rec none;
    int budget = facts::budget_store_only, marked = 0;
    // F is registered on DS alone, with an empty reason and the store-only budget.
    facts::register_new_point(f, none, ds, 0, 0, 0, on, 0, budget, marked);
  }
  int b = 0, d = 0, e = 0, r = 0, s = 0, bd = 0, br = 0, ds = 0;
};

TEST_F(CorrespondingAnglesTest, EqualCorrespondingAnglesMakeTheirOtherSidesParallel) {
  // The first pass selects the parallel rule and expects BR ∥ DS cited to angle relations 2 and 1.
  // The second selects nothing and expects no parallel fact.
  for (const bool chosen : {true, false}) {
    SCOPED_TRACE(chosen ? "theorem selected" : "theorem off");
    // rules is local to the loop body, so each pass makes its own selection after SetUp runs
    // again.
    SetUp();
    only_rules rules(chosen ? std::vector<int>{resources::rule_parallel_corresponding} : std::vector<int>{});
    new_point_on_ds();
    EXPECT_EQ(figure::table_counts.parallel_lines_count, chosen ? 1 : 0);
    if (!chosen) continue;
    const auto& fact = facts::parallel_lines_table::live(1);
    EXPECT_EQ(fact.lines, (std::array{br, ds}));
    EXPECT_EQ(fact.head.rule, resources::rule_parallel_corresponding);
    EXPECT_EQ(fact.head.premises[0], (facts::premise_rec{facts::kind_angle_relations, 2}));
    EXPECT_EQ(fact.head.premises[1], (facts::premise_rec{facts::kind_angle_relations, 1}));
  }
}

}  // namespace
}  // namespace facts::testing
