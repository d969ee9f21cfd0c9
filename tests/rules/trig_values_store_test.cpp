// The trigonometric values of an angle without a size: the values derived
// from the first one given, one record per angle, a sine 1 that makes the
// angle right, and an obtuse angle that keeps a given sine alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <array>
#include <string>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/terms_table.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/ratio_judgement.h"
#include "facts/reasons/reasons.h"
#include "facts/judgement_fixture.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/stores/trig_value_facts.h"
#include "figure/angles.h"
#include "rules/term_values.h"
#include "rules/trig_values_store.h"

namespace rules {
namespace {

class TrigValuesStore : public facts::testing::JudgementTest {
 protected:
  // Angle ABC with the vertex B at (300, 300), A to its right and C at `c`.
  int angle_abc(int cx, int cy) {
    // A lies on the ray from B along the x axis, so where C is placed sets the angle's size.
    const int a = point("A", 500, 300), b = point("B", 300, 300), c = point("C", cx, cy);
    line({b, a});
    line({b, c});
    std::string text;
    return std::abs(figure::angle_number(a, b, c, text, 0));
  }
  // Stores with a depth-1 reason and budget_store_only, returning the store's result and record.
  static facts::store_result store(const trig_values_operands& values) {
    facts::reason_rec given;
    given.head.depth = 1;
    return add_trig_values(values, given, facts::budget_store_only);
  }
  static const facts::trig_value_layer_rec& record(int r) { return facts::trig_values_table::live(r); }
};

TEST_F(TrigValuesStore, ASineGivesTheOtherValuesOfAnAcuteAngleOnce) {
  const int angle = angle_abc(473, 200);  // 30 degrees
  // From the sine 1/2, the store fills the cosine, tangent and cotangent and marks the sine as the
  // source. trig_value_text shows only the source value.
  const facts::store_result first = store({angle, "1/2", "", "", ""});
  EXPECT_EQ(first.result, 1);
  ASSERT_EQ(first.record, 1);
  EXPECT_EQ(record(1).cosine, "'3/2");
  EXPECT_EQ(record(1).tangent, "'3/3");
  EXPECT_EQ(record(1).cotangent, "'3");
  EXPECT_EQ(record(1).source, facts::trig_source_sine);
  EXPECT_EQ(facts::trig_value_text(1), "sin∠ABC=1/2");
  // A second value for the same angle returns result 0 and the existing record 1. The count stays
  // at 1 and the stored sine is unchanged.
  const facts::store_result again = store({angle, "", "'3/2", "", ""});
  EXPECT_EQ(again.result, 0);
  EXPECT_EQ(again.record, 1);
  EXPECT_EQ(figure::table_counts.trig_values_count, 1);
  EXPECT_EQ(record(1).sine, "1/2");
}

TEST_F(TrigValuesStore, AnObtuseAngleKeepsItsSineAlone) {
  const int angle = angle_abc(127, 200);  // 150 degrees
  // For the 150-degree angle only the given sine is kept; the other three fields stay empty.
  ASSERT_EQ(store({angle, "1/2", "", "", ""}).record, 1);
  EXPECT_EQ(record(1).sine, "1/2");
  EXPECT_EQ(record(1).cosine, "");
  EXPECT_EQ(record(1).tangent, "");
  EXPECT_EQ(record(1).cotangent, "");
}

TEST_F(TrigValuesStore, ACosineOfZeroGivesNoTangentAndASineOfOneARightAngle) {
  const int angle = angle_abc(300, 100);  // 90 degrees
  // A cosine of 0 gives a sine of 1 and a cotangent of "0", while the tangent stays empty.
  ASSERT_EQ(store({angle, "", "0", "", ""}).record, 1);
  EXPECT_EQ(record(1).sine, "1");
  EXPECT_EQ(record(1).tangent, "");
  EXPECT_EQ(record(1).cotangent, "0");
  facts::reason_rec premise;
  // Expanding the record with a premise that names it gives the angle the value 90.
  facts::add_premise(facts::kind_trig_values, 1, 0, 0, premise.head);
  EXPECT_EQ(trig_values_store().expand(1, premise, 1), 1);
  EXPECT_EQ(figure::angle_at(angle).value, "90");
}

TEST_F(TrigValuesStore, AnAngleWithASizeGetsNoRecord) {
  const int angle = angle_abc(473, 200);
  // Once the angle has a size, storing trig values returns 0 with record 0 and adds nothing.
  ASSERT_EQ(facts::add_angle_value(angle, "30", {}, facts::budget_store_only).result, 1);
  const facts::store_result stored = store({angle, "1/2", "", "", ""});
  EXPECT_EQ(stored.result, 0);
  EXPECT_EQ(stored.record, 0);
  EXPECT_EQ(figure::table_counts.trig_values_count, 0);
}

// Angle ABC of 30 degrees; R on BA is the foot of the perpendicular from C.
TEST_F(TrigValuesStore, InARightTriangleTheFirstValueGivenIsARatioOfSides) {
  // Each case gives one of the four values and the segment ratio it must become: RC : BC, BR : BC,
  // RC : BR and BR : RC, in that order.
  struct case_rec {
    trig_values_operands given;
    std::array<char, 4> sides;  // PQ : RS, by letter
  };
  const std::vector<case_rec> cases{
      {{0, "1/2", "", "", ""}, {'R', 'C', 'B', 'C'}},
      {{0, "", "'3/2", "", ""}, {'B', 'R', 'B', 'C'}},
      {{0, "", "", "'3/3", ""}, {'R', 'C', 'B', 'R'}},
      {{0, "", "", "", "'3"}, {'B', 'R', 'R', 'C'}},
  };
  for (const case_rec& c : cases) {
    SCOPED_TRACE(c.sides.data());
    // A fresh figure per case leaves the expected ratio as the only one stored.
    figure::reset_for_new_problem();
    const int a = point("A", 500, 300), b = point("B", 300, 300), cc = point("C", 473, 200), r = point("R", 473, 300);
    line({b, r, a});
    line({b, cc});
    line({r, cc});
    std::string text;
    const int angle = std::abs(figure::angle_number(a, b, cc, text, 0));
    const int right = std::abs(figure::angle_number(b, r, cc, text, 0));
    // The right angle at R is given its size so the ratio fact can rest on it.
    const int right_value = facts::add_angle_value(right, "90", {}, facts::budget_store_only).record;
    trig_values_operands values = c.given;
    values.angle = angle;
    const int record = store(values).record;
    ASSERT_EQ(record, 1);
    facts::reason_rec premise;
    facts::add_premise(facts::kind_trig_values, record, 0, 0, premise.head);
    // The expansion returns at most 1; the ratio it stores is then read back through the
    // judgement.
    EXPECT_LE(trig_values_store().expand(record, premise, facts::budget_store_only), 1);
    const auto at = [&](char letter) { return letter == 'B' ? b : letter == 'R' ? r : cc; };
    facts::ratio_judgement_rec out;
    out.mode = facts::position_test_only;
    facts::reason_head_rec relied_on;
    std::string value;
    facts::judge_segment_ratio(at(c.sides[0]), at(c.sides[1]), at(c.sides[2]), at(c.sides[3]), 0, 0, 0, 0, 0, 0,
                               value, out, relied_on);
    // Exactly one of the four fields is non-empty in each case, so joining them gives the given
    // value.
    const std::string& expected = values.sine + values.cosine + values.tangent + values.cotangent;
    EXPECT_EQ(value, expected);
    ASSERT_EQ(figure::table_counts.segment_ratios_count, 1);
    facts::reason_rec reason;
    facts::fact_reason(facts::kind_segment_ratios, 1, reason, false, facts::reason_access::read);
    // The ratio rests on two premises, one of which must be the right angle's value record.
    EXPECT_EQ(reason.head.premise_count, 2);
    bool on_right_angle = false;
    for (int i = 0; i < reason.head.premise_count; ++i)
      on_right_angle =
          on_right_angle || reason.head.premises[i] == facts::premise_rec{facts::kind_angle_relations, right_value};
    EXPECT_TRUE(on_right_angle);
  }
}

// sin∠ABC as a term of the equations: a value found for it, by either
// route, is the angle's sine.
TEST_F(TrigValuesStore, ATermsValueThatIsASineIsStoredAsTheAnglesSine) {
  // Both routes set a value for the same term: solve_term_value, or length_to_quantities.
  for (bool through_term_value : {true, false}) {
    SCOPED_TRACE(through_term_value ? "solve_term_value" : "length_to_quantities");
    figure::reset_for_new_problem();
    const int angle = angle_abc(473, 200);  // 30 degrees
    char op = facts::term_single;
    std::string factor;
    int term = 0;
    // Registers sin∠ABC as a single term; term receives its number.
    facts::add_equation_of_terms(angle, facts::quantity_sine, 0, 0, op, {}, 0, 0, "1", "1", factor, term);
    ASSERT_GT(term, 0);
    facts::reason_rec given;
    given.head.depth = 1;
    std::string value = "1/2";
    // Either route must store one trig record whose sine is 1/2, with the cosine derived by the
    // store.
    const int result = through_term_value ? solve_term_value(term, 0, value, given, facts::budget_store_only)
                                          : facts::length_to_quantities(term, 0, 0, "", "", value, 0, given.head);
    EXPECT_EQ(result, 1);
    ASSERT_EQ(figure::table_counts.trig_values_count, 1);
    EXPECT_EQ(record(1).angle, angle);
    EXPECT_EQ(record(1).sine, "1/2");
    EXPECT_EQ(record(1).cosine, "'3/2");
  }
}

}  // namespace
}  // namespace rules
