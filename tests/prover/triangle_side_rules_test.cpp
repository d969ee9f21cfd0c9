// Two sides of a triangle in a known ratio enter the triangle with their
// known lengths; a bisector divides the opposite sides of every triangle
// its angle's rays form in the ratio of the sides at its vertex.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "facts/data/premises.h"
#include "facts/judgements/proportion_judgement.h"
#include "facts/rule_selection.h"
#include "resources/theorem_list.h"
#include "rules/side_length_rules.h"
#include "triangle_fixture.h"

namespace prover::testing {
namespace {

using facts::testing::only_rules;

class TriangleSideRules : public TriangleTest {
 protected:
  static facts::triangle_layer_rec& live() { return facts::triangles_table::live(1); }
  static facts::reason_rec resting_on(int kind, int record) {
    facts::reason_rec reason;
    facts::add_premise(kind, record, 0, 0, reason.head);
    return reason;
  }
};

// AB = 200, BC = 300 at 50 px: |AB| : |BC| = 2/3.
TEST_F(TriangleSideRules, TheRatioIsKeptAtTheMiddleVertexInTheTrianglesDirection) {
  struct named {
    bool reversed;       // named C, B, A: a negative orientation
    std::string ratio;   // of the first two points' side to the last two's
  };
  for (const named& n : {named{false, "2/3"}, named{true, "3/2"}}) {
    SCOPED_TRACE(n.reversed ? "C, B, A" : "A, B, C");
    figure::reset_for_new_problem();
    only_rules chosen({});
    draw({220, 140}, {100, 300}, {400, 300});
    add_abc();
    const int ratio = given_ratio(a, b, b, c, "2/3");
    ASSERT_GT(ratio, 0);
    const facts::reason_rec reason = resting_on(facts::kind_segment_ratios, ratio);
    const int result = n.reversed ? rules::apply_triangle_side_length_rules(c, b, a, reason, n.ratio)
                                  : rules::apply_triangle_side_length_rules(a, b, c, reason, n.ratio);
    EXPECT_LE(result, 1);
    // At B the ratio reads |BC| : |BA|.
    EXPECT_EQ(live().side_ratio_texts[1], "3/2");
    EXPECT_EQ(live().ratio_premises[1][0], (facts::premise_rec{facts::kind_segment_ratios, ratio}));
    EXPECT_EQ(live().ratio_premises[1][1].kind, 0);
    // A second ratio at the same vertex is not taken.
    EXPECT_LE(rules::apply_triangle_side_length_rules(a, b, c, reason, "1"), 1);
    EXPECT_EQ(live().side_ratio_texts[1], "3/2");
  }
}

TEST_F(TriangleSideRules, KnownLengthsOfTheTwoSidesEnterTheTriangle) {
  only_rules chosen({});
  draw({220, 140}, {100, 300}, {400, 300});
  add_abc();
  const int ab = given_length(a, b, "4"), bc = given_length(b, c, "6");
  const facts::reason_rec reason = [&] {
    facts::reason_rec r;
    facts::add_premise(facts::kind_segment_lengths, ab, bc, 0, r.head);
    return r;
  }();
  EXPECT_LE(rules::apply_triangle_side_length_rules(a, b, c, reason, "2/3"), 1);
  EXPECT_EQ(live().side_lengths[2], ab);  // AB, opposite C
  EXPECT_EQ(live().side_lengths[0], bc);  // BC, opposite A
  EXPECT_EQ(live().side_ratio_texts[1], "3/2");
  EXPECT_EQ(live().ratio_premises[1][0].kind, facts::kind_segment_lengths);
  EXPECT_EQ(live().ratio_premises[1][1].kind, facts::kind_segment_lengths);
}

// AD halves angle BAC: B and B2 on one ray (AB 200, AB2 100), C on the
// other (AC 100), E behind A on the first ray's line (AE 50). The line AD
// meets BC in D, B2C in D2 and, outside the segment, EC in F.
TEST_F(TriangleSideRules, TheBisectorDividesTheOppositeSideOfEveryTriangleOfItsRays) {
  for (bool selected : {true, false}) {
    SCOPED_TRACE(selected ? "rule 113 selected" : "rule 113 deselected");
    figure::reset_for_new_problem();
    only_rules chosen(selected ? std::vector<int>{resources::rule_bisector_proportion} : std::vector<int>{});
    const int a = point("A", 200, 200), b = point("B", 320, 40), b2 = point("G", 260, 120);
    const int c = point("C", 260, 280), d = point("D", 280, 200), d2 = point("H", 260, 200);
    const int e = point("E", 170, 240), f = point("F", 80, 200);
    const int bisector = line({f, a, d2, d});
    line({e, a, b2, b});
    line({a, c});
    line({b, d, c});
    line({b2, d2, c});
    line({f, e, c});
    const int halves = facts::add_angle_relation({{angle(b, a, d), angle(d, a, c), 0}, {"1", "-1", "0"}, "0"}, {},
                                                 facts::budget_store_only)
                           .record;
    ASSERT_GT(halves, 0);
    const facts::reason_rec reason = resting_on(facts::kind_angle_relations, halves);
    EXPECT_LE(rules::apply_angle_bisector_proportion_rule(angle(b, a, c), bisector, reason, 0, 0), 1);
    const std::array<std::array<int, 8>, 3> proportions{{
        {a, b, a, c, d, b, d, c},
        {a, b2, a, c, d2, b2, d2, c},
        {a, e, a, c, f, e, f, c},
    }};
    for (const auto& p : proportions) {
      facts::proportion_judgement_rec out;
      out.mode = facts::position_test_only;
      facts::reason_head_rec relied_on;
      EXPECT_EQ(facts::judge_proportional_segments(p, {}, {}, out, relied_on), selected) << p[1];
    }
    if (!selected) continue;
    ASSERT_EQ(figure::table_counts.proportional_segments_count, 3);
    for (int r = 1; r <= 3; ++r) {
      const auto& head = facts::proportional_segments_table::live(r).head;
      EXPECT_EQ(head.rule, resources::rule_bisector_proportion);
      EXPECT_EQ(premises_of(head), (premise_list{{facts::kind_angle_relations, halves}}));
    }
  }
}

}  // namespace
}  // namespace prover::testing
