// The area method and the consequences of a proportion: ratios of segments
// on one line relate the triangles standing on them, a midpoint registers
// its triple, and a proportion whose segments meet gives bisected angles,
// parallels and similar triangles.
#include <gtest/gtest.h>

#include <array>

#include "arith/plain_operations.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/area_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/area_judgements.h"
#include "facts/judgements/line_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "figure/angles.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/triangle_pair_stores.h"
#include "facts/stores/area_stores.h"
#include "figure/data/table_counts.h"
#include "figure/lines.h"
#include "judgement_fixture.h"
#include "resources/theorem_list.h"
#include "rule_selection.h"
#include "rules/area_method.h"

namespace facts {
namespace {

class AreaMethod : public testing::JudgementTest {
 protected:
  static int triangle(int p, int q, int r) {
    int code = 0;
    return find_or_add_triangle(p, q, r, code);
  }
  // The relation S(first) : S(second) as stored, or "" when none.
  static std::string relation(int first, int second) {
    for (int i = 1; i <= figure::table_counts.area_relations_count; ++i) {
      const auto& r = area_relations_table::live(i);
      const area_component_rec f{facts::kind_triangle, first}, s{facts::kind_triangle, second};
      if (r.components[0] == f && r.components[1] == s) return r.value;
      if (r.components[0] == s && r.components[1] == f) return arith::divide("1", r.value);
    }
    return "";
  }
  // PQ : RS = value on the figure's lines.
  static store_result ratio(int p, int q, int r, int s, const std::string& value, int budget) {
    std::array<int, 4> x{};
    const int first = figure::line_of_two_points(p, q, x[0], x[1]);
    const int second = figure::line_of_two_points(r, s, x[2], x[3]);
    return add_segment_ratio({p, q, r, s, value, x, {first, second}}, given, budget);
  }
  static inline facts::reason_rec given;
};

TEST_F(AreaMethod, AMidpointRelatesTheHalvesOverEveryPointOffItsLineAndRegistersItsTriple) {
  const int a = point("A", 100, 100), m = point("M", 200, 100), b = point("B", 300, 100);
  const int x = point("X", 150, 250), y = point("Y", 260, 300);
  const int l = line({a, m, b});
  testing::only_rules chosen({resources::rule_common_side});
  std::array<int, 3> pos{};
  for (int i = 0; i < 3; ++i) figure::line_of_two_points(std::array{a, m, b}[i], i == 0 ? b : a, pos[i], pos[2 - i]);
  ASSERT_GT(add_midpoint({a, m, b, 1, 2, 3, l}, given, 1).record, 0);
  for (const int apex : {x, y}) EXPECT_EQ(relation(triangle(a, m, apex), triangle(m, b, apex)), "1") << apex;
  ASSERT_EQ(figure::table_counts.area_method_triples_count, 1);
  EXPECT_EQ(rules::area_method_triples[1].layers[0].points, (std::array{a, m, b}));
  EXPECT_EQ(rules::area_method_triples[1].layers[0].ratio, "1");
}

TEST_F(AreaMethod, ATriangleOnAHalfIsRelatedOverTheTripleToTheLowerTrianglesOfItsApex) {
  // Points numbered B, Y, A, then M last, so that YAM is the highest triangle.
  const int b = point("B", 300, 100), y = point("Y", 150, 250), a = point("A", 100, 100);
  const int m = point("M", 200, 100);
  const int l = line({a, m, b});
  testing::only_rules chosen({resources::rule_common_side});
  int pa = 0, pm = 0, pb = 0;
  figure::line_of_two_points(a, b, pa, pb);
  figure::line_of_two_points(m, b, pm, pb);
  ASSERT_GT(add_midpoint({a, m, b, pa, pm, pb, l}, given, 1).record, 0);
  const int yam = triangle(y, a, m);
  area_components = {{facts::kind_triangle, yam}};
  rules::triangle_area_relation_rules(yam);
  // YMB shares the highest vertex M: not lower, no relation. YBA is: the
  // half to the whole, stored or answered from the halves' relation.
  facts::area_relation_judgement_rec judged;
  std::string x;
  EXPECT_TRUE(judge_area_relation({facts::kind_triangle, yam}, {facts::kind_triangle, triangle(y, b, a)}, x, judged));
  EXPECT_EQ(x, "1/2");
}

TEST_F(AreaMethod, ARatioOnOneLineSplitsAKnownAreaOverIt) {
  const int a = point("A", 100, 100), b = point("B", 300, 100), d = point("D", 400, 100);
  const int x = point("X", 200, 300);
  line({a, b, d});
  testing::only_rules chosen({resources::rule_common_side});
  ASSERT_EQ(add_triangle_area({triangle(x, a, d), "12"}, given, budget_store_only).result, 1);
  ASSERT_GT(ratio(a, b, b, d, "2", 1).record, 0);
  EXPECT_EQ(triangles_table::live(triangle(x, a, b)).area, "8");
  EXPECT_EQ(triangles_table::live(triangle(x, b, d)).area, "4");
}

TEST_F(AreaMethod, TwoBasesOnOneLineUnderOneApexAreRelatedByTheCoHeightTheorem) {
  // AB and CD on one line, apart; X above: the heights are one, so
  // S(XAB) : S(XCD) = AB : CD, under the co-height theorem only. The area
  // of XCD is known, so the relation spreads from it to the lower XAB.
  for (const int rule : {resources::rule_common_height, resources::rule_common_side}) {
    SCOPED_TRACE(rule);
    figure::reset_for_new_problem();
    const int x = point("X", 250, 300);
    const int a = point("A", 100, 100), b = point("B", 160, 100), c = point("C", 300, 100), d = point("D", 400, 100);
    line({a, b, c, d});
    testing::only_rules chosen({rule});
    ASSERT_EQ(add_triangle_area({triangle(x, c, d), "10"}, given, budget_store_only).result, 1);
    ASSERT_GT(ratio(a, b, c, d, "3/5", 1).record, 0);
    const std::string related = relation(triangle(x, a, b), triangle(x, c, d));
    if (rule == resources::rule_common_side) {
      EXPECT_EQ(related, "") << "the co-side theorem says nothing of two bases apart";
      continue;
    }
    EXPECT_EQ(related, "3/5");
    int cited = -1;
    for (int i = 1; i <= figure::table_counts.area_relations_count; ++i) cited = area_relations_table::live(i).head.rule;
    EXPECT_EQ(cited, resources::rule_common_height);
  }
}

TEST_F(AreaMethod, SimilarTrianglesOnTwoLinesRelateTheirAreasAsTheSquareOfTheRatio) {
  const int a = point("A", 100, 100), b = point("B", 160, 100), x = point("X", 120, 140);
  const int c = point("C", 300, 100), d = point("D", 480, 100), y = point("Y", 360, 220);
  line({a, b});
  line({c, d});
  testing::only_rules chosen({resources::rule_angle_sum});
  ASSERT_GT(add_similar_triangles_by_points({x, a, b, y, c, d}, given, budget_store_only).record, 0);
  std::array<int, 4> pos{};
  const int first = figure::line_of_two_points(a, b, pos[0], pos[1]);
  const int second = figure::line_of_two_points(c, d, pos[2], pos[3]);
  ASSERT_NE(first, second);
  // Relations of the area method spread from a triangle of the component
  // list to a lower one: the later triangle YCD is in the list.
  area_components.push_back({facts::kind_triangle, triangle(y, c, d)});
  rules::area_method_consequences(a, b, c, d, first, second, "1/3", given);
  EXPECT_EQ(relation(triangle(x, a, b), triangle(y, c, d)), "1/9");
  const std::vector<area_component_rec> moved{{facts::kind_triangle, triangle(x, a, b)}};
  EXPECT_EQ(area_components, moved);
}

class ProportionConsequences : public AreaMethod {
 protected:
  // AB : BD = AF : FD with A, B, D on one line and F off it.
  void SetUp() override {
    AreaMethod::SetUp();
    a = point("A", 100, 300);
    b = point("B", 266, 300);
    d = point("D", 400, 300);
    f = point("F", 100, 0);
    line({a, b, d});
    line({a, f});
    line({f, d});
    line({f, b});
  }
  store_result proportion() const {
    proportion_operands p;
    p.points = {a, b, b, d, a, f, f, d};
    for (int k = 0; k < 8; k += 2)
      p.lines[k / 2] = figure::line_of_two_points(p.points[k], p.points[k + 1], p.positions[k], p.positions[k + 1]);
    return add_proportional_segments(p, given, 1);
  }
  int a = 0, b = 0, d = 0, f = 0;
};

TEST_F(ProportionConsequences, TheRatioOfTheSidesAtAVertexMeansItsLineHalvesTheAngle) {
  {
    testing::only_rules none({});
    ASSERT_GT(proportion().record, 0);
    EXPECT_EQ(figure::table_counts.angle_relations_count, 0);
  }
  figure::reset_for_new_problem();
  SetUp();
  testing::only_rules chosen({resources::rule_bisector_proportion});
  ASSERT_GT(proportion().record, 0);
  ASSERT_EQ(figure::table_counts.angle_relations_count, 1);
  EXPECT_EQ(angle_relation_at(1).head.rule, resources::rule_bisector_proportion);
}

// A proportion of four segments, each on the figure's line through its ends.
store_result proportion_of(const std::array<int, 8>& points, const facts::reason_rec& reason, int budget) {
  proportion_operands p;
  p.points = points;
  for (int k = 0; k < 8; k += 2)
    p.lines[k / 2] = figure::line_of_two_points(p.points[k], p.points[k + 1], p.positions[k], p.positions[k + 1]);
  return add_proportional_segments(p, reason, budget);
}

TEST_F(AreaMethod, TwoSidesOfAnAngleCutInOneRatioGiveParallelsAndSimilarTriangles) {
  // F halves AH as B halves AD.
  const int a = point("A", 100, 100), b = point("B", 200, 100), d = point("D", 300, 100);
  const int f = point("F", 150, 200), h = point("H", 200, 300);
  line({a, b, d});
  line({a, f, h});
  const int bf = line({b, f}), dh = line({d, h});
  // The similar-triangle store keeps pairs while the angle sum is chosen.
  testing::only_rules chosen({resources::rule_proportional_cut_parallel, resources::rule_similar_by_sides_and_angle,
                              resources::rule_angle_sum});
  ASSERT_GT(proportion_of({a, b, b, d, a, f, f, h}, given, 1).record, 0);
  int parallel = 0;
  EXPECT_NE(lines_known_parallel(bf, dh, parallel), 0);
  ASSERT_GT(parallel, 0);
  EXPECT_EQ(parallel_lines_table::live(parallel).head.rule, resources::rule_proportional_cut_parallel);
  int record = 0, position = position_test_only, position1 = 0, kind = 0;
  triangle_pair_layer_rec key;
  facts::reason_head_rec premises;
  EXPECT_NE(judge_similar_by_points(a, b, f, a, d, h, record, position, position1, key, premises, kind, false), 0);
}

TEST_F(AreaMethod, TwoSidesInProportionAboutEqualAnglesGiveTrianglesOfEqualArea) {
  // AB · BH = CD · DF with right angles at B and D.
  const int b = point("B", 100, 300), a = point("A", 200, 300), h = point("H", 100, 100);
  const int d = point("D", 400, 300), c = point("C", 600, 300), f = point("F", 400, 200);
  for (const auto& [p, q] : {std::pair{b, a}, {b, h}, {d, c}, {d, f}, {a, h}, {c, f}}) line({p, q});
  std::string text;
  const int abh = std::abs(figure::angle_number(a, b, h, text, 0));
  const int cdf = std::abs(figure::angle_number(c, d, f, text, 0));
  testing::only_rules chosen({resources::rule_similar_by_sides_and_angle});
  ASSERT_GT(add_angle_relation({{abh, cdf, 0}, {"1", "-1", "0"}, "0"}, given, budget_store_only).record, 0);
  ASSERT_GT(proportion_of({a, b, c, d, d, f, b, h}, given, 1).record, 0);
  EXPECT_EQ(relation(triangle(a, b, h), triangle(c, d, f)), "1");
}

}  // namespace
}  // namespace facts
