// Facts found for an open conclusion without a new point: a diagonal of an
// isosceles trapezoid, a perimeter through equal segments, opposite angles
// of a cyclic quadrilateral.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "auxiliary/conclusion_fact_steps.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/area_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/segment_sum_store.h"
#include "figure/angles.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "support/fact_audit.h"
#include "support/placed_points.h"
#include "facts/data/segment_fact_tables.h"
#include "resources/theorem_list.h"
#include "support/solve_run.h"

namespace {

using test_support::placed;

// Collects each premise of a reason head as a (kind, record) pair, reading only the first
// premise_count slots, so the comparisons below ignore premise order and any repeats.
std::set<std::pair<int, int>> premise_set(const facts::reason_head_rec& head) {
  std::set<std::pair<int, int>> set;
  for (int i = 0; i < head.premise_count; ++i) set.insert({head.premises[i].kind, head.premises[i].record});
  return set;
}

class ConclusionFactSteps : public test_support::HeadlessRunTest {};

TEST_F(ConclusionFactSteps, TheDiagonalOfAnIsoscelesTrapezoidFollowsFromItsBasesAndALeg) {
  // The four placed points fix the drawing. AB is 300 pixels and CD is 100 pixels, in the 6 to 2
  // ratio of the stated bases. AC spans 200 pixels across and 150 down, so it is 250 pixels long.
  // At the 50 pixels to a unit that AB implies, that gives the length 5 checked below.
  ASSERT_TRUE(app::state_problem({{-14, U"ABCD"}, {-6, U"AB6\r"}, {-6, U"CD2\r"}, {-6, U"BC'13\r"}, {35, U"AC"}},
                                 {{"A", 100, 100}, {"B", 400, 100}, {"C", 300, 250}, {"D", 200, 250}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  // stored_length fills record with the length fact's number, so the next check ties the first
  // conclusion to that exact record and not to some other fact of equal value.
  int record = 0;
  EXPECT_EQ(stored_length("A", "C", record), "5");
  EXPECT_EQ(solved.conclusion_status[0], record);
  const facts::reason_head_rec reason = reason_of(facts::kind_segment_lengths, record);
  EXPECT_EQ(reason.rule, resources::rule_substitution);
  // These calls are made only for the record numbers they fill, which name the side lengths the
  // substitution must have used.
  int ab = 0, bc = 0, cd = 0;
  stored_length("A", "B", ab);
  stored_length("B", "C", bc);
  stored_length("C", "D", cd);
  // Exactly the trapezoid record 1 and the three side lengths are premises: no other fact may
  // enter the reason.
  EXPECT_EQ(premise_set(reason), (std::set<std::pair<int, int>>{{facts::kind_trapezoids, 1},
                                                                {facts::kind_segment_lengths, ab},
                                                                {facts::kind_segment_lengths, bc},
                                                                {facts::kind_segment_lengths, cd}}));
  EXPECT_TRUE(test_support::stored_facts_hold());
}

// Triangle ABC (sides 6, 10 and 8 at 50 pixels a unit) with D on BC,
// BD = AE and CD = AF for E on BA beyond A and F on CA beyond A.
class SplitSidePerimeter : public ::testing::Test {
 protected:
  // Every test of this fixture ends with the audit, so a wrongly derived perimeter fails even when
  // the checked value happens to match.
  void TearDown() override { EXPECT_TRUE(test_support::stored_facts_hold()); }
  // At 50 pixels a unit, AB is 300 pixels (6 units), BC is 500 (10) and CA is 400 (8). D splits BC
  // into BD = 150 (3) and CD = 350 (7). E lies 150 pixels past A (AE = 3 = BD) and F lies 350 past
  // A (AF = 7 = CD). G and H only make a separate segment GH.
  void SetUp() override {
    a = placed("A", 280, 160);
    b = placed("B", 100, 400);
    c = placed("C", 600, 400);
    d = placed("D", 250, 400);
    e = placed("E", 370, 40);
    f = placed("F", 0, -50);
    g = placed("G", 450, 100);
    h = placed("H", 450, 250);
    // Each line is named by its two end points, with the listed interior points put between them:
    // A lies between B and E, and between C and F.
    line({b, a, e});
    line({c, a, f});
    line({b, d, c});
    line({g, h});
    int code = 0;
    // The triangle record is kept in a static so that the static perimeter() helper can find the
    // matching stored perimeter.
    triangle = facts::find_or_add_triangle(a, b, c, code);
    // One open conclusion, the perimeter of triangle ABC in slot 0, is what the routine under test
    // is asked to work on.
    facts::goal_registry.conclusion_kinds[0] = facts::kind_triangle_perimeters;
    facts::goal_registry.conclusion_triangle_perimeters[0][0].triangle = triangle;
    figure::table_counts.conclusions_count = 1;
  }
  // The first and last points define the line, and each point between them is inserted along it. A
  // two-point list inserts nothing. Point pairs are registered only after all points are on the
  // line.
  static void line(std::initializer_list<int> points) {
    const int* p = points.begin();
    int pa = 0, pb = 0;
    const int l = figure::line_of_two_points(p[0], p[points.size() - 1], pa, pb);
    for (const int* q = p + 1; q + 1 < points.end(); ++q) {
      int position = 0;
      figure::insert_point_on_line(*q, l, position, 0);
    }
    figure::register_point_pairs_of_line(l);
  }
  // Stores PQ = RS with an empty reason and a store-only budget, so nothing is derived from it at
  // once; the record number is returned for premise checks.
  static int equal(int p, int q, int r, int s) {
    return facts::add_equal_segments({p, q, r, s}, {}, facts::budget_store_only).record;
  }
  static int length(int p, int q, const std::string& v) {
    return facts::add_segment_length({p, q, v}, {}, facts::budget_store_only).record;
  }
  // Returns the value of the first stored perimeter of the fixture's triangle and copies that
  // record's reason head out. If no record matches, it returns "" and leaves reason untouched.
  static std::string perimeter(facts::reason_head_rec& reason) {
    for (int r = 1; r <= figure::table_counts.triangle_perimeters_count; ++r) {
      const auto& p = facts::triangle_perimeters_table::live(r);
      if (p.triangle != triangle) continue;
      facts::reason_rec full;
      facts::fact_reason(facts::kind_triangle_perimeters, r, full, false, facts::reason_access::read);
      reason = full.head;
      return p.value;
    }
    return "";
  }
  int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
  static inline int triangle = 0;
};

TEST_F(SplitSidePerimeter, TwoSumsKnownThroughEqualSegmentsMakeThePerimeter) {
  // BD + BA = AE + BA = BE and CD + CA = AF + CA = CF.
  const int ae = equal(b, d, a, e), af = equal(c, d, a, f);
  const int be = length(b, e, "9"), cf = length(c, f, "15");
  // Slot 0 is the perimeter conclusion registered in SetUp.
  EXPECT_LE(auxiliary::triangle_perimeter_from_split_sides(0), 2);
  facts::reason_head_rec reason;
  // 9 + 15 = (BD + BA) + (CD + CA) = BA + BC + CA, since BD + CD = BC; with the drawing, 6 + 10 +
  // 8 = 24.
  EXPECT_EQ(perimeter(reason), "24");
  EXPECT_EQ(premise_set(reason), (std::set<std::pair<int, int>>{{facts::kind_equal_segments, ae},
                                                                {facts::kind_equal_segments, af},
                                                                {facts::kind_segment_lengths, be},
                                                                {facts::kind_segment_lengths, cf}}));
}

TEST_F(SplitSidePerimeter, AStoredSumGivesItsValue) {
  // BD = GH with GH + BA a stored sum; CD + CA as before.
  equal(b, d, g, h);
  const int sum = facts::add_segment_sum({g, h, a, b, "1", "1", "9"}, {}, facts::budget_store_only).record;
  ASSERT_GT(sum, 0);
  equal(c, d, a, f);
  length(c, f, "15");
  std::string value;
  facts::reason_head_rec premises;
  // BD + BA is asked for: BD is swapped for GH through the equal segments, and GH + BA is found as
  // the stored sum of 9.
  ASSERT_TRUE(auxiliary::known_sum_through_equal_segment(b, d, b, a, value, premises, true));
  EXPECT_EQ(value, "9");
  EXPECT_EQ(premise_set(premises).count({facts::kind_segment_sums, sum}), 1u);
  // Nothing is known of GH + CA.
  EXPECT_FALSE(auxiliary::known_sum_through_equal_segment(b, d, c, a, value, premises, true));
}

// Quadrilateral ABCD whose angles at B and C are halved by BW and CW.
TEST_F(SplitSidePerimeter, BisectorsOfTwoAnglesOfAQuadrilateralGiveTheAngleWhereTheyMeet) {
  const int q = placed("Q", 560, 120), w = placed("W", 417, 241);
  line({a, b});
  line({c, q});
  line({q, a});
  line({b, w});
  line({c, w});
  // The sign of the angle number is dropped so that the same angle is met whichever way its arms
  // are listed.
  const auto angle = [](int x, int v, int y) {
    std::string text;
    return std::abs(figure::angle_number(x, v, y, text, 0));
  };
  // Stores first − second = 0 with coefficients 1 and −1, i.e. the two angles are equal.
  const auto equal_angles = [](int first, int second) {
    return facts::add_angle_relation({{first, second, 0}, {"1", "-1", "0"}, "0"}, {}, facts::budget_store_only).record;
  };
  const int at_b = equal_angles(angle(a, b, w), angle(w, b, c));
  const int at_c = equal_angles(angle(b, c, w), angle(w, c, q));
  ASSERT_GT(at_b, 0);
  ASSERT_GT(at_c, 0);
  // Exactly one new angle relation must be appended, so it can be read at the next record number.
  const int before = figure::table_counts.angle_relations_count;
  EXPECT_LE(auxiliary::angle_at_bisector_meet(angle(b, w, c)), 2);
  ASSERT_EQ(figure::table_counts.angle_relations_count, before + 1);
  const auto& stored = facts::angle_relations_table::live(before + 1);
  EXPECT_EQ(stored.value, "360");
  facts::reason_rec reason;
  facts::fact_reason(facts::kind_angle_relations, before + 1, reason, false, facts::reason_access::read);
  // The new relation rests on the two halvings alone.
  EXPECT_EQ(premise_set(reason.head),
            (std::set<std::pair<int, int>>{{facts::kind_angle_relations, at_b}, {facts::kind_angle_relations, at_c}}));
}

}  // namespace
