// Midpoint facts with midpoint facts: ratios where they share a segment, the
// midline of a trapezoid, and the parallelogram of bisected diagonals.
#include <gtest/gtest.h>

#include <utility>

#include "combine/midpoint_chain.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/trapezoid_store.h"
#include "resources/theorem_list.h"
#include "segment_facts_fixture.h"
#include "support/theorem_choice.h"

namespace combine::testing {
namespace {

using facts::kind_midpoints;

class MidpointChainTest : public SegmentFactsTest {
 protected:
  // True only when the lookup returns -1 and a positive record, that is, when a parallel fact
  // between lines AB and CD is stored.
  static bool parallel(int a, int b, int c, int d) {
    int record = 0;
    return facts::lines_known_parallel(line_of(a, b), line_of(c, d), record) == -1 && record > 0;
  }
};

TEST_F(MidpointChainTest, AMidpointOfAHalfGivesTheRatiosOfItsPiecesToTheOtherHalfAndTheWhole) {
  // AN = 100, NM = 100 and MB = 200, so M halves AB and N halves AM. Hence AN : MB = 1/2, AN : AB
  // = 100/400 = 1/4 and NM : MB = 1/2.
  const int A = point("A", 100, 300), N = point("N", 200, 300), M = point("M", 300, 300), B = point("B", 500, 300);
  line({A, N, M, B});
  const int first = midpoint(A, M, B);
  const int second = midpoint(A, N, M);
  // The newer midpoint, N of AM, is combined with the stored one.
  combine_midpoint_chain(second, 0);
  EXPECT_EQ(ratio_value(A, N, M, B), "1/2");
  EXPECT_EQ(ratio_value(A, N, A, B), "1/4");
  EXPECT_EQ(ratio_value(N, M, M, B), "1/2");
  int record = 0;
  EXPECT_EQ(ratio_value(N, M, M, B, &record), "1/2");
  // The premises list the combined midpoint before the one it met.
  const facts::reason_head_rec reason = reason_of(facts::kind_segment_ratios, record);
  ASSERT_EQ(reason.premise_count, 2);
  EXPECT_EQ(reason.premises[0], (facts::premise_rec{kind_midpoints, second}));
  EXPECT_EQ(reason.premises[1], (facts::premise_rec{kind_midpoints, first}));
}

TEST_F(MidpointChainTest, OneMidpointOfTwoSegmentsOnDifferentLinesMakesAParallelogramUnderItsTheorem) {
  // Each pass clears the figure and selects or deselects the parallelogram-by-diagonals rule for
  // its own scope. M = (300, 300) halves both AB and CD, so with the rule one parallelogram is
  // stored and without it none.
  for (const bool selected : {true, false}) {
    SCOPED_TRACE(selected);
    figure::reset_for_new_problem();
    const test_support::theorem_choice choice{{resources::rule_parallelogram_by_diagonals, selected}};
    const int M = point("M", 300, 300), A = point("A", 200, 250), B = point("B", 400, 350);
    const int C = point("C", 250, 400), D = point("D", 350, 200);
    line({A, M, B});
    line({C, M, D});
    midpoint(A, M, B);
    const int second = midpoint(C, M, D);
    combine_midpoint_chain(second, 0);
    ASSERT_EQ(facts::parallelograms_table::kind.index.count(), selected ? 1 : 0);
    if (!selected) continue;
    const facts::reason_head_rec reason = reason_of(facts::kind_parallelograms, 1);
    EXPECT_EQ(reason.rule, resources::rule_parallelogram_by_diagonals);
    EXPECT_EQ(reason.premise_count, 2);
  }
}

TEST_F(MidpointChainTest, TheMidpointsOfATrapezoidsLegsGiveItsMidlineUnderItsTheorem) {
  const test_support::theorem_choice choice{{resources::rule_trapezoid_midline, true}};
  // Bases AC (top) and BD (bottom); legs AB and CD with midpoints M and N.
  const int A = point("A", 100, 100), C = point("C", 300, 100), B = point("B", 50, 300), D = point("D", 450, 300);
  const int M = point("M", 75, 200), N = point("N", 375, 200);
  line({A, C});
  line({B, D});
  line({A, M, B});
  line({C, N, D});
  const facts::store_result trapezoid = facts::add_trapezoid({A, C, D, B, 20}, {}, facts::budget_store_only);
  ASSERT_GT(trapezoid.record, 0);
  const int first = midpoint(A, M, B);
  const int second = midpoint(C, N, D);
  combine_midpoint_chain(second, 0);
  EXPECT_TRUE(parallel(M, N, A, C));
  EXPECT_TRUE(parallel(M, N, B, D));
  ASSERT_EQ(facts::segment_relations_table::kind.index.count(), 1);
  const auto& relation = facts::segment_relations_table::live(1);
  EXPECT_EQ(relation.value, "0");
  const facts::reason_head_rec reason = reason_of(facts::kind_segment_relations, 1);
  EXPECT_EQ(reason.rule, resources::rule_trapezoid_midline);
  ASSERT_EQ(reason.premise_count, 3);
  // The premises run newer midpoint, older midpoint, then the trapezoid record.
  EXPECT_EQ(reason.premises[0], (facts::premise_rec{kind_midpoints, second}));
  EXPECT_EQ(reason.premises[1], (facts::premise_rec{kind_midpoints, first}));
  EXPECT_EQ(reason.premises[2], (facts::premise_rec{trapezoid.kind, trapezoid.record}));
}

}  // namespace
}  // namespace combine::testing
