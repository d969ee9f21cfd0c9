// What a right angle at A of triangle ABC gives: the acute angles of equal
// legs, the side ratios of a known acute angle, the sides from the
// hypotenuse and an acute angle, and the Pythagorean equation, once.
#include <gtest/gtest.h>

#include <string>

#include "facts/data/equations.h"
#include "facts/data/terms_table.h"
#include "facts/reasons/reasons.h"
#include "facts/rule_selection.h"
#include "facts/stores/equation_store.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/stores/trig_value_facts.h"
#include "resources/theorem_list.h"
#include "rules/right_triangle_consequences.h"
#include "triangle_fixture.h"

namespace prover::testing {
namespace {

using facts::testing::only_rules;

class RightTriangleConsequences : public TriangleTest {
 protected:
  // The right angle at A (position 0), the other given position `c`.
  int run(int c) {
    t = facts::triangles_table::live(1);
    return rules::right_triangle_consequences(1, t, 0, c, 1, facts::budget_store_only);
  }
  static facts::triangle_layer_rec& live() { return facts::triangles_table::live(1); }
  // The triangle keeps the side ratio `text` at position k on one fact.
  static void keep_ratio(int k, const std::string& text, const facts::premise_rec& fact) {
    live().side_ratio_texts[k] = text;
    live().ratio_premises[k][0] = fact;
  }
  std::string length(int p, int q) const {
    const int r = length_fact(p, q);
    return r == 0 ? "none" : facts::segment_lengths_table::live(r).value;
  }
};

TEST_F(RightTriangleConsequences, EqualLegsMakeBothAcuteAngles45) {
  only_rules chosen({});
  draw({100, 100}, {100, 400}, {400, 100});
  add_abc();
  given_angle(angle(b, a, c), "90");
  const int equal = given_equal_segments(a, b, a, c);
  keep_ratio(0, "1", {facts::kind_equal_segments, equal});
  EXPECT_LE(run(1), 1);
  EXPECT_EQ(size_of(angle(a, b, c)), "45");
  EXPECT_EQ(size_of(angle(a, c, b)), "45");
  EXPECT_EQ(ratio_of(b, a, b, c).value, "'2/2");
  EXPECT_EQ(ratio_of(c, a, c, b).value, "'2/2");
  EXPECT_FALSE(live().side_ratio_texts[1].empty());
  EXPECT_FALSE(live().side_ratio_texts[2].empty());
  // tan B and ctan C are 1, each kept in its angle's slot.
  for (int k : {1, 2}) {
    ASSERT_GT(live().angle_trig[k], 0) << k;
    const auto& values = facts::trig_values_table::live(live().angle_trig[k]);
    EXPECT_EQ(values.tangent, "1") << k;
    EXPECT_EQ(values.cotangent, "1") << k;
  }
}

TEST_F(RightTriangleConsequences, AKnownAcuteAngleGivesTheThreeSideRatios) {
  only_rules chosen({});
  // The angle at C is 30 degrees.
  draw({100, 100}, {100, 273}, {400, 100});
  add_abc();
  given_angle(angle(b, a, c), "90");
  given_angle(angle(a, c, b), "30");
  // Entered at B: the angle at C is found by the swap.
  EXPECT_LE(run(1), 1);
  EXPECT_EQ(ratio_of(a, b, a, c).value, "'3/3");
  EXPECT_EQ(ratio_of(a, b, b, c).value, "1/2");
  EXPECT_EQ(ratio_of(a, c, b, c).value, "'3/2");
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(live().side_ratio_texts[k].empty()) << k;
}

TEST_F(RightTriangleConsequences, TheHypotenuseAndAnAngleGiveTheLegsAndPythagorasOnce) {
  for (bool pythagoras : {true, false}) {
    SCOPED_TRACE(pythagoras ? "rule 51 selected" : "rule 51 deselected");
    figure::reset_for_new_problem();
    only_rules chosen(pythagoras ? std::vector<int>{resources::rule_pythagoras} : std::vector<int>{});
    // The angle at B is 30 degrees.
    draw({100, 100}, {100, 400}, {273, 100});
    add_abc();
    given_angle(angle(b, a, c), "90");
    given_angle(angle(a, b, c), "30");
    live().side_lengths[0] = given_length(b, c, "5");
    EXPECT_LE(run(1), 1);
    EXPECT_EQ(length(a, c), "5/2");
    EXPECT_EQ(length(a, b), "5'3/2");
    EXPECT_LE(run(2), 1);
    EXPECT_LE(run(1), 1);
    ASSERT_EQ(figure::table_counts.equations_count, pythagoras ? 1 : 0);
    if (!pythagoras) continue;
    const auto& equation = facts::equations_table::live(1);
    EXPECT_EQ(equation.constant, "25");
    EXPECT_EQ(live().pythagoras_marks[0], 1);
  }
}

// BC 5 and AB 3 at 100 pixels, the right angle at A.
TEST_F(RightTriangleConsequences, TheHypotenuseAndALegGiveTheOtherLegAndTheAcuteAnglesValues) {
  for (bool pythagoras : {true, false}) {
    SCOPED_TRACE(pythagoras ? "rule 51 selected" : "rule 51 deselected");
    figure::reset_for_new_problem();
    only_rules chosen(pythagoras ? std::vector<int>{resources::rule_pythagoras, resources::rule_right_triangle_trig}
                                 : std::vector<int>{resources::rule_right_triangle_trig});
    draw({100, 100}, {100, 400}, {500, 100});
    add_abc();
    given_angle(angle(b, a, c), "90");
    live().side_lengths[0] = given_length(b, c, "5");
    live().side_lengths[2] = given_length(a, b, "3");
    EXPECT_LE(run(1), 1);
    if (!pythagoras) {
      EXPECT_EQ(length(a, c), "none");
      EXPECT_EQ(live().angle_trig[2], 0);
      EXPECT_TRUE(live().side_ratio_texts[1].empty());
      continue;
    }
    EXPECT_EQ(length(a, c), "4");
    EXPECT_EQ(live().side_lengths[1], length_fact(a, c));
    facts::reason_rec reason;
    facts::fact_reason(facts::kind_segment_lengths, length_fact(a, c), reason, false, facts::reason_access::read);
    EXPECT_EQ(reason.head.rule, resources::rule_pythagoras);
    // sin C = cos B = AB : BC, each kept in its angle's slot.
    ASSERT_GT(live().angle_trig[2], 0);
    ASSERT_GT(live().angle_trig[1], 0);
    EXPECT_EQ(facts::trig_values_table::live(live().angle_trig[2]).sine, "3/5");
    EXPECT_EQ(facts::trig_values_table::live(live().angle_trig[1]).cosine, "3/5");
    // At B the lengths' ratio |BC| : |BA|.
    EXPECT_EQ(live().side_ratio_texts[1], "5/3");
  }
}

// The angle at C is 30 degrees; only AC : CB = '3/2 is known.
TEST_F(RightTriangleConsequences, ARatioAtAnAcuteVertexGivesItsAnglesAndTheOtherRatios) {
  only_rules chosen({resources::rule_right_triangle_trig});
  draw({100, 100}, {100, 273}, {400, 100});
  add_abc();
  given_angle(angle(b, a, c), "90");
  const int ratio = given_ratio(c, a, c, b, "'3/2");
  keep_ratio(2, "'3/2", {facts::kind_segment_ratios, ratio});
  EXPECT_LE(run(1), 1);
  EXPECT_EQ(size_of(angle(a, b, c)), "60");
  EXPECT_EQ(size_of(angle(a, c, b)), "30");
  EXPECT_EQ(ratio_of(b, c, b, a).value, "2");
  EXPECT_EQ(ratio_of(a, b, a, c).value, "'3/3");
  EXPECT_EQ(premises_of(relation_reason(angle(a, b, c)))[0].kind, facts::kind_segment_ratios);
  EXPECT_EQ(relation_reason(angle(a, c, b)).rule, resources::rule_right_triangle_trig);
}

TEST_F(RightTriangleConsequences, AnExpressionInASidesSquareGetsTheEquationOfTheThreeSquares) {
  only_rules chosen({resources::rule_pythagoras});
  triangle_r();
  add_abc();
  given_angle(angle(b, a, c), "90");
  // BC² asked for, as a conclusion's expression.
  char op = facts::term_product;
  std::string factor;
  int square = 0;
  facts::add_equation_of_terms(b, c, b, c, op, {}, 0, 0, "1", "1", factor, square);
  ASSERT_GT(square, 0);
  ASSERT_EQ(facts::add_equation({{square, 0, 0, 0}, {"1", "0", "0", "0"}, ""}, {}, facts::budget_store_only).result, 1);
  EXPECT_LE(run(1), 1);
  int found = 0;
  for (int e = 1; e <= figure::table_counts.equations_count; ++e) {
    const auto& equation = facts::equations_table::live(e);
    int terms = 0;
    for (int term : equation.term_numbers) terms += term > 0;
    if (equation.constant == "0" && terms == 3) found = e;
  }
  ASSERT_GT(found, 0);
  facts::reason_rec reason;
  facts::fact_reason(facts::kind_equations, found, reason, false, facts::reason_access::read);
  EXPECT_EQ(reason.head.rule, resources::rule_pythagoras);
}

}  // namespace
}  // namespace prover::testing
