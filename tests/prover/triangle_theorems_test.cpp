// The theorems about one triangle that give its missing lengths and angles,
// run as the triangle rules run them, and their reach from adding a
// triangle.
#include "rules/triangle_theorems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "facts/data/area_tables.h"
#include "facts/data/equations.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/rule_selection.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/area_stores.h"
#include "facts/terms/terms.h"
#include "facts/follow_ups/triangle_dispatch.h"
#include "platform/ui.h"
#include "resources/theorem_list.h"
#include "triangle_fixture.h"

namespace prover::testing {
namespace {

using facts::testing::only_rules;

// These two helpers build premises that cite segment-length and angle-relation records by number,
// to compare with premise lists.
constexpr facts::premise_rec length(int r) { return {facts::kind_segment_lengths, r}; }
constexpr facts::premise_rec relation(int r) { return {facts::kind_angle_relations, r}; }

// With all sides 1, the cosine law gives cos = (1+1−1)/(2·1·1) = 1/2 at every vertex, so each
// angle is 60°. Adding the triangle runs this only when the law is selected.
TEST_F(TriangleTest, ThreeEqualSidesGiveSixtyDegreesWhenATriangleIsAddedUnderTheCosineLaw) {
  for (bool cosine_law : {true, false}) {
    SCOPED_TRACE(cosine_law ? "cosine law selected" : "cosine law off");
    figure::reset_for_new_problem();
    only_rules chosen(cosine_law ? std::vector<int>{resources::rule_cosine_law} : std::vector<int>{});
    triangle_t();
    given_length(a, b, "1");
    given_length(a, c, "1");
    given_length(b, c, "1");
    add_abc();
    EXPECT_EQ(added, 1);
    // Only the three given lengths exist. No rule adds a length here.
    EXPECT_EQ(figure::table_counts.segment_lengths_count, 3);
    if (!cosine_law) {
      EXPECT_EQ(figure::table_counts.angle_relations_count, 0);
      continue;
    }
    ASSERT_EQ(figure::table_counts.angle_relations_count, 3);
    for (int x : {angle(b, a, c), angle(c, b, a), angle(a, c, b)}) {
      EXPECT_EQ(size_of(x), "60");
      const auto& r = facts::angle_relation_at(figure::angle_at(x).value_relation);
      EXPECT_EQ(r.angle1, x);
      // Only the first angle slot has a nonzero coefficient, so the relation states a single
      // angle's size.
      EXPECT_EQ(r.coefficients, (std::array<std::string, 3>{"1", "0", "0"}));
      // Each angle cites the three lengths, in the reverse of the order they were given.
      EXPECT_EQ(premises_of(r.head), (premise_list{length(3), length(2), length(1)}));
      EXPECT_EQ(r.head.rule, resources::rule_cosine_law);
      EXPECT_EQ(r.head.depth, 2);
    }
  }
}

// Even with the cosine law selected, a right angle given at A keeps the law from being cited for
// any length. The only angle relation is the given 90°.
TEST_F(TriangleTest, AKnownRightAngleKeepsTheCosineLawFromAnAddedTriangle) {
  only_rules chosen({resources::rule_cosine_law});
  triangle_r();
  given_angle(angle(b, a, c), "90");
  given_length(a, b, "3");
  given_length(a, c, "4");
  add_abc();
  // The right triangle's own rules may find the hypotenuse; the cosine law
  // is never cited.
  for (int r = 1; r <= figure::table_counts.segment_lengths_count; ++r)
    EXPECT_NE(facts::segment_lengths_table::live(r).head.rule, resources::rule_cosine_law) << r;
  EXPECT_EQ(figure::table_counts.angle_relations_count, 1);
}

// By the sine law, AB = AC·sin C / sin B = 2·(√2/2)/(1/2) = 2√2. The angle sum then gives A = 180
// − 30 − 45 = 105°.
TEST_F(TriangleTest, SineLawAngleSumAndEqualAngles) {
  only_rules chosen({resources::rule_sine_law, resources::rule_angle_sum, resources::rule_isosceles_from_angles});
  triangle_t();
  add_abc();
  const int at_b = given_angle(angle(c, b, a), "30");
  const int at_c = given_angle(angle(a, c, b), "45");
  // Side slot 1 is AC, opposite vertex B.
  t.side_lengths[1] = given_length(a, c, "2");
  ASSERT_EQ(at_b, 1);
  ASSERT_EQ(at_c, 2);

  EXPECT_EQ(rules::apply_sine_law(1, t, 1, 2, 0, 0), 1);
  const int ab = length_fact(a, b);
  ASSERT_NE(ab, 0);
  EXPECT_EQ(facts::segment_lengths_table::live(ab).value, "2'2");
  EXPECT_EQ(premises_of(facts::segment_lengths_table::live(ab).head),
            (premise_list{length(1), relation(2), relation(1)}));
  EXPECT_EQ(facts::segment_lengths_table::live(ab).head.rule, resources::rule_sine_law);

  EXPECT_EQ(rules::angle_sum_180_in_triangle(1, t, 1, 2, 0, 0), 1);
  EXPECT_EQ(size_of(angle(b, a, c)), "105");
  EXPECT_EQ(premises_of(relation_reason(angle(b, a, c))), (premise_list{relation(2), relation(1)}));
  EXPECT_EQ(relation_reason(angle(b, a, c)).rule, resources::rule_angle_sum);
  const int relations = figure::table_counts.angle_relations_count;
  // A second run returns 0 and adds no relation, because angle A already has its size.
  EXPECT_EQ(rules::angle_sum_180_in_triangle(1, t, 1, 2, 0, 0), 0);
  EXPECT_EQ(figure::table_counts.angle_relations_count, relations);
}

// With no theorem selected, the angle sum must not fill in angle A.
TEST_F(TriangleTest, AngleSumOnlyUnderItsTheorem) {
  only_rules chosen({});
  triangle_t();
  add_abc();
  given_angle(angle(c, b, a), "30");
  given_angle(angle(a, c, b), "45");
  EXPECT_EQ(rules::angle_sum_180_in_triangle(1, t, 1, 2, 0, 0), 0);
  EXPECT_EQ(size_of(angle(b, a, c)), "");
}

// The relation B − C = 0 makes angles B and C equal, so apply_sine_law, under the isosceles
// theorem, stores AB = AC with shared end A.
TEST_F(TriangleTest, EqualAnglesGiveEqualSidesUnderTheIsoscelesTheorem) {
  only_rules chosen({resources::rule_isosceles_from_angles});
  triangle_t();
  add_abc();
  facts::add_angle_relation({{angle(c, b, a), angle(a, c, b), 0}, {"1", "-1", "0"}, "0"}, {}, facts::budget_store_only);
  EXPECT_EQ(rules::apply_sine_law(1, t, 1, 2, 0, 0), 1);
  ASSERT_EQ(figure::table_counts.equal_segments_count, 1);
  const auto& equal = facts::equal_segments_table::live(1);
  EXPECT_EQ(equal.shared_end, a);
  EXPECT_EQ(equal.other_ends, (std::array{b, c}));
  EXPECT_EQ(premises_of(equal.head), (premise_list{relation(1)}));
  EXPECT_EQ(equal.head.rule, resources::rule_isosceles_from_angles);
}

// 3² + 4² = 5², so the angle opposite BC (angle A) is right, and it is cited as the converse of
// Pythagoras.
TEST_F(TriangleTest, ThreeSidesGiveTheRightAngleByTheConverseOfPythagoras) {
  only_rules chosen({resources::rule_pythagoras_converse, resources::rule_cosine_law});
  triangle_r();
  add_abc();
  // The slots are ordered by opposite vertex: BC for A, AC for B, AB for C.
  t.side_lengths = {given_length(b, c, "5"), given_length(a, c, "4"), given_length(a, b, "3")};
  int approximate = 0;
  EXPECT_EQ(rules::apply_cosine_law(1, t, 0, 0, approximate), 1);
  // The other two cosines, 3/5 and 4/5, name no special angle.
  ASSERT_EQ(figure::table_counts.angle_relations_count, 1);
  EXPECT_EQ(size_of(angle(b, a, c)), "90");
  EXPECT_EQ(premises_of(relation_reason(angle(b, a, c))), (premise_list{length(3), length(2), length(1)}));
  EXPECT_EQ(relation_reason(angle(b, a, c)).rule, resources::rule_pythagoras_converse);
}

// BC² = 1² + 2² − 2·1·2·cos 60° = 5 − 2 = 3, so BC is √3 when the cosine law is selected.
TEST_F(TriangleTest, TwoSidesAndTheAngleBetweenGiveTheThird) {
  for (bool cosine_law : {true, false}) {
    SCOPED_TRACE(cosine_law ? "cosine law selected" : "cosine law off");
    figure::reset_for_new_problem();
    only_rules chosen(cosine_law ? std::vector<int>{resources::rule_cosine_law} : std::vector<int>{});
    triangle_t();
    add_abc();
    given_angle(angle(b, a, c), "60");
    t.side_lengths[2] = given_length(a, b, "1");
    t.side_lengths[1] = given_length(a, c, "2");
    int approximate = 0;
    EXPECT_EQ(rules::apply_cosine_law(1, t, 0, 0, approximate), cosine_law ? 1 : 0);
    const int bc = length_fact(b, c);
    if (!cosine_law) {
      EXPECT_EQ(bc, 0);
      continue;
    }
    ASSERT_NE(bc, 0);
    EXPECT_EQ(facts::segment_lengths_table::live(bc).value, "'3");
    EXPECT_EQ(premises_of(facts::segment_lengths_table::live(bc).head),
              (premise_list{length(2), length(1), relation(1)}));
    EXPECT_EQ(facts::segment_lengths_table::live(bc).head.rule, resources::rule_cosine_law);
  }
}

// Two sides and an angle opposite one of them leave a quadratic equation
// in the third side x: x·x − 2·|known side beside A|·cos A · x =
// |BC|² − |known side beside A|², over the terms x·x and x. It cites no
// theorem and is made whatever theorems are selected.
TEST_F(TriangleTest, TwoSidesAndAnAngleNotBetweenThemLeaveAnEquationInTheThird) {
  // Each case lists the terms and coefficients the stored equation should have. The terms array
  // holds term numbers, with 0 for unused slots.
  struct equation_case {
    const char* what;
    bool ab_known;  // else AC is known beside A
    std::string angle;
    bool stored;
    std::array<int, 4> terms;
    std::array<std::string, 4> coefficients;
  };
  // With BC² = 3 and the known side 1: at 60°, x² − 2·1·(1/2)·x = 3 − 1 gives x² − x = 2. At 120°
  // the cosine is −1/2, so x² + x = 2. At 90° the x term drops out, leaving x² = 2.
  const equation_case cases[] = {
      {"AB known, AC asked", true, "60", true, {1, 2, 0, 0}, {"1", "-1", "0", "0"}},
      {"AC known, AB asked", false, "60", true, {1, 2, 0, 0}, {"1", "-1", "0", "0"}},
      {"an obtuse angle", false, "120", true, {1, 2, 0, 0}, {"1", "1", "0", "0"}},
      {"a right angle", false, "90", true, {1, 0, 0, 0}, {"1", "0", "0", "0"}},
      {"no size of A", true, "", false, {}, {}},
  };
  for (const equation_case& row : cases) {
    SCOPED_TRACE(row.what);
    figure::reset_for_new_problem();
    only_rules chosen({});
    triangle_t();
    add_abc();
    // With no angle given, at_a stays 0 and no equation can form.
    const int at_a = row.angle.empty() ? 0 : given_angle(angle(b, a, c), row.angle);
    const int bc = t.side_lengths[0] = given_length(b, c, "'3");
    const int beside = given_length(a, row.ab_known ? b : c, "1");
    t.side_lengths[row.ab_known ? 2 : 1] = beside;
    int approximate = 0;
    EXPECT_EQ(rules::apply_cosine_law(1, t, 0, 0, approximate), row.stored ? 1 : 0);
    // The two given lengths are always stored. Only the right-angle case adds a third length, for
    // x.
    EXPECT_EQ(figure::table_counts.segment_lengths_count, row.terms[1] == 0 && row.stored ? 3 : 2);
    if (!row.stored) {
      EXPECT_EQ(figure::table_counts.equations_count, 0);
      continue;
    }
    const int x_end = row.ab_known ? c : b;
    // The square x·x is always term 1. Term 2, for x itself, exists only when cos A is not zero.
    const int terms = row.terms[1] == 0 ? 1 : 2;
    ASSERT_EQ(figure::table_counts.terms_count, terms);
    const auto& square = facts::term_at(1);
    EXPECT_EQ(square.operator_char, '*');
    EXPECT_EQ(square.factor1, square.factor2);
    // True when the segment is the unknown side, from A to the end not yet known, in either order.
    const auto x = [&](const std::array<int, 2>& part) {
      return part == std::array{a, x_end} || part == std::array{x_end, a};
    };
    EXPECT_TRUE(x(square.factor1));
    if (terms == 2) {
      EXPECT_EQ(facts::term_at(2).operator_char, '~');
      EXPECT_TRUE(x(facts::term_at(2).factor1));
    }
    if (terms == 1) {
      // x² = 2 alone is no equation to keep: the square takes the value
      // and x its length.
      EXPECT_EQ(figure::table_counts.equations_count, 0);
      EXPECT_EQ(square.value, "2");
      // The square's value cites the known side, then BC, then the angle at A.
      EXPECT_EQ(premises_of(square.value_premises), (premise_list{length(beside), length(bc), relation(at_a)}));
      EXPECT_EQ(figure::table_counts.segment_lengths_count, 3);
      continue;
    }
    ASSERT_EQ(figure::table_counts.equations_count, 1);
    const auto& e = facts::equations_table::live(1);
    EXPECT_EQ(e.term_numbers, row.terms);
    EXPECT_EQ(e.coefficients, row.coefficients);
    EXPECT_EQ(e.constant, "2");
    EXPECT_EQ(premises_of(e.head), (premise_list{length(beside), length(bc), relation(at_a)}));
    // The equation is stored with rule_none, so it cites no theorem.
    EXPECT_EQ(e.head.rule, resources::rule_none);
  }
}

// The cosine law from the ratio of the sides at A cites the law, so it
// waits for the law to be selected.
TEST_F(TriangleTest, EqualSidesAtASixtyDegreeApexGiveTheThirdSideEqual) {
  // With AB = AC and a 60° apex, the triangle is equilateral. The cosine law should then add BA =
  // BC, but only when the law is selected.
  for (bool cosine_law : {true, false}) {
    SCOPED_TRACE(cosine_law ? "cosine law selected" : "cosine law off");
    figure::reset_for_new_problem();
    only_rules chosen(cosine_law ? std::vector<int>{resources::rule_cosine_law} : std::vector<int>{});
    triangle_t();
    add_abc();
    given_angle(angle(b, a, c), "60");
    ASSERT_EQ(given_equal_segments(a, b, a, c), 1);
    // The ratio at A is set to "1", resting on equal-segments record 1 (AB = AC).
    t.ratio_premises[0] = {facts::premise_rec{facts::kind_equal_segments, 1}, facts::premise_rec{}};
    t.side_ratio_texts[0] = "1";
    int approximate = 0;
    rules::apply_cosine_law(1, t, 0, 0, approximate);
    if (!cosine_law) {
      EXPECT_EQ(figure::table_counts.equal_segments_count, 1);
      // With the law off, no new equality is stored and no ratio either.
      EXPECT_EQ(figure::table_counts.segment_ratios_count, 0);
      continue;
    }
    ASSERT_EQ(figure::table_counts.equal_segments_count, 2);
    const auto& equal = facts::equal_segments_table::live(2);
    // The new equality has shared end B: BA = BC.
    EXPECT_EQ(equal.shared_end, b);
    EXPECT_EQ(equal.other_ends, (std::array{a, c}));
    EXPECT_EQ(premises_of(equal.head), (premise_list{{facts::kind_equal_segments, 1}, relation(1)}));
    EXPECT_EQ(equal.head.rule, resources::rule_cosine_law);
  }
}

// For sides 3, 4, 5: s = 6, and the area is √(6·1·2·3) = 6. For sides 1, 2, 3: s = 3, and one
// factor is 3 − 3 = 0, so the area is 0.
TEST_F(TriangleTest, HeronsFormulaFindsTheRightAngleAndTheAreaOfThreeSides) {
  struct case_rec {
    std::array<std::string, 3> sides;  // BC, AC, AB
    int budget;
    bool right_angle;
    std::string area;
  };
  // At budget 255 the right angle is still found, but the test expects no area record.
  const case_rec cases[] = {{{"5", "4", "3"}, 0, true, "6"},
                            {{"5", "4", "3"}, 255, true, ""},
                            // A degenerate triangle's area comes out 0 and is not stored.
                            {{"3", "2", "1"}, 0, false, ""}};
  for (const case_rec& row : cases) {
    SCOPED_TRACE(row.sides[0] + " budget " + std::to_string(row.budget));
    figure::reset_for_new_problem();
    // Clears status panel 1, so the check at the end sees only this case's output.
    platform::set_status(1, "");
    triangle_r();
    given_length(b, c, row.sides[0]);
    given_length(a, c, row.sides[1]);
    given_length(a, b, row.sides[2]);
    {
      // Filed while no theorem is chosen, so that only the call below
      // applies the formula (a new triangle runs its own rules).
      only_rules none({});
      add_abc();
    }
    only_rules chosen({resources::rule_heron});
    rules::apply_heron_formula(t, 1, row.budget);
    EXPECT_EQ(figure::table_counts.angle_relations_count, row.right_angle ? 1 : 0);
    if (row.right_angle) {
      EXPECT_EQ(size_of(angle(b, a, c)), "90");
      EXPECT_EQ(premises_of(relation_reason(angle(b, a, c))), (premise_list{length(3), length(2), length(1)}));
      // The right angle is recorded with rule_none even though the rule is Heron's formula.
      EXPECT_EQ(relation_reason(angle(b, a, c)).rule, resources::rule_none);
    }
    EXPECT_EQ(figure::table_counts.areas_count, row.area.empty() ? 0 : 1);
    if (row.area.empty()) continue;
    const auto& area = facts::areas_table::live(1);
    EXPECT_EQ(area.value, row.area);
    EXPECT_EQ(premises_of(area.head), (premise_list{length(3), length(2), length(1)}));
    EXPECT_EQ(area.head.rule, resources::rule_heron);
    // The triangle record is linked to the new area record.
    EXPECT_EQ(facts::triangles_table::live(1).area_record, 1);
    const std::string panel = platform::status_text(1);
    const std::string tail = "新增信息:△ABC=6";
    // The panel must end with the expected text. Checking the suffix lets earlier output remain on
    // the panel.
    EXPECT_TRUE(panel.size() >= tail.size() && panel.compare(panel.size() - tail.size(), tail.size(), tail) == 0)
        << panel;
  }
}

// Area = ½·AB·BC·sin B = ½·3·4·½ = 3, stored only when the theorem is selected.
TEST_F(TriangleTest, TwoSidesAndTheAngleBetweenGiveTheArea) {
  for (bool theorem : {true, false}) {
    SCOPED_TRACE(theorem ? "selected" : "off");
    figure::reset_for_new_problem();
    only_rules chosen(theorem ? std::vector<int>{resources::rule_area_by_sine} : std::vector<int>{});
    triangle_t();
    add_abc();
    given_angle(angle(c, b, a), "30");
    t.side_lengths[2] = given_length(a, b, "3");
    t.side_lengths[0] = given_length(b, c, "4");
    rules::apply_area_formula_sine(1, t, 0, 2, 1, 0);
    ASSERT_EQ(figure::table_counts.areas_count, theorem ? 1 : 0);
    if (!theorem) continue;
    const auto& area = facts::areas_table::live(1);
    EXPECT_EQ(area.value, "3");
    // The area cites AB (record 2), BC (record 1) and the angle at B.
    EXPECT_EQ(premises_of(area.head), (premise_list{length(2), length(1), relation(1)}));
    EXPECT_EQ(area.head.rule, resources::rule_area_by_sine);
  }
}

// Running the same formula backwards: 3 = ½·3·BC·sin 30° gives BC = 4.
TEST_F(TriangleTest, AreaAndOneSideGiveTheOtherByTheSine) {
  only_rules chosen({resources::rule_area_by_sine});
  triangle_t();
  add_abc();
  given_angle(angle(c, b, a), "30");
  t.side_lengths[2] = given_length(a, b, "3");
  t.area_record = facts::add_triangle_area({1, "3"}, facts::reason_rec{}, facts::budget_store_only).record;
  ASSERT_EQ(t.area_record, 1);
  rules::apply_area_formula_sine(1, t, 0, 2, 1, 0);
  const int bc = length_fact(b, c);
  ASSERT_NE(bc, 0);
  EXPECT_EQ(facts::segment_lengths_table::live(bc).value, "4");
  EXPECT_EQ(premises_of(facts::segment_lengths_table::live(bc).head),
            (premise_list{length(1), relation(1), {facts::kind_areas, 1}}));
}

// Base AC = 4 and height AB = 3. Each case leaves out one of base, height and area, and expects
// the missing one: ½·4·3 = 6, then 2·6/3 = 4, then 2·6/4 = 3.
TEST_F(TriangleTest, AreaFromBaseAndHeightAndBack) {
  struct case_rec {
    const char* name;
    bool height, base, area;
    std::string expected;  // what is stored: the area, the base or the height
  };
  const case_rec cases[] = {{"base and height", true, true, false, "area 6"},
                            {"area and height", true, false, true, "base 4"},
                            {"area and base", false, true, true, "height 3"}};
  for (const case_rec& row : cases) {
    SCOPED_TRACE(row.name);
    figure::reset_for_new_problem();
    only_rules chosen({resources::rule_triangle_area});
    // Right-angled at A: the altitude from B onto AC is the leg AB.
    triangle_r();
    add_abc();
    // The two legs are stored as perpendicular, and their foot must be A.
    const int perpendicular = facts::add_perpendicular_lines({3, 2}, {}, facts::budget_store_only).record;
    ASSERT_EQ(facts::perpendicular_lines_table::live(perpendicular).foot, a);
    // Slot 1 is the altitude from B onto AC, which is leg AB.
    t.altitude_facts[1] = perpendicular;
    if (row.height) given_length(b, a, "3");
    if (row.base) t.side_lengths[1] = given_length(a, c, "4");
    if (row.area) {
      t.area_record = facts::add_triangle_area({1, "6"}, facts::reason_rec{}, facts::budget_store_only).record;
    }
    rules::apply_triangle_area_formula(1, t, 1, 0, 2, 0);
    if (!row.area) {
      ASSERT_EQ(figure::table_counts.areas_count, 1);
      EXPECT_EQ("area " + facts::areas_table::live(1).value, row.expected);
      EXPECT_EQ(facts::areas_table::live(1).head.rule, resources::rule_triangle_area);
    } else if (!row.base) {
      ASSERT_NE(length_fact(a, c), 0);
      EXPECT_EQ("base " + facts::segment_lengths_table::live(length_fact(a, c)).value, row.expected);
    } else {
      ASSERT_NE(length_fact(a, b), 0);
      EXPECT_EQ("height " + facts::segment_lengths_table::live(length_fact(a, b)).value, row.expected);
    }
  }
}

TEST_F(TriangleTest, DispatchRunsTheCosineLawForItsSelectorsUnlessTheTriangleIsRight) {
  only_rules chosen({resources::rule_cosine_law});
  triangle_t();
  add_abc();
  given_angle(angle(b, a, c), "60");
  t.side_lengths[2] = given_length(a, b, "1");
  t.side_lengths[1] = given_length(a, c, "2");
  // Nothing set in a scan, and a selector whose element is unknown, run nothing.
  facts::triangle_layer_rec empty = t;
  empty.side_lengths = {};
  // With every selector −1 and nothing to use, the dispatch stores nothing.
  EXPECT_EQ(facts::triangle_rules_dispatch(1, empty, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0), 0);
  EXPECT_EQ(facts::triangle_rules_dispatch(1, t, -1, -1, 0, -1, -1, -1, -1, -1, 1, 0), 0);
  EXPECT_EQ(length_fact(b, c), 0);
  // f decides before m in single mode.
  EXPECT_EQ(facts::triangle_rules_dispatch(1, t, -1, -1, -1, -1, 3, -1, -1, 0, 1, 0), 0);
  EXPECT_EQ(length_fact(b, c), 0);
  // Only this selector set, with the tenth argument 0 and the others −1, runs the cosine law and
  // stores BC.
  EXPECT_EQ(facts::triangle_rules_dispatch(1, t, -1, -1, -1, -1, -1, -1, -1, 0, 1, 0), 1);
  EXPECT_NE(length_fact(b, c), 0);
}

// With the right angle given at A, the dispatch leaves the triangle to its right-triangle rules.
// With Pythagoras, 3² + 4² = 25 gives BC = 5.
TEST_F(TriangleTest, DispatchLeavesARightTriangleToItsOwnRules) {
  for (bool pythagoras : {false, true}) {
    SCOPED_TRACE(pythagoras ? "with Pythagoras" : "the cosine law alone");
    figure::reset_for_new_problem();
    only_rules chosen(pythagoras ? std::vector<int>{resources::rule_cosine_law, resources::rule_pythagoras}
                                 : std::vector<int>{resources::rule_cosine_law});
    triangle_r();
    add_abc();
    given_angle(angle(b, a, c), "90");
    t.side_lengths[2] = given_length(a, b, "3");
    t.side_lengths[1] = given_length(a, c, "4");
    // Copies the given lengths into the stored triangle record, so it matches the local copy t
    // passed to the dispatch.
    facts::triangles_table::live(1).side_lengths = t.side_lengths;
    EXPECT_LE(facts::triangle_rules_dispatch(1, t, -1, -1, -1, 0, -1, -1, -1, 0, 1, 0), 1);
    // The cosine law gives no third side; the right triangle's rules give
    // the Pythagorean equation when chosen, whose squares of the known legs
    // have their values at once: the hypotenuse.
    if (pythagoras) {
      ASSERT_NE(length_fact(b, c), 0);
      EXPECT_EQ(facts::segment_lengths_table::live(length_fact(b, c)).value, "5");
    } else {
      // Without Pythagoras there is no third side and no equation.
      EXPECT_EQ(length_fact(b, c), 0);
      EXPECT_EQ(figure::table_counts.equations_count, 0);
    }
  }
}

}  // namespace
}  // namespace prover::testing
