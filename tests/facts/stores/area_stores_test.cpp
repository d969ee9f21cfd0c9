// Areas of triangles and quadrilaterals: one record per figure, announced
// with its value, written into the figure's own area.
#include <gtest/gtest.h>

#include "facts/data/area_tables.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/data/triangle_tables.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/area_stores.h"
#include "facts/texts/area_relation_text.h"
#include "facts/stores/area_relations.h"
#include "figure/lines.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/equations.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/line_judgements.h"
#include "facts/stores/triangle_pair_stores.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/parallelogram_store.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/judgements/area_judgements.h"
#include "figure/angles.h"
#include "facts/terms/terms.h"
#include "facts/judgement_fixture.h"
#include "platform/ui.h"
#include "resources/theorem_list.h"
#include "facts/rule_selection.h"
#include "support/index_checker.h"

namespace facts {
namespace {

// A, B, C and D are the corners of an axis-aligned rectangle. No lines are drawn here, and
// triangle and quadrilateral records are added only when a test asks for them.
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
  // ABC's triangle record: added on the first call and found on later calls. The returned code is
  // ignored.
  int triangle() const {
    int code = 0;
    return find_or_add_triangle(a, b, c, code);
  }
  facts::reason_rec given;
  int a = 0, b = 0, c = 0, d = 0;
};

// The first store files record 1, announces it, and writes both the value and the record number
// into the triangle. The same value again gives result 0 and record 0, and sets no diagnosis.
TEST_F(AreaStores, ATriangleAreaIsStoredOnceAndWrittenIntoItsTriangle) {
  const int t = triangle();
  const store_result first = add_triangle_area({t, "6"}, given, budget_store_only);
  EXPECT_EQ(first.result, 1);
  ASSERT_EQ(first.record, 1);
  EXPECT_EQ(reported(), "共推出 1条信息.新增信息:△ABC=6");
  EXPECT_EQ(triangles_table::live(t).area, "6");
  EXPECT_EQ(triangles_table::live(t).area_record, 1);
  const store_result again = add_triangle_area({t, "6"}, given, budget_store_only);
  EXPECT_EQ(again.result, 0);
  EXPECT_EQ(again.record, 0);
  EXPECT_EQ(figure::table_counts.areas_count, 1);
  EXPECT_EQ(facts::state.diagnosis, 0);
  EXPECT_TRUE(test_support::index_is_sound(areas_table::kind.index));
}

// A second value for a known area stores nothing, sets the contradiction diagnosis and keeps the
// first value, 6.
TEST_F(AreaStores, AnotherValueOfAKnownAreaIsAContradiction) {
  const int t = triangle();
  add_triangle_area({t, "6"}, given, budget_store_only);
  EXPECT_EQ(add_triangle_area({t, "7"}, given, budget_store_only).result, 0);
  EXPECT_EQ(facts::state.diagnosis, facts::diagnosis_contradiction);
  EXPECT_EQ(areas_table::live(1).value, "6");
}

// The unknown "x" gets its own area record, but the triangle's own area stays empty.
TEST_F(AreaStores, AnAskedAreaLeavesTheTrianglesAreaUnknown) {
  const int t = triangle();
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
  // The three refusals are the value "F", triangle 0, and budget_nothing. After all of them the
  // areas table must still be empty.
  for (const case_rec x : {case_rec{"undefined", t, "F", budget_store_only}, case_rec{"no triangle", 0, "6", 0},
                           case_rec{"budget 255", t, "6", budget_nothing}}) {
    EXPECT_EQ(add_triangle_area({x.triangle, x.value}, given, x.budget).result, 0) << x.what;
  }
  EXPECT_EQ(figure::table_counts.areas_count, 0);
}

// With no rule selected, the value is written into the quadrilateral but no record is filed.
TEST_F(AreaStores, AQuadrilateralAreaIsKeptWhileAnAreaRuleIsSelected) {
  const int q = find_or_add_quadrilateral(a, b, c, d);
  {
    testing::only_rules none({});
    EXPECT_EQ(add_quadrilateral_area({q, "12"}, given, budget_store_only).result, 0);
    EXPECT_EQ(quadrilateral_at(q).area, "12");
    EXPECT_EQ(figure::table_counts.areas_count, 0);
  }
  // With the triangle-area rule selected, the same value is filed as record 1.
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
  EXPECT_EQ(quadrilateral_at(q).area, "12");
}

// The fixture's points with lines AB and BC: AB ⊥ BC at B.
class AreaConsequences : public AreaStores {
 protected:
  // AB is horizontal at y = 100 and BC is vertical at x = 300, so they meet at right angles at B.
  void SetUp() override {
    AreaStores::SetUp();
    ab = line({a, b});
    bc = line({b, c});
  }
  int ab = 0, bc = 0;
};

// With AB ⊥ BC and the area x, term 1 is expected to be the product AB·BC with value "2x", citing
// two premises.
TEST_F(AreaConsequences, AnAskedAreaAndARightAngleGiveTheProductOfBaseAndHeight) {
  testing::only_rules chosen({resources::rule_triangle_area});
  ASSERT_EQ(add_perpendicular_lines({ab, bc}, given, budget_store_only).result, 1);
  ASSERT_EQ(add_triangle_area({triangle(), "x"}, given, budget_store_only).result, 1);
  // 1 · (AB·BC) = 2x: the equation of one term gives the term its value.
  ASSERT_GE(figure::table_counts.terms_count, 1);
  const auto& term = term_at(1);
  EXPECT_EQ(term.operator_char, term_product);
  EXPECT_EQ(term.value, "2x");
  EXPECT_EQ(term.value_premises.premise_count, 2);
}

// BC = 1, AB ⊥ BC and area 1, stored with budget 1 so its consequences run, give AB = 2·1/1 = 2.
// The length is read back through judge_segment_length in position_test_only mode.
TEST_F(AreaConsequences, AKnownSideGivesTheHeightToItsFoot) {
  testing::only_rules chosen({resources::rule_triangle_area});
  ASSERT_EQ(add_perpendicular_lines({ab, bc}, given, budget_store_only).result, 1);
  ASSERT_EQ(add_segment_length({b, c, "1"}, given, budget_store_only).result, 1);
  ASSERT_GT(add_triangle_area({triangle(), "1"}, given, 1).record, 0);
  std::string value;
  int record = 0, position = position_test_only;
  std::array<int, 3> positions{};
  segment_length_layer_rec key;
  ASSERT_EQ(judge_segment_length(a, b, 0, 0, 0, value, record, position, positions, key), 1);
  EXPECT_EQ(value, "2");
}

TEST_F(AreaConsequences, AnAreaRelationGivesThePartsOfAKnownWhole) {
  // ABD and BCD make ABCD: ABD is twice BCD.
  int code = 0;
  const int abd = find_or_add_triangle(a, b, d, code);
  const int bcd = find_or_add_triangle(b, c, d, code);
  const int abcd = find_or_add_quadrilateral(a, b, c, d);
  testing::only_rules chosen({resources::rule_triangle_area});
  ASSERT_EQ(facts::add_area_relation({{facts::kind_triangle, abd}, {facts::kind_triangle, bcd}, "2"}, given,
                                      budget_store_only)
                .result,
            1);
  // add_area_relation is given only two components, so the whole, ABCD, is written into the third
  // slot by hand. Expanding ABD's area 4 then gives BCD 6 − 4 = 2.
  auto& relation = area_relations_table::live(1);
  relation.components[2] = {facts::kind_quadrilateral, abcd};
  const int area = add_quadrilateral_area({abcd, "6"}, given, budget_store_only).record;
  ASSERT_GT(area, 0);
  // The whole is the record's third component: its area gives both parts.
  const int first = add_triangle_area({abd, "4"}, given, budget_store_only).record;
  ASSERT_GT(first, 0);
  triangle_area_store().expand(first, given, 1);
  EXPECT_EQ(triangles_table::live(bcd).area, "2");
}

TEST_F(AreaConsequences, TheAreaOfTheWholeOfAnAreaRelationGivesBothParts) {
  // E on BC: ABE and AEC make ABC, ABE twice AEC.
  const int e = point("E", 300, 167);
  line({b, e, c});
  int code = 0;
  const int abe = find_or_add_triangle(a, b, e, code);
  const int aec = find_or_add_triangle(a, e, c, code);
  testing::only_rules chosen({resources::rule_triangle_area});
  ASSERT_EQ(facts::add_area_relation({{facts::kind_triangle, abe}, {facts::kind_triangle, aec}, "2"}, given,
                                      budget_store_only)
                .result,
            1);
  // The third component is set by hand to ABC. ABC's area 6, split in the ratio 2 : 1, then gives
  // ABE 6·2/3 = 4 and AEC 6·1/3 = 2.
  area_relations_table::live(1).components[2] = {facts::kind_triangle, triangle()};
  ASSERT_GT(add_triangle_area({triangle(), "6"}, given, 1).record, 0);
  EXPECT_EQ(triangles_table::live(abe).area, "4");
  EXPECT_EQ(triangles_table::live(aec).area, "2");
}

TEST_F(AreaConsequences, ATriangleOnThreeCornersOfAParallelogramGivesItTwiceTheAreaUnlessKnown) {
  // Reads ABCD's area through its area record, or "" when it has none.
  const auto quadrilateral_area = [this]() -> std::string {
    int record = 0;
    const area_component_rec abcd{facts::kind_quadrilateral, find_or_add_quadrilateral(a, b, c, d)};
    return find_area_record_of_component(abcd, record) ? areas_table::live(record).value : "";
  };
  for (const bool known : {false, true}) {
    // Each pass rebuilds the fixture, then closes ABCD with CD and DA. ABC's area 6 gives the
    // parallelogram 12 only while ABCD has no area; a given 20 is kept.
    SetUp();
    line({c, d});
    line({d, a});
    // A quadrilateral's area given in the problem: derived ones are kept.
    facts::state.derive_areas = -1;
    testing::only_rules chosen({resources::rule_triangle_area});
    ASSERT_GT(add_parallelogram({a, b, c, d}, given, budget_store_only).record, 0);
    if (known) add_quadrilateral_area({find_or_add_quadrilateral(a, b, c, d), "20"}, given, budget_store_only);
    ASSERT_GT(add_triangle_area({triangle(), "6"}, given, budget_store_only).record, 0);
    EXPECT_EQ(quadrilateral_area(), known ? "20" : "12") << known;
  }
}

TEST_F(AreaConsequences, AKnownAngleGivesTheProductOfItsSidesOnlyWithTheSineRule) {
  for (const bool sine : {false, true}) {
    SetUp();
    line({a, c});
    std::string text;
    // The angle's number may come back negative, so std::abs is taken before the angle is used as
    // an index.
    const int angle = std::abs(figure::angle_number(a, b, c, text, 0));
    testing::only_rules chosen(sine ? std::vector<int>{resources::rule_area_by_sine} : std::vector<int>{});
    ASSERT_GT(add_angle_value(angle, "30", given, budget_store_only).record, 0);
    ASSERT_GT(add_triangle_area({triangle(), "6"}, given, 1).record, 0);
    // BA·BC = 2·6 / sin 30°.
    bool product = false;
    for (int t = 1; t <= figure::table_counts.terms_count; ++t)
      product |= term_at(t).operator_char == term_product && term_at(t).value == "24";
    EXPECT_EQ(product, sine);
  }
}

TEST_F(AreaConsequences, APointInsideASideOnOneOfTwoParallelsCutsOffATrapezoidOfTheTrianglesArea) {
  // Starts a new problem with its own points. BPC lies on y = 400 and QA on y = 250; BC ∥ QA and
  // AC ∥ PQ are given.
  figure::reset_for_new_problem();
  const int b = point("B", 200, 400), p = point("P", 300, 400), c = point("C", 400, 400);
  const int a = point("A", 250, 250), q = point("Q", 150, 250);
  const int base = line({b, p, c}), top = line({q, a}), ac = line({a, c}), pq = line({q, p});
  line({a, b});
  facts::state.derive_areas = -1;
  testing::only_rules chosen({resources::rule_triangle_area});
  ASSERT_GT(add_parallel_lines({base, top}, given, budget_store_only).record, 0);
  ASSERT_GT(add_parallel_lines({ac, pq}, given, budget_store_only).record, 0);
  int code = 0;
  ASSERT_GT(add_triangle_area({find_or_add_triangle(a, b, c, code), "6"}, given, 1).record, 0);
  // Quadrilateral AQBP has the same area as ABC, by the shoelace formula on these coordinates
  // (15000 each). So ABC's area 6 is expected to give AQBP area 6 with three premises.
  int record = 0;
  ASSERT_TRUE(
      find_area_record_of_component({facts::kind_quadrilateral, find_or_add_quadrilateral(a, q, b, p)}, record));
  EXPECT_EQ(areas_table::live(record).value, "6");
  EXPECT_EQ(areas_table::live(record).head.premise_count, 3);
}

TEST_F(AreaStores, AnAreaRelationNamesBothTrianglesAndMarksItsRatio) {
  // D numbered before C, so that ADC is named in that order.
  figure::reset_for_new_problem();
  const int a = point("A", 100, 100), b = point("B", 300, 100), d = point("D", 200, 300);
  const int c = point("C", 400, 300);
  int code = 0;
  const int abd = find_or_add_triangle(a, b, d, code), adc = find_or_add_triangle(a, d, c, code);
  ASSERT_GT(facts::add_area_relation({{facts::kind_triangle, abd}, {facts::kind_triangle, adc}, "1/2"}, given,
                                      budget_store_only)
                .record,
            0);
  // With true, the value is wrapped in '!' and '~'. With value "1", the text becomes an equality
  // of the two triangles.
  EXPECT_EQ(facts::area_relation_text(1, false), "△ABD/△ADC=1/2");
  EXPECT_EQ(facts::area_relation_text(1, true), "△ABD/△ADC=!1/2~");
  area_relations_table::live(1).value = "1";
  EXPECT_EQ(facts::area_relation_text(1, false), "△ABD=△ADC");
}

// EFG is half of ABC: EF = 100 against AB = 200. With AB/EF = 2 and ABC's area 8, EFG's area is
// 8/2² = 2.
TEST_F(AreaConsequences, SimilarTrianglesHaveTheirAreasInTheSquareOfTheirRatio) {
  const int e = point("E", 400, 100), f = point("F", 500, 100), g = point("G", 500, 150);
  testing::only_rules chosen({resources::rule_similar_perimeters, resources::rule_angle_sum});
  ASSERT_GT(add_similar_triangles_by_points({a, b, c, e, f, g}, given, budget_store_only).record, 0);
  std::array<int, 4> positions{};
  const int first_line = figure::line_of_two_points(a, b, positions[0], positions[1]);
  const int second_line = figure::line_of_two_points(e, f, positions[2], positions[3]);
  ASSERT_EQ(add_segment_ratio({a, b, e, f, "2", positions, {first_line, second_line}}, given, budget_store_only).result,
            1);
  ASSERT_GT(add_triangle_area({triangle(), "8"}, given, 1).record, 0);
  int code = 0;
  EXPECT_EQ(triangles_table::live(find_or_add_triangle(e, f, g, code)).area, "2");
}

TEST_F(AreaConsequences, AShorterReasonRunsThePendingRulesOnlyWhileTheSearchProvesDirectly) {
  // Each pass rebuilds the fixture and runs in one prover phase: first_running_phase, then 5.
  for (const int phase : {facts::first_running_phase, 5}) {
    SetUp();
    const int e = point("E", 400, 100), f = point("F", 500, 100), g = point("G", 500, 150);
    int code = 0;
    const int efg = find_or_add_triangle(e, f, g, code);
    testing::only_rules chosen({resources::rule_similar_perimeters, resources::rule_angle_sum});
    ASSERT_GT(add_similar_triangles_by_points({a, b, c, e, f, g}, given, budget_store_only).record, 0);
    std::array<int, 4> positions{};
    const int first_line = figure::line_of_two_points(a, b, positions[0], positions[1]);
    const int second_line = figure::line_of_two_points(e, f, positions[2], positions[3]);
    const int ratio =
        add_segment_ratio({a, b, e, f, "2", positions, {first_line, second_line}}, given, budget_store_only).record;
    ASSERT_GT(ratio, 0);
    // First on the ratio (deeper), then given outright.
    facts::reason_rec deeper;
    facts::add_premise(facts::kind_segment_ratios, ratio, 0, 0, deeper.head);
    // ABC's area is first filed citing the ratio, so its reason is deeper than the premise-free
    // reason given next.
    const int area = add_triangle_area({triangle(), "8"}, deeper, budget_store_only).record;
    ASSERT_GT(area, 0);
    facts::state.prover_phase = phase;
    // Storing the same area again with the shorter reason and budget 1 is expected to derive EFG's
    // area only in phase 5. The record itself stays new in both phases.
    add_triangle_area({triangle(), "8"}, given, 1);
    EXPECT_EQ(triangles_table::live(efg).area, phase == 5 ? "2" : "") << phase;
    // The main loop still runs the rules.
    EXPECT_EQ(areas_table::kind.tail(area).status, facts::status_new) << phase;
  }
}

// ABC's record number is smaller than ABD's. ABD's area is stored first, and ABC's is then
// expected after it in area_components, not before it.
TEST_F(AreaConsequences, ASmallerTriangleJoinsTheComponentListBesideTheFirst) {
  int code = 0;
  const int smaller = triangle();
  const int larger = find_or_add_triangle(a, b, d, code);
  ASSERT_LT(smaller, larger);
  ASSERT_EQ(add_triangle_area({larger, "3"}, given, budget_store_only).result, 1);
  ASSERT_EQ(add_triangle_area({smaller, "6"}, given, budget_store_only).result, 1);
  const std::vector<area_component_rec> both{{facts::kind_triangle, larger}, {facts::kind_triangle, smaller}};
  EXPECT_EQ(area_components, both);
}

TEST_F(AreaConsequences, AreaTextsNameTheFigureAndMarkTheValue) {
  const int t = triangle();
  // The value "2'3" is announced as 2√3.
  const int area = add_triangle_area({t, "2'3"}, given, budget_store_only).record;
  EXPECT_EQ(reported(), "共推出 1条信息.新增信息:△ABC=2√3");
  EXPECT_EQ(facts::area_text(area, false), "△ABC的面积=2√3");
  EXPECT_EQ(facts::area_text(area, true), "△ABC的面积=!2√3~");
  testing::only_rules area_rules({resources::rule_triangle_area});
  const int q = find_or_add_quadrilateral(a, b, c, d);
  // Quadrilateral areas are filed only while an area rule is selected, hence the selection before
  // this call.
  const int quadrilateral = add_quadrilateral_area({q, "12"}, given, budget_store_only).record;
  EXPECT_EQ(facts::area_text(quadrilateral, false), "四边形ABCD的面积=12");
}

}  // namespace
}  // namespace facts
