// Comparing derivations: their shape, the facts they rest on, pair records
// below them, their depths, and the condition a shown proof left unused.
#include <gtest/gtest.h>

#include <initializer_list>

#include "facts/data/fact_kinds.h"
#include "facts/data/prover_state.h"
#include "facts/reasons/reason_comparison.h"
#include "facts/stores/new_fact_report.h"
#include "resources/theorem_list.h"
#include "statement/sentences.h"
#include "support/test_fact_kind.h"

namespace facts {
namespace {

using test_support::add_two_points;
using test_support::test_kind;
using test_support::two_points;

reason_head_rec head_with(std::initializer_list<premise_rec> premises, int depth = 0) {
  reason_head_rec head;
  for (const premise_rec& p : premises) head.premises[head.premise_count++] = p;
  head.depth = depth;
  return head;
}

class ReasonComparisonTest : public ::testing::Test {
 protected:
  // A stored fact of the test kind with the given premises and depth.
  int fact(std::initializer_list<premise_rec> premises, int depth = 1) {
    const int number = add_two_points(1, ++next_point, {}, 0).record;
    two_points(number).head = head_with(premises, depth);
    return number;
  }
  test_support::test_kind_declared declared;
  int next_point = 1;
};

TEST_F(ReasonComparisonTest, SameDerivationByShape) {
  const int given1 = fact({}), given2 = fact({});
  EXPECT_EQ(same_derivation(test_kind, given1, test_kind, given2), -1);
  EXPECT_EQ(same_derivation(test_kind, given1, facts::kind_equal_segments, given2), 0);

  const int derived = fact({{test_kind, given1}}, 2);
  EXPECT_EQ(same_derivation(test_kind, given1, test_kind, derived), 0);

  // Premises matched one to one whatever their order; kinds not built read
  // as given facts of their kind.
  const int a = fact({{test_kind, given1}, {facts::kind_equal_segments, 3}}, 2);
  const int b = fact({{facts::kind_equal_segments, 8}, {test_kind, given2}}, 2);
  EXPECT_EQ(same_derivation(test_kind, a, test_kind, b), -1);
  const int c = fact({{facts::kind_equal_segments, 8}, {test_kind, derived}}, 3);
  EXPECT_EQ(same_derivation(test_kind, a, test_kind, c), 0);
  const int d = fact({{test_kind, given1}, {facts::kind_equal_segments, 3}, {test_kind, given2}}, 2);
  EXPECT_EQ(same_derivation(test_kind, a, test_kind, d), 0);
}

TEST_F(ReasonComparisonTest, FactAmongTheReasonsBelow) {
  const int given = fact({});
  const int middle = fact({{test_kind, given}}, 2);
  const int top = fact({{facts::kind_equal_segments, 2}, {test_kind, middle}}, 3);
  EXPECT_EQ(fact_among_reasons(test_kind, middle, two_points(top).head), 1);
  EXPECT_EQ(fact_among_reasons(test_kind, given, two_points(top).head), 1);
  EXPECT_EQ(fact_among_reasons(test_kind, top, two_points(top).head), 0);
  EXPECT_EQ(fact_among_reasons(test_kind, given, two_points(given).head), 0);
}

// Premises shared along a deep derivation are read once, and reasons that
// lead back to a fact above them end the walk instead of running forever.
TEST_F(ReasonComparisonTest, FactAmongSharedAndCircularReasonsIsAnsweredAtOnce) {
  const int given = fact({});
  const int other = fact({});
  int left = fact({{test_kind, given}}, 2), right = fact({{test_kind, given}}, 2);
  for (int level = 3; level < 60; ++level) {
    const int next_left = fact({{test_kind, left}, {test_kind, right}}, level);
    right = fact({{test_kind, left}, {test_kind, right}}, level);
    left = next_left;
  }
  EXPECT_EQ(fact_among_reasons(test_kind, given, two_points(left).head), 1);
  EXPECT_EQ(fact_among_reasons(test_kind, other, two_points(left).head), 0);

  const int first = fact({{test_kind, given}}, 2);
  const int second = fact({{test_kind, first}}, 3);
  two_points(first).head = head_with({{test_kind, second}}, 4);
  EXPECT_EQ(fact_among_reasons(test_kind, other, two_points(second).head), 0);
  EXPECT_EQ(fact_among_reasons(test_kind, second, two_points(second).head), 1);
}

// Only a premise cited by a fact derived by substitution counts, down to
// the budget's depth.
TEST_F(ReasonComparisonTest, FactCitedThroughSubstitution) {
  const int given = fact({});
  const int middle = fact({{test_kind, given}}, 2);
  two_points(middle).head.rule = resources::rule_substitution;
  const int top = fact({{facts::kind_equal_segments, 2}, {test_kind, middle}}, 3);
  const reason_head_rec& head = two_points(top).head;
  EXPECT_EQ(fact_among_combined_reasons(test_kind, given, head, 2), -1);
  EXPECT_EQ(fact_among_combined_reasons(test_kind, given, head, 1), 0);  // the own premises only
  EXPECT_EQ(fact_among_combined_reasons(test_kind, middle, head, 2), 0);  // top is no substitution
  two_points(top).head.rule = resources::rule_substitution;
  EXPECT_EQ(fact_among_combined_reasons(test_kind, middle, two_points(top).head, 1), -1);
  reason_head_rec given_reason = head;
  given_reason.premise_count = 9;
  EXPECT_EQ(fact_among_combined_reasons(test_kind, middle, given_reason, 5), 0);
}

TEST_F(ReasonComparisonTest, PairRecordsBelowAChainOfSinglePremises) {
  const int given = fact({});
  const int pair_based = fact({{facts::kind_congruence_correspondences, 1}}, 2);
  const int above = fact({{test_kind, pair_based}}, 3);
  EXPECT_EQ(reason_avoids_pair_records(two_points(above).head), 0);
  // A pair record among two premises counts by its own reason (not built:
  // a given fact).
  EXPECT_EQ(reason_avoids_pair_records(head_with({{facts::kind_similarity_correspondences, 1}, {test_kind, given}})),
            -1);
  EXPECT_EQ(reason_avoids_pair_records(head_with({{test_kind, above}, {test_kind, given}})), 0);
  EXPECT_EQ(reason_avoids_pair_records(reason_head_rec{}), -1);

  // Reasons that lead back to themselves end the walk: the pair record
  // beside the loop is found, and without it the answer is -1.
  const int first = fact({{test_kind, given}}, 2);
  const int second = fact({{test_kind, first}}, 3);
  two_points(first).head = head_with({{test_kind, second}}, 4);
  EXPECT_EQ(reason_avoids_pair_records(two_points(second).head), -1);
  two_points(first).head = head_with({{test_kind, second}, {test_kind, pair_based}}, 4);
  EXPECT_EQ(reason_avoids_pair_records(two_points(second).head), 0);
}

TEST_F(ReasonComparisonTest, ShallowerOfTwoReasons) {
  const int two = fact({}, 2), four = fact({}, 4);
  reason_head_rec first = head_with({{test_kind, four}, {test_kind, two}});
  reason_head_rec second = head_with({{test_kind, two}, {test_kind, 1}});
  EXPECT_EQ(compare_reason_depth(first, second), -1);
  EXPECT_EQ(first.depth, 5);
  EXPECT_EQ(second.depth, 3);
  EXPECT_EQ(compare_reason_depth(second, first), 1);
  reason_head_rec same = first;
  EXPECT_EQ(compare_reason_depth(first, same), 1) << "equal depths";
  reason_head_rec single = head_with({{test_kind, four}});
  EXPECT_EQ(compare_reason_depth(single, second), -1);
}

TEST(RedundantCondition, FirstUnusedConditionIsReported) {
  statement::statement_data.first_conclusion_row = 3;
  auto& used = facts::state.used_conditions;
  used[1] = 1;
  used[3] = 1;
  find_redundant_condition();
  EXPECT_EQ(facts::state.redundant_condition_number, 2);
  EXPECT_EQ(facts::state.diagnosis, facts::diagnosis_redundant_condition);

  facts::state = facts::prover_state_rec{};
  used[1] = used[2] = used[3] = 1;
  find_redundant_condition();
  EXPECT_EQ(facts::state.redundant_condition_number, 0);
  EXPECT_EQ(facts::state.diagnosis, 0);
}

TEST(RedundantCondition, ARowThatOnlyPlacesPointsIsNeverNamed) {
  // Row 1 unused, row 2 used: free points, any triangle and any
  // quadrilateral are passed over; a trapezoid is named.
  struct row_case {
    int kind;
    int named;
  };
  for (const row_case c : {row_case{0, 0}, row_case{-20, 0}, row_case{-19, 0}, row_case{-15, 1}}) {
    facts::state = facts::prover_state_rec{};
    statement::statement_data.sentences[0].kind = c.kind;
    statement::statement_data.sentences[1].kind = -1;
    statement::statement_data.first_conclusion_row = 2;
    facts::state.used_conditions[2] = 1;
    find_redundant_condition();
    EXPECT_EQ(facts::state.redundant_condition_number, c.named) << c.kind;
    EXPECT_EQ(facts::state.diagnosis, c.named ? facts::diagnosis_redundant_condition : 0) << c.kind;
  }
}

}  // namespace
}  // namespace facts
