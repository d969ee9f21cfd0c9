// A stated quadrilateral area: stored and announced once, another value
// of it a contradiction that leaves the proved value, and points that make
// no quadrilateral refused.
#include <gtest/gtest.h>

#include "facts/data/area_tables.h"
#include "facts/data/prover_state.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/stores/area_stores.h"
#include "judgement_fixture.h"
#include "platform/ui.h"
#include "resources/theorem_list.h"
#include "rule_selection.h"

namespace facts {
namespace {

// The fixture draws the rectangle A(100,100), B(300,100), C(300,200), D(100,200). state stores
// that quadrilateral's area with the shared given reason and returns only the result flag.
class QuadrilateralAreaFact : public testing::JudgementTest {
 protected:
  void SetUp() override {
    JudgementTest::SetUp();
    a = point("A", 100, 100);
    b = point("B", 300, 100);
    c = point("C", 300, 200);
    d = point("D", 100, 200);
  }
  int state(int p, int q, int r, int s, const std::string& value) const {
    return add_quadrilateral_area_fact({p, q, r, s, value}, given, budget_store_only).result;
  }
  facts::reason_rec given;
  int a = 0, b = 0, c = 0, d = 0;
};

TEST_F(QuadrilateralAreaFact, AnotherValueOfAStatedAreaIsAContradictionThatKeepsTheFirst) {
  // Only the triangle-area rule is enabled, which is enough for an area fact to be stored.
  testing::only_rules area_rule({resources::rule_triangle_area});
  EXPECT_EQ(state(a, b, c, d, "12"), 1);
  EXPECT_EQ(platform::status_text(1), "共推出 1条信息.新增信息:四边形ABCD的面积=12");
  // A second value for the same area returns 0 and sets the contradiction diagnosis.
  EXPECT_EQ(state(a, b, c, d, "13"), 0);
  EXPECT_EQ(facts::state.diagnosis, facts::diagnosis_contradiction);
  ASSERT_EQ(figure::table_counts.areas_count, 1);
  // Both the area table and the quadrilateral still hold the first value, 12.
  EXPECT_EQ(areas_table::live(1).value, "12");
  EXPECT_EQ(quadrilateral_at(find_or_add_quadrilateral(a, b, c, d)).area, "12");
}

TEST_F(QuadrilateralAreaFact, WithoutAnAreaRuleOnlyTheQuadrilateralsAreaIsWritten) {
  testing::only_rules none({});
  // With no rule chosen, the store returns 0 and files no area, but the value is still written on
  // quadrilateral ABCD.
  EXPECT_EQ(state(a, b, c, d, "12"), 0);
  EXPECT_EQ(figure::table_counts.areas_count, 0);
  EXPECT_EQ(quadrilateral_at(find_or_add_quadrilateral(a, b, c, d)).area, "12");
}

TEST_F(QuadrilateralAreaFact, RepeatedPointsOrAnUndefinedValueStoreNothing) {
  testing::only_rules area_rule({resources::rule_triangle_area});
  // A repeated point, and a value that is not a number, each return 0.
  EXPECT_EQ(state(a, b, a, d, "12"), 0);
  EXPECT_EQ(state(a, b, c, d, "F"), 0);
  EXPECT_EQ(figure::table_counts.areas_count, 0);
  // Neither refusal leaves an area record or a quadrilateral behind.
  EXPECT_EQ(figure::table_counts.quadrilaterals_count, 0);
}

}  // namespace
}  // namespace facts
