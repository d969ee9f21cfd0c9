// What equal segments, equal lengths and known angles bring: the base
// angles of the isosceles triangle, their sizes from a known apex, the
// equilateral triangle, and the sizes of composed angles.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "angle_figure_fixture.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/orientation_codes.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "platform/ui.h"
#include "resources/theorem_selection.h"
#include "rules/angle_value_rules.h"
#include "support/index_checker.h"

namespace facts::testing {
namespace {

using coefficients = std::array<std::string, 3>;
using premises = std::array<facts::premise_rec, 2>;

// Builds the {kind, record} pair that fact heads hold, so premises compare in one expression.
constexpr facts::premise_rec premise(int kind, int record) { return {kind, record}; }

// The triangle of three points as the table holds it.
const triangle_layer_rec& triangle_of(int p, int q, int r) {
  // The out code is not checked; the table row is returned by reference.
  int code = 0;
  return triangles_table::live(find_or_add_triangle(p, q, r, code));
}

// Only the listed theorems are selected while the object lives; the table
// as it was afterwards.
class only_rules {
 public:
  // Copies the whole rules table first, then clears every selected flag and sets only the listed
  // rules; the destructor writes the copy back, so a selection made in one scope never reaches the
  // next, and copying is deleted so the table is restored exactly once.
  explicit only_rules(const std::vector<int>& chosen) : saved_(resources::theorems.rules) {
    for (auto& r : resources::theorems.rules) r.selected = 0;
    for (int r : chosen) resources::rule(r).selected = 1;
  }
  ~only_rules() { resources::theorems.rules = saved_; }
  only_rules(const only_rules&) = delete;
  only_rules& operator=(const only_rules&) = delete;

 private:
  decltype(resources::theorems.rules) saved_;
};

// Fixture on AngleFigureTest whose setup also clears status panel 1, so the announcement checks
// see only text written during the test.
class EqualSegmentRulesTest : public AngleFigureTest {
 protected:
  void SetUp() override {
    AngleFigureTest::SetUp();
    platform::set_status(1, "");
  }
  // Files a size for an angle with no premises and returns only the result, 1 when it was filed.
  static int given_size(int x, const std::string& v) {
    return add_angle_value(x, v, {}, budget_store_only).result;
  }
  // AB = AC given, then its consequences run as the main loop runs them.
  void given_and_run_ab_equals_ac() {
    facts::reason_rec given;
    // The store keeps the equality by its shared end A and its other ends B and C; expand then
    // takes record 1 with budget 1.
    const store_result stored = add_equal_segments({a, b, a, c}, given, budget_store_only);
    ASSERT_EQ(stored.result, 1);
    ASSERT_EQ(stored.record, 1);
    const auto& r = equal_segments_table::live(1);
    EXPECT_EQ(r.shared_end, a);
    EXPECT_EQ(r.other_ends, (std::array{b, c}));
    equal_segments_store().expand(1, given, 1);
  }
  // Copies the first two premises into an array so both are compared in one expectation.
  static premises first_two(const facts::reason_head_rec& head) { return {head.premises[0], head.premises[1]}; }
  static ::testing::AssertionResult sound() {
    return test_support::index_is_sound(angle_relations_table::kind.index);
  }
  static bool ends_with(const std::string& text, const std::string& tail) {
    // The size check comes first, so the offset passed to compare never goes below zero.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
  }
};

TEST_F(EqualSegmentRulesTest, BaseAnglesOfTheIsoscelesTriangleOnlyUnderTheBaseAngleTheorem) {
  struct case_rec {
    std::vector<int> rules;
    int relations;
  };
  // Each row gives a rule selection and the number of angle relations it must bring: only
  // selections containing rule_isosceles_base_angles give the one relation, while the triangle's
  // side ratio is written in every row.
  for (const case_rec& row :
       {case_rec{{resources::rule_isosceles_base_angles}, 1},
        case_rec{{resources::rule_isosceles_base_angles, resources::rule_isosceles_from_angles}, 1},
        case_rec{{resources::rule_isosceles_from_angles}, 0}, case_rec{{}, 0}}) {
    SCOPED_TRACE(::testing::Message() << "rules chosen: " << row.rules.size() << ", first "
                                      << (row.rules.empty() ? 0 : row.rules[0]));
    // The figure is reset and the fixture set up again for each row, so counts and records start
    // from zero every time.
    figure::reset_for_new_problem();
    SetUp();
    triangle();
    only_rules chosen(row.rules);
    given_and_run_ab_equals_ac();
    ASSERT_EQ(figure::table_counts.angle_relations_count, row.relations);
    // The triangle learns that its sides at the apex A are equal.
    EXPECT_EQ(triangle_of(a, b, c).side_ratio_texts[0], "1");
    EXPECT_EQ(triangle_of(a, b, c).ratio_premises[0][0], premise(facts::kind_equal_segments, 1));
    // Rows without the base-angle rule have no relation to inspect.
    if (row.relations == 0) continue;
    const auto& r = angle_relation_at(1);
    EXPECT_EQ(r.angle1, angle(a, b, c));
    EXPECT_EQ(r.angle2, angle(a, c, b));
    // The relation reads 1·∠ABC − 1·∠ACB = 0, the equal base angles, and cites only the equality
    // AB = AC.
    EXPECT_EQ(r.coefficients, (coefficients{"1", "-1", "0"}));
    EXPECT_EQ(r.value, "0");
    EXPECT_EQ(r.sub_kind, sub_kind_equal_angles);
    EXPECT_EQ(r.pair_codes[0], 15);
    EXPECT_EQ(r.pair_third_angles[0], angle(b, a, c));
    EXPECT_EQ(r.head.premise_count, 1);
    EXPECT_EQ(r.head.premises[0], premise(facts::kind_equal_segments, 1));
    EXPECT_EQ(r.head.rule, resources::rule_isosceles_base_angles);
    EXPECT_EQ(r.head.depth, 2);
    EXPECT_TRUE(ends_with(platform::status_text(1), "新增信息:∠CBA=∠ACB")) << platform::status_text(1);
    EXPECT_TRUE(sound());
  }
}

TEST_F(EqualSegmentRulesTest, AKnownApexGivesTheBaseAnglesTheirSizeWithTheRelationThatSizedIt) {
  triangle();
  only_rules chosen({resources::rule_isosceles_base_angles});
  // With the apex BAC given as 40, the base angles each get (180 − 40) / 2 = 70: record 1 is the
  // given apex, record 2 the equal base angles, records 3 and 4 their sizes.
  ASSERT_EQ(given_size(angle(b, a, c), "40"), 1);
  given_and_run_ab_equals_ac();
  ASSERT_EQ(figure::table_counts.angle_relations_count, 4);
  EXPECT_EQ(angle_relation_at(2).sub_kind, sub_kind_equal_angles);
  const std::array<int, 2> base{angle(a, b, c), angle(a, c, b)};
  for (int record : {3, 4}) {
    SCOPED_TRACE(record);
    const auto& r = angle_relation_at(record);
    EXPECT_EQ(r.angle1, base[record - 3]);
    EXPECT_EQ(r.value, "70");
    EXPECT_EQ(r.head.premise_count, 2);
    // Each size cites AB = AC and the apex size rather than the base-angle relation, and carries
    // rule_none.
    EXPECT_EQ(first_two(r.head),
              (premises{premise(facts::kind_equal_segments, 1), premise(facts::kind_angle_relations, 1)}));
    EXPECT_EQ(r.head.rule, resources::rule_none);
    EXPECT_EQ(r.head.depth, 2);
  }
  EXPECT_EQ(figure::angle_at(angle(a, b, c)).value, "70");
  EXPECT_EQ(figure::angle_at(angle(a, c, b)).value, "70");
  EXPECT_TRUE(sound());
}

TEST_F(EqualSegmentRulesTest, ASixtyDegreeApexMakesTheTriangleEquilateral) {
  triangle();
  only_rules chosen({resources::rule_isosceles_base_angles, resources::rule_equilateral_from_isosceles});
  // A 60 degree apex gives base angles of (180 − 60) / 2 = 60; with
  // rule_equilateral_from_isosceles selected, the triangle is filed as a three-vertex regular
  // polygon A, B, C that cites AB = AC and the apex.
  ASSERT_EQ(given_size(angle(b, a, c), "60"), 1);
  given_and_run_ab_equals_ac();
  EXPECT_EQ(figure::angle_at(angle(a, b, c)).value, "60");
  EXPECT_EQ(figure::angle_at(angle(a, c, b)).value, "60");
  ASSERT_EQ(figure::table_counts.regular_polygons_count, 1);
  const auto& polygon = regular_polygons_table::live(1);
  EXPECT_EQ(polygon.vertex_count, 3);
  EXPECT_EQ((std::array{polygon.vertices[0], polygon.vertices[1], polygon.vertices[2]}), (std::array{a, b, c}));
  EXPECT_EQ(polygon.head.premise_count, 2);
  EXPECT_EQ(first_two(polygon.head),
            (premises{premise(facts::kind_equal_segments, 1), premise(facts::kind_angle_relations, 1)}));
  EXPECT_EQ(polygon.head.rule, resources::rule_equilateral_from_isosceles);
  EXPECT_TRUE(ends_with(platform::status_text(1), "新增信息:ABC是正三角形.")) << platform::status_text(1);
  EXPECT_TRUE(test_support::index_is_sound(regular_polygons_table::kind.index));
}

TEST_F(EqualSegmentRulesTest, WithoutTheEquilateralCaseASixtyDegreeApexGivesNoPolygon) {
  triangle();
  only_rules chosen({resources::rule_isosceles_base_angles});
  // The base angles still become 60, but without that rule no polygon is filed.
  ASSERT_EQ(given_size(angle(b, a, c), "60"), 1);
  given_and_run_ab_equals_ac();
  EXPECT_EQ(figure::angle_at(angle(a, b, c)).value, "60");
  EXPECT_EQ(figure::table_counts.regular_polygons_count, 0);
}

TEST_F(EqualSegmentRulesTest, TwoEqualLengthsWithACommonEndGiveTheBaseAngles) {
  triangle();
  only_rules chosen({resources::rule_isosceles_base_angles});
  facts::reason_rec given;
  // AB = 6 is filed alone; filing AC = 6 with budget 1 lets the two equal lengths from A give the
  // base-angle relation.
  ASSERT_EQ(add_segment_length({a, b, "6"}, given, budget_store_only).result, 1);
  // The store gives what its last combiner gave: nothing more here.
  ASSERT_EQ(add_segment_length({a, c, "6"}, given, 1).record, 2);
  ASSERT_EQ(figure::table_counts.angle_relations_count, 1);
  const auto& r = angle_relation_at(1);
  EXPECT_EQ(r.angle1, angle(a, b, c));
  EXPECT_EQ(r.angle2, angle(a, c, b));
  EXPECT_EQ(r.coefficients, (coefficients{"1", "-1", "0"}));
  EXPECT_EQ(r.head.premise_count, 2);
  // The premises are the later length, record 2, followed by record 1.
  EXPECT_EQ(first_two(r.head),
            (premises{premise(facts::kind_segment_lengths, 2), premise(facts::kind_segment_lengths, 1)}));
  EXPECT_EQ(r.head.rule, resources::rule_isosceles_base_angles);
  EXPECT_TRUE(ends_with(platform::status_text(1), "新增信息:∠CBA=∠ACB")) << platform::status_text(1);
}

TEST_F(EqualSegmentRulesTest, WithoutTheBaseAngleTheoremAKnownBaseAngleStillSizesTheTriangle) {
  triangle();
  only_rules chosen({});
  // No rule is selected, yet ∠ABC = 50 with AB = AC gives ∠ACB = 50 and an apex of 180 − 50 − 50 =
  // 80.
  ASSERT_EQ(given_size(angle(a, b, c), "50"), 1);
  given_and_run_ab_equals_ac();
  EXPECT_EQ(figure::angle_at(angle(a, c, b)).value, "50");
  EXPECT_EQ(figure::angle_at(angle(b, a, c)).value, "80");
  // The apex size is read through the relation that sized it, which cites AB = AC and the given
  // base angle.
  const auto& r = angle_relation_at(figure::angle_at(angle(b, a, c)).value_relation);
  EXPECT_EQ(first_two(r.head),
            (premises{premise(facts::kind_equal_segments, 1), premise(facts::kind_angle_relations, 1)}));
  EXPECT_EQ(r.head.rule, resources::rule_none);
  EXPECT_EQ(figure::table_counts.regular_polygons_count, 0);
}

TEST_F(EqualSegmentRulesTest, ALegEqualToTheBaseMakesTheTriangleEquilateral) {
  triangle();
  only_rules chosen({});
  facts::reason_rec given;
  // Together BA = BC and AB = AC make all three sides equal; expanding record 2 files the triangle
  // as regular, citing record 2 and then record 1, with no rule selected.
  ASSERT_EQ(add_equal_segments({b, a, b, c}, given, budget_store_only).result, 1);
  const store_result second = add_equal_segments({a, b, a, c}, given, budget_store_only);
  ASSERT_EQ(second.result, 1);
  ASSERT_EQ(second.record, 2);
  std::vector<std::string> reported;
  // Every panel 1 text is collected while expand runs, because the last text alone could be a
  // later announcement; the binding is removed right afterwards.
  platform::bind_status([&reported](int panel, const std::string& text) {
    if (panel == 1) reported.push_back(text);
  });
  equal_segments_store().expand(2, given, 1);
  platform::bind_status(nullptr);
  ASSERT_EQ(figure::table_counts.regular_polygons_count, 1);
  const auto& polygon = regular_polygons_table::live(1);
  EXPECT_EQ(first_two(polygon.head),
            (premises{premise(facts::kind_equal_segments, 2), premise(facts::kind_equal_segments, 1)}));
  EXPECT_EQ(polygon.head.rule, resources::rule_none);
  // Reported by the rule, before the chain of the two equalities adds CA = BC.
  ASSERT_FALSE(reported.empty());
  EXPECT_TRUE(ends_with(reported.front(), "新增信息:ABC是正三角形.")) << reported.front();
}

// combine_orientation_codes maps a vertex order code and a position from 0 to 2 to another
// position: codes 1 to 3 rotate (code 2 sends 0 to 1, 1 to 2 and 2 to 0), and codes −1 to −3 each
// swap two positions (−1 swaps 1 and 2).
TEST(OrientationCodes, AVertexPositionThroughEveryVertexOrderCode) {
  struct case_rec {
    int code;
    std::array<int, 3> positions;
  };
  for (const case_rec& c : {case_rec{1, {0, 1, 2}}, case_rec{2, {1, 2, 0}}, case_rec{3, {2, 0, 1}},
                            case_rec{-1, {0, 2, 1}}, case_rec{-2, {1, 0, 2}}, case_rec{-3, {2, 1, 0}}}) {
    for (int position = 0; position < 3; ++position)
      EXPECT_EQ(combine_orientation_codes(c.code, position), c.positions[position])
          << "code " << c.code << " position " << position;
  }
  // Codes outside ±1 to ±3, here 7 and 0, give 0.
  EXPECT_EQ(combine_orientation_codes(7, 2), 0);
  EXPECT_EQ(combine_orientation_codes(0, 1), 0);
  // Any position past 1 counts as the last.
  EXPECT_EQ(combine_orientation_codes(2, 5), 0);
}

// The angle-sum tests use the equal-segment fixture unchanged.
class AngleSumTest : public EqualSegmentRulesTest {};

TEST_F(AngleSumTest, TwoKnownAnglesGiveTheAngleTheyCompose) {
  extended();
  only_rules chosen({});
  // BAM = 30 and MAC = 40 are records 1 and 2; with coefficients 1 and 1 and a sum of 70,
  // angle_sum_180 files ∠BAC = 70 as record 3, a one-angle relation that cites record 2 and then
  // record 1 under rule_substitution.
  ASSERT_EQ(given_size(angle(b, a, m), "30"), 1);
  ASSERT_EQ(given_size(angle(m, a, c), "40"), 1);
  EXPECT_EQ(rules::angle_sum_180(angle(b, a, m), angle(m, a, c), "1", "1", "70", {}, budget_store_only), 1);
  ASSERT_EQ(figure::table_counts.angle_relations_count, 3);
  const auto& r = angle_relation_at(3);
  EXPECT_EQ(r.angle1, angle(b, a, c));
  EXPECT_EQ(r.angle_count, 1);
  EXPECT_EQ(r.value, "70");
  EXPECT_EQ(r.head.premise_count, 2);
  EXPECT_EQ(first_two(r.head),
            (premises{premise(facts::kind_angle_relations, 2), premise(facts::kind_angle_relations, 1)}));
  EXPECT_EQ(r.head.rule, resources::rule_substitution);
  EXPECT_TRUE(sound());
}

TEST_F(AngleSumTest, AnAngleTakenTwiceIsHalfTheSum) {
  triangle();
  // The same angle taken twice with a sum of 100 gets 100 / 2 = 50.
  EXPECT_EQ(rules::angle_sum_180(angle(a, b, c), angle(a, b, c), "1", "1", "100", {}, budget_store_only), 1);
  EXPECT_EQ(figure::angle_at(angle(a, b, c)).value, "50");
}

TEST_F(AngleSumTest, OtherCoefficientsOrAnUnsizedAngleGiveNothing) {
  extended();
  ASSERT_EQ(given_size(angle(b, a, m), "30"), 1);
  // Coefficients 1 and −1 give 0, and so does the sum while MAC is unsized; afterwards only the
  // given size, record 1, exists.
  EXPECT_EQ(rules::angle_sum_180(angle(b, a, m), angle(m, a, c), "1", "-1", "70", {}, budget_store_only), 0);
  EXPECT_EQ(rules::angle_sum_180(angle(b, a, m), angle(m, a, c), "1", "1", "70", {}, budget_store_only), 0);
  EXPECT_EQ(figure::table_counts.angle_relations_count, 1);
}

TEST_F(EqualSegmentRulesTest, ARightApexWithAParallelAndAPerpendicularGivesBaseTwiceTheHeight) {
  extended();
  // AN parallel to BC; MA perpendicular to BC.
  const int n = point("N", 300, 100);
  const int an = line({a, n});
  const int bc = 3, ma = 4;
  facts::reason_rec given;
  // append_fact writes the parallel and perpendicular records directly as new facts with the given
  // reason, making each record 1 of its kind.
  append_fact(parallel_lines_table::kind, given, facts::status_new, {}, [&](int record) {
    parallel_lines_table::live(record).lines = {bc, an};
  });
  append_fact(perpendicular_lines_table::kind, given, facts::status_new, {}, [&](int record) {
    perpendicular_lines_table::live(record).lines = {ma, bc};
  });
  only_rules chosen({resources::rule_isosceles_base_angles});
  // A right apex gives base angles of (180 − 90) / 2 = 45.
  ASSERT_EQ(given_size(angle(b, a, c), "90"), 1);
  given_and_run_ab_equals_ac();
  // The right angle's own rules add the ratios of the legs to the base.
  int twice = 0;
  // The ratio with value 2 is found by scanning every segment ratio; if several match, the last
  // one wins.
  for (int r = 1; r <= figure::table_counts.segment_ratios_count; ++r)
    if (segment_ratios_table::live(r).value == "2") twice = r;
  ASSERT_GT(twice, 0);
  const auto& ratio = segment_ratios_table::live(twice);
  EXPECT_EQ(ratio.value, "2");
  // The ratio cites the parallel, the perpendicular, AB = AC and the apex size, in that order.
  const std::array<facts::premise_rec, 4> expected{
      premise(facts::kind_parallel_lines, 1), premise(facts::kind_perpendicular_lines, 1),
      premise(facts::kind_equal_segments, 1), premise(facts::kind_angle_relations, 1)};
  ASSERT_EQ(ratio.head.premise_count, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ratio.head.premises[i], expected[i]) << i;
  EXPECT_EQ(figure::angle_at(angle(a, b, c)).value, "45");
}

TEST_F(EqualSegmentRulesTest, ARatioOfTwoSidesWithACommonEndIsTheTrianglesSideRatioThere) {
  triangle();
  facts::reason_rec given;
  // AB : AC = 2, filed with budget 1, is written into triangle ABC as the side ratio at the common
  // end A and cites ratio record 1.
  const int number = add_segment_ratio({a, b, a, c, "2"}, given, 1).record;
  ASSERT_EQ(figure::table_counts.segment_ratios_count, 1);
  ASSERT_EQ(number, 1);
  const auto& t = triangle_of(a, b, c);
  EXPECT_EQ(t.side_ratio_texts[0], "2");
  EXPECT_EQ(t.ratio_premises[0][0], premise(facts::kind_segment_ratios, number));
}

TEST_F(EqualSegmentRulesTest, ANewLengthIsTheSideOfEveryTriangleOnItsSegment) {
  extended();
  facts::reason_rec given;
  // BC = 5 becomes a side length of each triangle that has side BC, in the slot of the vertex
  // opposite it.
  const int number = add_segment_length({b, c, "5"}, given, 1).record;
  ASSERT_EQ(number, 1);
  EXPECT_EQ(triangle_of(a, b, c).side_lengths[0], number);  // opposite A
  EXPECT_EQ(triangle_of(b, c, f).side_lengths[2], number);  // opposite F, the last vertex
}

TEST_F(EqualSegmentRulesTest, TwoEqualSegmentsOnOneLineGiveNoFurtherFact) {
  // P, Q, R and T lie on one horizontal line at y = 300, so no triangle has PQ or RT as a side;
  // even with four rules selected, only the equality is filed.
  const int p = point("P", 100, 300), q = point("Q", 150, 300), r = point("R", 250, 300), t = point("T", 300, 300);
  line({p, q, r, t});
  only_rules chosen({resources::rule_isosceles_base_angles, resources::rule_isosceles_from_angles,
                     resources::rule_equilateral_from_isosceles, resources::rule_common_height});
  facts::reason_rec given;
  ASSERT_EQ(add_equal_segments({p, q, r, t}, given, 1).record, 1);
  EXPECT_EQ(figure::table_counts.equal_segments_count, 1);
  EXPECT_EQ(figure::table_counts.angle_relations_count, 0);
}

TEST_F(AngleSumTest, TwoOppositeAnglesOfAQuadrilateralGiveTheOtherTwoTheRestOf360) {
  const int x = point("X", 100, 200), p = point("P", 200, 100), y = point("Y", 300, 200), q = point("Q", 200, 300);
  // The segments XP, XQ, YP and YQ form quadrilateral XPYQ, with X and Y as opposite corners.
  for (auto [from, to] : {std::pair{x, p}, std::pair{x, q}, std::pair{y, p}, std::pair{y, q}}) line({from, to});
  const int at_x = angle(p, x, q), at_y = angle(p, y, q);
  for (const bool chosen : {false, true}) {
    SCOPED_TRACE(chosen);
    // The first pass selects nothing and files nothing, so the relation read after the loop is
    // record 1 from the second pass.
    only_rules rules(chosen ? std::vector<int>{resources::rule_quadrilateral_angle_sum} : std::vector<int>{});
    // Budget 1: the composed-angle step waits for the main loop.
    rules::angle_sum_180(at_x, at_y, "1", "1", "180", {}, 1);
    ASSERT_EQ(figure::table_counts.angle_relations_count, chosen ? 1 : 0);
  }
  const auto& r = angle_relation_at(1);
  EXPECT_EQ(r.value, "180");
  EXPECT_EQ(r.coefficients, (coefficients{"1", "1", "0"}));
  // The angles at P and at Q, in the order of their groups.
  const int at_p = angle(x, p, y), at_q = angle(x, q, y);
  // The angles at P and Q are compared as a sorted pair, so their order in the record does not
  // matter; since X and Y sum to 180, the other two sum to 360 − 180 = 180.
  EXPECT_EQ((std::array{std::min(r.angle1, r.angle2), std::max(r.angle1, r.angle2)}),
            (std::array{std::min(at_p, at_q), std::max(at_p, at_q)}));
  EXPECT_EQ(r.head.rule, resources::rule_quadrilateral_angle_sum);
}

TEST_F(AngleSumTest, OppositeAnglesOfAQuadrilateralMakingAStraightAngleBringItsCornersOntoACircle) {
  const int x = point("X", 100, 200), p = point("P", 200, 100), y = point("Y", 300, 200), q = point("Q", 200, 300);
  for (auto [from, to] : {std::pair{x, p}, std::pair{x, q}, std::pair{y, p}, std::pair{y, q}}) line({from, to});
  for (const bool chosen : {false, true}) {
    SCOPED_TRACE(chosen);
    only_rules rules(chosen ? std::vector<int>{resources::rule_concyclic_supplementary} : std::vector<int>{});
    // With rule_concyclic_supplementary selected, opposite angles summing to 180 file one
    // concyclic record of X, P, Y and Q in that order.
    rules::angle_sum_180(angle(p, x, q), angle(p, y, q), "1", "1", "180", {}, 1);
    ASSERT_EQ(figure::table_counts.concyclic_points_count, chosen ? 1 : 0);
  }
  const auto& fact = concyclic_points_table::live(1);
  EXPECT_EQ(fact.points, (std::array{x, p, y, q}));
  EXPECT_EQ(fact.head.rule, resources::rule_concyclic_supplementary);
}

class AngleValueRulesTest : public EqualSegmentRulesTest {};

TEST_F(AngleValueRulesTest, ASecondSizeAtOneVertexGivesTheAngleTheyCompose) {
  extended();
  ASSERT_EQ(given_size(angle(b, a, m), "30"), 1);
  // Filing MAC = 40 as record 2 with budget 1 makes the store itself compose BAC = 30 + 40 = 70.
  ASSERT_EQ(add_angle_value(angle(m, a, c), "40", {}, 1).record, 2);
  const auto& bac = figure::angle_at(angle(b, a, c));
  EXPECT_EQ(bac.value, "70");
  // The composing relation cites the new size first, then the earlier one, under
  // rule_substitution.
  const auto& r = angle_relation_at(bac.value_relation);
  EXPECT_EQ(first_two(r.head),
            (premises{premise(facts::kind_angle_relations, 2), premise(facts::kind_angle_relations, 1)}));
  EXPECT_EQ(r.head.rule, resources::rule_substitution);
}

TEST_F(AngleValueRulesTest, ARightAngleMarksTheRightVertexOfItsTriangles) {
  extended();
  // Creates angle AMC so that it exists before the right angle is filed.
  angle(a, m, c);  // the adjacent angle is in the figure
  ASSERT_EQ(add_angle_value(angle(a, m, b), "90", {}, 1).record, 1);
  // M, numbered after A, B and C, is the last vertex of both triangles.
  EXPECT_EQ(triangle_of(a, b, m).right_vertex, 2);
  // The adjacent angle AMC is right as well.
  EXPECT_EQ(triangle_of(a, m, c).right_vertex, 2);
  // Triangle ABC has no right vertex, which is marked as −1.
  EXPECT_EQ(triangle_of(a, b, c).right_vertex, -1);
}

}  // namespace
}  // namespace facts::testing
