// Points for a conclusion ∠a = 2∠b, and the constructions an open
// conclusion gets by its kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "auxiliary/angle_condition_points.h"
#include "auxiliary/conclusion_constructions.h"
#include "auxiliary/trial_log.h"
#include "auxiliary/bare_figure.h"
#include "auxiliary/trial_stop.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/prover_state.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/texts/angle_relation_text.h"
#include "figure/angles.h"
#include "figure/data/tables.h"
#include "figure/line_order.h"
#include "figure/lines.h"
#include "support/fact_audit.h"
#include "support/placed_points.h"

namespace {

using test_support::placed;

// Fixture helpers for stating a single angle-relation conclusion and reading back which trials the
// auxiliary search logged.
class AngleConditionPoints : public test_support::BareFigureTest {
 protected:
  // Drops the sign of angle_number's result. The name text it fills is not used.
  static int angle(int p, int v, int q) {
    std::string text;
    return std::abs(figure::angle_number(p, v, q, text, 0));
  }
  // Marks the line through a and b as drawn (line_kind_on) and returns its number.
  static int drawn(int a, int b) {
    const int line = figure::line_through(a, b);
    figure::line_at(line).line_kind = figure::line_kind_on;
    return line;
  }
  // The one conclusion, an angle relation with these coefficients and value;
  // its angles are the caller's to set.
  static facts::angle_relation_layer_rec& angle_goal(const std::array<std::string, 3>& k, const char* value) {
    auto& goals = facts::goal_registry;
    goals.conclusion_kinds[0] = facts::kind_angle_relations;
    // Slot 0 is made the single conclusion.
    figure::table_counts.conclusions_count = 1;
    auto& relation = goals.conclusion_angle_relations[0][facts::goal_normal_layer];
    relation.coefficients = k;
    relation.value = value;
    return relation;
  }
  // Returns the arguments of every logged trial of that routine, in log order.
  static std::vector<std::vector<int>> calls_of(const std::string& routine) {
    std::vector<std::vector<int>> calls;
    for (const auto& trial : auxiliary::trial_log)
      if (trial.routine == routine) calls.push_back(trial.arguments);
    return calls;
  }
};

// A right angle BAC at A and a 45° angle GFH elsewhere.
TEST_F(AngleConditionPoints, TheBisectorPointIsTakenOnlyOnTheRaysOfTheAngleAndItsBisector) {
  // AB is horizontal and AC vertical, so ∠BAC is right. FG is horizontal and FH rises one-to-one,
  // so ∠GFH is 45°.
  const int a = placed("A", 100, 300), b = placed("B", 400, 300), c = placed("C", 100, 40);
  const int d = placed("D", 250, 300);
  const int f = placed("F", 300, 380), g = placed("G", 400, 380), h = placed("H", 400, 280);
  const int ab = drawn(a, b);
  drawn(a, c);
  int position = 0;
  // D is entered into AB's point order and its point pairs are registered, so AB holds D.
  figure::insert_point_on_line(d, ab, position, 0);
  figure::register_point_pairs_of_line(ab);
  const int right = angle(b, a, c), half = angle(g, f, h);

  // A line through D that meets the bisector's line behind A.
  const int u = placed("U", 50, 400);
  // The bisector from A is y − 300 = −(x − 100), and DU is y − 300 = −0.5(x − 250). They meet at
  // (−50, 450), which is on the side of A away from the angle. No point is kept and no element is
  // recorded.
  drawn(d, u);
  const int points = figure::table_counts.points_count;
  EXPECT_EQ(auxiliary::aux_point_on_line_bisecting(right, half), 0);
  EXPECT_EQ(figure::table_counts.points_count, points);
  EXPECT_EQ(figure::table_counts.auxiliary_elements_count, 0);

  // A line through D that meets it on the bisector.
  const int e = placed("E", 250, 40);
  // DE is the vertical x = 250. On the bisector this gives y = 300 − 150 = 150, the expected
  // (250,150).
  drawn(d, e);
  test_support::stop_at_report(1);
  // With stop_at_report(1) set, the call returns 5 and the new point is left in the figure to be
  // inspected.
  ASSERT_EQ(auxiliary::aux_point_on_line_bisecting(right, half), 5);
  const int x = figure::table_counts.points_count;
  EXPECT_EQ(figure::point_at(x).x, 250);
  EXPECT_EQ(figure::point_at(x).y, 150);
  const auto& text = facts::auxiliary_element_data.auxiliary_element_texts[1];
  EXPECT_EQ(text.text, "在直线DE上取一点" + figure::point_at(x).name + "使得∠DA" + figure::point_at(x).name + "=" +
                           facts::angle_name(half));
  EXPECT_EQ(text.kind, facts::kind_angle_relations);
  ASSERT_GT(text.fact_number, 0);
  const auto& relation = facts::angle_relations_table::live(text.fact_number);
  // The recorded relation has value "0". stored_facts_hold then checks every stored fact against
  // the figure.
  EXPECT_EQ(relation.value, "0");
  EXPECT_TRUE(test_support::stored_facts_hold());
}

// ∠GFH is angle1 with coefficient 2 and ∠BAC is angle2 with -1, so 2∠GFH − ∠BAC = 0. The
// double-angle routine still receives the larger angle, ∠BAC, first.
TEST_F(AngleConditionPoints, AnAngleTwiceAnotherHandsTheLargerAngleFirst) {
  const int a = placed("A", 100, 300), b = placed("B", 400, 300), c = placed("C", 100, 40);
  const int f = placed("F", 300, 380), g = placed("G", 400, 380), h = placed("H", 400, 280);
  drawn(a, b);
  drawn(a, c);
  const int right = angle(b, a, c), half = angle(g, f, h);
  auto& goals = facts::goal_registry;
  goals.conclusion_kinds[0] = facts::kind_angle_relations;
  auto& relation = goals.conclusion_angle_relations[0][facts::goal_normal_layer];
  relation.angle1 = half;
  relation.angle2 = right;
  relation.coefficients = {"2", "-1", "0"};
  relation.value = "0";
  figure::table_counts.conclusions_count = 1;
  bool unknown = false;
  auxiliary::constructions_for_conclusion(0, unknown);
  EXPECT_EQ(calls_of("aux_points_for_double_angle"), (std::vector<std::vector<int>>{{right, half}}));
  EXPECT_FALSE(unknown);
}

TEST_F(AngleConditionPoints, ASumOfThreeAnglesGetsTheParallelThroughAVertexOnlyWhenTheyMakeATriangle) {
  // ABC is a triangle, and CD is an extra line through C, so ∠ACD lies outside the triangle.
  const int a = placed("A", 200, 100), b = placed("B", 100, 300), c = placed("C", 350, 300);
  const int d = placed("D", 450, 100);
  for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}, std::pair{c, d}})
    figure::line_through(p, q);
  auto& relation = angle_goal({"1", "1", "1"}, "180");
  struct sum_case {
    std::array<int, 3> angles;
    std::vector<std::vector<int>> parallels;
  };
  // The three angles of ABC yield one parallel trial, whose arguments, once sorted, are A, B and
  // C. Swapping ∠ACB for ∠ACD yields no trial.
  const std::vector<sum_case> cases{
      {{angle(b, a, c), angle(a, b, c), angle(a, c, b)}, {{a, b, c}}},
      {{angle(b, a, c), angle(a, b, c), angle(a, c, d)}, {}},
  };
  for (const sum_case& k : cases) {
    // The log is cleared for each case, so only this case's trials are counted.
    auxiliary::trial_log.clear();
    relation.angle1 = k.angles[0];
    relation.angle2 = k.angles[1];
    relation.angle3 = k.angles[2];
    bool unknown = false;
    auxiliary::constructions_for_conclusion(0, unknown);
    const auto calls = calls_of("aux_parallel_through_point");
    ASSERT_EQ(calls.size(), k.parallels.size());
    if (!calls.empty()) {
      // Only the set of arguments is checked, not their order, so they are sorted first.
      auto vertices = calls[0];
      std::sort(vertices.begin(), vertices.end());
      EXPECT_EQ(vertices, k.parallels[0]);
    }
  }
}

TEST_F(AngleConditionPoints, AmongManyCirclesEachTwoStraightSumsArePairedOnce) {
  // Three lines through O make six angles; three of their supplementary
  // pairs are the straight sums.
  const int o = placed("O", 250, 200), p = placed("P", 400, 200), q = placed("Q", 100, 200);
  const int r = placed("R", 300, 50), s = placed("S", 200, 350), t = placed("T", 150, 60), w = placed("W", 350, 340);
  figure::line_through(p, q);
  figure::line_through(r, s);
  figure::line_through(t, w);
  facts::reason_rec given;
  given.head.depth = 1;
  // Stores ∠xOy + ∠yOz = 180 with reason depth 1 and budget_store_only, and returns the record
  // number.
  const auto straight = [&](int x, int y, int z) {
    return facts::add_angle_relation({{angle(x, o, y), angle(y, o, z), 0}, {"1", "1", "0"}, "180"}, given,
                                     facts::budget_store_only)
        .record;
  };
  straight(p, r, q);
  straight(r, q, s);
  straight(q, s, p);
  auto& goals = facts::goal_registry;
  goals.conclusion_kinds[0] = facts::kind_concyclic_points;
  figure::table_counts.conclusions_count = 1;
  // Five circles are counted, and the conclusion is concyclic points.
  figure::table_counts.circles_count = 5;
  bool unknown = false;
  auxiliary::constructions_for_conclusion(0, unknown);
  const auto pairs = calls_of("combine_angle_relation_pair");
  const auto& sums = facts::angle_relation_data.lists.angle_sum_relations;
  ASSERT_GE(figure::table_counts.angle_sum_relations_count, 3);
  // No relation is ever paired with itself.
  for (const auto& pair : pairs) EXPECT_NE(pair[0], pair[1]);
  const int n = figure::table_counts.angle_sum_relations_count;
  int expected_sum_pairs = 0;
  // Counts the pairs, taken in list order, of angle_sum_relations whose value is "180".
  for (int m = 0; m < n; ++m)
    for (int k = m + 1; k < n; ++k)
      if (facts::angle_relations_table::live(sums[m]).value == "180" &&
          facts::angle_relations_table::live(sums[k]).value == "180")
        ++expected_sum_pairs;
  // Only pairs logged as (sums[m], sums[k]) with m < k are counted. The total must equal the
  // expected count, and there must be at least three.
  int seen = 0;
  for (int m = 0; m < n; ++m)
    for (int k = m + 1; k < n; ++k)
      seen += int(std::count(pairs.begin(), pairs.end(), std::vector<int>{sums[m], sums[k]}));
  EXPECT_EQ(seen, expected_sum_pairs);
  EXPECT_GE(expected_sum_pairs, 3);
}

}  // namespace

namespace {

// ∠BAD = ∠DAC with AD between AB and AC: after the trials for the angle
// pair, the segments from A along AB are laid off on AC and those along AC
// on AB, in the order the angles' sides give; angles with no side on a
// common line get no copies.
TEST_F(AngleConditionPoints, TwoEqualAnglesSideBySideGetTheirOuterSidesCopiedOntoEachOther) {
  const int a = placed("A", 100, 300), b = placed("B", 400, 300), c = placed("C", 300, 60);
  const int d = placed("D", 400, 150), e = placed("E", 180, 204);
  const int f = placed("F", 60, 380), g = placed("G", 200, 380), h = placed("H", 200, 330);
  drawn(a, b);
  drawn(a, d);
  const int ac = drawn(a, c);
  int position = 0;
  // E lies 0.4 of the way from A to C. Inserting it gives AC two segments from A, namely AE and
  // AC.
  figure::insert_point_on_line(e, ac, position, 0);
  figure::register_point_pairs_of_line(ac);
  drawn(f, g);
  drawn(f, h);
  auto& relation = angle_goal({"1", "-1", "0"}, "0");
  const int bad = angle(b, a, d), dac = angle(d, a, c), gfh = angle(g, f, h);
  struct pair_case {
    int first, second;
    std::vector<std::vector<int>> copies;
  };
  // With ∠BAD first, AB is copied onto AC first, and then AE and AC are copied onto AB. With ∠DAC
  // first, AC's segments come first. ∠GFH shares no line with ∠BAD.
  const std::vector<pair_case> cases{
      {bad, dac, {{a, b, a, c, a}, {a, e, a, b, a}, {a, c, a, b, a}}},
      {dac, bad, {{a, e, a, b, a}, {a, c, a, b, a}, {a, b, a, c, a}}},
      {bad, gfh, {}},
  };
  for (const pair_case& k : cases) {
    auxiliary::trial_log.clear();
    relation.angle1 = k.first;
    relation.angle2 = k.second;
    bool unknown = false;
    EXPECT_LT(auxiliary::constructions_for_conclusion(0, unknown), 2);
    EXPECT_EQ(calls_of("aux_point_on_line_equal_segment"), k.copies);
    // The copies come after the trials for the pair.
    const auto& log = auxiliary::trial_log;
    // If no copy is logged, copy is the end iterator, so the check still needs a pair trial to
    // have been logged.
    const auto pair = std::find_if(log.begin(), log.end(), [](const auxiliary::trial_rec& t) {
      return t.routine == "aux_constructions_for_angle_pair";
    });
    const auto copy = std::find_if(log.begin(), log.end(), [](const auxiliary::trial_rec& t) {
      return t.routine == "aux_point_on_line_equal_segment";
    });
    EXPECT_TRUE(pair < copy);
  }
}

}  // namespace
