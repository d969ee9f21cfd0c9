// The trigonometric values of an angle without a size: the values derived
// from the first one given, one record per angle, a sine 1 that makes the
// angle right, and an obtuse angle that keeps a given sine alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "facts/judgement_fixture.h"
#include "facts/tables1/angle_relation_store.h"
#include "figure/angles.h"
#include "prover/data/fact_kinds.h"
#include "prover/reasons.h"
#include "rules/trig_value_facts.h"
#include "rules/trig_values_store.h"

namespace rules {
namespace {

class TrigValuesStore : public facts::testing::JudgementTest {
 protected:
  // Angle ABC with the vertex B at (300, 300), A to its right and C at `c`.
  int angle_abc(int cx, int cy) {
    const int a = point("A", 500, 300), b = point("B", 300, 300), c = point("C", cx, cy);
    line({b, a});
    line({b, c});
    std::string text;
    return std::abs(figure::angle_number(a, b, c, text, 0));
  }
  static facts::store_result store(const trig_values_operands& values) {
    prover::reason_rec given;
    given.head.depth = 1;
    return add_trig_values(values, given, facts::budget_store_only);
  }
  static const trig_value_layer_rec& record(int r) { return trig_values_table::live(r); }
};

TEST_F(TrigValuesStore, ASineGivesTheOtherValuesOfAnAcuteAngleOnce) {
  const int angle = angle_abc(473, 200);  // 30 degrees
  const facts::store_result first = store({angle, "1/2", "", "", ""});
  EXPECT_EQ(first.result, 1);
  ASSERT_EQ(first.record, 1);
  EXPECT_EQ(record(1).cosine, "'3/2");
  EXPECT_EQ(record(1).tangent, "'3/3");
  EXPECT_EQ(record(1).cotangent, "'3");
  EXPECT_EQ(record(1).source, trig_source_sine);
  EXPECT_EQ(trig_value_text(1), "sin∠ABC=1/2");
  const facts::store_result again = store({angle, "", "'3/2", "", ""});
  EXPECT_EQ(again.result, 0);
  EXPECT_EQ(again.record, 1);
  EXPECT_EQ(figure::table_counts.trig_values_count, 1);
  EXPECT_EQ(record(1).sine, "1/2");
}

TEST_F(TrigValuesStore, AnObtuseAngleKeepsItsSineAlone) {
  const int angle = angle_abc(127, 200);  // 150 degrees
  ASSERT_EQ(store({angle, "1/2", "", "", ""}).record, 1);
  EXPECT_EQ(record(1).sine, "1/2");
  EXPECT_EQ(record(1).cosine, "");
  EXPECT_EQ(record(1).tangent, "");
  EXPECT_EQ(record(1).cotangent, "");
}

TEST_F(TrigValuesStore, ACosineOfZeroGivesNoTangentAndASineOfOneARightAngle) {
  const int angle = angle_abc(300, 100);  // 90 degrees
  ASSERT_EQ(store({angle, "", "0", "", ""}).record, 1);
  EXPECT_EQ(record(1).sine, "1");
  EXPECT_EQ(record(1).tangent, "");
  EXPECT_EQ(record(1).cotangent, "0");
  prover::reason_rec premise;
  prover::add_premise(prover::kind_trig_values, 1, 0, 0, premise.head);
  EXPECT_EQ(trig_values_store().expand(1, premise, 1), 1);
  EXPECT_EQ(figure::angle_at(angle).value, "90");
}

TEST_F(TrigValuesStore, AnAngleWithASizeGetsNoRecord) {
  const int angle = angle_abc(473, 200);
  ASSERT_EQ(facts::add_angle_value(angle, "30", {}, facts::budget_store_only).result, 1);
  const facts::store_result stored = store({angle, "1/2", "", "", ""});
  EXPECT_EQ(stored.result, 0);
  EXPECT_EQ(stored.record, 0);
  EXPECT_EQ(figure::table_counts.trig_values_count, 0);
}

}  // namespace
}  // namespace rules
