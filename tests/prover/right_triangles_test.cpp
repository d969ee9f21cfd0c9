// What a right angle lets the prover find in a triangle. Triangle R is
// right-angled at A (position 0), with B at position 1 and C at 2.
#include "rules/right_triangles.h"

#include <gtest/gtest.h>

#include <string>

#include "facts/index/line_judgements.h"
#include "facts/index/ratio_judgement.h"
#include "facts/rule_selection.h"
#include "facts/tables1/angle_relation_tables.h"
#include "prover/fact_text.h"
#include "triangle_fixture.h"

namespace prover::testing {
namespace {

using facts::testing::only_rules;

// Shorthands for the premise records that the expected premise lists compare against; in these
// tests relation(1) is always the given right angle at A.
constexpr premise_rec relation(int r) { return {kind_angle_relations, r}; }
constexpr premise_rec length(int r) { return {kind_segment_lengths, r}; }

class RightTrianglesTest : public TriangleTest {
 protected:
  // Triangle R with its right angle given (relation 1), filed as record 1.
  void right_triangle() {
    // Triangle R is drawn, filed as triangle record 1, and its angle BAC is given as 90, which
    // becomes angle relation 1.
    triangle_r();
    add_abc();
    given_angle(angle(b, a, c), "90");
  }
  static facts::triangle_layer_rec& live() { return facts::triangles_table::live(1); }
  // The rules for the right angle at A, entered with B as the first acute vertex.
  void run_rules() {
    // Refreshes t from the live record so the rule sees the ratios, lengths and midpoints each
    // test writes into live() just before the call.
    t = live();
    rules::right_triangle_consequences(1, t, 0, 1, 1, facts::budget_store_only);
  }
  // PQ : RS as the stored facts give it.
  static std::string ratio(int p, int q, int r, int s) {
    // Only the value text is returned; the judgement record and the relied-on reason head are
    // filled by the call and then dropped.
    std::string value;
    facts::ratio_judgement_rec out;
    out.mode = facts::position_test_only;
    reason_head_rec relied_on;
    facts::judge_segment_ratio(p, q, r, s, 0, 0, 0, 0, 0, 0, value, out, relied_on);
    return value;
  }
  static std::string length_of(int p, int q) {
    const int fact = length_fact(p, q);
    // An empty string means no length fact exists for PQ, so an expected "" says that side stayed
    // unknown.
    return fact == 0 ? "" : facts::segment_lengths_table::live(fact).value;
  }
};

TEST_F(RightTrianglesTest, EqualLegsGiveFortyFiveDegreesAndTheLegsRatioToTheHypotenuse) {
  only_rules chosen({});
  right_triangle();
  const int legs = given_equal_segments(a, b, a, c);
  live().side_ratio_texts[0] = "1";
  // The equal legs alone back ratio 0; the second premise slot is left empty.
  live().ratio_premises[0] = {premise_rec{kind_equal_segments, legs}, premise_rec{}};
  run_rules();
  EXPECT_EQ(size_of(angle(a, b, c)), "45");
  EXPECT_EQ(size_of(angle(a, c, b)), "45");
  // Each 45 angle is expected to cite exactly the equal legs and the right angle.
  EXPECT_EQ(premises_of(relation_reason(angle(a, b, c))), (premise_list{{kind_equal_segments, legs}, relation(1)}));
  EXPECT_EQ(relation_reason(angle(a, b, c)).rule, 0);
  EXPECT_EQ(ratio(a, b, b, c), "'2/2");
  EXPECT_EQ(ratio(a, c, b, c), "'2/2");
  // Each vertex's ratio: the side to the next vertex over the side to the previous.
  EXPECT_EQ(live().side_ratio_texts, (std::array<std::string, 3>{"1", "'2", "'2/2"}));
}

TEST_F(RightTrianglesTest, AnAcuteAngleAloneGivesTheRatiosOfTheSides) {
  only_rules chosen({});
  right_triangle();
  given_angle(angle(a, c, b), "30");
  run_rules();
  EXPECT_EQ(ratio(a, b, a, c), "'3/3");
  EXPECT_EQ(ratio(a, b, b, c), "1/2");
  EXPECT_EQ(ratio(a, c, b, c), "'3/2");
  // With C at 30, the ratio at A is AB : AC = tan C = '3/3, at B it is BC : BA = 2, and at C it is
  // CA : CB = cos C = '3/2.
  EXPECT_EQ(live().side_ratio_texts, (std::array<std::string, 3>{"'3/3", "2", "'3/2"}));
  EXPECT_EQ(live().right_vertex, 0);
}

TEST_F(RightTrianglesTest, ASideAndAnAcuteAngleGiveTheOtherSides) {
  struct case_rec {
    const char* given;  // "AC" a leg, "BC" the hypotenuse
    std::string ab, ac, bc;
  };
  // With AC = 6 beside the 30 angle, BC = 6 / ('3/2) = 4'3 and AB stays unknown. With BC = 6, AB =
  // 6 · 1/2 = 3 and AC = 6 · '3/2 = 3'3.
  const case_rec cases[] = {{"AC", "", "6", "4'3"}, {"BC", "3", "3'3", "6"}};
  for (const case_rec& row : cases) {
    SCOPED_TRACE(row.given);
    figure::reset_for_new_problem();
    only_rules chosen({});
    right_triangle();
    given_angle(angle(a, c, b), "30");
    const bool leg = std::string(row.given) == "AC";
    const int known = leg ? given_length(a, c, "6") : given_length(b, c, "6");
    // side_lengths[k] holds the side facing vertex k: index 0 is BC, 1 is AC and 2 is AB.
    live().side_lengths[leg ? 1 : 0] = known;
    run_rules();
    EXPECT_EQ(length_of(a, b), row.ab);
    EXPECT_EQ(length_of(a, c), row.ac);
    EXPECT_EQ(length_of(b, c), row.bc);
    const int found = leg ? length_fact(b, c) : length_fact(a, b);
    ASSERT_NE(found, 0);
    EXPECT_EQ(premises_of(facts::segment_lengths_table::live(found).head),
              (premise_list{length(known), relation(2), relation(1)}));
    EXPECT_EQ(live().side_lengths[leg ? 0 : 2], found);
  }
}

TEST_F(RightTrianglesTest, TheMidpointOfTheHypotenuseMakesTheMedianHalfOfIt) {
  // Only rule 70 is chosen, and the two angle relations this test checks cite that rule.
  only_rules chosen({70});
  a = point("A", 100, 100);
  b = point("B", 100, 400);
  c = point("C", 500, 100);
  const int m = point("M", 300, 250);
  line({b, m, c});
  line({c, a});
  line({b, a});
  line({a, m});
  add_abc();
  given_angle(angle(b, a, c), "90");
  int midpoint = 0, kind = 0;
  facts::length_records lengths;
  facts::add_midpoint(b, m, c, 0, 0, 0, 0, false, reason_rec{}, midpoint, kind, lengths, facts::budget_store_only);
  // Slot 0 holds the midpoint of the side facing A, which is the hypotenuse BC.
  live().side_midpoints[0] = midpoint;
  run_rules();
  EXPECT_EQ(ratio(b, c, a, m), "2");
  // Three relations are expected: the right angle plus one equal-angle pair for each of the
  // triangles MAB and MAC.
  ASSERT_EQ(figure::table_counts.angle_relations_count, 3);
  for (const int r : {2, 3}) {
    SCOPED_TRACE(r);
    EXPECT_EQ(facts::angle_relation_at(r).head.rule, 70);
    EXPECT_EQ(premises_of(facts::angle_relation_at(r).head), (premise_list{{kind_midpoints, midpoint}, relation(1)}));
  }
  // MB = MA makes ∠CBA equal to ∠BAM, and MC = MA makes ∠ACB equal to ∠MAC.
  EXPECT_EQ(fact_text(kind_angle_relations, 2, 0, fact_text_target{}), "∠CBA=∠BAM");
  EXPECT_EQ(fact_text(kind_angle_relations, 3, 0, fact_text_target{}), "∠ACB=∠MAC");
}

}  // namespace
}  // namespace prover::testing
