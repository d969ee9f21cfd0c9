// Areas of triangles and quadrilaterals: one record per figure, announced
// with its value, written into the figure's own area.
#include <gtest/gtest.h>

#include "facts/data/area_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/index/triangle_judgements.h"
#include "facts/tables2/area_stores.h"
#include "judgement_fixture.h"
#include "platform/ui.h"
#include "prover/data/prover_state.h"
#include "resources/theorem_list.h"
#include "rule_selection.h"
#include "rules/quadrilaterals.h"
#include "support/index_checker.h"

namespace facts {
namespace {

// Fixture on JudgementTest that places A(100,100), B(300,100), C(300,200) and D(100,200), a 200 by
// 100 rectangle, so every test has triangle ABC and quadrilateral ABCD; outcomes are read back
// from the tables and from status panel 1.
class AreaStores : public testing::JudgementTest {
 protected:
  void SetUp() override {
    JudgementTest::SetUp();
    a = point("A", 100, 100);
    b = point("B", 300, 100);
    c = point("C", 300, 200);
    d = point("D", 100, 200);
  }
  static std::string reported() { return platform::status_text(1); }
  // Finds triangle ABC or adds it and returns its number; the out code is not checked.
  int triangle() const {
    int code = 0;
    return find_or_add_triangle(a, b, c, code);
  }
  // Default reason, passed as the premises of every area the tests store.
  prover::reason_rec given;
  int a = 0, b = 0, c = 0, d = 0;
};

TEST_F(AreaStores, ATriangleAreaIsStoredOnceAndWrittenIntoItsTriangle) {
  const int t = triangle();
  // The first value for a triangle is filed as record 1 and announced with its value, and the
  // triangle's area text and area record both point at it.
  const store_result first = add_triangle_area({t, "6"}, given, budget_store_only);
  EXPECT_EQ(first.result, 1);
  ASSERT_EQ(first.record, 1);
  EXPECT_EQ(reported(), "共推出 1条信息.新增信息:△ABC=6");
  EXPECT_EQ(triangles_table::live(t).area, "6");
  EXPECT_EQ(triangles_table::live(t).area_record, 1);
  // The same value again is neither new nor contradictory: result and record are 0, no second
  // record is filed and no diagnosis is set.
  const store_result again = add_triangle_area({t, "6"}, given, budget_store_only);
  EXPECT_EQ(again.result, 0);
  EXPECT_EQ(again.record, 0);
  EXPECT_EQ(figure::table_counts.areas_count, 1);
  EXPECT_EQ(prover::state.diagnosis, 0);
  EXPECT_TRUE(test_support::index_is_sound(areas_table::kind.index));
}

TEST_F(AreaStores, AnotherValueOfAKnownAreaIsAContradiction) {
  const int t = triangle();
  add_triangle_area({t, "6"}, given, budget_store_only);
  // A second, different value is refused with result 0 and sets the prover's diagnosis to a
  // contradiction; record 1 keeps "6".
  EXPECT_EQ(add_triangle_area({t, "7"}, given, budget_store_only).result, 0);
  EXPECT_EQ(prover::state.diagnosis, prover::diagnosis_contradiction);
  EXPECT_EQ(areas_table::live(1).value, "6");
}

TEST_F(AreaStores, AnAskedAreaLeavesTheTrianglesAreaUnknown) {
  const int t = triangle();
  // The value "x" is still filed (result 1), but only the area record holds it; the triangle's own
  // area text stays empty.
  const store_result asked = add_triangle_area({t, "x"}, given, budget_store_only);
  EXPECT_EQ(asked.result, 1);
  EXPECT_EQ(areas_table::live(asked.record).value, "x");
  EXPECT_EQ(triangles_table::live(t).area, "");
}

TEST_F(AreaStores, RefusedAreasStoreNothing) {
  const int t = triangle();
  struct case_rec {
    const char* what;
    int triangle;
    const char* value;
    int budget;
  };
  // Each row breaks one precondition (value "F", triangle number 0, or budget_nothing); each gives
  // result 0, and after the loop no record has been filed.
  for (const case_rec x : {case_rec{"undefined", t, "F", budget_store_only}, case_rec{"no triangle", 0, "6", 0},
                           case_rec{"budget 255", t, "6", budget_nothing}}) {
    EXPECT_EQ(add_triangle_area({x.triangle, x.value}, given, x.budget).result, 0) << x.what;
  }
  EXPECT_EQ(figure::table_counts.areas_count, 0);
}

TEST_F(AreaStores, AQuadrilateralAreaIsKeptWhileAnAreaRuleIsSelected) {
  const int q = rules::find_or_add_quadrilateral(a, b, c, d);
  {
    testing::only_rules none({});
    // With no rule selected the value is still written into the quadrilateral, but no area record
    // is filed.
    EXPECT_EQ(add_quadrilateral_area({q, "12"}, given, budget_store_only).result, 0);
    EXPECT_EQ(rules::quadrilateral_at(q).area, "12");
    EXPECT_EQ(figure::table_counts.areas_count, 0);
  }
  // Selecting only rule_triangle_area is enough for the same value to be filed as record 1 and
  // announced.
  testing::only_rules area_rules({resources::rule_triangle_area});
  const store_result filed = add_quadrilateral_area({q, "12"}, given, budget_store_only);
  EXPECT_EQ(filed.result, 1);
  EXPECT_EQ(filed.record, 1);
  EXPECT_EQ(reported(), "共推出 1条信息.新增信息:四边形ABCD的面积=12");
  // Known: nothing filed, the stored area's record given back.
  const store_result again = add_quadrilateral_area({q, "13"}, given, budget_store_only);
  EXPECT_EQ(again.result, 0);
  EXPECT_EQ(again.record, 1);
  EXPECT_EQ(figure::table_counts.areas_count, 1);
  // The differing value 13 leaves the stored 12 in place.
  EXPECT_EQ(rules::quadrilateral_at(q).area, "12");
}

}  // namespace
}  // namespace facts
