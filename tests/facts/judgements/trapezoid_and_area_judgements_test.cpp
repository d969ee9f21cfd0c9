// Trapezoids judged and added once their bases are known parallel, the
// areas of parallelograms computed from base and height, and the foot of a
// known perpendicular.
#include <gtest/gtest.h>

#include "facts/derived_facts.h"
#include "facts/data/area_tables.h"
#include "facts/data/prover_state.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/judgements/quadrilateral_judgements.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/parallelogram_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/segment_sum_store.h"
#include "facts/stores/area_stores.h"
#include "facts/judgement_fixture.h"
#include "resources/theorem_list.h"
#include "facts/rule_selection.h"

namespace facts::testing {
namespace {

// The record a store call stored anew.
int stored_record(const store_result& stored) {
  // Fails the test unless the call reports a record stored anew, and returns that record either
  // way.
  EXPECT_EQ(stored.result, result_stored);
  return stored.record;
}

// Trapezoid ABCD with AB and DC on separate lines; judge clears vertices and class_code before
// each call.
class TrapezoidJudgement : public JudgementTest {
 protected:
  void SetUp() override {
    JudgementTest::SetUp();
    a = point("A", 100, 100);
    b = point("B", 300, 100);
    c = point("C", 250, 200);
    d = point("D", 150, 200);
    line({a, b});
    line({d, c});
    // The lines through AB and CD are filed parallel first, so the trapezoid below has its bases
    // known parallel.
    ASSERT_EQ(add_parallel_lines({line_through(a, b), line_through(c, d)}, {}, budget_store_only).result, 1);
  }
  int judge(int may_add, int mode = 0) {
    vertices = {};
    class_code = 0;
    // mode is passed in the position slot and may_add decides whether an unfound trapezoid may be
    // added.
    return judge_trapezoid(a, b, c, d, record, vertices, quadrilateral, mode, class_code, may_add);
  }
  int a = 0, b = 0, c = 0, d = 0, record = 0, quadrilateral = 0, class_code = 0;
  std::array<int, 4> vertices{};
};

TEST_F(TrapezoidJudgement, ATrapezoidIsAddedOnceItsBasesAreParallel) {
  // In test-only mode without leave to add, the answer is 0 and no trapezoid is stored.
  EXPECT_EQ(judge(0, position_test_only), 0);
  EXPECT_EQ(figure::table_counts.trapezoids_count, 0);
  // With leave to add, 255 comes back: record 1 is filed with class code 20 at depth 2, citing
  // parallel lines record 1 and no rule.
  EXPECT_EQ(judge(1), 255);
  ASSERT_EQ(record, 1);
  ASSERT_EQ(figure::table_counts.trapezoids_count, 1);
  EXPECT_EQ(class_code, 20);
  EXPECT_EQ(citation(facts::kind_trapezoids, 1), (cited{{{facts::kind_parallel_lines, 1}}, resources::rule_none}));
  EXPECT_EQ(trapezoids_table::live(1).head.depth, 2);
  EXPECT_EQ(quadrilateral_at(quadrilateral).class_code, 20);
  // Judging again finds record 1, still answering 255, and adds nothing.
  EXPECT_EQ(judge(1), 255);
  EXPECT_EQ(record, 1);
  EXPECT_EQ(figure::table_counts.trapezoids_count, 1);
}

// The parallelogram ABCD with E on AB, DE ⊥ AB, AB = 4 and DE = 3.
class ParallelogramArea : public JudgementTest {
 protected:
  void SetUp() override {
    JudgementTest::SetUp();
    facts::state.derive_areas = -1;
    a = point("A", 100, 100);
    b = point("B", 300, 100);
    c = point("C", 350, 200);
    d = point("D", 150, 200);
    e = point("E", 150, 100);
    ab = line({a, e, b});
    line({d, c});
    de = line({e, d});
    facts::reason_rec given;
    // The parallelogram, DE ⊥ AB and the lengths AB = 4 and DE = 3 are filed as given; their
    // records are kept to check the area's citation.
    ASSERT_EQ(add_parallelogram({a, b, c, d}, given, budget_store_only).result, 1);
    perpendicular = stored_record(add_perpendicular_lines({de, ab}, given, budget_store_only));
    base = stored_record(add_segment_length({a, b, "4"}, given, budget_store_only));
    height = stored_record(add_segment_length({d, e, "3"}, given, budget_store_only));
  }
  int a = 0, b = 0, c = 0, d = 0, e = 0, ab = 0, de = 0, perpendicular = 0, base = 0, height = 0;
  only_rules triangle_areas{{resources::rule_triangle_area}};
};

TEST_F(ParallelogramArea, TheFootOfAKnownPerpendicular) {
  int foot = 0, position = 0, fact = 0;
  // DE is the stored perpendicular from D to AB, so the foot is E, at place 2 on the line A, E, B.
  EXPECT_TRUE(find_foot_of_perpendicular(d, ab, foot, position, fact));
  EXPECT_EQ(foot, e);
  EXPECT_EQ(position, 2);
  EXPECT_EQ(fact, perpendicular);
  // C has no stored perpendicular to AB: the answer is false and fact is reset to 0.
  EXPECT_FALSE(find_foot_of_perpendicular(c, ab, foot, position, fact));
  EXPECT_EQ(fact, 0);
}

TEST_F(ParallelogramArea, BaseTimesHeight) {
  int record = 0, quadrilateral = 0;
  // Base 4 times height 3 gives "12", citing the perpendicular, the height, the base and the
  // parallelogram in that order.
  EXPECT_EQ(judge_quadrilateral_area(a, b, c, d, record, "", quadrilateral), 1);
  ASSERT_GT(record, 0);
  EXPECT_EQ(areas_table::live(record).value, "12");
  EXPECT_EQ(citation(facts::kind_areas, record), (cited{{{facts::kind_perpendicular_lines, perpendicular},
                                                         {facts::kind_segment_lengths, height},
                                                         {facts::kind_segment_lengths, base},
                                                         {facts::kind_parallelograms, 1}},
                                                        resources::rule_none}));
}

TEST_F(ParallelogramArea, AStoredAreaIsFoundAndKeepsItsValue) {
  const int quadrilateral = find_or_add_quadrilateral(a, b, c, d);
  facts::reason_rec given;
  // The area "6" is stored first; asking with "7" then finds that record, and the quadrilateral
  // keeps "6".
  const store_result filed = add_quadrilateral_area({quadrilateral, "6"}, given, budget_store_only);
  ASSERT_EQ(filed.result, 1);
  int record = 0, found = 0;
  EXPECT_EQ(judge_quadrilateral_area(a, b, c, d, record, "7", found), 1);
  EXPECT_EQ(record, filed.record);
  EXPECT_EQ(quadrilateral_at(quadrilateral).area, "6");
}

// The isosceles trapezoid ABCD on the bases AB and DC, E on AB and F on DC
// with EF ⊥ AB and EF = 2: its area from the bases known one by one or
// only as their sum.
class IsoscelesTrapezoidArea : public JudgementTest {
 protected:
  void SetUp() override {
    JudgementTest::SetUp();
    facts::state.derive_areas = -1;
    a = point("A", 100, 100);
    b = point("B", 300, 100);
    c = point("C", 250, 200);
    d = point("D", 150, 200);
    e = point("E", 200, 100);
    f = point("F", 200, 200);
    const int ab = line({a, e, b});
    const int dc = line({d, f, c});
    const int ef = line({e, f});
    facts::reason_rec given;
    ASSERT_EQ(add_parallel_lines({ab, dc}, given, budget_store_only).result, 1);
    perpendicular = stored_record(add_perpendicular_lines({ef, ab}, given, budget_store_only));
    height = stored_record(add_segment_length({e, f, "2"}, given, budget_store_only));
    std::array<int, 4> vertices{};
    int class_code = 0;
    // The trapezoid must be added (255) so its record and quadrilateral exist to be cited and
    // marked.
    ASSERT_EQ(judge_trapezoid(a, b, c, d, trapezoid, vertices, quadrilateral, 0, class_code, 1), 255);
    // Its legs are equal: the trapezoid is marked isosceles.
    quadrilateral_at(quadrilateral).class_code = class_isosceles_trapezoid;
  }
  int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, perpendicular = 0, height = 0, trapezoid = 0, quadrilateral = 0;
  only_rules triangle_areas{{resources::rule_triangle_area}};
};

TEST_F(IsoscelesTrapezoidArea, FromBasesKnownOneByOne) {
  facts::reason_rec given;
  const int first = stored_record(add_segment_length({a, b, "3"}, given, budget_store_only));
  const int second = stored_record(add_segment_length({c, d, "5"}, given, budget_store_only));
  int record = 0, found = 0;
  // Bases 3 and 5 with height 2 give (3 + 5) / 2 × 2 = 8, citing both base lengths besides the
  // height.
  EXPECT_EQ(judge_quadrilateral_area(a, b, c, d, record, "", found), 1);
  ASSERT_GT(record, 0);
  EXPECT_EQ(areas_table::live(record).value, "8");
  EXPECT_EQ(citation(facts::kind_areas, record), (cited{{{facts::kind_perpendicular_lines, perpendicular},
                                                         {facts::kind_trapezoids, trapezoid},
                                                         {facts::kind_segment_lengths, second},
                                                         {facts::kind_segment_lengths, first},
                                                         {facts::kind_segment_lengths, height}},
                                                        resources::rule_none}));
}

TEST_F(IsoscelesTrapezoidArea, FromTheSumOfTheBasesAlone) {
  facts::reason_rec given;
  // With AB + CD = 8 stored, coefficients 1 and 1, the area is 8 / 2 × 2 = 8 without either base
  // known alone, and the sum is cited.
  const int sum = stored_record(add_segment_sum({a, b, c, d, "1", "1", "8"}, given, budget_store_only));
  ASSERT_GT(sum, 0);
  int record = 0, found = 0;
  EXPECT_EQ(judge_quadrilateral_area(a, b, c, d, record, "", found), 1);
  ASSERT_GT(record, 0);
  EXPECT_EQ(areas_table::live(record).value, "8");
  EXPECT_EQ(citation(facts::kind_areas, record), (cited{{{facts::kind_perpendicular_lines, perpendicular},
                                                         {facts::kind_trapezoids, trapezoid},
                                                         {facts::kind_segment_lengths, height},
                                                         {facts::kind_segment_sums, sum}},
                                                        resources::rule_none}));
}

TEST_F(IsoscelesTrapezoidArea, NoAreaWithoutTheBases) {
  int record = 0, found = 0;
  // No base is known, so the answer is 0 and no area is stored.
  EXPECT_EQ(judge_quadrilateral_area(a, b, c, d, record, "", found), 0);
  EXPECT_EQ(figure::table_counts.areas_count, 0);
}

}  // namespace
}  // namespace facts::testing
