// Steps of the special figures that wait on other facts: the axis of an
// equilateral triangle with a known side midpoint, the known measures a
// new trapezoid keeps, a parallelogram's diagonals halved at the known
// midpoint of one, and a right angle at a corner of a parallelogram.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "derived_facts.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/parallelogram_store.h"
#include "facts/stores/regular_polygon_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/segment_sum_store.h"
#include "facts/follow_ups/known_midpoints.h"
#include "facts/stores/trapezoid_store.h"
#include "figure/angles.h"
#include "judgement_fixture.h"
#include "resources/theorem_list.h"
#include "rule_selection.h"

namespace facts::testing {
namespace {

using facts::kind_midpoints;
using facts::premise_rec;

class QuadrilateralSteps : public JudgementTest {
 protected:
  // angle_number can return a negative number, so the absolute value is taken as the angle record;
  // the angle's text is discarded.
  static int angle(int p, int q, int r) {
    std::string text;
    return std::abs(figure::angle_number(p, q, r, text, 0));
  }
  static std::string size(int p, int q, int r) { return figure::angle_at(angle(p, q, r)).value; }
  // Stores M as the midpoint of PQ, expecting success, and returns the fact number kept for PQ's
  // midpoint.
  static int midpoint(int p, int m, int q) {
    facts::reason_rec given;
    EXPECT_EQ(store_midpoint_of(p, m, q, given, budget_store_only), 1);
    return stored_midpoint(p, q).fact;
  }
  static int length(int p, int q, const std::string& value) {
    const store_result stored = add_segment_length({p, q, value}, {}, budget_store_only);
    EXPECT_EQ(stored.result, 1);
    return stored.record;
  }
};

TEST_F(QuadrilateralSteps, AKnownMidpointOfAnEquilateralTrianglesSideGivesItsAxis) {
  struct case_rec {
    bool midpoint_known;
    std::vector<int> rules;
    bool axis;
  };
  // The three cases: a known midpoint with the rule chosen gives the axis; without the midpoint,
  // or without the rule, no perpendicular is stored.
  for (const auto& [known, chosen, axis] :
       {case_rec{true, {resources::rule_isosceles_equal_lines}, true},
        case_rec{false, {resources::rule_isosceles_equal_lines}, false}, case_rec{true, {}, false}}) {
    // The figure is reset inside the loop, so each case starts with no points or facts.
    figure::reset_for_new_problem();
    only_rules rules{chosen};
    // AB has length 200 and C sits 173 above its middle, close to 100·√3, so ABC is drawn nearly
    // equilateral. M lies at AB's midpoint in the drawing.
    const int a = point("A", 100, 300), b = point("B", 300, 300), c = point("C", 200, 127), m = point("M", 200, 300);
    line({a, m, b});
    line({a, c});
    line({b, c});
    line({m, c});
    const int of_ab = known ? midpoint(a, m, b) : 0;
    // With a budget of 1, storing the triangle also runs the steps that wait on the known
    // midpoint.
    const int polygon = add_regular_polygon({3, {a, b, c}}, {}, 1).record;
    ASSERT_EQ(polygon, 1);
    // Asks for AB perpendicular to MC; 0 means no such fact is stored.
    const int perpendicular = perpendicular_record(a, b, m, c);
    if (!axis) {
      EXPECT_EQ(perpendicular, 0);
      continue;
    }
    ASSERT_GT(perpendicular, 0);
    // The axis cites the midpoint fact and the triangle, under the isosceles-equal-lines rule.
    EXPECT_EQ(citation(facts::kind_perpendicular_lines, perpendicular),
              (cited{{{kind_midpoints, of_ab}, {facts::kind_regular_polygons, polygon}},
                     resources::rule_isosceles_equal_lines}));
    // The same step also gives the right angle at M and the two 30-degree halves of the angle at
    // C.
    EXPECT_EQ(size(a, m, c), "90");
    EXPECT_EQ(size(a, c, m), "30");
    EXPECT_EQ(size(b, c, m), "30");
  }
}

class TrapezoidMeasures : public QuadrilateralSteps {
 protected:
  // AB = 200 and CD = 100. M(125,150) and N(275,150) are the midpoints of DA and CB in the
  // drawing, so MN = 150 = (200 + 100) / 2.
  void SetUp() override {
    QuadrilateralSteps::SetUp();
    a = point("A", 100, 100);
    b = point("B", 300, 100);
    c = point("C", 250, 200);
    d = point("D", 150, 200);
    m = point("M", 125, 150);
    n = point("N", 275, 150);
    line({a, b});
    line({d, c});
    line({d, m, a});
    line({c, n, b});
    line({m, n});
  }
  trapezoid_layer_rec stored() const {
    // Expects the store to succeed and returns record 1, so each test calls it only once.
    EXPECT_EQ(add_trapezoid({a, b, c, d, 20}, {}, budget_store_only).result, 1);
    return trapezoids_table::live(1);
  }
  int a = 0, b = 0, c = 0, d = 0, m = 0, n = 0;
};

TEST_F(TrapezoidMeasures, TheBasesKnownLengthsOrTheirKnownSumAreKept) {
  const int ab = length(a, b, "200");
  const int cd = length(c, d, "100");
  // Each base's known length is kept in order: AB's fact first, then CD's.
  EXPECT_EQ(stored().base_facts,
            (std::array{premise_rec{facts::kind_segment_lengths, ab}, premise_rec{facts::kind_segment_lengths, cd}}));
}

TEST_F(TrapezoidMeasures, AKnownSumOfTheBasesTakesTheFirstPlace) {
  // Stores AB + CD = 300, with coefficients "1" and "1".
  const store_result sum_fact = add_segment_sum({a, b, c, d, "1", "1", "300"}, {}, budget_store_only);
  ASSERT_EQ(sum_fact.result, 1);
  const int sum = sum_fact.record;
  // The sum fact takes the first place and the second place stays empty.
  EXPECT_EQ(stored().base_facts, (std::array{premise_rec{facts::kind_segment_sums, sum}, premise_rec{}}));
}

TEST_F(TrapezoidMeasures, TheLegsMidpointsAndTheMidlinesLengthAreKept) {
  const int of_bc = midpoint(b, n, c);
  const int of_da = midpoint(d, m, a);
  const int mn = length(m, n, "150");
  const trapezoid_layer_rec t = stored();
  // BC's midpoint N comes first, then DA's midpoint M. Their facts sit in slots 0 and 2 of
  // leg_midpoint_facts.
  EXPECT_EQ(t.leg_midpoints, (std::array{n, m}));
  EXPECT_EQ(t.leg_midpoint_facts[0], (premise_rec{kind_midpoints, of_bc}));
  EXPECT_EQ(t.leg_midpoint_facts[2], (premise_rec{kind_midpoints, of_da}));
  // midline_length holds the record number of MN's length fact.
  EXPECT_EQ(t.midline_length, mn);
}

TEST_F(QuadrilateralSteps, AParallelogramsDiagonalsHalveEachOtherAtTheKnownMidpointOfOne) {
  only_rules diagonals{{resources::rule_parallelogram_angles, resources::rule_parallelogram_diagonals}};
  for (const bool known : {true, false}) {
    SCOPED_TRACE(known ? "midpoint of AC known" : "no midpoint known");
    figure::reset_for_new_problem();
    // E(225,150) is the midpoint of both AC and BD in the drawing; E starts out on line AC only.
    const int a = point("A", 100, 100), b = point("B", 300, 100), c = point("C", 350, 200), d = point("D", 150, 200);
    const int e = point("E", 225, 150);
    line({a, b});
    line({d, c});
    line({d, a});
    line({c, b});
    line({a, e, c});
    const int bd = line({d, b});
    const int of_ac = known ? midpoint(a, e, c) : 0;
    const store_result stored = add_parallelogram({a, b, c, d}, {}, budget_store_only);
    ASSERT_EQ(stored.result, 1);
    const int record = stored.record;
    // Runs the steps of the stored parallelogram with a budget of 1, after it has been stored.
    parallelogram_store().expand(record, {}, 1);
    const known_midpoint of_bd = stored_midpoint(b, d);
    // Looks up the relation between angles ABC and CDA with the arguments "-1" and "0"; 0 means
    // none is stored.
    const int angles = angle_relation_record(angle(a, b, c), angle(c, d, a), "-1", "0");
    // Without the known midpoint of AC, neither BD's midpoint nor the angle relation is stored.
    if (!known) {
      EXPECT_EQ(of_bd.point, 0);
      EXPECT_EQ(angles, 0);
      continue;
    }
    // The step puts E on line BD as well as naming it BD's midpoint.
    EXPECT_TRUE(figure::line_at(bd).points_on.contains(e));
    ASSERT_EQ(of_bd.point, e);
    // BD's midpoint cites AC's midpoint and the parallelogram, under the diagonals rule.
    EXPECT_EQ(citation(kind_midpoints, of_bd.fact),
              (cited{{{kind_midpoints, of_ac}, {facts::kind_parallelograms, record}},
                     resources::rule_parallelogram_diagonals}));
    ASSERT_GT(angles, 0);
    EXPECT_EQ(citation(facts::kind_angle_relations, angles).rule, resources::rule_parallelogram_angles);
  }
}

TEST_F(QuadrilateralSteps, ARightAngleAtACornerOfAParallelogramMakesItARectangle) {
  // No rule is chosen, yet the rectangle still follows, citing rule_none.
  only_rules none{{}};
  const int a = point("A", 100, 100), b = point("B", 300, 100), c = point("C", 300, 200), d = point("D", 100, 200);
  line({a, b});
  line({d, c});
  line({d, a});
  line({c, b});
  facts::reason_rec given;
  const store_result stored = add_parallelogram({a, b, c, d}, given, budget_store_only);
  ASSERT_EQ(stored.result, 1);
  const int parallelogram = stored.record;
  // Stores angle DAB = 90 with a budget of 1, so the step waiting on the parallelogram runs.
  const int right = add_angle_value(angle(d, a, b), "90", given, 1).record;
  ASSERT_EQ(figure::table_counts.rectangles_count, 1);
  // The rectangle cites the angle fact under the angle-relations kind, together with the
  // parallelogram.
  EXPECT_EQ(citation(facts::kind_rectangles, 1),
            (cited{{{facts::kind_angle_relations, right}, {facts::kind_parallelograms, parallelogram}},
                   resources::rule_none}));
}

}  // namespace
}  // namespace facts::testing
