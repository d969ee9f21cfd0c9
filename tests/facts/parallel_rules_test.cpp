// What a new pair of parallel lines gives besides its own facts: the
// trapezoids with two points on each line, a stored trapezoid whose legs
// are now parallel raised to a parallelogram, the angles whose sides lie
// pairwise on two parallel (or two perpendicular) pairs, and the midpoints
// a parallel through the midpoint of a leg or side cuts off.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "derived_facts.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/parallelogram_store.h"
#include "facts/follow_ups/angles_of_parallel_sides.h"
#include "facts/follow_ups/known_midpoints.h"
#include "facts/follow_ups/parallel_intercepts.h"
#include "facts/stores/trapezoid_store.h"
#include "figure/angles.h"
#include "judgement_fixture.h"
#include "platform/ui.h"
#include "resources/theorem_list.h"
#include "rule_selection.h"

namespace facts::testing {
namespace {

using facts::kind_midpoints;
using facts::kind_parallel_lines;

class ParallelRules : public JudgementTest {
 protected:
  // Drops the sign of the angle number, so angle records compare the same whichever way round they
  // were found; the text the call fills is ignored.
  static int angle(int p, int q, int r) {
    std::string text;
    return std::abs(figure::angle_number(p, q, r, text, 0));
  }
  // Stores l1 parallel to l2 with no premises and returns its record. The tests pass 1 where the
  // follow-ups should run at once, and budget_store_only where they call the follow-up rule
  // themselves.
  static int parallel(int l1, int l2, int budget) { return add_parallel_lines({l1, l2}, {}, budget).record; }
  static int midpoint(int p, int m, int q) {
    facts::reason_rec given;
    // Storing must succeed (1) before the midpoint is looked up; the returned record is what later
    // citations are compared with.
    EXPECT_EQ(store_midpoint_of(p, m, q, given, budget_store_only), 1);
    return stored_midpoint(p, q).fact;
  }
};

TEST_F(ParallelRules, EveryTwoPointsOnEachParallelMakeATrapezoid) {
  // No rule is selected, yet trapezoids still appear, each citing only the parallel fact and the
  // definition.
  only_rules none{{}};
  for (const bool third_point : {false, true}) {
    SCOPED_TRACE(third_point ? "E between A and B" : "A and B alone");
    figure::reset_for_new_problem();
    const int a = point("A", 100, 100), b = point("B", 300, 100), c = point("C", 250, 200), d = point("D", 150, 200);
    // With E on AB the line holds three points, so A–E, A–B and E–B each pair with D–C: three
    // trapezoids. Without E there is one.
    const int ab = third_point ? line({a, point("E", 200, 100), b}) : line({a, b});
    const int fact = parallel(ab, line({d, c}), 1);
    ASSERT_EQ(figure::table_counts.trapezoids_count, third_point ? 3 : 1);
    for (int t = 1; t <= figure::table_counts.trapezoids_count; ++t)
      EXPECT_EQ(citation(facts::kind_trapezoids, t),
                (cited{{{kind_parallel_lines, fact}}, resources::rule_trapezoid_definition}));
    // The status line is checked only in the single-trapezoid run, where its text ends by naming
    // ABCD.
    if (!third_point) {
      EXPECT_TRUE(platform::status_text(1).ends_with("ABCD是梯形")) << platform::status_text(1);
    }
  }
}

TEST_F(ParallelRules, AStoredTrapezoidWhoseLegsTurnOutParallelIsAParallelogram) {
  for (const bool selected : {true, false}) {
    SCOPED_TRACE(selected ? "theorem selected" : "theorem off");
    figure::reset_for_new_problem();
    // The first pass selects only the parallelogram-by-parallel-sides rule; the second selects
    // nothing.
    only_rules rules{selected ? std::vector<int>{resources::rule_parallelogram_by_parallel_sides_and_angles}
                              : std::vector<int>{}};
    const int a = point("A", 100, 100), b = point("B", 300, 100), c = point("C", 350, 200), d = point("D", 150, 200);
    line({a, b});
    line({d, c});
    const int ad = line({d, a}), bc = line({c, b});
    // The trapezoid is stored with AB and DC as its parallel pair before the legs AD and BC are
    // made parallel.
    ASSERT_EQ(add_trapezoid({a, b, c, d, 20}, {}, budget_store_only).result, 1);
    // Budget 1 lets the new parallel's follow-ups find the stored trapezoid.
    const int legs = parallel(ad, bc, 1);
    // Without the rule no parallelogram is made and the trapezoid's status stays 0; with it the
    // status becomes 4 and the parallelogram cites only the legs' parallel.
    if (!selected) {
      EXPECT_EQ(figure::table_counts.parallelograms_count, 0);
      EXPECT_EQ(trapezoids_table::kind.tail(1).status, 0);
      continue;
    }
    ASSERT_EQ(figure::table_counts.parallelograms_count, 1);
    EXPECT_EQ(citation(facts::kind_parallelograms, 1),
              (cited{{{kind_parallel_lines, legs}}, resources::rule_parallelogram_by_parallel_sides_and_angles}));
    EXPECT_EQ(trapezoids_table::kind.tail(1).status, 4);
  }
}

// a: A1 O1 A2 and b: B1 O2 B2 across; c: C1 O1 C2 and d: D1 O2 D2 falling
// to the left at 45 degrees, so that c and d meet a and b only at O1, O2.
class AnglesOfParallelSides : public ParallelRules {
 protected:
  void SetUp() override {
    ParallelRules::SetUp();
    // a (y = 100) and b (y = 300) are parallel; c and d both move 50 in y for each 50 in x, so
    // they are parallel too, and O and P are their only crossings.
    a1 = point("A", 100, 100), o1 = point("O", 200, 100), a2 = point("B", 300, 100);
    b1 = point("C", 100, 300), o2 = point("P", 200, 300), b2 = point("D", 300, 300);
    c1 = point("E", 150, 50), c2 = point("F", 250, 150);
    d1 = point("G", 150, 250), d2 = point("H", 250, 350);
    a = line({a1, o1, a2});
    b = line({b1, o2, b2});
    c = line({c1, o1, c2});
    d = line({d1, o2, d2});
  }
  int a1 = 0, o1 = 0, a2 = 0, b1 = 0, o2 = 0, b2 = 0, c1 = 0, c2 = 0, d1 = 0, d2 = 0;
  int a = 0, b = 0, c = 0, d = 0;
};

TEST_F(AnglesOfParallelSides, SidesPointingTheSameWayGiveEqualAnglesAndOneReversedSupplementaryOnes) {
  only_rules parallel_sides{{resources::rule_parallel_sides}};
  // a and b are filed without follow-ups, so only c parallel to d, run with budget 1, fires the
  // rule and finds a and b already stored; the citation lists c and d first.
  const int ab = parallel(a, b, budget_store_only);
  const int cd = parallel(c, d, 1);
  // A1 and B1 both lie left of their vertex and C1 and D1 both up-left: same directions, so an
  // equal relation is stored.
  const int equal = angle_relation_record(angle(a1, o1, c1), angle(b1, o2, d1), "-1", "0");
  ASSERT_GT(equal, 0);
  EXPECT_EQ(citation(facts::kind_angle_relations, equal),
            (cited{{{kind_parallel_lines, cd}, {kind_parallel_lines, ab}}, resources::rule_parallel_sides}));
  EXPECT_GT(angle_relation_record(angle(a2, o1, c2), angle(b2, o2, d2), "-1", "0"), 0);
  // A2 points right of O1 while B1 points left of O2: one side reversed, so the angles are
  // supplementary and, as the next check shows, not also recorded as equal.
  EXPECT_GT(angle_relation_record(angle(a2, o1, c1), angle(b1, o2, d1), "1", "180"), 0);
  EXPECT_EQ(angle_relation_record(angle(a2, o1, c1), angle(b1, o2, d1), "-1", "0"), 0);
}

TEST_F(AnglesOfParallelSides, WithoutTheTheoremOrOfAnotherKindNothingIsRelated) {
  struct case_rec {
    int rule;
    int kind;
  };
  // Each case pairs a rule with the other kind of fact: the perpendicular-sides rule with parallel
  // lines, and the parallel-sides rule with perpendicular lines. Both calls return 0 and leave no
  // angle relation.
  for (const auto& [rule, kind] : {case_rec{resources::rule_perpendicular_sides_angles, kind_parallel_lines},
                                   case_rec{resources::rule_parallel_sides, facts::kind_perpendicular_lines}}) {
    only_rules chosen{{rule}};
    facts::reason_rec given;
    EXPECT_EQ(apply_parallel_perpendicular_sides_rules(a, b, c, d, given, kind, budget_store_only), 0);
  }
  EXPECT_EQ(figure::table_counts.angle_relations_count, 0);
}

TEST_F(ParallelRules, SidesPairwisePerpendicularGiveEqualAndSupplementaryAngles) {
  only_rules perpendicular_sides{{resources::rule_perpendicular_sides_angles}};
  // a across and c steep meet at O; b upright and d, at right angles to c,
  // meet at P. Steep lines list their points from the bottom.
  const int a1 = point("A", 100, 100), o1 = point("O", 200, 100), a2 = point("B", 300, 100);
  // c runs from E (150, 200) through O to F (250, 0), direction (100, -200); d runs (200, 100)
  // from G to H. Their dot product is 0, and a (across) is perpendicular to b (upright).
  const int c1 = point("E", 150, 200), c2 = point("F", 250, 0);
  const int b1 = point("C", 600, 300), o2 = point("P", 600, 200), b2 = point("D", 600, 100);
  const int d1 = point("G", 500, 150), d2 = point("H", 700, 250);
  const int a = line({a1, o1, a2}), c = line({c1, o1, c2});
  const int b = line({b1, o2, b2}), d = line({d1, o2, d2});
  facts::reason_rec given;
  // Called directly with the perpendicular kind; no perpendicular facts are stored first, and the
  // return value is not checked.
  apply_parallel_perpendicular_sides_rules(a, b, c, d, given, facts::kind_perpendicular_lines, budget_store_only);
  // A quarter turn takes A1's direction from O, (-100, 0), to (0, 100), B1's direction from P; the
  // same turn takes C1's (-50, 100) to (100, 50), D2's. Same turn, so the angles are equal.
  const int equal = angle_relation_record(angle(a1, o1, c1), angle(b1, o2, d2), "-1", "0");
  ASSERT_GT(equal, 0);
  EXPECT_EQ(citation(facts::kind_angle_relations, equal).rule, resources::rule_perpendicular_sides_angles);
  // Using C2 instead of C1 reverses one side, so A1OC2 and B1PD2 are supplementary, not equal.
  EXPECT_GT(angle_relation_record(angle(a1, o1, c2), angle(b1, o2, d2), "1", "180"), 0);
  EXPECT_EQ(angle_relation_record(angle(a1, o1, c2), angle(b1, o2, d2), "-1", "0"), 0);
  // D1PB1 is the supplement of B1PD2, so it is not equal to A1OC1.
  EXPECT_EQ(angle_relation_record(angle(d1, o2, b1), angle(a1, o1, c1), "-1", "0"), 0);
}

TEST_F(ParallelRules, AParallelOfTheBasesThroughOneLegsMidpointHalvesTheOtherLeg) {
  only_rules leg_midpoint{{resources::rule_leg_midpoint_parallel}};
  const int a = point("A", 100, 100), b = point("B", 300, 100), c = point("C", 250, 200), d = point("D", 150, 200);
  // M (125, 150) is the midpoint of AD and N (275, 150) that of BC; MN lies at y = 150, parallel
  // to AB.
  const int m = point("M", 125, 150), n = point("N", 275, 150);
  const int ab = line({a, b});
  line({d, c});
  line({d, m, a});
  line({c, n, b});
  const int mn = line({m, n});
  ASSERT_EQ(add_trapezoid({a, b, c, d, 20}, {}, budget_store_only).result, 1);
  // The midpoint of AD is stored before the parallel, so the parallel's follow-ups, run with
  // budget 1, find both it and the trapezoid.
  const int of_ad = midpoint(a, m, d);
  const int through_m = parallel(ab, mn, 1);
  const known_midpoint of_bc = stored_midpoint(b, c);
  ASSERT_EQ(of_bc.point, n);
  // N's midpoint fact cites three premises in this order: the parallel, the midpoint of AD, then
  // trapezoid 1.
  EXPECT_EQ(citation(kind_midpoints, of_bc.fact),
            (cited{{{kind_parallel_lines, through_m}, {kind_midpoints, of_ad}, {facts::kind_trapezoids, 1}},
                   resources::rule_leg_midpoint_parallel}));
}

TEST_F(ParallelRules, AParallelOfTwoSidesOfAParallelogramThroughAMidpointHalvesTheOppositeSide) {
  only_rules intercepts{{resources::rule_equal_intercepts}};
  // L (200, 100) halves AB and K (250, 200) halves DC; KL and DA both run (-50, -100), so they are
  // parallel.
  const int a = point("A", 100, 100), l = point("L", 200, 100), b = point("B", 300, 100);
  const int c = point("C", 350, 200), k = point("K", 250, 200), d = point("D", 150, 200);
  line({a, l, b});
  line({d, k, c});
  const int da = line({d, a}), kl = line({k, l});
  line({c, b});
  ASSERT_EQ(add_parallelogram({a, b, c, d}, {}, budget_store_only).result, 1);
  const int of_dc = midpoint(d, k, c);
  // A parallel of KL that is no side of the parallelogram cuts nothing.
  const int unrelated = parallel(kl, line({point("W", 450, 300), point("Z", 400, 200)}), budget_store_only);
  // WZ also runs (-50, -100), parallel to KL, yet no midpoint of AB comes from this fact.
  apply_parallel_intercept_rules(unrelated, budget_store_only);
  EXPECT_EQ(stored_midpoint(a, b).point, 0);
  // With budget_store_only the intercept rule is run by hand on the DA–KL fact, which finds L as
  // the midpoint of AB from the stored midpoint K and the parallelogram.
  const int fact = parallel(da, kl, budget_store_only);
  apply_parallel_intercept_rules(fact, budget_store_only);
  const known_midpoint of_ab = stored_midpoint(a, b);
  ASSERT_EQ(of_ab.point, l);
  EXPECT_EQ(citation(kind_midpoints, of_ab.fact),
            (cited{{{kind_parallel_lines, fact}, {kind_midpoints, of_dc}, {facts::kind_parallelograms, 1}},
                   resources::rule_leg_midpoint_parallel}));
}

TEST_F(ParallelRules, AParallelOfATrianglesSideThroughTheMidpointOfAnotherHalvesTheThird) {
  only_rules triangle_midline{{resources::rule_side_midpoint_parallel}};
  const int g = point("G", 200, 100), x = point("X", 100, 300), y = point("Y", 300, 300);
  // M (150, 200) halves GX and J (250, 200) halves GY; MJ at y = 200 is parallel to XY at y = 300.
  const int m = point("M", 150, 200), j = point("J", 250, 200);
  const int xy = line({x, y}), mj = line({m, j});
  line({x, m, g});
  line({y, j, g});
  // Only GX's midpoint is stored; GY's has to come from the intercept rule run below.
  const int of_gx = midpoint(g, m, x);
  const int fact = parallel(xy, mj, budget_store_only);
  apply_parallel_intercept_rules(fact, budget_store_only);
  const known_midpoint of_gy = stored_midpoint(g, y);
  ASSERT_EQ(of_gy.point, j);
  EXPECT_EQ(citation(kind_midpoints, of_gy.fact),
            (cited{{{kind_parallel_lines, fact}, {kind_midpoints, of_gx}}, resources::rule_side_midpoint_parallel}));
}

TEST_F(ParallelRules, AnApexOnALineOfAStoredParallelPairIsNoTrianglesApex) {
  only_rules triangle_midline{{resources::rule_side_midpoint_parallel}};
  const int g = point("G", 200, 100), x = point("X", 100, 300), y = point("Y", 300, 300);
  const int m = point("M", 150, 200), j = point("J", 250, 200);
  // Same triangle as the test above, plus line GZ through G at y = 100 and line WV at y = 200,
  // stored as a parallel pair.
  const int z = point("Z", 400, 100), w = point("W", 400, 200);
  const int xy = line({x, y}), mj = line({m, j});
  line({x, m, g});
  line({y, j, g});
  const int gz = line({g, z}), wx = line({w, point("V", 500, 200)});
  midpoint(g, m, x);
  parallel(gz, wx, budget_store_only);
  const int fact = parallel(xy, mj, budget_store_only);
  apply_parallel_intercept_rules(fact, budget_store_only);
  // With G on a line of that stored pair, the rule gives no midpoint of GY.
  EXPECT_EQ(stored_midpoint(g, y).point, 0);
}

}  // namespace
}  // namespace facts::testing
