// Two figures with known areas side by side: how the matcher classes them,
// and the areas and base ratios that follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "area_figure_fixture.h"
#include "../facts/rule_selection.h"
#include "facts/data/premises.h"
#include "resources/theorem_list.h"
#include "rules/figure_match.h"
#include "facts/data/area_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/area_judgements.h"
#include "facts/judgements/quadrilateral_judgements.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/stores/area_stores.h"
#include "figure/points.h"
#include "rules/figure_pair_areas.h"

namespace combine::testing {
namespace {

figure::polygon_rec figure_of(std::vector<int> vertices) {
  figure::polygon_rec f;
  for (int v : vertices) f.vertices[f.vertex_count++] = v;
  return f;
}

// The vertex names of a figure, sorted: which figure, whatever its start.
std::string names(const figure::polygon_rec& f) {
  std::string text;
  for (int i = 0; i < f.vertex_count; ++i) text += figure::point_name(f.vertices[i]);
  std::sort(text.begin(), text.end());
  return text;
}

// Triangle areas stored and two of them put side by side.
class AreaPairTest : public AreaFigureTest {
 protected:
  static int area(int p, int q, int r, const std::string& value) {
    return facts::add_triangle_area({triangle(p, q, r), value}, {}, facts::budget_store_only).record;
  }
  static std::string area_text(int p, int q, int r) {
    int record = 0;
    if (!facts::find_area_record_of_component({facts::kind_triangle, triangle(p, q, r)}, record)) return "";
    return facts::areas_table::live(record).value;
  }
  static int pair(int newer, int older) {
    facts::reason_rec reason;
    facts::add_premise(facts::kind_areas, older, 0, 0, reason.head);
    facts::add_premise(facts::kind_areas, newer, 0, 0, reason.head);
    reason.head.rule = resources::rule_substitution;
    return rules::combine_triangle_pair(facts::areas_table::live(newer), facts::areas_table::live(older), reason);
  }
};

// The area figure with F inside ABC, and G and H away from the lines
// through B.
class FigurePairs : public AreaPairTest {
 protected:
  void SetUp() override {
    AreaPairTest::SetUp();
    f = point("F", 280, 400);
    g = point("G", 600, 100);
    h = point("H", 650, 300);
    for (auto [p, q] : {std::pair{a, f}, {b, f}, {c, f}, {b, g}, {b, h}, {g, h}}) line({p, q});
    facts::state.areas_in_problem = 1;
  }
  int f = 0, g = 0, h = 0;
};

TEST_F(FigurePairs, TheMatcherNamesTheUnionDifferenceOrOtherHalfOfTwoFigures) {
  struct row {
    std::vector<int> first, second;
    int code;
    std::string p;
    bool bases;
  };
  const row rows[] = {
      {{a, b, c}, {a, b, d}, -1, "BCD", true},
      {{a, b, d}, {a, b, c}, -2, "BCD", true},
      {{a, b, c}, {a, b, e}, 1, "ABCE", false},
      {{a, b, e}, {a, e, b, c}, -2, "ABC", false},
      {{a, e, b, c}, {a, b, e}, -1, "ABC", false},
      {{b, c, d}, {b, g, h}, 0, "", false},
  };
  for (const auto& r : rows) {
    rules::figure_match match;
    const figure::polygon_rec first = figure_of(r.first), second = figure_of(r.second);
    const std::string label = names(first) + " " + names(second);
    EXPECT_EQ(rules::match_figures(first, second, match), r.code) << label;
    EXPECT_EQ(names(match.p), r.p) << label;
    EXPECT_EQ(match.bases_code != 0, r.bases) << label;
    if (!r.bases) continue;
    std::vector<int> ends(match.bases.points.begin(), match.bases.points.end());
    for (int end : {a, d, c}) EXPECT_NE(std::find(ends.begin(), ends.end(), end), ends.end()) << label;
  }
}

TEST_F(FigurePairs, TwoTrianglesOnACommonSideGiveTheRestAndUnderTheCoHeightRuleTheirBases) {
  for (const bool co_height : {false, true}) {
    SetUp();
    std::vector<int> chosen{resources::rule_substitution};
    if (co_height) chosen.push_back(resources::rule_common_side);
    facts::testing::only_rules rules(chosen);
    const int abc = area(a, b, c, "12");
    const int abd = area(a, b, d, "4");
    pair(abd, abc);
    EXPECT_EQ(area_text(b, c, d), "8");
    int record = 0;
    ASSERT_TRUE(facts::find_area_record_of_component({facts::kind_triangle, triangle(b, c, d)}, record));
    const auto& head = facts::areas_table::live(record).head;
    EXPECT_EQ(premises_of(head), (pairs{{facts::kind_areas, abd}, {facts::kind_areas, abc}}));
    EXPECT_EQ(head.rule, co_height ? resources::rule_common_side : resources::rule_substitution);
    if (!co_height) {
      EXPECT_EQ(figure::table_counts.segment_ratios_count, 0);
      continue;
    }
    ASSERT_EQ(figure::table_counts.segment_ratios_count, 1);
    const auto& ratio = facts::segment_ratios_table::live(1);
    std::string named;
    for (int p : ratio.points) named += figure::point_name(p);
    // AD : AC = 1/3 in the ratio store's form.
    EXPECT_EQ(named + "=" + ratio.value, "ADDC=1/2");
    EXPECT_EQ(ratio.head.rule, resources::rule_common_side);
  }
}

TEST_F(FigurePairs, CutOffTrianglesNeedOneKnownAreaAndUnknownsCarryOver) {
  facts::testing::only_rules rules({resources::rule_substitution});
  // F inside ABC: S(ABC) - S(ABF) = S(ACF) + S(BCF).
  const int abc = area(a, b, c, "x");
  const int abf = area(a, b, f, "3");
  const int before = figure::table_counts.areas_count;
  pair(abf, abc);
  EXPECT_EQ(figure::table_counts.areas_count, before) << "neither cut-off triangle has an area";

  area(a, c, f, "2");
  pair(abf, abc);
  EXPECT_EQ(area_text(b, c, f), "-5+x");
}

// A rectangle 6 by 4 (50 pixels a unit) with O where its diagonals meet
// and M on AB with AM = 2: the triangles at A and at M overlap, and
// every area the combiner states is checked against the figure.
class RectangleAreas : public AreaPairTest {
 protected:
  void SetUp() override {
    facts::testing::JudgementTest::SetUp();
    a = point("A", 100, 100);
    b = point("B", 400, 100);
    c = point("C", 400, 300);
    d = point("D", 100, 300);
    o = point("O", 250, 200);
    m = point("M", 200, 100);
    k = point("K", 175, 300);
    l = point("L", 250, 300);
    g = point("G", 100, 200);
    line({a, m, b});
    line({a, g, d});
    line({d, k, l, c});
    line({a, o, c});
    line({b, o, d});
    for (auto [p, q] : {std::pair{b, c}, {m, o}, {m, c}, {m, d}, {b, k}, {m, l}, {m, k}, {b, l}, {g, m}, {g, l}, {g, k}})
      line({p, q});
    facts::state.areas_in_problem = 1;
  }
  // Every stored triangle area against the figure, in square units.
  static void expect_true_areas(const std::string& label) {
    for (int r = 1; r <= figure::table_counts.areas_count; ++r) {
      const auto& stored = facts::areas_table::live(r);
      if (stored.component_kind != facts::kind_triangle) continue;
      const auto v = facts::triangles_table::live(stored.component).vertices;
      const auto& p = figure::point_at(v[0]);
      const auto& q = figure::point_at(v[1]);
      const auto& s = figure::point_at(v[2]);
      const double twice = std::abs(double(q.x - p.x) * (s.y - p.y) - double(s.x - p.x) * (q.y - p.y));
      const std::string name = figure::point_name(v[0]) + figure::point_name(v[1]) + figure::point_name(v[2]);
      const size_t bar = stored.value.find('/');
      const double value = bar == std::string::npos ? std::stod(stored.value)
                                                    : std::stod(stored.value.substr(0, bar)) / std::stod(stored.value.substr(bar + 1));
      EXPECT_DOUBLE_EQ(value, twice / 2 / 2500) << label << ": " << name << "=" << stored.value;
    }
  }
  int o = 0, m = 0, k = 0, l = 0, g = 0;
};

// ACM and ABO share the vertex A and their sides lie on AB and AC, each
// reaching farther on one of them: what is left of each beside AOM is a
// triangle on OM, so S(ACM) - S(ABO) = S(COM) - S(BOM) = S(CBM) - S(CBO).
TEST_F(RectangleAreas, TrianglesReachingFartherOnOneLineEachDifferAsTheirRestsBesideTheCommonPart) {
  facts::testing::only_rules rules({resources::rule_substitution});
  for (const bool newer_first : {true, false}) {
    SetUp();
    const int acm = area(a, c, m, "4");
    const int abo = area(a, b, o, "6");
    area(b, c, m, "8");
    newer_first ? pair(abo, acm) : pair(acm, abo);
    const std::string label = newer_first ? "ABO with ACM" : "ACM with ABO";
    EXPECT_EQ(area_text(b, c, o), "6") << label;
    expect_true_areas(label);
  }
}

// ABKD and AMLD share the side AD, the first reaching farther along AB,
// the second along DC: S(ABKD) - S(AMLD) = S(BMK) - S(LMK).
TEST_F(RectangleAreas, QuadrilateralsReachingFartherAlongOneSideEachDifferAsTheTrianglesOverTheNearerPoints) {
  facts::testing::only_rules rules({resources::rule_substitution, resources::rule_triangle_area});
  for (const bool newer_first : {true, false}) {
    SetUp();
    const int abkd = facts::add_quadrilateral_area_fact({a, b, k, d, "15"}, {}, facts::budget_store_only).record;
    const int amld = facts::add_quadrilateral_area_fact({a, m, l, d, "10"}, {}, facts::budget_store_only).record;
    ASSERT_GT(abkd, 0);
    ASSERT_GT(amld, 0);
    area(b, m, k, "8");
    newer_first ? pair(amld, abkd) : pair(abkd, amld);
    const std::string label = newer_first ? "AMLD with ABKD" : "ABKD with AMLD";
    EXPECT_EQ(area_text(k, l, m), "3") << label;
    expect_true_areas(label);
  }
}

// A quadrilateral's area is the sum of the halves a diagonal cuts off only
// when both are known: an area that holds the unknown is no zero.
TEST_F(RectangleAreas, AHalfWhoseAreaHoldsTheUnknownGivesTheQuadrilateralNoArea) {
  facts::testing::only_rules rules({resources::rule_substitution, resources::rule_triangle_area});
  facts::state.derive_areas = -1;
  area(a, b, c, "12");
  area(a, c, d, "x");
  int record = 0, quadrilateral = 0;
  facts::judge_quadrilateral_area(a, b, c, d, record, "", quadrilateral);
  ASSERT_GT(quadrilateral, 0);
  EXPECT_FALSE(facts::find_area_record_of_component({facts::kind_quadrilateral, quadrilateral}, record));

  SetUp();
  facts::state.derive_areas = -1;
  area(a, b, c, "12");
  area(a, c, d, "12");
  facts::judge_quadrilateral_area(a, b, c, d, record, "", quadrilateral);
  ASSERT_TRUE(facts::find_area_record_of_component({facts::kind_quadrilateral, quadrilateral}, record));
  EXPECT_EQ(facts::areas_table::live(record).value, "24");
}

// BLKM and BLGM share B, L and M and differ by the triangles over LM:
// S(BLKM) - S(BLGM) = S(KLM) - S(GLM); the other differences need the
// four points K, M, L, G in an order that runs round a convex figure.
TEST_F(RectangleAreas, QuadrilateralsOnThreeCommonVerticesStateOnlyTrueDifferences) {
  facts::testing::only_rules rules({resources::rule_substitution, resources::rule_triangle_area});
  for (const bool newer_first : {true, false}) {
    SetUp();
    const int blkm = facts::add_quadrilateral_area_fact({b, l, k, m, "11"}, {}, facts::budget_store_only).record;
    const int blgm = facts::add_quadrilateral_area_fact({b, l, g, m, "13"}, {}, facts::budget_store_only).record;
    ASSERT_GT(blkm, 0);
    ASSERT_GT(blgm, 0);
    area(k, g, m, "7/2");
    area(k, l, m, "3");
    newer_first ? pair(blgm, blkm) : pair(blkm, blgm);
    const std::string label = newer_first ? "BLGM with BLKM" : "BLKM with BLGM";
    // The matcher relates the two with BLKM first only.
    if (!newer_first) EXPECT_EQ(area_text(g, l, m), "5") << label;
    expect_true_areas(label);
  }
}

// MOC and MOD on the two sides of MO make the triangle MDC with a dent at
// O: S(MDC) = S(MOC) + S(MOD) + S(ODC), whichever of the two is newer and
// whichever of MDC and ODC is known.
TEST_F(RectangleAreas, TwoTrianglesWhoseUnionHasADentGiveTheWholeTriangleOrTheDent) {
  facts::testing::only_rules rules({resources::rule_substitution});
  for (const bool newer_first : {true, false})
    for (const bool whole_known : {true, false}) {
      SetUp();
      const int moc = area(m, o, c, "2");
      const int mod = area(m, o, d, "4");
      if (whole_known) area(m, d, c, "12");
      else area(o, d, c, "6");
      newer_first ? pair(mod, moc) : pair(moc, mod);
      const std::string label = std::string(newer_first ? "MOD with MOC" : "MOC with MOD") +
                                (whole_known ? ", MDC known" : ", ODC known");
      EXPECT_EQ(area_text(m, d, c), "12") << label;
      EXPECT_EQ(area_text(o, d, c), "6") << label;
      expect_true_areas(label);
    }
}

}  // namespace
}  // namespace combine::testing
