// What a new pair of perpendicular lines gives: two perpendiculars to one
// line are parallel, once; the right angles at the foot; a diameter
// perpendicular to a chord halves it; lines without a common point give
// nothing at a foot.
#include <gtest/gtest.h>

#include <cstdlib>
#include "facts/judgements/orientation_codes.h"
#include "facts/terms/terms.h"
#include <string>
#include <vector>

#include "facts/data/angle_relation_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/area_stores.h"
#include "figure/angles.h"
#include "figure/circles.h"
#include "judgement_fixture.h"
#include "resources/theorem_list.h"
#include "rule_selection.h"
#include "rules/perpendicular_consequences.h"
#include "support/fact_audit.h"

namespace facts {
namespace {

class PerpendicularConsequences : public testing::JudgementTest {
 protected:
  // Stores first perpendicular to second at depth 1, without follow-ups, and returns the record,
  // so each test runs the consequences itself.
  static int perpendicular(int first, int second) {
    facts::reason_rec given;
    given.head.depth = 1;
    return add_perpendicular_lines({first, second}, given, budget_store_only).record;
  }
  // The consequences as the main loop runs them: the fact its one premise.
  static int consequences(int record) {
    // The reason passed on holds only the perpendicular fact as its premise, so each consequence
    // can cite it.
    facts::reason_rec premise;
    facts::add_premise(facts::kind_perpendicular_lines, record, 0, 0, premise.head);
    // The budget is taken by reference, so a local copy is made from the constant.
    int budget = budget_store_only;
    return rules::perpendicular_consequences(record, premise, budget);
  }
  // The reason of the midpoint fact whose midpoint is m; no premises when
  // none is stored.
  static facts::reason_rec reason_of_midpoint_at(int m) {
    facts::reason_rec reason;
    // Scans every midpoint fact; if several have m in the middle, the reason of the last one is
    // returned.
    for (int r = 1; r <= figure::table_counts.midpoints_count; ++r)
      if (midpoints_table::live(r).ends[1] == m)
        fact_reason(facts::kind_midpoints, r, reason, false, reason_access::read);
    return reason;
  }
  static std::string angle_value(int a, int b, int c) {
    std::string text;
    const int angle = figure::angle_number(a, b, c, text, 0);
    // Gives "none" when the three points form no angle; otherwise the stored value of the angle,
    // whatever its sign.
    return angle == 0 ? "none" : figure::angle_at(angle < 0 ? -angle : angle).value;
  }
};

TEST_F(PerpendicularConsequences, TwoPerpendicularsToOneLineAreParallelOnce) {
  for (bool selected : {false, true}) {
    SCOPED_TRACE(selected ? "rule 15 selected" : "rule 15 deselected");
    figure::reset_for_new_problem();
    // AB and CF run across and AC stands upright, so AB and CF are both perpendicular to AC.
    const int a = point("A", 100, 100), b = point("B", 200, 100), c = point("C", 100, 200),
              f = point("F", 200, 200);
    const int ab = line({a, b}), ac = line({a, c}), cf = line({c, f});
    const facts::testing::only_rules rules(selected ? std::vector<int>{resources::rule_two_perpendiculars_parallel}
                                                    : std::vector<int>{});
    // Records 1 and 2 are asserted so the premises below can be named by number.
    const int first = perpendicular(ab, ac), second = perpendicular(cf, ac);
    ASSERT_EQ(first, 1);
    ASSERT_EQ(second, 2);
    EXPECT_LE(consequences(first), 1);
    EXPECT_LE(consequences(second), 1);
    // Running the second fact's consequences again must not add a second parallel; with the rule
    // selected the count is still 1.
    EXPECT_LE(consequences(second), 1);
    // The right angles at A and C come whether or not the rule is selected.
    EXPECT_EQ(angle_value(b, a, c), "90");
    EXPECT_EQ(angle_value(f, c, a), "90");
    if (!selected) {
      EXPECT_EQ(figure::table_counts.parallel_lines_count, 0);
      continue;
    }
    ASSERT_EQ(figure::table_counts.parallel_lines_count, 1);
    const auto& parallel = parallel_lines_table::live(1);
    // The stored pair may list AB and CF in either order.
    EXPECT_TRUE((parallel.lines == std::array<int, 2>{ab, cf}) || (parallel.lines == std::array<int, 2>{cf, ab}));
    facts::reason_rec reason;
    fact_reason(facts::kind_parallel_lines, 1, reason, false, reason_access::read);
    EXPECT_EQ(reason.head.rule, resources::rule_two_perpendiculars_parallel);
    ASSERT_EQ(reason.head.premise_count, 2);
    // Record 2, the fact that completes the pair, is cited first, then record 1.
    EXPECT_EQ(reason.head.premises[0], (facts::premise_rec{facts::kind_perpendicular_lines, 2}));
    EXPECT_EQ(reason.head.premises[1], (facts::premise_rec{facts::kind_perpendicular_lines, 1}));
  }
}

TEST_F(PerpendicularConsequences, ADiameterPerpendicularToAChordHalvesIt) {
  const facts::testing::only_rules rules({resources::rule_diameter_chord});
  // The circle about O has radius 130: X (80, 250) lies 120 across and 50 down from O, and 120² +
  // 50² = 130². Y and T (200, 70) are also 130 away.
  const int o = point("O", 200, 200), p = point("P", 200, 250), t = point("T", 200, 70);
  const int x1 = point("X", 80, 250), x2 = point("Y", 320, 250);
  const int diameter = line({t, o, p}), chord = line({x1, p, x2});
  const int circle = figure::find_or_add_circle_by_centre(o, x1, 130);
  ASSERT_GT(circle, 0);
  // Y and T are registered on the circle; X is on it from when the circle was made.
  for (int q : {x2, t}) figure::register_point_on_circle(q, circle);
  const int fact = perpendicular(diameter, chord);
  ASSERT_GT(fact, 0);
  EXPECT_LE(consequences(fact), 1);
  const facts::reason_rec reason = reason_of_midpoint_at(p);
  EXPECT_EQ(reason.head.rule, resources::rule_diameter_chord);
  // The chords from X and Y to T, where the diameter meets the circle.
  bool equal_chords = false;
  for (int e = 1; e <= figure::table_counts.equal_segments_count; ++e) {
    const auto points = equal_segments_table::live(e).points;
    int ends_at_t = 0;
    // A segment pair naming T twice is the equality of the two chords TX and TY.
    for (int q : points) ends_at_t += q == t;
    if (ends_at_t == 2) equal_chords = true;
  }
  EXPECT_TRUE(equal_chords);
}

// A circle about O through X and Y alone, its chord XY and the line
// through O perpendicular to it at P: the walk over the chords needs no
// third point on the circle.
TEST_F(PerpendicularConsequences, ACircleWithTwoPointsHasItsChordHalvedAndItsCentralAnglesEqual) {
  const facts::testing::only_rules rules({resources::rule_diameter_chord});
  // T (200, 100) lies only 100 from O, inside the circle, so X and Y are the only points on it.
  const int o = point("O", 200, 200), p = point("P", 200, 250), t = point("T", 200, 100);
  const int x1 = point("X", 80, 250), x2 = point("Y", 320, 250);
  const int diameter = line({t, o, p}), chord = line({x1, p, x2});
  line({x1, o});
  line({x2, o});
  const int circle = figure::find_or_add_circle_by_centre(o, x1, 130);
  ASSERT_GT(circle, 0);
  figure::register_point_on_circle(x2, circle);
  // Exactly two points on the circle, so XY is its only chord.
  ASSERT_EQ(figure::circle_at(circle).points_on.count, 2);
  const int fact = perpendicular(diameter, chord);
  ASSERT_GT(fact, 0);
  EXPECT_LE(consequences(fact), 1);
  const facts::reason_rec reason = reason_of_midpoint_at(p);
  EXPECT_EQ(reason.head.rule, resources::rule_diameter_chord);
  ASSERT_GE(reason.head.premise_count, 1);
  // The midpoint at P cites the perpendicular fact as its first premise.
  EXPECT_EQ(reason.head.premises[0], (facts::premise_rec{facts::kind_perpendicular_lines, fact}));
  // ∠XOP = ∠YOP: P is a defining point of the diameter line.
  std::string text;
  const int xop = std::abs(figure::angle_number(x1, o, p, text, 0));
  const int yop = std::abs(figure::angle_number(x2, o, p, text, 0));
  ASSERT_GT(xop, 0);
  ASSERT_GT(yop, 0);
  int equal = 0;
  for (int r = 1; r <= figure::table_counts.angle_relations_count; ++r) {
    const auto relation = angle_relation_at(r);
    const std::array<int, 2> angles{relation.angle1, relation.angle2};
    // The relation is accepted with its two angles in either order.
    if (angles == std::array{xop, yop} || angles == std::array{yop, xop}) equal = r;
  }
  ASSERT_GT(equal, 0);
  EXPECT_EQ(angle_relation_at(equal).head.rule, resources::rule_diameter_chord);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

// A second chord UV parallel to XY: any point of the diameter, P among
// them, is as far from U as from V.
TEST_F(PerpendicularConsequences, TheFootIsAsFarFromTheEndsOfAParallelChord) {
  const facts::testing::only_rules rules({resources::rule_diameter_chord});
  const int o = point("O", 200, 200), p = point("P", 200, 250), t = point("T", 200, 100);
  const int x1 = point("X", 80, 250), x2 = point("Y", 320, 250);
  // U (80, 150) and V (320, 150) are also 130 from O, and UV at y = 150 is stored parallel to XY
  // before the perpendicular is added.
  const int u = point("U", 80, 150), v = point("V", 320, 150);
  const int diameter = line({t, o, p}), chord = line({x1, p, x2}), other = line({u, v});
  const int circle = figure::find_or_add_circle_by_centre(o, x1, 130);
  ASSERT_GT(circle, 0);
  for (int q : {x2, u, v}) figure::register_point_on_circle(q, circle);
  facts::reason_rec given;
  given.head.depth = 1;
  const int parallel = add_parallel_lines({chord, other}, given, budget_store_only).record;
  ASSERT_GT(parallel, 0);
  const int fact = perpendicular(diameter, chord);
  ASSERT_GT(fact, 0);
  EXPECT_LE(consequences(fact), 1);
  int equal = 0;
  for (int e = 1; e <= figure::table_counts.equal_segments_count; ++e) {
    const auto points = equal_segments_table::live(e).points;
    int at_p = 0, at_u = 0, at_v = 0;
    // PU = PV is the pair in which P appears twice and U and V once each, in any order.
    for (int q : points) at_p += q == p, at_u += q == u, at_v += q == v;
    if (at_p == 2 && at_u == 1 && at_v == 1) equal = e;
  }
  ASSERT_GT(equal, 0);
  facts::reason_rec reason;
  fact_reason(facts::kind_equal_segments, equal, reason, false, reason_access::read);
  EXPECT_EQ(reason.head.rule, resources::rule_diameter_chord);
  bool cites_parallel = false;
  // The parallel fact may be at any position among the premises.
  for (int i = 0; i < reason.head.premise_count; ++i)
    cites_parallel =
        cites_parallel || reason.head.premises[i] == facts::premise_rec{facts::kind_parallel_lines, parallel};
  EXPECT_TRUE(cites_parallel);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

TEST_F(PerpendicularConsequences, LinesWithoutACommonPointGiveNothingAtAFoot) {
  const facts::testing::only_rules rules({resources::rule_diameter_chord});
  const int a = point("A", 100, 100), b = point("B", 200, 100);
  // AB runs across at y = 100 and DE stands at x = 300: their directions are perpendicular, but
  // the lines share no point, so there is no foot.
  const int d = point("D", 300, 150), e = point("E", 300, 250);
  const int ab = line({a, b}), de = line({d, e});
  // A triangle with its apex on AB and its base on DE, of known area.
  line({a, d});
  line({a, e});
  int code = 0;
  const int triangle = find_or_add_triangle(a, d, e, code);
  ASSERT_GT(triangle, 0);
  // Triangle ADE, with its apex on AB and its base on DE, gets area 5, so an area consequence
  // could fire if a foot existed.
  ASSERT_EQ(add_triangle_area({triangle, "5"}, facts::reason_rec{}, budget_store_only).result, 1);
  const int fact = perpendicular(ab, de);
  ASSERT_GT(fact, 0);
  // consequences returns 0 here, and none of the tables checked below gains a fact.
  EXPECT_EQ(consequences(fact), 0);
  EXPECT_EQ(figure::table_counts.angle_relations_count, 0);
  EXPECT_EQ(figure::table_counts.midpoints_count, 0);
  EXPECT_EQ(figure::table_counts.tangents_count, 0);
  EXPECT_EQ(figure::table_counts.equations_count, 0);
  EXPECT_EQ(figure::table_counts.segment_ratios_count, 0);
  // The altitude from A is still the triangle's.
  EXPECT_EQ(triangles_table::live(triangle).altitude_facts[combine_orientation_codes(code, 0)], fact);
}

TEST_F(PerpendicularConsequences, AKnownAreaGivesBaseTimesHeightAtTheFoot) {
  const facts::testing::only_rules rules({});
  // AD drops straight down from A to D on BC at y = 300, so D is the foot.
  const int a = point("A", 150, 150), b = point("B", 100, 300), c = point("C", 300, 300), d = point("D", 150, 300);
  const int ad = line({a, d}), bc = line({b, d, c});
  line({a, b});
  line({a, c});
  int code = 0;
  const int triangle = find_or_add_triangle(a, b, c, code);
  ASSERT_GT(triangle, 0);
  // With the area stored as 6, base times height is 2 · 6 = 12, whatever the pixel lengths are.
  const int area = add_triangle_area({triangle, "6"}, facts::reason_rec{}, budget_store_only).record;
  ASSERT_GT(area, 0);
  const int fact = perpendicular(ad, bc);
  EXPECT_LE(consequences(fact), 1);
  // BC·AD = 12 through the equation engine: the product's value, on the
  // area and the perpendicular.
  ASSERT_EQ(figure::table_counts.terms_count, 1);
  const term_layer_rec& product = term_at(1);
  EXPECT_EQ(product.operator_char, term_product);
  EXPECT_EQ(product.value, "12");
  const facts::reason_head_rec& on = product.value_premises;
  // The product's value rests on two premises in this order: the perpendicular, then the area.
  ASSERT_EQ(on.premise_count, 2);
  EXPECT_EQ(on.premises[0], (facts::premise_rec{facts::kind_perpendicular_lines, fact}));
  EXPECT_EQ(on.premises[1], (facts::premise_rec{facts::kind_areas, area}));
}

// PVQ and RWS are both 45 degrees, the second turned a right angle from
// the first: VP is perpendicular to WR, so VQ is to WS.
TEST_F(PerpendicularConsequences, EqualAnglesWithOnePairOfSidesPerpendicularHaveTheOtherPairToo) {
  for (bool selected : {true, false}) {
    SCOPED_TRACE(selected ? "rule 159 selected" : "rule 159 deselected");
    figure::reset_for_new_problem();
    const facts::testing::only_rules rules(selected ? std::vector<int>{resources::rule_equal_directed_angles}
                                                    : std::vector<int>{});
    // VP runs (100, 0) and VQ (100, -100), 45 degrees apart; WR runs (0, -100) and WS (-100,
    // -100).
    const int v = point("V", 100, 300), p = point("P", 200, 300), q = point("Q", 200, 200);
    const int w = point("W", 400, 300), r = point("R", 400, 200), s = point("S", 300, 200);
    const int vp = line({v, p}), vq = line({v, q}), wr = line({w, r}), ws = line({w, s});
    std::string text;
    const int pvq = std::abs(figure::angle_number(p, v, q, text, 0));
    const int rws = std::abs(figure::angle_number(r, w, s, text, 0));
    // The angle relation is stored before the perpendicular, so the rule can use it when the
    // perpendicular's consequences run.
    const int equal = add_angle_relation({{pvq, rws, 0}, {"1", "-1", "0"}, "0"}, {}, budget_store_only).record;
    ASSERT_GT(equal, 0);
    // A quarter turn takes (100, 0) to (0, -100), WR's direction, and the same turn takes (100,
    // -100) to (-100, -100), WS's; so VP perpendicular to WR carries over to VQ and WS.
    const int fact = perpendicular(vp, wr);
    EXPECT_LE(consequences(fact), 1);
    int record = 0;
    // VQ and WS become known perpendicular only when the rule is selected.
    EXPECT_EQ(lines_known_perpendicular(vq, ws, record) != 0, selected);
    if (!selected) continue;
    facts::reason_rec reason;
    fact_reason(facts::kind_perpendicular_lines, record, reason, false, reason_access::read);
    EXPECT_EQ(reason.head.rule, resources::rule_equal_directed_angles);
    // Premises come in this order: the new perpendicular, then the angle relation.
    EXPECT_EQ(reason.head.premises[0], (facts::premise_rec{facts::kind_perpendicular_lines, fact}));
    EXPECT_EQ(reason.head.premises[1], (facts::premise_rec{facts::kind_angle_relations, equal}));
  }
}

// S1 T S2 is right-angled at T with equal legs, T on a parallel to S1S2;
// the perpendicular TP across the two parallels is half the base.
TEST_F(PerpendicularConsequences, AnIsoscelesRightTriangleBetweenParallelsHasTwiceTheirDistanceAsBase) {
  const facts::testing::only_rules rules({});
  // S, P and U lie on the base at y = 300, with SU = 200; T (200, 200) is straight above P, 100
  // up.
  const int s1 = point("S", 100, 300), p = point("P", 200, 300), s2 = point("U", 300, 300);
  const int t = point("T", 200, 200), t2 = point("X", 350, 200);
  const int base = line({s1, p, s2}), top = line({t, t2}), across = line({t, p});
  // ST and TU each run 100 across and 100 up, so they are equal and meet at a right angle at T.
  line({s1, t});
  line({s2, t});
  facts::reason_rec given;
  given.head.depth = 1;
  // The base and the line through T and X at y = 200 are stored parallel, so TP spans the gap
  // between them.
  ASSERT_EQ(add_parallel_lines({base, top}, given, budget_store_only).result, 1);
  std::string text;
  const int right = std::abs(figure::angle_number(s1, t, s2, text, 0));
  ASSERT_EQ(add_angle_value(right, "90", given, budget_store_only).result, 1);
  ASSERT_EQ(add_equal_segments({s1, t, t, s2}, given, budget_store_only).result, 1);
  // The perpendicular TP meets the base at P.
  const int fact = perpendicular(across, base);
  EXPECT_LE(consequences(fact), 1);
  bool twice = false;
  for (int r = 1; r <= figure::table_counts.segment_ratios_count; ++r) {
    const auto& ratio = segment_ratios_table::live(r);
    const auto& q = ratio.points;
    const bool base_first = (q[0] == s1 && q[1] == s2) || (q[0] == s2 && q[1] == s1);
    const bool height_second = (q[2] == p && q[3] == t) || (q[2] == t && q[3] == p);
    // Either base to height SU : PT = 2, or a height-to-base ratio of 1/2, with each pair of ends
    // in either order, counts as the expected result.
    if (base_first && height_second && ratio.value == "2") twice = true;
    if ((q[0] == p || q[0] == t) && (q[2] == s1 || q[2] == s2) && ratio.value == "1/2") twice = true;
  }
  EXPECT_TRUE(twice);
}

}  // namespace
}  // namespace facts
