// The theorems about the special lines and points of a triangle.
#include "rules/triangle_lines_and_centres.h"

#include <gtest/gtest.h>

#include <string>

#include "facts/data/line_fact_tables.h"
#include "facts/data/premises.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/ratio_judgement.h"
#include "facts/rule_selection.h"
#include "facts/stores/arc_stores.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "resources/theorem_list.h"
#include "triangle_fixture.h"

namespace prover::testing {
namespace {

using facts::testing::only_rules;

// Builds a premise that cites midpoints record r. Records are numbered from 1 in the order they
// are stored, so the first given_midpoint is record 1 and a midpoint that a rule finds next is
// record 2.
constexpr facts::premise_rec midpoint_fact(int r) { return {facts::kind_midpoints, r}; }

// Extends the triangle fixture with two extra point slots, m and n, and a helper that reads back
// the reason behind a stored segment ratio.
class SpecialLinesTest : public TriangleTest {
 protected:
  // Returns the head of the live segment-ratio record, so a test can compare that record's
  // premises and rule with what it expects after ratio_of finds the fact.
  const facts::reason_head_rec& ratio_reason(int fact) { return facts::segment_ratios_table::live(fact).head; }
  // R with M, the midpoint of BC, joined to A.
  void right_triangle_with_median() {
    a = point("A", 100, 100);
    b = point("B", 100, 400);
    c = point("C", 500, 100);
    m = point("M", 300, 250);
    // Listing B, M and C on one line puts M on side BC. The median is the separate line through A
    // and M.
    line({b, m, c});
    line({c, a});
    line({b, a});
    line({a, m});
  }
  // Both slots start at 0 and are set by each test's figure before use.
  int m = 0, n = 0;
};

// With M given as the midpoint of BC and the right angle given at A, the rule should store BC : AM
// = 2.
TEST_F(SpecialLinesTest, MedianToTheHypotenuseIsHalfOfIt) {
  only_rules chosen({resources::rule_median_to_hypotenuse});
  right_triangle_with_median();
  add_abc();
  // Slot 0 is side BC, the side opposite vertex A, the same scheme the other tests use for
  // side_lengths.
  t.side_midpoints[0] = given_midpoint(b, m, c);
  given_angle(angle(b, a, c), "90");
  // Vertex index 0 is A, where the right angle was given.
  t.right_vertex = 0;
  EXPECT_EQ(rules::apply_median_to_hypotenuse(1, t, 0, 0), 1);
  const known_ratio bc_am = ratio_of(b, c, a, m);
  EXPECT_EQ(bc_am.value, "2");
  ASSERT_NE(bc_am.fact, 0);
  // The ratio rests on midpoint record 1 and then angle-relation record 1, which is the 90° given
  // just above.
  EXPECT_EQ(premises_of(ratio_reason(bc_am.fact)), (premise_list{midpoint_fact(1), {facts::kind_angle_relations, 1}}));
  EXPECT_EQ(ratio_reason(bc_am.fact).rule, resources::rule_median_to_hypotenuse);
}

// The converse runs on both passes: with the rule selected, BC : AM = 2 plus the midpoint gives
// the right angle at A; with it off, nothing is found.
TEST_F(SpecialLinesTest, HypotenuseTwiceTheMedianGivesTheRightAngle) {
  for (bool theorem : {true, false}) {
    SCOPED_TRACE(theorem ? "selected" : "off");
    // Resetting at the start of each pass restarts record numbering, so both passes can expect
    // records numbered 1.
    figure::reset_for_new_problem();
    only_rules chosen(theorem ? std::vector<int>{resources::rule_median_to_hypotenuse} : std::vector<int>{});
    right_triangle_with_median();
    add_abc();
    t.side_midpoints[0] = given_midpoint(b, m, c);
    // The given ratio becomes segment-ratio record 1, which the right angle later cites as a
    // premise.
    ASSERT_EQ(given_ratio(b, c, a, m, "2"), 1);
    rules::apply_median_to_hypotenuse(1, t, 0, 0);
    if (!theorem) {
      EXPECT_EQ(size_of(angle(b, a, c)), "");
      continue;
    }
    EXPECT_EQ(size_of(angle(b, a, c)), "90");
    EXPECT_EQ(premises_of(relation_reason(angle(b, a, c))),
              (premise_list{{facts::kind_segment_ratios, 1}, midpoint_fact(1)}));
    EXPECT_EQ(relation_reason(angle(b, a, c)).rule, resources::rule_median_to_hypotenuse);
  }
}

// M = ((120+280)/2, 260) = (200,260) is the midpoint of BC. N = ((200+280)/2, (100+260)/2) =
// (240,180) is the midpoint of AC. So MN is the midline parallel to AB.
TEST_F(SpecialLinesTest, MidlineIsParallelToTheThirdSideAndHalfOfIt) {
  only_rules chosen({resources::rule_triangle_midline});
  a = point("A", 200, 100);
  b = point("B", 120, 260);
  c = point("C", 280, 260);
  m = point("M", 200, 260);
  n = point("N", 240, 180);
  line({b, m, c});
  line({c, n, a});
  const int ab = line({b, a});
  const int mn = line({m, n});
  add_abc();
  t.side_midpoints[0] = given_midpoint(b, m, c);
  t.side_midpoints[1] = given_midpoint(a, n, c);
  EXPECT_EQ(rules::apply_midline_rules(1, t, 0, 1, 0), 1);
  // The single call stores exactly one parallel fact, and also the ratio checked below.
  ASSERT_EQ(figure::table_counts.parallel_lines_count, 1);
  const auto& parallel = facts::parallel_lines_table::live(1);
  EXPECT_EQ(parallel.lines, (std::array{ab, mn}));
  // Midpoint record 2 (N on AC) is cited before record 1 (M on BC).
  EXPECT_EQ(premises_of(parallel.head), (premise_list{midpoint_fact(2), midpoint_fact(1)}));
  EXPECT_EQ(parallel.head.rule, resources::rule_triangle_midline);
  // AB = √(80²+160²) and MN = √(40²+80²), exactly half of it, so AB : MN = 2.
  const known_ratio ab_mn = ratio_of(a, b, m, n);
  EXPECT_EQ(ab_mn.value, "2");
  ASSERT_NE(ab_mn.fact, 0);
  EXPECT_EQ(premises_of(ratio_reason(ab_mn.fact)), (premise_list{midpoint_fact(2), midpoint_fact(1)}));
  EXPECT_EQ(ratio_reason(ab_mn.fact).rule, resources::rule_triangle_midline);
}

// Uses the same figure, but only M is given. N becomes a midpoint only when MN ∥ BA is stored
// first.
TEST_F(SpecialLinesTest, AParallelThroughAMidpointHalvesTheThirdSide) {
  for (bool parallel_given : {true, false}) {
    SCOPED_TRACE(parallel_given ? "parallel given" : "no parallel");
    figure::reset_for_new_problem();
    only_rules chosen({resources::rule_parallel_cuts_sides_proportionally});
    a = point("A", 200, 100);
    b = point("B", 120, 260);
    c = point("C", 280, 260);
    m = point("M", 200, 260);
    n = point("N", 240, 180);
    line({b, m, c});
    line({c, n, a});
    const int ba = line({b, a});
    const int mn = line({m, n});
    add_abc();
    t.side_midpoints[0] = given_midpoint(b, m, c);
    if (parallel_given) {
      facts::add_parallel_lines({ba, mn}, {}, facts::budget_store_only);
    }
    // From A: side a is BC; b = 1 (vertex B), so the third side is AC.
    EXPECT_EQ(rules::apply_midline_rules(1, t, 0, 1, 0), parallel_given ? 1 : 0);
    // Without the parallel, the only midpoint record is the given one.
    ASSERT_EQ(figure::table_counts.midpoints_count, parallel_given ? 2 : 1);
    if (!parallel_given) continue;
    const auto& found = facts::midpoints_table::live(2);
    // In each midpoint record checked in this file, ends[1] holds the middle point itself.
    EXPECT_EQ(found.ends[1], n);
    EXPECT_EQ(premises_of(found.head), (premise_list{{facts::kind_parallel_lines, 1}, midpoint_fact(1)}));
    EXPECT_EQ(found.head.rule, resources::rule_parallel_cuts_sides_proportionally);
  }
}

// Both altitudes from B and C pass through A. The rule should make A the orthocentre and A the
// right vertex, and record angle BAC as 90°.
TEST_F(SpecialLinesTest, AltitudesMeetingAtAVertexMakeItsRightAngle) {
  only_rules chosen({resources::rule_orthocentre});
  triangle_r();
  add_abc();
  // The altitudes from B and C are the legs AB and AC, perpendicular to AC and AB.
  ASSERT_EQ(facts::add_perpendicular_lines({2, 3}, {}, facts::budget_store_only).record, 1);
  // The altitudes from B and C (indices 1 and 2) both cite perpendicular record 1. No altitude
  // from A is given.
  t.altitude_facts = {0, 1, 1};
  t.altitudes = {0, 3, 2};
  EXPECT_EQ(rules::orthocentre_from_two_altitudes(1, t, 1, 2, 0), 1);
  EXPECT_EQ(facts::triangles_table::live(1).orthocentre, a);
  EXPECT_EQ(facts::triangles_table::live(1).right_vertex, 0);
  EXPECT_EQ(size_of(angle(b, a, c)), "90");
  // The 90° is recorded with rule_none, so it cites no theorem.
  EXPECT_EQ(relation_reason(angle(b, a, c)).rule, resources::rule_none);
}

// With AB = AC and AM the median to BC, the isosceles rule should store AM ⊥ BC and one more angle
// relation, both citing the rule.
TEST_F(SpecialLinesTest, EqualSidesAndTheMedianGiveTheAxis) {
  only_rules chosen({resources::rule_isosceles_equal_lines});
  a = point("A", 200, 100);
  b = point("B", 120, 260);
  c = point("C", 280, 260);
  m = point("M", 200, 260);
  const int bc = line({b, m, c});
  line({c, a});
  line({b, a});
  const int am = line({m, a});
  add_abc();
  t.side_midpoints[0] = given_midpoint(b, m, c);
  t.medians[0] = am;
  // At vertex A, the ratio of the two sides is set to "1", resting on the equal-segments record.
  // The second premise slot is left empty.
  t.ratio_premises[0] = {facts::premise_rec{facts::kind_equal_segments, given_equal_segments(a, b, a, c)},
                         facts::premise_rec{}};
  t.side_ratio_texts[0] = "1";
  EXPECT_EQ(rules::apply_isosceles_rules(1, t, 0, 1, 2, 0), 1);
  ASSERT_EQ(figure::table_counts.perpendicular_lines_count, 1);
  const auto& perpendicular = facts::perpendicular_lines_table::live(1);
  // The two lines may be stored in either order, so both orders pass.
  EXPECT_TRUE((perpendicular.lines == std::array{bc, am}) || (perpendicular.lines == std::array{am, bc}));
  EXPECT_EQ(premises_of(perpendicular.head), (premise_list{midpoint_fact(1), {facts::kind_equal_segments, 1}}));
  EXPECT_EQ(perpendicular.head.rule, resources::rule_isosceles_equal_lines);
  // The angle relation stored last is read back by its index, which equals the table's count.
  const auto& equal = facts::angle_relation_at(figure::table_counts.angle_relations_count);
  EXPECT_EQ(equal.value, "0");
  EXPECT_EQ(equal.head.rule, resources::rule_isosceles_equal_lines);
}

// The reason is built by hand to cite segment-ratio record 1, and no such ratio is stored. Only
// the premise list matters to the rule call.
TEST_F(SpecialLinesTest, HalfTheSideFromItsMidpointSeesItAtARightAngle) {
  only_rules chosen({resources::rule_median_half_side});
  right_triangle_with_median();
  given_midpoint(b, m, c);
  facts::reason_rec ratio_reason;
  facts::add_premise(facts::kind_segment_ratios, 1, 0, 0, ratio_reason.head);
  // Stored with budget 1, the right angle's own consequences run at once.
  rules::apply_median_half_side_rule(m, a, b, c, ratio_reason);
  EXPECT_EQ(size_of(angle(b, a, c)), "90");
  EXPECT_EQ(premises_of(relation_reason(angle(b, a, c))),
            (premise_list{{facts::kind_segment_ratios, 1}, midpoint_fact(1)}));
  EXPECT_EQ(relation_reason(angle(b, a, c)).rule, resources::rule_median_half_side);
}

// M(200,280) is the midpoint of BC, N(245,190) the midpoint of AC and P(155,190) the midpoint of
// AB. G = (200, (100+280+280)/3) = (200,220) is the centroid, lying on all three medians.
TEST_F(SpecialLinesTest, TwoMediansMeetAtTheCentroidWhichDividesThemTwoToOne) {
  only_rules chosen({resources::rule_centroid});
  a = point("A", 200, 100);
  b = point("B", 110, 280);
  c = point("C", 290, 280);
  m = point("M", 200, 280);
  n = point("N", 245, 190);
  const int g = point("G", 200, 220);
  const int p = point("P", 155, 190);
  line({b, m, c});
  line({c, n, a});
  line({b, p, a});
  const int am = line({m, g, a});
  const int bn = line({b, g, n});
  line({p, g, c});
  add_abc();
  t.side_midpoints[0] = given_midpoint(b, m, c);
  t.side_midpoints[1] = given_midpoint(a, n, c);
  t.medians[0] = am;
  t.medians[1] = bn;
  // Only the medians from A and B are supplied. The third median, through P, G and C, exists only
  // as a drawn line.
  EXPECT_EQ(rules::centroid_from_two_medians(1, t, 0, 1, 0), 1);
  EXPECT_EQ(facts::triangles_table::live(1).centroid, g);
  // Checks AG : GM and BG : GN. Both should be 2, resting on the two given midpoints.
  for (const auto& [vertex, middle] : {std::array{a, m}, std::array{b, n}}) {
    const known_ratio r = ratio_of(vertex, g, g, middle);
    EXPECT_EQ(r.value, "2");
    ASSERT_NE(r.fact, 0);
    EXPECT_EQ(premises_of(ratio_reason(r.fact)), (premise_list{midpoint_fact(2), midpoint_fact(1)}));
    EXPECT_EQ(ratio_reason(r.fact).rule, resources::rule_centroid);
  }
  // The third median, from C through G, halves AB.
  ASSERT_EQ(figure::table_counts.midpoints_count, 3);
  // P is the midpoint the rule finds next, so it becomes record 3.
  EXPECT_EQ(facts::midpoints_table::live(3).ends[1], p);
  EXPECT_EQ(facts::midpoints_table::live(3).head.rule, resources::rule_centroid);
}

// P, Q, X and Y each lie 100 from O: P is (−80, 60) away, so 80²+60² = 100². XY is a diameter and
// PQ a chord perpendicular to it at F(200,260).
TEST_F(SpecialLinesTest, ADiameterPerpendicularToAChordHalvesIt) {
  for (bool theorem : {true, false}) {
    SCOPED_TRACE(theorem ? "selected" : "off");
    figure::reset_for_new_problem();
    only_rules chosen(theorem ? std::vector<int>{resources::rule_diameter_chord} : std::vector<int>{});
    const int o = point("O", 200, 200);
    const int p = point("P", 120, 260);
    const int q = point("Q", 280, 260);
    const int x = point("X", 200, 100);
    const int y = point("Y", 200, 300);
    const int f = point("F", 200, 260);
    const int chord = line({p, f, q});
    const int diameter = line({y, f, o, x});
    // The circle record is filled in by hand: centre point, coordinates, radius and the four
    // points on it.
    const int circle = figure::append_circle_record();
    auto& rec = figure::circle_at(circle);
    rec.centre = o;
    rec.cx = 200;
    rec.cy = 200;
    rec.radius = 100;
    for (int on : {p, q, x, y}) rec.points_on.append(on);
    const int perpendicular = facts::add_perpendicular_lines({chord, diameter}, {}, facts::budget_store_only).record;
    // The perpendicular's foot is the point shared by the chord and the diameter.
    ASSERT_EQ(facts::perpendicular_lines_table::live(perpendicular).foot, f);
    rules::apply_diameter_chord_rule(perpendicular, 0);
    if (!theorem) {
      EXPECT_EQ(figure::table_counts.midpoints_count, 0);
      EXPECT_EQ(figure::table_counts.equal_segments_count, 0);
      continue;
    }
    ASSERT_EQ(figure::table_counts.midpoints_count, 1);
    EXPECT_EQ(facts::midpoints_table::live(1).ends[1], f);
    // The midpoint rests only on perpendicular record 1.
    EXPECT_EQ(premises_of(facts::midpoints_table::live(1).head), (premise_list{{facts::kind_perpendicular_lines, 1}}));
    EXPECT_EQ(facts::midpoints_table::live(1).head.rule, resources::rule_diameter_chord);
    // PY = YQ and PX = XQ.
    ASSERT_EQ(figure::table_counts.equal_segments_count, 2);
    // Equal-segments record 1 has shared end Y (PY = YQ). Record 2 has shared end X (PX = XQ).
    EXPECT_EQ(facts::equal_segments_table::live(1).shared_end, y);
    EXPECT_EQ(facts::equal_segments_table::live(2).shared_end, x);
    EXPECT_EQ(facts::equal_segments_table::live(2).head.rule, resources::rule_diameter_chord);
    // Arc PY = arc YQ and arc PX = arc XQ.
    ASSERT_EQ(figure::table_counts.equal_arcs_count, 2);
    // The expected text of the first equal-arcs record, with its points in the order the rule
    // writes them.
    EXPECT_EQ(facts::equal_arcs_text(1), "弧YP=弧QY");
    EXPECT_EQ(facts::equal_arcs_table::live(2).head.rule, resources::rule_diameter_chord);
  }
}

}  // namespace
}  // namespace prover::testing
