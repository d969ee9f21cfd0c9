// The stores of congruent and similar triangles: pairs kept once whatever
// the order they are named in, their texts, and what a pair gives when the
// main loop runs it.
#include <gtest/gtest.h>

#include <string>

#include "facts/data/angle_relation_tables.h"
#include "facts/data/area_tables.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/judgements/ratio_judgement.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/regular_polygon_store.h"
#include "facts/stores/segment_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/triangle_pair_stores.h"
#include "facts/stores/area_relations.h"
#include "facts/stores/area_stores.h"
#include "facts/judgement_fixture.h"
#include "platform/ui.h"
#include "resources/theorem_list.h"
#include "facts/rule_selection.h"
#include "facts/similar_triangles_fixture.h"
#include "support/index_checker.h"

namespace facts::testing {
namespace {

// True only if each of the six indexes that pair stores and runs touch is consistent.
bool indexes_sound() {
  return test_support::index_is_sound(congruent_triangles_table::kind.index) &&
         test_support::index_is_sound(similar_triangles_table::kind.index) &&
         test_support::index_is_sound(equal_segments_table::kind.index) &&
         test_support::index_is_sound(angle_relations_table::kind.index) &&
         test_support::index_is_sound(perpendicular_lines_table::kind.index) &&
         test_support::index_is_sound(proportional_segments_table::kind.index);
}

// True only if each live record of Table cites the premise {kind, record}. An empty table passes,
// so tests pair it with count checks.
template <typename Table>
bool every_record_cites(int kind, int record) {
  for (int r = 1; r <= Table::kind.index.count(); ++r) {
    const auto& head = Table::live(r).head;
    bool cites = false;
    for (int i = 0; i < head.premise_count; ++i) cites = cites || head.premises[i] == facts::premise_rec{kind, record};
    if (!cites) return false;
  }
  return true;
}

// A, B on a horizontal line with C below and D above it: ABC and ABD
// mirror each other in AB.
class CongruentTriangles : public JudgementTest {
 protected:
  // Worked figure: C and D lie 100 below and above (200, 200), the midpoint of AB. So AC = AD = BC
  // = BD = 100√2, and CD ⊥ AB.
  void SetUp() override {
    JudgementTest::SetUp();
    // Status slot 1 is cleared so the text checks below see only what these tests write.
    platform::set_status(1, "");
    a = point("A", 100, 200);
    b = point("B", 300, 200);
    c = point("C", 200, 300);
    d = point("D", 200, 100);
    line({a, b});
    line({a, c});
    line({b, c});
    line({a, d});
    line({b, d});
  }
  // Stores the pair named point by point, storing only, and writes out the record number even when
  // the result is 0.
  static int given(int p1, int p2, int p3, int q1, int q2, int q3, int& fact_number) {
    const store_result stored = add_congruent_triangles_by_points({p1, p2, p3, q1, q2, q3}, {}, budget_store_only);
    fact_number = stored.record;
    return stored.result;
  }
  static int run(int record) { return congruent_triangles_store().expand(record, {}, 1); }
  int a = 0, b = 0, c = 0, d = 0;
};

TEST_F(CongruentTriangles, APairIsStoredOnceWhateverTheOrder) {
  int first = 0;
  EXPECT_EQ(given(a, b, c, a, b, d, first), 1);
  ASSERT_EQ(first, 1);
  EXPECT_EQ(congruent_triangles_table::live(1).code, 1);
  EXPECT_EQ(congruent_text(1), "△ABC≌△ABD");
  EXPECT_NE(platform::status_text(1).find("△ABC≌△ABD"), std::string::npos);
  int again = 0;
  // Named the other way round, the pair matches record 1 and stores nothing.
  EXPECT_EQ(given(a, b, d, a, b, c, again), 0);
  EXPECT_EQ(again, 1);
  int itself = 0;
  // A triangle paired with itself is refused as well, leaving the count at 1.
  EXPECT_EQ(given(a, b, c, a, b, c, itself), 0);
  EXPECT_EQ(figure::table_counts.congruent_triangles_count, 1);
  EXPECT_TRUE(indexes_sound());
}

TEST_F(CongruentTriangles, ARunGivesCorrespondingPartsAndTheKitesDiagonals) {
  only_rules rules({resources::rule_congruent_sides, resources::rule_congruent_angles});
  int first = 0;
  ASSERT_EQ(given(a, b, c, a, b, d, first), 1);
  run(1);
  // Two equal-segment facts, not three, because AB is shared by both triangles.
  EXPECT_EQ(figure::table_counts.equal_segments_count, 2);
  for (int r = 1; r <= figure::table_counts.equal_segments_count; ++r)
    EXPECT_EQ(equal_segments_table::live(r).head.rule, resources::rule_congruent_sides);
  EXPECT_EQ(figure::table_counts.angle_relations_count, 3);
  for (int r = 1; r <= figure::table_counts.angle_relations_count; ++r)
    EXPECT_EQ(angle_relations_table::live(r).head.rule, resources::rule_congruent_angles);
  // The diagonals AB and CD of ACBD meet square. This fact cites the pair but names no rule, and
  // its text may read either way round.
  ASSERT_EQ(figure::table_counts.perpendicular_lines_count, 1);
  EXPECT_EQ(perpendicular_lines_table::live(1).head.rule, resources::rule_none);
  const std::string text = platform::status_text(1);
  EXPECT_TRUE(text.find("AB⊥CD.") != std::string::npos || text.find("CD⊥AB.") != std::string::npos) << text;
  EXPECT_TRUE(every_record_cites<equal_segments_table>(facts::kind_congruent_triangles, 1));
  EXPECT_TRUE(every_record_cites<angle_relations_table>(facts::kind_congruent_triangles, 1));
  EXPECT_TRUE(every_record_cites<perpendicular_lines_table>(facts::kind_congruent_triangles, 1));
  EXPECT_EQ(run(1), 0);
  EXPECT_TRUE(indexes_sound());
}

TEST_F(CongruentTriangles, AShorterReasonRunsThePartsAgainStoringOnly) {
  only_rules rules({resources::rule_congruent_sides});
  int earlier = 0;
  ASSERT_EQ(given(a, b, c, a, b, d, earlier), 1);
  // A deeper reason first: the pair as a rule would have derived it.
  congruent_triangles_table::live(1).head.depth = 3;
  congruent_triangles_table::live(1).head.rule = resources::rule_congruent_sides;
  // Re-adding with an empty reason and budget 1 beats depth 3, so the result is 1 and the depth
  // drops to 1.
  EXPECT_EQ(add_congruent_triangles_by_points({a, b, c, a, b, d}, {}, 1).result, 1);
  EXPECT_EQ(congruent_triangles_table::live(1).head.depth, 1);
  ASSERT_EQ(figure::table_counts.equal_segments_count, 2);
  // Both side facts are derived again but left with status new: stored, not yet run.
  for (int r = 1; r <= 2; ++r) EXPECT_EQ(equal_segments_traits::records()[r].tail.status, facts::status_new);
  EXPECT_TRUE(indexes_sound());
}

TEST_F(CongruentTriangles, WithTheCongruenceRulesOffARunDerivesNothing) {
  only_rules rules({});
  int first = 0;
  ASSERT_EQ(given(a, b, c, a, b, d, first), 1);
  // With no rule chosen the run still consumes the pair, marking it deleted, and derives nothing,
  // not even the perpendicular.
  EXPECT_EQ(run(1), 0);
  EXPECT_EQ(congruent_triangles_traits::records()[1].tail.status, facts::status_deleted);
  EXPECT_EQ(figure::table_counts.equal_segments_count, 0);
  EXPECT_EQ(figure::table_counts.angle_relations_count, 0);
  EXPECT_EQ(figure::table_counts.perpendicular_lines_count, 0);
  EXPECT_TRUE(indexes_sound());
}

TEST_F(CongruentTriangles, TrianglesOfOneRegularPolygonAreLeftToIt) {
  int code = 0;
  const int t1 = find_or_add_triangle(a, b, c, code);
  const int t2 = find_or_add_triangle(a, b, d, code);
  ASSERT_GT(t1, 0);
  ASSERT_GT(t2, 0);
  // Both triangles are marked as part of regular polygon 1. The store leaves such a pair to that
  // polygon, so the result is 0 and nothing is stored.
  triangles_table::live(t1).regular_polygon = 1;
  triangles_table::live(t2).regular_polygon = 1;
  int fact_number = 0;
  EXPECT_EQ(given(a, b, c, a, b, d, fact_number), 0);
  EXPECT_EQ(figure::table_counts.congruent_triangles_count, 0);
}

TEST_F(CongruentTriangles, WhereAreasCountTheKnownAreaOfOneIsTheOthers) {
  only_rules rules({resources::rule_congruent_lines});
  struct case_rec {
    bool areas_count;
    bool first_known;
  };
  // The cases are: areas counted with ABC's area known, areas counted with ABD's area known, and
  // areas not counted.
  for (const case_rec& k : {case_rec{true, true}, case_rec{true, false}, case_rec{false, true}}) {
    SetUp();
    facts::state.areas_in_problem = k.areas_count ? 1 : 0;
    int first = 0;
    ASSERT_EQ(given(a, b, c, a, b, d, first), 1);
    int code = 0;
    // The triangle given area 6 swaps between cases, and the other must receive it either way.
    const int known = find_or_add_triangle(a, b, k.first_known ? c : d, code);
    const int other = find_or_add_triangle(a, b, k.first_known ? d : c, code);
    facts::reason_rec reason;
    const store_result area = add_triangle_area({known, "6"}, reason, budget_store_only);
    ASSERT_EQ(area.result, 1);
    run(1);
    // When areas are not part of the problem, the other triangle's area stays empty after the run.
    if (!k.areas_count) {
      EXPECT_EQ(triangles_table::live(other).area, "");
      continue;
    }
    EXPECT_EQ(triangles_table::live(other).area, "6") << k.first_known;
    const auto& head = areas_table::live(triangles_table::live(other).area_record).head;
    EXPECT_EQ(head.rule, resources::rule_none);
    ASSERT_EQ(head.premise_count, 2);
    // The copied area cites the pair first, then the known area record, and names no rule.
    EXPECT_EQ(head.premises[0], (facts::premise_rec{facts::kind_congruent_triangles, 1}));
    EXPECT_EQ(head.premises[1], (facts::premise_rec{facts::kind_areas, area.record}));
    EXPECT_TRUE(test_support::index_is_sound(areas_table::kind.index));
  }
  // Cleared after the loop, leaving facts::state with areas not counted.
  facts::state.areas_in_problem = 0;
}

class SimilarTriangles : public SimilarTrianglesFigure {
 protected:
  // Stores ABC ∼ DEF from the fixture's points, storing only, and writes out the record number
  // even on refusal.
  int given(int& fact_number) const {
    const store_result stored = add_similar_triangles_by_points({a, b, c, d, e, f}, {}, budget_store_only);
    fact_number = stored.record;
    return stored.result;
  }
};

TEST_F(SimilarTriangles, NothingIsStoredWithoutTheAngleSum) {
  only_rules rules({resources::rule_similar_definition});
  int fact_number = 0;
  // With angle_sum not chosen, the pair is refused even though the definition rule is chosen.
  EXPECT_EQ(given(fact_number), 0);
  EXPECT_EQ(figure::table_counts.similar_triangles_count, 0);
}

TEST_F(SimilarTriangles, APairGivesEqualAnglesAndProportionalSides) {
  only_rules rules({resources::rule_angle_sum, resources::rule_similar_definition});
  int fact_number = 0;
  ASSERT_EQ(given(fact_number), 1);
  ASSERT_EQ(fact_number, 1);
  EXPECT_EQ(similar_text(1), "△ABC∽△DEF");
  int again = 0;
  EXPECT_EQ(given(again), 0);
  EXPECT_EQ(again, 1);
  // One run gives three angle relations and at least one side proportion or ratio, then marks the
  // pair deleted.
  similar_triangles_store().expand(1, {}, 1);
  EXPECT_EQ(figure::table_counts.angle_relations_count, 3);
  EXPECT_GE(figure::table_counts.proportional_segments_count + figure::table_counts.segment_ratios_count, 1);
  EXPECT_TRUE(every_record_cites<angle_relations_table>(facts::kind_similar_triangles, 1));
  EXPECT_EQ(similar_triangles_traits::records()[1].tail.status, facts::status_deleted);
  EXPECT_TRUE(indexes_sound());
}

TEST_F(SimilarTriangles, APairKnownAsCongruentIsKnown) {
  only_rules rules({resources::rule_angle_sum});
  // A pair already stored as congruent is not stored again as similar.
  ASSERT_EQ(add_congruent_triangles_by_points({a, b, c, d, e, f}, {}, budget_store_only).result, 1);
  int fact_number = 0;
  EXPECT_EQ(given(fact_number), 0);
  EXPECT_EQ(figure::table_counts.similar_triangles_count, 0);
}

// △ABC has twice the sides of △DEF: AB = 200, DE = 100.
class SimilarMeasures : public SimilarTriangles {
 protected:
  // Finds the triangle through p, q, r, adding it if absent; the code out-parameter is discarded.
  int triangle_of(int p, int q, int r) {
    int code = 0;
    return find_or_add_triangle(p, q, r, code);
  }
  void given_area(int p, int q, int r, const char* value) {
    facts::reason_rec reason;
    ASSERT_EQ(add_triangle_area({triangle_of(p, q, r), value}, reason, budget_store_only).result, 1);
  }
  void run_pair() { similar_triangles_store().expand(1, {}, 1); }
  static bool cites(const facts::reason_head_rec& head, int kind, int record) {
    for (int i = 0; i < head.premise_count; ++i)
      if (head.premises[i] == facts::premise_rec{kind, record}) return true;
    return false;
  }
  // Reads the ratio p0p1 : q0q1 in position_test_only mode and returns the value as a string; the
  // reason it builds is discarded.
  static std::string ratio_of(int p0, int p1, int q0, int q1) {
    ratio_judgement_rec out;
    out.mode = position_test_only;
    facts::reason_head_rec scratch;
    std::string value;
    judge_segment_ratio(p0, p1, q0, q1, 0, 0, 0, 0, 0, 0, value, out, scratch);
    return value;
  }
};

TEST_F(SimilarMeasures, AKnownRatioCarriesThePerimeterAndTheAreaToTheOtherTriangle) {
  only_rules rules({resources::rule_angle_sum, resources::rule_similar_perimeters, resources::rule_similar_areas});
  facts::state.areas_in_problem = 1;
  int pair = 0;
  ASSERT_EQ(given(pair), 1);
  // AB : DE = 2 is the scale that carries every measure below.
  ASSERT_EQ(add_segment_ratio({a, b, d, e, "2"}, {}, budget_store_only).result, 1);
  // The perimeter goes to the partner as soon as it is known.
  const int relations_before = figure::table_counts.segment_relations_count;
  // The given perimeter is AB + BC + CA = 12.
  ASSERT_EQ(add_segment_relation({{a, b, b, c, c, a}, {"1", "1", "1"}, "12"}, {}, budget_store_only).result, 1);
  given_area(a, b, c, "8");
  run_pair();

  // Two new relations: the given perimeter, then DEF's, which comes last at 12 / 2 = 6.
  ASSERT_EQ(figure::table_counts.segment_relations_count, relations_before + 2);
  const auto& perimeter = segment_relations_table::live(relations_before + 2);
  EXPECT_EQ(perimeter.value, "6");
  EXPECT_EQ(perimeter.head.rule, resources::rule_similar_perimeters);
  EXPECT_EQ(triangles_table::live(triangle_of(d, e, f)).perimeter, "6");
  ASSERT_EQ(figure::table_counts.areas_count, 2);
  const auto& area = areas_table::live(2);
  EXPECT_EQ(area.component, triangle_of(d, e, f));
  // DEF's area is 8 / 2² = 2, citing the pair and ABC's area record 1.
  EXPECT_EQ(area.value, "2");
  EXPECT_EQ(area.head.rule, resources::rule_similar_areas);
  EXPECT_TRUE(cites(area.head, facts::kind_similar_triangles, 1));
  EXPECT_TRUE(cites(area.head, facts::kind_areas, 1));
  EXPECT_TRUE(cites(perimeter.head, facts::kind_similar_triangles, 1));
  EXPECT_TRUE(indexes_sound());
  EXPECT_TRUE(test_support::index_is_sound(areas_table::kind.index));
}

TEST_F(SimilarMeasures, TheKnownPerimeterOfTheSecondGivesTheFirstsAndNoAreasWithoutThem) {
  only_rules rules({resources::rule_angle_sum, resources::rule_similar_perimeters, resources::rule_similar_areas});
  int pair = 0;
  ASSERT_EQ(given(pair), 1);
  ASSERT_EQ(add_segment_ratio({a, b, d, e, "2"}, {}, budget_store_only).result, 1);
  ASSERT_EQ(add_segment_relation({{d, e, e, f, f, d}, {"1", "1", "1"}, "6"}, {}, budget_store_only).result, 1);
  given_area(d, e, f, "2");
  run_pair();
  // ABC's perimeter is DEF's 6 times the scale 2.
  EXPECT_EQ(triangles_table::live(triangle_of(a, b, c)).perimeter, "12");
  // Areas are not part of the problem: the first triangle gets none.
  EXPECT_EQ(figure::table_counts.areas_count, 1);
}

TEST_F(SimilarMeasures, TwoKnownAreasGiveTheRatioOfCorrespondingSides) {
  only_rules rules({resources::rule_angle_sum});
  int pair = 0;
  ASSERT_EQ(given(pair), 1);
  // Worked numbers: areas 8 and 2 are in ratio 4, so each side of ABC is √4 = 2 times the matching
  // side of DEF.
  given_area(a, b, c, "8");
  given_area(d, e, f, "2");
  const int ratios_before = figure::table_counts.segment_ratios_count;
  run_pair();
  EXPECT_EQ(ratio_of(a, b, d, e), "2");
  EXPECT_EQ(ratio_of(c, b, f, e), "2");
  EXPECT_EQ(ratio_of(a, c, d, f), "2");
  ASSERT_GT(figure::table_counts.segment_ratios_count, ratios_before);
  const auto& head = segment_ratios_table::live(ratios_before + 1).head;
  // With only angle_sum chosen, the first new ratio names no rule. It cites the pair, then DEF's
  // area (record 2), then ABC's (record 1).
  EXPECT_EQ(head.rule, resources::rule_none);
  ASSERT_EQ(head.premise_count, 3);
  EXPECT_EQ(head.premises[0], (facts::premise_rec{facts::kind_similar_triangles, 1}));
  EXPECT_EQ(head.premises[1], (facts::premise_rec{facts::kind_areas, 2}));
  EXPECT_EQ(head.premises[2], (facts::premise_rec{facts::kind_areas, 1}));
  EXPECT_TRUE(indexes_sound());
}

TEST_F(SimilarMeasures, AStoredAreaRelationGivesTheRatioOfCorrespondingSides) {
  only_rules rules({resources::rule_angle_sum});
  int pair = 0;
  ASSERT_EQ(given(pair), 1);
  // Stated from the second triangle: area(DEF) = 1/4 area(ABC).
  facts::reason_rec reason;
  // The relation reads area(DEF) : area(ABC) = 1/4, so DE : AB is √(1/4) = 1/2, checked below as
  // AB : DE = 2.
  const store_result stored = facts::add_area_relation(
      {{facts::kind_triangle, triangle_of(d, e, f)}, {facts::kind_triangle, triangle_of(a, b, c)}, "1/4"}, reason,
      budget_store_only);
  ASSERT_EQ(stored.result, 1);
  const int relation = stored.record;
  const int ratios_before = figure::table_counts.segment_ratios_count;
  run_pair();
  EXPECT_EQ(ratio_of(a, b, d, e), "2");
  EXPECT_EQ(ratio_of(c, b, f, e), "2");
  EXPECT_EQ(ratio_of(a, c, d, f), "2");
  ASSERT_GT(figure::table_counts.segment_ratios_count, ratios_before);
  const auto& head = segment_ratios_table::live(ratios_before + 1).head;
  EXPECT_EQ(head.rule, resources::rule_none);
  ASSERT_EQ(head.premise_count, 2);
  EXPECT_EQ(head.premises[0], (facts::premise_rec{facts::kind_similar_triangles, 1}));
  // Here the ratio cites the pair and the one relation: two premises instead of the pair and two
  // areas.
  EXPECT_EQ(head.premises[1], (facts::premise_rec{facts::kind_area_relations, relation}));
  EXPECT_TRUE(indexes_sound());
}

class SimilarEquilateral : public JudgementTest {};

TEST_F(SimilarEquilateral, ATriangleSimilarToAnEquilateralOneIsEquilateral) {
  only_rules rules({resources::rule_angle_sum});
  // Worked figure: ABC has sides 200 and height 173 ≈ 100√3. DEF has sides 100 and height 87 ≈
  // 50√3. Both are drawn equilateral.
  const int a = point("A", 100, 273), b = point("B", 300, 273), c = point("C", 200, 100);
  const int d = point("D", 400, 187), e = point("E", 500, 187), f = point("F", 450, 100);
  for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{a, c}, std::pair{d, e}, std::pair{e, f},
                             std::pair{d, f}})
    line({p, q});
  facts::reason_rec given;
  // Only ABC is given as a regular 3-gon; DEF's must come from the similarity.
  ASSERT_EQ(add_regular_polygon({3, {a, b, c}}, given, budget_store_only).result, 1);
  const store_result pair = add_similar_triangles_by_points({a, b, c, d, e, f}, given, budget_store_only);
  ASSERT_EQ(pair.result, 1);
  facts::reason_rec caller;
  // The caller's reason names a rule, yet the derived regular polygon checked below names none.
  caller.head.rule = resources::rule_similar_by_parallel;
  similar_triangles_store().expand(pair.record, caller, 1);
  ASSERT_EQ(figure::table_counts.regular_polygons_count, 2);
  const auto& head = regular_polygons_table::live(2).head;
  EXPECT_EQ(head.rule, resources::rule_none);
  ASSERT_EQ(head.premise_count, 2);
  // The new polygon cites the pair first, then ABC's regular-polygon fact.
  EXPECT_EQ(head.premises[0], (facts::premise_rec{facts::kind_similar_triangles, 1}));
  EXPECT_EQ(head.premises[1], (facts::premise_rec{facts::kind_regular_polygons, 1}));
  EXPECT_TRUE(test_support::index_is_sound(regular_polygons_table::kind.index));
  EXPECT_TRUE(indexes_sound());
}

}  // namespace
}  // namespace facts::testing
