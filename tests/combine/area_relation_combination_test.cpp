// Area relations that share a figure give the ratio of the figures they do
// not share, with both relations as premises; each pair is combined once,
// by the younger relation.
#include "combine/area_relation_combination.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "area_figure_fixture.h"
#include "../facts/rule_selection.h"
#include "facts/data/area_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/judgements/area_judgements.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/area_relations.h"

namespace combine::testing {
namespace {

using facts::area_component_rec;
using facts::area_relations_table;
class AreaRelationCombination : public facts::testing::JudgementTest {
 protected:
  void SetUp() override {
    JudgementTest::SetUp();
    for (auto [name, x, y] : {std::tuple{"A", 100, 500}, {"B", 250, 150}, {"C", 500, 500}, {"D", 420, 120},
                              {"E", 600, 300}, {"F", 50, 250}, {"G", 700, 550}})
      p.push_back(point(name, x, y));
  }
  area_component_rec triangle(int a, int b, int c) {
    int code = 0;
    return {facts::kind_triangle, facts::find_or_add_triangle(p[a], p[b], p[c], code)};
  }
  static int relate(area_component_rec first, area_component_rec second, const std::string& value) {
    return facts::add_area_relation({first, second, value}, {}, facts::budget_store_only).record;
  }
  // Files S(k0) / S(k1) = value with S(k2) = S(k0) + S(k1) where its
  // orders put it.
  static int relate_three(area_component_rec k0, area_component_rec k1, area_component_rec k2,
                          const std::string& value) {
    facts::area_relation_layer_rec data;
    data.components = {k0, k1, k2};
    data.value = value;
    std::array<int, facts::sort_slot_capacity> after{};
    for (int order = 0; order < 3; ++order) area_relations_table::find(data, order, after[order], facts::give_position);
    return store<facts::area_relations_traits>(data, after);
  }
  // The stored value of S(first) / S(second) and the record holding it.
  static std::pair<std::string, int> ratio(area_component_rec first, area_component_rec second) {
    facts::area_relation_judgement_rec judged;
    std::string x;
    if (!facts::judge_area_relation(first, second, x, judged) || judged.kind != facts::kind_area_relations)
      return {"", 0};
    return {x, judged.record};
  }
  std::vector<int> p;
  facts::reason_rec given;
};

TEST_F(AreaRelationCombination, TwoRelationsSharingAFigureGiveTheRatioOfTheOtherTwoWhenTheYoungerOneRuns) {
  facts::testing::only_rules none({});
  const auto abc = triangle(0, 1, 2), abd = triangle(0, 1, 3), ace = triangle(0, 2, 4);
  const int older = relate(abc, abd, "2");
  const int newer = relate(abc, ace, "3");
  ASSERT_EQ(newer, 2);
  facts::area_relation_store().expand(older, given, 1);
  EXPECT_EQ(figure::table_counts.area_relations_count, 2) << "a newer relation is never a partner";

  facts::area_relation_store().expand(newer, given, 1);
  const auto [value, record] = ratio(abd, ace);
  EXPECT_EQ(value, "3/2");
  ASSERT_EQ(record, 3);
  const auto& head = area_relations_table::live(record).head;
  EXPECT_EQ(premises_of(head), (pairs{{facts::kind_area_relations, 2}, {facts::kind_area_relations, 1}}));
  EXPECT_EQ(head.rule, 0);
  EXPECT_EQ(ratio(ace, abd).first, "2/3");
}

TEST_F(AreaRelationCombination, TwoRelationsOfThreeFiguresSharingOneGiveFourRatios) {
  // Triangles that share at most one vertex, so that none is related to
  // another by its sides.
  const auto t1 = triangle(0, 1, 2), t2 = triangle(0, 3, 4), t3 = triangle(0, 5, 6), t4 = triangle(1, 3, 5),
             t5 = triangle(2, 4, 6);
  // S1 = 2·S2, S3 = S1 + S2; S1 = S4 / 2, S5 = S1 + S4.
  relate_three(t1, t2, t3, "2");
  const int newer = relate_three(t1, t4, t5, "1/2");
  combine_area_relations(newer, 0);
  EXPECT_EQ(figure::table_counts.area_relations_count, 6);
  const std::vector<std::tuple<area_component_rec, area_component_rec, std::string>> expected = {
      {t4, t2, "4"}, {t5, t2, "6"}, {t4, t3, "4/3"}, {t5, t3, "2"}};
  for (const auto& [y, z, value] : expected) EXPECT_EQ(ratio(y, z).first, value) << y.number << ":" << z.number;
}

}  // namespace
}  // namespace combine::testing
