// Two-segment relations on a small figure: A, B, C, D in this order on line
// 1 (AB = 3, BC = 3, CD = 6 units of 20 pixels), and the triangle EFG off
// it. Every case starts from empty tables and ends with sound sort orders.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/line_judgements.h"
#include "facts/terms/quadratic_equations.h"
#include "facts/judgements/segment_relations.h"
#include "facts/judgements/segment_sum_judgement.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/tables/tried_constructions.h"
#include "facts/stores/double_segment_sum_store.h"
#include "facts/stores/segment_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/segment_sum_store.h"
#include "facts/lines/line_refs.h"
#include "figure/line_order.h"
#include "judgement_fixture.h"
#include "platform/platform.h"
#include "support/index_checker.h"

namespace facts::testing {
namespace {

using facts::premise_rec;
using facts::reason_rec;

// Fixture over the figure of A to G: each test gets the seven points and four lines from SetUp,
// works through the thin wrappers below, and TearDown checks the sort orders of the five segment
// tables a test can write to. The wrappers pass zero for the judgement's extra arguments and an
// empty reason, so each call rests on the given terms alone.
class SegmentSumTest : public JudgementTest {
 protected:
  // The base set-up runs first, and the points and lines are added after it.
  void SetUp() override {
    JudgementTest::SetUp();
    A = point("A", 100, 100);
    B = point("B", 160, 100);
    C = point("C", 220, 100);
    D = point("D", 340, 100);
    E = point("E", 100, 300);
    F = point("F", 200, 300);
    G = point("G", 300, 250);
    // The order given is the order on the line, and positions on it count from 1 in that order: A
    // is 1 and B is 2 until a point is put between them.
    row = line({A, B, C, D});
    ef = line({E, F});
    fg = line({F, G});
    eg = line({E, G});
  }
  // Only these five indexes are checked; the quadratic-equation, triangle and tried-construction
  // tables the tests also write are not.
  void TearDown() override {
    EXPECT_TRUE(test_support::index_is_sound(segment_sums_table::kind.index));
    EXPECT_TRUE(test_support::index_is_sound(segment_lengths_table::kind.index));
    EXPECT_TRUE(test_support::index_is_sound(segment_ratios_table::kind.index));
    EXPECT_TRUE(test_support::index_is_sound(equal_segments_table::kind.index));
    EXPECT_TRUE(test_support::index_is_sound(segment_relations_table::kind.index));
  }

  // Holds the return code, the judgement record (its mode going in, and its kind, key and record
  // number coming out) and the reason the judgement builds.
  struct judged {
    int result = 0;
    segment_sum_judgement_rec out;
    facts::reason_head_rec reason;
  };
  // The mode defaults to position_test_only, which stores nothing. Tests that pass 0 get a
  // judgement that may store what it derives, as the solved pair of sums shows.
  static judged judge(int a, int b, int c, int d, const std::string& c1, const std::string& c2, const std::string& v,
                      int mode = position_test_only) {
    judged j;
    j.out.mode = mode;
    j.result = judge_segment_sum(a, b, c, d, 0, 0, 0, 0, 0, 0, c1, c2, v, j.out, j.reason);
    return j;
  }
  // Returns the store's result: 1 when a new fact was stored or reported, and 0 when it was
  // refused, already known or had no budget.
  static int sum(int a, int b, int c, int d, const std::string& c1, const std::string& c2, const std::string& v,
                 int budget = budget_store_only) {
    return add_segment_sum({a, b, c, d, c1, c2, v}, {}, budget).result;
  }
  // Returns the record number rather than the result, so that tests can compare it with the
  // premises cited later.
  static int given_length(int a, int b, const std::string& v) {
    return add_segment_length({a, b, v}, {}, budget_store_only).record;
  }
  // The three segments are given as six end points with three coefficients, and the reason
  // defaults to empty.
  static int relation(std::array<int, 6> points, std::array<std::string, 3> coefficients, const std::string& v,
                      const reason_rec& reason = {}) {
    return add_segment_relation({points, coefficients, v}, reason, budget_store_only).result;
  }
  static const segment_sum_layer_rec& sum_record(int r) { return segment_sums_table::live(r); }

  int A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0;
  int row = 0, ef = 0, fg = 0, eg = 0;
};

TEST_F(SegmentSumTest, ARelationIsJudgedAsTheSimplestFactItAmountsTo) {
  struct test_case {
    const char* what;
    int a, b, c, d;
    std::string c1, c2, v;
    int kind;
    std::array<int, 4> points;
    std::array<std::string, 2> coefficients;
    std::string value;
  };
  const test_case cases[] = {
      {"one segment twice", A, B, A, B, "2", "3", "10", facts::kind_segment_lengths, {A, B, 0, 0}, {"1", "0"}, "2"},
      {"adjacent pieces join", A, B, B, C, "1", "1", "7", facts::kind_segment_lengths, {A, C, 0, 0}, {"1", "0"}, "7"},
      {"an end part is cut off", A, C, B, C, "1", "1", "5", facts::kind_segment_sums, {A, B, B, C}, {"1", "2"}, "5"},
      {"a difference of 0", A, B, E, F, "2", "-2", "0", facts::kind_equal_segments, {A, B, E, F}, {"1", "-1"}, "0"},
      {"the second line first", F, E, B, A, "3", "6", "12", facts::kind_segment_sums, {A, B, E, F}, {"2", "1"}, "4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const judged j = judge(c.a, c.b, c.c, c.d, c.c1, c.c2, c.v);
    // In test-only mode nothing is known and nothing is stored, so both tables stay empty.
    EXPECT_EQ(j.result, 0);
    EXPECT_EQ(j.out.record, 0);
    EXPECT_EQ(j.out.kind, c.kind);
    EXPECT_EQ(j.out.key.points, c.points);
    EXPECT_EQ(j.out.key.coefficients, c.coefficients);
    EXPECT_EQ(j.out.key.value, c.value);
  }
  EXPECT_EQ(figure::table_counts.segment_sums_count, 0);
  EXPECT_EQ(figure::table_counts.segment_lengths_count, 0);
}

// With mode 0, an undefined coefficient gives result 1 yet no record.
TEST_F(SegmentSumTest, AnUndefinedValueIsNeverKnownInATest) {
  const judged stored = judge(A, B, E, F, "F", "1", "3", 0);
  EXPECT_EQ(stored.result, 1);
  EXPECT_EQ(stored.out.record, 0);
  for (int mode : {position_test_only, position_store_unindexed}) {
    judged j;
    j.out.mode = mode;
    // Record is preset to 5 to show that the judgement writes 0 into it even when it finds
    // nothing.
    j.out.record = 5;
    EXPECT_EQ(judge_segment_sum(A, B, E, F, 0, 0, 0, 0, 0, 0, "1", "1", "F", j.out, j.reason), 0) << mode;
    EXPECT_EQ(j.out.record, 0);
  }
}

// AB=4 is taken from AB+EF=10, which leaves EF=6, and the stored length is cited as the only
// premise.
TEST_F(SegmentSumTest, AKnownLengthLeavesTheOtherSegmentsLength) {
  const int ab = given_length(A, B, "4");
  const judged j = judge(A, B, E, F, "1", "1", "10");
  EXPECT_EQ(j.result, 0);
  EXPECT_EQ(j.out.kind, facts::kind_segment_lengths);
  EXPECT_EQ(j.out.key.points, (std::array{E, F, 0, 0}));
  EXPECT_EQ(j.out.key.value, "6");
  ASSERT_EQ(j.reason.premise_count, 1);
  EXPECT_EQ(j.reason.premises[0], (premise_rec{facts::kind_segment_lengths, ab}));
}

TEST_F(SegmentSumTest, ASumIsStoredOnceAndReported) {
  EXPECT_EQ(sum(A, B, E, F, "1", "1", "4"), 1);
  ASSERT_EQ(figure::table_counts.segment_sums_count, 1);
  const auto& r = sum_record(1);
  EXPECT_EQ(r.points, (std::array{A, B, E, F}));
  EXPECT_EQ(r.lines, (std::array{row, ef}));
  EXPECT_EQ(r.coefficients, (std::array<std::string, 2>{"1", "1"}));
  EXPECT_EQ(r.value, "4");
  EXPECT_EQ(platform::status_text(1), "共推出 1条信息.新增信息:AB+EF=4");

  // 2EF+2BA=8 reduces to the stored AB+EF=4, so it is not stored again and the count stays at 1.
  EXPECT_EQ(sum(E, F, B, A, "2", "2", "8"), 0);
  EXPECT_EQ(figure::table_counts.segment_sums_count, 1);
  // Once the sum is stored, a judgement in test-only mode finds it and names record 1.
  const judged again = judge(A, B, E, F, "1", "1", "4");
  EXPECT_EQ(again.result, 1);
  EXPECT_EQ(again.out.record, 1);
}

TEST_F(SegmentSumTest, ASingleTermIsStoredAsALength) {
  // The zero coefficient drops EF, and 3AB=6 is stored as the length AB=2.
  EXPECT_EQ(sum(A, B, E, F, "3", "0", "6"), 1);
  EXPECT_EQ(figure::table_counts.segment_sums_count, 0);
  ASSERT_EQ(figure::table_counts.segment_lengths_count, 1);
  EXPECT_EQ(segment_lengths_table::live(1).points, (std::array{A, B}));
  EXPECT_EQ(segment_lengths_table::live(1).value, "2");
}

TEST_F(SegmentSumTest, AZeroSumIsStoredAsARatio) {
  // AB-2EF=0 means AB=2EF, and it is stored as a ratio with value 2.
  sum(A, B, E, F, "1", "-2", "0");
  EXPECT_EQ(figure::table_counts.segment_sums_count, 0);
  ASSERT_EQ(figure::table_counts.segment_ratios_count, 1);
  EXPECT_EQ(segment_ratios_table::live(1).value, "2");
}

TEST_F(SegmentSumTest, NoValueAnUndefinedValueOrNoBudgetStoresNothing) {
  EXPECT_EQ(sum(A, B, E, F, "1", "1", ""), 0);
  EXPECT_EQ(sum(A, B, E, F, "1", "1", "F"), 0);
  EXPECT_EQ(sum(A, B, E, F, "F", "1", "3"), 0);
  // A well-formed sum with budget_nothing is also stored nowhere and reported nowhere.
  EXPECT_EQ(sum(A, B, E, F, "1", "1", "4", budget_nothing), 0);
  EXPECT_EQ(figure::table_counts.segment_sums_count, 0);
  EXPECT_EQ(figure::table_counts.segment_lengths_count, 0);
  EXPECT_EQ(figure::table_counts.reported_facts_count, 0);
}

TEST_F(SegmentSumTest, TwoSumsOverTheSameSegmentsGiveALength) {
  sum(A, B, E, F, "1", "1", "10");
  // Subtracting AB-EF=2 from the stored AB+EF=10 gives 2EF=8, so EF=4. Only that one length is
  // stored, with the sum as its premise, and the judged difference itself is not stored as a sum.
  const judged j = judge(A, B, E, F, "1", "-1", "2", 0);
  EXPECT_EQ(j.result, 1);
  EXPECT_EQ(j.out.record, 0);
  EXPECT_EQ(figure::table_counts.segment_sums_count, 1);
  ASSERT_EQ(figure::table_counts.segment_lengths_count, 1);
  const auto& length = segment_lengths_table::live(1);
  EXPECT_EQ(length.points, (std::array{E, F}));
  EXPECT_EQ(length.value, "4");
  EXPECT_EQ(length.head.premises[0], (premise_rec{facts::kind_segment_sums, 1}));

  // A test only tells that the two differ.
  EXPECT_EQ(judge(A, B, E, F, "1", "-1", "6").result, 0);
  EXPECT_EQ(figure::table_counts.segment_lengths_count, 1);
}

TEST_F(SegmentSumTest, ThreePiecesOfOneLineAreStoredAsTheWholeLength) {
  // The three pieces follow one another on row, so AB+BC+CD=9 becomes the single length AD=9 and
  // no relation is kept.
  EXPECT_EQ(relation({A, B, B, C, C, D}, {"1", "1", "1"}, "9"), 1);
  EXPECT_EQ(figure::table_counts.segment_relations_count, 0);
  ASSERT_EQ(figure::table_counts.segment_lengths_count, 1);
  EXPECT_EQ(segment_lengths_table::live(1).points, (std::array{A, D}));
  EXPECT_EQ(segment_lengths_table::live(1).value, "9");
}

TEST_F(SegmentSumTest, TwoRelationsThatDifferOnlyInXSayWhatXIs) {
  // A sum and a relation of three segments stated twice, once with x.
  sum(A, B, E, F, "1", "1", "10");
  // The same left side with value x is not stored again; instead it gives an equation in x whose
  // root is the stored value, 10.
  EXPECT_EQ(sum(A, B, E, F, "1", "1", "x"), 0);
  relation({A, B, F, G, E, G}, {"1", "1", "1"}, "12");
  // For the relation, 2x=12 gives the root 6. Each equation cites, as its first premise, the
  // stored fact it was matched against.
  EXPECT_EQ(relation({A, B, F, G, E, G}, {"1", "1", "1"}, "2x"), 0);
  EXPECT_EQ(figure::table_counts.segment_sums_count, 1);
  EXPECT_EQ(figure::table_counts.segment_relations_count, 1);
  ASSERT_EQ(figure::table_counts.quadratic_equations_count, 2);
  EXPECT_EQ(quadratic_equations_table::live(1).root1, "10");
  EXPECT_EQ(quadratic_equations_table::live(1).head.premises[0], (premise_rec{facts::kind_segment_sums, 1}));
  EXPECT_EQ(quadratic_equations_table::live(2).root1, "6");
  EXPECT_EQ(quadratic_equations_table::live(2).head.premises[0], (premise_rec{facts::kind_segment_relations, 1}));
  EXPECT_EQ(facts::state.diagnosis, 0);
}

TEST_F(SegmentSumTest, ARelationOfThreeSidesIsStoredAndASecondOneSolvedWithIt) {
  // 2AB+2EF+2FG=10 is divided through by 2 and stored as AB+EF+FG=5, together with the lines of
  // its segments.
  EXPECT_EQ(relation({A, B, E, F, F, G}, {"2", "2", "2"}, "10"), 1);
  ASSERT_EQ(figure::table_counts.segment_relations_count, 1);
  const auto& r = segment_relations_table::live(1);
  EXPECT_EQ(r.points, (std::array{A, B, E, F, F, G}));
  EXPECT_EQ(r.lines, (std::array{row, ef, fg}));
  EXPECT_EQ(r.coefficients, (std::array<std::string, 3>{"1", "1", "1"}));
  EXPECT_EQ(r.value, "5");
  EXPECT_EQ(platform::status_text(1), "共推出 1条信息.新增信息:AB+EF+FG=5");

  // Subtracting the stored AB+EF+FG=5 from AB+2EF+FG=10 leaves EF=5; the relation table keeps its
  // one record.
  relation({A, B, E, F, F, G}, {"1", "2", "1"}, "10");
  EXPECT_EQ(figure::table_counts.segment_relations_count, 1);
  ASSERT_EQ(figure::table_counts.segment_lengths_count, 1);
  const auto& length = segment_lengths_table::live(1);
  EXPECT_EQ(length.points, (std::array{E, F}));
  EXPECT_EQ(length.value, "5");
  EXPECT_EQ(length.head.premises[0], (premise_rec{facts::kind_segment_relations, 1}));
}

// A second relation over the same segments, on a reason whose eight
// premises leave no room for the stored relation it is solved with: the
// length it gives would cite premises that do not give it.
TEST_F(SegmentSumTest, ASolvedPairOnAFullReasonStoresNoLength) {
  struct solved_case {
    const char* what;
    std::function<void()> first;
    std::function<void(const reason_rec&)> second;
  };
  const std::vector<solved_case> cases{
      {"two sums of AB and EF", [&] { sum(A, B, E, F, "1", "1", "10"); },
       [&](const reason_rec& r) { add_segment_sum({A, B, E, F, "1", "-1", "2"}, r, budget_store_only); }},
      {"two relations of AB, EF and FG", [&] { relation({A, B, E, F, F, G}, {"1", "1", "1"}, "5"); },
       [&](const reason_rec& r) { relation({A, B, E, F, F, G}, {"1", "2", "1"}, "10", r); }},
  };
  for (const solved_case& c : cases) {
    // Set-up runs again for each case, so both cases start from the fixture's points and lines.
    SetUp();
    reason_rec full;
    for (int k = 0; k < facts::premise_capacity; ++k) {
      // The points P and Q are 40 pixels apart in x and sit away from the figure. Each pair gets
      // its own line and a length of 2, whose record is added as a premise until the reason is
      // full.
      const int p = point("P" + std::to_string(k), 100 + 40 * k, 500);
      const int q = point("Q" + std::to_string(k), 100 + 40 * k, 540);
      line({p, q});
      add_premise(facts::kind_segment_lengths, given_length(p, q, "2"), 0, 0, full.head);
    }
    ASSERT_EQ(full.head.premise_count, facts::premise_capacity);
    c.first();
    // The counts are read after the first fact is stored, so only what the second call adds is
    // compared.
    const int lengths = figure::table_counts.segment_lengths_count;
    const int sums = figure::table_counts.segment_sums_count;
    c.second(full);
    EXPECT_EQ(figure::table_counts.segment_lengths_count, lengths) << c.what;
    EXPECT_EQ(figure::table_counts.segment_sums_count, sums) << c.what;
  }
}

TEST_F(SegmentSumTest, OnlyTheUsualShapesOfThreeTermRelationsAreKept) {
  // The coefficients 1, 2, 1 with a nonzero value are not a shape that is kept, so nothing is
  // stored or reported.
  EXPECT_EQ(relation({A, B, E, F, F, G}, {"1", "2", "1"}, "10"), 0);
  EXPECT_EQ(figure::table_counts.segment_relations_count, 0);
  EXPECT_EQ(figure::table_counts.reported_facts_count, 0);

  // The same coefficients with a difference of zero are kept, and the fact is shown as 2EF=AB+FG.
  EXPECT_EQ(relation({A, B, E, F, F, G}, {"1", "-2", "1"}, "0"), 1);
  ASSERT_EQ(figure::table_counts.segment_relations_count, 1);
  EXPECT_EQ(platform::status_text(1), "共推出 1条信息.新增信息:2EF=AB+FG");
}

TEST_F(SegmentSumTest, AKnownLengthLeavesASumOfTheOtherTwo) {
  const int ef_length = given_length(E, F, "4");
  // The known EF=4 is taken out of AB+EF+FG=12, which leaves the sum AB+FG=8. That sum is stored
  // in place of the relation and cites the length.
  EXPECT_EQ(relation({A, B, E, F, F, G}, {"1", "1", "1"}, "12"), 1);
  EXPECT_EQ(figure::table_counts.segment_relations_count, 0);
  ASSERT_EQ(figure::table_counts.segment_sums_count, 1);
  EXPECT_EQ(platform::status_text(1), "共推出 2条信息.新增信息:AB+FG=8");
  EXPECT_EQ(sum_record(1).head.premises[0], (premise_rec{facts::kind_segment_lengths, ef_length}));
}

TEST_F(SegmentSumTest, AStoredSumOfTwoTermsLeavesTheThirdsLength) {
  sum(A, B, E, F, "1", "1", "7");
  // AB+EF-FG=0 with AB+EF=7 stored gives FG=7.
  EXPECT_EQ(relation({A, B, E, F, F, G}, {"1", "1", "-1"}, "0"), 1);
  EXPECT_EQ(figure::table_counts.segment_relations_count, 0);
  ASSERT_EQ(figure::table_counts.segment_lengths_count, 1);
  const auto& length = segment_lengths_table::live(1);
  EXPECT_EQ(length.points, (std::array{F, G}));
  EXPECT_EQ(length.value, "7");
  EXPECT_EQ(length.head.premises[0], (premise_rec{facts::kind_segment_sums, 1}));
}

TEST_F(SegmentSumTest, TheSidesOfATriangleGiveItsPerimeter) {
  // The three terms are exactly the sides of EFG, so the relation is stored and also gives the
  // triangle a perimeter of 12.
  EXPECT_EQ(relation({E, F, F, G, E, G}, {"1", "1", "1"}, "12"), 1);
  ASSERT_EQ(figure::table_counts.segment_relations_count, 1);
  int code = 0;
  const int t = find_or_add_triangle(E, F, G, code);
  ASSERT_GT(t, 0);
  EXPECT_EQ(triangles_table::live(t).perimeter, "12");
  EXPECT_EQ(triangles_table::live(t).perimeter_premises.premises[0], (premise_rec{facts::kind_segment_relations, 1}));
}

// The prover's passes never take up a relation, so it is combined when
// stored; no theorem applies to it.
TEST_F(SegmentSumTest, ARelationIsCombinedWhenStoredWhateverTheBudget) {
  // The budgets 0 and 3 both store the relation and mark it combined.
  for (int budget : {0, 3}) {
    SetUp();
    const store_result stored = add_segment_relation({{E, F, F, G, E, G}, {"1", "1", "1"}, "12"}, {}, budget);
    EXPECT_EQ(stored.result, 1);
    ASSERT_EQ(stored.record, 1);
    EXPECT_EQ(segment_relations_table::kind.tail(1).status, facts::status_combined) << budget;
  }
}

TEST_F(SegmentSumTest, TwoSidesAndTheKnownThirdGiveThePerimeter) {
  const int eg_length = given_length(E, G, "5");
  // EF+FG=7 plus the known EG=5 gives a perimeter of 12. The length is cited before the sum.
  EXPECT_EQ(sum(E, F, F, G, "1", "1", "7"), 1);
  int code = 0;
  const int t = find_or_add_triangle(E, F, G, code);
  ASSERT_GT(t, 0);
  const auto& triangle = triangles_table::live(t);
  EXPECT_EQ(triangle.perimeter, "12");
  EXPECT_EQ(triangle.perimeter_premises.premises[0], (premise_rec{facts::kind_segment_lengths, eg_length}));
  EXPECT_EQ(triangle.perimeter_premises.premises[1], (premise_rec{facts::kind_segment_sums, 1}));
}

TEST_F(SegmentSumTest, AZeroCoefficientLeavesASum) {
  // The zero coefficient drops EF and leaves the two-term sum 3AB+2FG=7.
  EXPECT_EQ(relation({A, B, E, F, F, G}, {"3", "0", "2"}, "7"), 1);
  EXPECT_EQ(figure::table_counts.segment_relations_count, 0);
  ASSERT_EQ(figure::table_counts.segment_sums_count, 1);
  EXPECT_EQ(platform::status_text(1), "共推出 1条信息.新增信息:3AB+2FG=7");
}

TEST_F(SegmentSumTest, ARelationWithoutAValueOrUndefinedIsRefused) {
  EXPECT_EQ(relation({A, B, E, F, F, G}, {"1", "1", "1"}, ""), 0);
  EXPECT_EQ(relation({A, B, E, F, F, G}, {"1", "F", "1"}, "3"), 0);
  EXPECT_EQ(figure::table_counts.segment_relations_count, 0);
  EXPECT_EQ(figure::table_counts.segment_sums_count, 0);
}

TEST_F(SegmentSumTest, AKnownSegmentIsEliminatedFromARelation) {
  const int ef_length = given_length(E, F, "3");
  segment_relation_layer_rec r;
  r.points = {A, B, E, F, F, G};
  r.lines = {row, ef, fg};
  // Positions are filled in by hand because this record is not stored, and the test sets them
  // itself.
  r.positions = {1, 2, 1, 2, 1, 2};
  r.coefficients = {"1", "1", "1"};
  r.value = "10";
  facts::reason_head_rec reason;
  // Term 1 is EF, which is known to be 3. Removing it moves FG into its slot, zeroes the freed
  // slots and its coefficient, and leaves the value 10-3=7.
  EXPECT_EQ(eliminate_known_segment(r, 1, position_test_only, ef_length, reason), 0);
  EXPECT_EQ(r.points, (std::array{A, B, F, G, 0, 0}));
  EXPECT_EQ(r.lines, (std::array{row, fg, 0}));
  EXPECT_EQ(r.coefficients, (std::array<std::string, 3>{"1", "1", "0"}));
  EXPECT_EQ(r.value, "7");

  sum(A, B, F, G, "1", "1", "7");
  r.points = {A, B, E, F, F, G};
  r.lines = {row, ef, fg};
  r.coefficients = {"1", "1", "1"};
  r.value = "10";
  // Once the sum AB+FG=7 is stored, the same elimination returns -1 and the value stays at 10.
  EXPECT_EQ(eliminate_known_segment(r, 1, position_test_only, ef_length, reason), -1);
  EXPECT_EQ(r.value, "10");
}

TEST_F(SegmentSumTest, APointPutIntoALineShiftsThePositionsOfItsFacts) {
  sum(A, B, E, F, "1", "1", "4");
  given_length(C, D, "7");
  // X at x=130 lies between A (100) and B (160), so it takes position 2 on row and B becomes 3.
  const int X = point("X", 130, 100);
  int position = 0;
  ASSERT_TRUE(figure::insert_point_on_line(X, row, position, 0));
  ASSERT_EQ(position, 2);
  // The insertion takes the positions afresh itself.
  EXPECT_EQ(sum_record(1).positions, (std::array{1, 3, 1, 2}));
  EXPECT_EQ(segment_lengths_table::live(1).positions, (std::array{4, 5}));

  // Positions gone stale are taken afresh by a refresh of their line only.
  segment_sums_table::live(1).positions = {1, 2, 1, 2};
  segment_lengths_table::live(1).positions = {3, 4};
  // Refreshing ef alone leaves the stale positions of the AB part on row as they were.
  refresh_line_refs(ef, 0);
  EXPECT_EQ(sum_record(1).positions, (std::array{1, 2, 1, 2}));

  refresh_line_refs(row, 0);
  EXPECT_EQ(sum_record(1).positions, (std::array{1, 3, 1, 2}));
  EXPECT_EQ(segment_lengths_table::live(1).positions, (std::array{4, 5}));
}

TEST_F(SegmentSumTest, ATrialConstructionIsFiledOnce) {
  auto& tried = tried_constructions;
  // The pair is filed with its ends in order (2, 5). A new entry returns -1, and a repeat of the
  // same pair in either order returns 0.
  EXPECT_EQ(insert_sorted_pair(5, 2, 7, 3, 1), -1);
  ASSERT_EQ(figure::table_counts.tried_constructions5_count, 1);
  const auto& entry = tried.tried_constructions5.entries[1];
  EXPECT_EQ((std::array{entry.a, entry.b, entry.n1, entry.n2, entry.f}), (std::array{2, 5, 7, 3, 1}));
  EXPECT_EQ(insert_sorted_pair(2, 5, 7, 3, 1), 0);
  EXPECT_EQ(figure::table_counts.tried_constructions5_count, 1);

  EXPECT_EQ(insert_sorted_pair(1, 9, 0, 0, 0), -1);
  int q = 0;
  // Both filed entries are found, and a find returns -1 when it finds one.
  EXPECT_EQ(find_in_tried_constructions5({1, 9, 0, 0, 0}, q), -1);
  EXPECT_EQ(find_in_tried_constructions5({2, 5, 7, 3, 1}, q), -1);
  tried.midpoint_candidate_recorded = 1;
  // With midpoint_candidate_recorded set, the pair (9, 1), whose ordered form (1, 9) is already
  // filed, is filed a second time, and the count goes to 2.
  EXPECT_EQ(insert_sorted_pair(9, 1, 0, 0, 0), -1);
  EXPECT_EQ(figure::table_counts.tried_constructions5_count, 2);
}

TEST_F(SegmentSumTest, ADoubleSumIsFinishedByItsConsequences) {
  auto& table = segment_facts.double_segment_sums;
  // Slot 0 plus one record, and the count is set by hand to match.
  table.resize(2);
  figure::table_counts.double_segment_sums_count = 1;
  const store_rec& store = double_segment_sum_store();
  // With budget_nothing the record keeps its status new. Budget 0 expands it and marks it deleted.
  // Record 2, past the count, returns 0.
  EXPECT_EQ(store.expand(1, {}, budget_nothing), 0);
  EXPECT_EQ(table[1].tail.status, facts::status_new);
  EXPECT_EQ(store.expand(1, {}, 0), 0);
  EXPECT_EQ(table[1].tail.status, facts::status_deleted);
  EXPECT_EQ(store.expand(2, {}, 0), 0);
}

}  // namespace
}  // namespace facts::testing
