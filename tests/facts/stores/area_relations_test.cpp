// Relations between areas: kept once in their normal form, announced, and
// giving areas from known areas and, by the area method, ratios on lines.
#include "facts/stores/area_relations.h"

#include <gtest/gtest.h>

#include <vector>

#include "facts/judgement_fixture.h"
#include "facts/rule_selection.h"
#include "facts/data/area_tables.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/area_judgements.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/area_stores.h"
#include "platform/ui.h"
#include "resources/theorem_list.h"

namespace facts {
namespace {

using pairs = std::vector<std::pair<int, int>>;

// Copies the first premise_count (kind, record) pairs of a reason head in order, so that premises
// can be compared with a vector literal.
pairs premises_of(const facts::reason_head_rec& head) {
  pairs found;
  for (int i = 0; i < head.premise_count; ++i) found.emplace_back(head.premises[i].kind, head.premises[i].record);
  return found;
}

// A centroid-like figure: G on BE, E on AC; the triangles GAB and GBC.
class AreaRelations : public facts::testing::JudgementTest {
 protected:
  // E at (100, 250) is the midpoint of A (100, 400) and C (100, 100), and G lies on BE, so
  // triangles GAB and GBC have equal areas. GAB is added first and gets triangle record 1.
  void SetUp() override {
    JudgementTest::SetUp();
    a = point("A", 100, 400);
    b = point("B", 400, 400);
    c = point("C", 100, 100);
    e = point("E", 100, 250);
    g = point("G", 200, 300);
    line({a, b});
    line({a, e, c});
    line({b, c});
    line({b, g, e});
    line({a, g});
    line({c, g});
    int code = 0;
    gab = facts::find_or_add_triangle(g, a, b, code);
    gbc = facts::find_or_add_triangle(g, b, c, code);
  }
  // Files an equal-area relation between two triangle records. It returns 1 only when a new record
  // is stored.
  int store_equal_areas(int first, int second) {
    return add_area_relation_of_two_triangles(first, second, given, facts::budget_store_only).result;
  }
  // The relation's consequences with only `rules` chosen.
  void run_relation(const std::vector<int>& rules) {
    // The selection lives only in this function, so it holds just for the expand call. Record 1,
    // the equal-area relation, is expanded with budget 1.
    facts::testing::only_rules chosen(rules);
    area_relation_store().expand(1, given, 1);
  }
  facts::reason_rec given;
  int a = 0, b = 0, c = 0, e = 0, g = 0, gab = 0, gbc = 0;
};

// The relation is named △ABG and △BCG whichever order the triangles are given in, and its value is
// "1". The reversed pair and a triangle paired with itself both store nothing.
TEST_F(AreaRelations, EqualAreasAreStoredOnceWhicheverWayRound) {
  ASSERT_EQ(gab, 1);
  EXPECT_EQ(store_equal_areas(gab, gbc), 1);
  EXPECT_EQ(platform::status_text(1), "共推出 1条信息.新增信息:△ABG=△BCG");
  EXPECT_EQ(facts::area_relations_table::live(1).value, "1");
  EXPECT_EQ(store_equal_areas(gbc, gab), 0);
  EXPECT_EQ(store_equal_areas(gab, gab), 0);
  EXPECT_EQ(figure::table_counts.area_relations_count, 1);
}

TEST_F(AreaRelations, AKnownAreaGivesTheOtherFiguresArea) {
  store_equal_areas(gab, gbc);
  facts::state.areas_in_problem = 1;
  ASSERT_EQ(facts::add_triangle_area({gbc, "6"}, given, facts::budget_store_only).result, 1);
  // With rule 1 alone, GAB's area 6 is expected to come from GBC's area by substitution, citing
  // the relation first and the area second.
  run_relation({1});
  int position = 0;
  const int found = facts::find_area_record({facts::kind_triangle, gab}, position);
  ASSERT_GT(found, 0);
  const auto& derived = facts::areas_table::live(found);
  EXPECT_EQ(derived.value, "6");
  EXPECT_EQ(premises_of(derived.head), (pairs{{facts::kind_area_relations, 1}, {facts::kind_areas, 1}}));
  EXPECT_EQ(derived.head.rule, resources::rule_substitution);
}

TEST_F(AreaRelations, TheCommonSideRuleHalvesTheLineThroughBothApexes) {
  store_equal_areas(gab, gbc);
  // With rules 157 and 158 chosen, GAB and GBC share side GB. Their equal areas make line BG halve
  // AC, so E is found as the midpoint of AC, citing only the relation.
  run_relation({157, 158});
  int pa = 0, pm = 0, pc = 0, line = 0, record = 0;
  EXPECT_EQ(facts::find_midpoint(a, 0, c, pa, pm, pc, line, record), e);
  ASSERT_GT(record, 0);
  EXPECT_EQ(premises_of(facts::midpoints_table::live(record).head), (pairs{{facts::kind_area_relations, 1}}));
  EXPECT_EQ(facts::midpoints_table::live(record).head.rule, resources::rule_common_side);
}

TEST_F(AreaRelations, TheCommonHeightRuleNeedsBasesOnOneLine) {
  store_equal_areas(gab, gbc);
  // Rule 158 alone derives no midpoint and no segment ratio from this figure.
  run_relation({158});
  EXPECT_EQ(figure::table_counts.midpoints_count, 0);
  EXPECT_EQ(figure::table_counts.segment_ratios_count, 0);
}

}  // namespace
}  // namespace facts
