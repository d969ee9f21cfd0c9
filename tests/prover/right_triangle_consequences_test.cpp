// What a right angle at A of triangle ABC gives: the acute angles of equal
// legs, the side ratios of a known acute angle, the sides from the
// hypotenuse and an acute angle, and the Pythagorean equation, once.
#include <gtest/gtest.h>

#include <string>

#include "facts/data/equations.h"
#include "facts/rule_selection.h"
#include "resources/theorem_list.h"
#include "rules/right_triangle_consequences.h"
#include "rules/trig_value_facts.h"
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
  live().side_ratio_texts[0] = "1";
  live().ratio_premises[0][0] = {kind_equal_segments, equal};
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
    const auto& values = rules::trig_values_table::live(live().angle_trig[k]);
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

}  // namespace
}  // namespace prover::testing
