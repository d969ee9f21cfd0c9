// What equal segments, equal lengths and known angles bring: the base
// angles of the isosceles triangle, their sizes from a known apex, the
// equilateral triangle, and the sizes of composed angles.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "angle_figure_fixture.h"
#include "app/theorems.h"
#include "facts/tables1/angle_relation_store.h"
#include "facts/tables1/angle_relation_tables.h"
#include "facts/tables1/polygon_fact_tables.h"
#include "facts/tables1/segment_fact_tables.h"
#include "facts/tables1/segment_stores.h"
#include "facts/tables2/angle_value_rules.h"
#include "facts/tables2/length_rules.h"
#include "platform/ui.h"
#include "prover/fact_kinds.h"
#include "support/index_checker.h"

namespace facts::testing {
namespace {

using coefficients = std::array<std::string, 3>;
using premises = std::array<prover::premise_rec, 2>;

constexpr prover::premise_rec premise(int kind, int record) { return {kind, record}; }

// Only the listed theorems are selected while the object lives; the table
// as it was afterwards.
class only_rules {
 public:
  explicit only_rules(const std::vector<int>& chosen) : saved_(app::theorems.rules) {
    for (auto& r : app::theorems.rules) r.selected = 0;
    for (int r : chosen) app::rule(r).selected = 1;
  }
  ~only_rules() { app::theorems.rules = saved_; }
  only_rules(const only_rules&) = delete;
  only_rules& operator=(const only_rules&) = delete;

 private:
  decltype(app::theorems.rules) saved_;
};

class EqualSegmentRulesTest : public AngleFigureTest {
 protected:
  void SetUp() override {
    AngleFigureTest::SetUp();
    platform::set_status(1, "");
  }
  static int given_size(int x, const std::string& v) {
    prover::reason_rec reason;
    int fact_number = 0;
    return add_angle_value(x, v, reason, fact_number, budget_store_only);
  }
  // AB = AC given, then its consequences run as the main loop runs them.
  void given_and_run_ab_equals_ac() {
    prover::reason_rec given;
    int number = 0, kind = 0;
    length_records lengths;
    ASSERT_EQ(add_equal_segments(a, b, a, c, {}, {}, given, number, kind, lengths, budget_store_only), 1);
    ASSERT_EQ(number, 1);
    const auto& r = equal_segments_table::live(1);
    EXPECT_EQ(r.shared_end, a);
    EXPECT_EQ(r.other_ends, (std::array{b, c}));
    number = 1;
    add_equal_segments(a, b, a, c, {}, {}, given, number, kind, lengths, 1);
  }
  static premises first_two(const prover::reason_head_rec& head) { return {head.premises[0], head.premises[1]}; }
  static ::testing::AssertionResult sound() {
    return test_support::index_is_sound(angle_relations_table::kind.index);
  }
  static bool ends_with(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
  }
};

TEST_F(EqualSegmentRulesTest, BaseAnglesOfTheIsoscelesTriangleOnlyUnderTheBaseAngleTheorem) {
  struct case_rec {
    std::vector<int> rules;
    int relations;
  };
  for (const case_rec& row : {case_rec{{36}, 1}, case_rec{{36, 40}, 1}, case_rec{{40}, 0}, case_rec{{}, 0}}) {
    SCOPED_TRACE(::testing::Message() << "rules chosen: " << row.rules.size() << ", first "
                                      << (row.rules.empty() ? 0 : row.rules[0]));
    figure::reset_for_new_problem();
    SetUp();
    triangle();
    only_rules chosen(row.rules);
    given_and_run_ab_equals_ac();
    ASSERT_EQ(figure::table_counts.angle_relations_count, row.relations);
    if (row.relations == 0) continue;
    const auto& r = angle_relation_at(1);
    EXPECT_EQ(r.angle1, angle(a, b, c));
    EXPECT_EQ(r.angle2, angle(a, c, b));
    EXPECT_EQ(r.coefficients, (coefficients{"1", "-1", "0"}));
    EXPECT_EQ(r.value, "0");
    EXPECT_EQ(r.sub_kind, sub_kind_equal_angles);
    EXPECT_EQ(r.pair_codes[0], 15);
    EXPECT_EQ(r.pair_third_angles[0], angle(b, a, c));
    EXPECT_EQ(r.head.premise_count, 1);
    EXPECT_EQ(r.head.premises[0], premise(prover::kind_equal_segments, 1));
    EXPECT_EQ(r.head.rule, 36);
    EXPECT_EQ(r.head.depth, 2);
    EXPECT_TRUE(ends_with(platform::status_text(1), "新增信息:∠CBA=∠ACB")) << platform::status_text(1);
    EXPECT_TRUE(sound());
  }
}

TEST_F(EqualSegmentRulesTest, AKnownApexGivesTheBaseAnglesTheirSizeWithTheRelationThatSizedIt) {
  triangle();
  only_rules chosen({36});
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
    EXPECT_EQ(first_two(r.head),
              (premises{premise(prover::kind_equal_segments, 1), premise(prover::kind_angle_relations, 1)}));
    EXPECT_EQ(r.head.rule, 0);
    EXPECT_EQ(r.head.depth, 2);
  }
  EXPECT_EQ(figure::angle_at(angle(a, b, c)).value, "70");
  EXPECT_EQ(figure::angle_at(angle(a, c, b)).value, "70");
  EXPECT_TRUE(sound());
}

TEST_F(EqualSegmentRulesTest, ASixtyDegreeApexMakesTheTriangleEquilateral) {
  triangle();
  only_rules chosen({36, 42});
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
            (premises{premise(prover::kind_equal_segments, 1), premise(prover::kind_angle_relations, 1)}));
  EXPECT_EQ(polygon.head.rule, 42);
  EXPECT_TRUE(ends_with(platform::status_text(1), "新增信息:ABC是正三角形.")) << platform::status_text(1);
  EXPECT_TRUE(test_support::index_is_sound(regular_polygons_table::kind.index));
}

TEST_F(EqualSegmentRulesTest, WithoutTheEquilateralCaseASixtyDegreeApexGivesNoPolygon) {
  triangle();
  only_rules chosen({36});
  ASSERT_EQ(given_size(angle(b, a, c), "60"), 1);
  given_and_run_ab_equals_ac();
  EXPECT_EQ(figure::angle_at(angle(a, b, c)).value, "60");
  EXPECT_EQ(figure::table_counts.regular_polygons_count, 0);
}

TEST_F(EqualSegmentRulesTest, TwoEqualLengthsWithACommonEndGiveTheBaseAngles) {
  triangle();
  only_rules chosen({36});
  prover::reason_rec given;
  int number = 0;
  ASSERT_EQ(add_segment_length(a, b, "6", 0, 0, 0, given, number, budget_store_only), 1);
  number = 0;
  ASSERT_EQ(add_segment_length(a, c, "6", 0, 0, 0, given, number, 1), 1);
  ASSERT_EQ(figure::table_counts.angle_relations_count, 1);
  const auto& r = angle_relation_at(1);
  EXPECT_EQ(r.angle1, angle(a, b, c));
  EXPECT_EQ(r.angle2, angle(a, c, b));
  EXPECT_EQ(r.coefficients, (coefficients{"1", "-1", "0"}));
  EXPECT_EQ(r.head.premise_count, 2);
  EXPECT_EQ(first_two(r.head),
            (premises{premise(prover::kind_segment_lengths, 2), premise(prover::kind_segment_lengths, 1)}));
  EXPECT_EQ(r.head.rule, 36);
  EXPECT_TRUE(ends_with(platform::status_text(1), "新增信息:∠CBA=∠ACB")) << platform::status_text(1);
}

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
  EXPECT_EQ(combine_orientation_codes(7, 2), 0);
  EXPECT_EQ(combine_orientation_codes(0, 1), 0);
  // Any position past 1 counts as the last.
  EXPECT_EQ(combine_orientation_codes(2, 5), 0);
}

class AngleSumTest : public EqualSegmentRulesTest {};

TEST_F(AngleSumTest, TwoKnownAnglesGiveTheAngleTheyCompose) {
  extended();
  only_rules chosen({});
  ASSERT_EQ(given_size(angle(b, a, m), "30"), 1);
  ASSERT_EQ(given_size(angle(m, a, c), "40"), 1);
  EXPECT_EQ(angle_sum_180(angle(b, a, m), angle(m, a, c), "1", "1", "70", {}, budget_store_only), 1);
  ASSERT_EQ(figure::table_counts.angle_relations_count, 3);
  const auto& r = angle_relation_at(3);
  EXPECT_EQ(r.angle1, angle(b, a, c));
  EXPECT_EQ(r.angle_count, 1);
  EXPECT_EQ(r.value, "70");
  EXPECT_EQ(r.head.premise_count, 2);
  EXPECT_EQ(first_two(r.head),
            (premises{premise(prover::kind_angle_relations, 2), premise(prover::kind_angle_relations, 1)}));
  EXPECT_EQ(r.head.rule, 1);
  EXPECT_TRUE(sound());
}

TEST_F(AngleSumTest, AnAngleTakenTwiceIsHalfTheSum) {
  triangle();
  EXPECT_EQ(angle_sum_180(angle(a, b, c), angle(a, b, c), "1", "1", "100", {}, budget_store_only), 1);
  EXPECT_EQ(figure::angle_at(angle(a, b, c)).value, "50");
}

TEST_F(AngleSumTest, OtherCoefficientsOrAnUnsizedAngleGiveNothing) {
  extended();
  ASSERT_EQ(given_size(angle(b, a, m), "30"), 1);
  EXPECT_EQ(angle_sum_180(angle(b, a, m), angle(m, a, c), "1", "-1", "70", {}, budget_store_only), 0);
  EXPECT_EQ(angle_sum_180(angle(b, a, m), angle(m, a, c), "1", "1", "70", {}, budget_store_only), 0);
  EXPECT_EQ(figure::table_counts.angle_relations_count, 1);
}

}  // namespace
}  // namespace facts::testing
