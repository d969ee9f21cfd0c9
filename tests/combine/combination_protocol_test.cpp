// What every combination operation shares: the partners found by a range of
// a sort column and collected before any is combined, the partner and
// new-fact status tests, the two-parent reason, and the stop rule of the
// stores' combiner lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combine/combination_protocol.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/stores/segment_stores.h"
#include "merge_fixture.h"
#include "resources/theorem_list.h"

namespace combine::testing {
namespace {

// Lines AB, CD, AC, BD, DE and AE, so each equality below joins segments that lie on lines.
class CombinationProtocolTest : public MergeTest {
 protected:
  void SetUp() override {
    A = point("A", 100, 100);
    B = point("B", 300, 100);
    C = point("C", 100, 300);
    D = point("D", 300, 300);
    E = point("E", 500, 300);
    for (auto [p, q] : {std::pair{A, B}, {C, D}, {A, C}, {B, D}, {D, E}, {A, E}}) line_of(p, q);
  }
  // Stores without running rules or combiners and returns the new record.
  static int equal(int a, int b, int c, int d) {
    return facts::add_equal_segments({a, b, c, d}, {}, facts::budget_store_only).record;
  }
  int A = 0, B = 0, C = 0, D = 0, E = 0;
};

TEST_F(CombinationProtocolTest, ARangeOfASortColumnGivesTheFactsThatLeadWithOneSegmentInColumnOrder) {
  const int ab_cd = equal(A, B, C, D);
  const int ac_bd = equal(A, C, B, D);
  const int ab_de = equal(A, B, D, E);
  const int ab_ae = equal(A, B, A, E);
  facts::segment_facts.equal_segments[ab_ae].tail.status = facts::status_consumed;

  facts::equal_segments_layer_rec low, high;
  const auto& ab = facts::equal_segments_table::live(ab_cd);
  // The low and high keys keep AB's stored points in the leading slots and sweep the third slot
  // from the lowest to the highest sort key. Every fact whose column-0 key starts with AB then
  // falls inside the range.
  low.points = high.points = {ab.points[0], ab.points[1], facts::sort_key_low, 0};
  high.points[2] = facts::sort_key_high;
  const auto usable = [](int record) {
    return usable_partner(facts::segment_facts.equal_segments[record].tail.status);
  };
  std::vector<int> found = records_in_range<facts::equal_segments_table>(low, high, 0, usable);
  // Sorted so that the comparison checks only which records were found.
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<int>{ab_cd, ab_de})) << "the consumed AB = AE is no partner, AC = BD is elsewhere";
  EXPECT_NE(ac_bd, 0);
}

TEST_F(CombinationProtocolTest, PartnersStopBeingTakenWhenConsumedAndNewFactsStartNothingOnceConsumedAfterTheirRules) {
  // A new fact or one already combined can still be a partner. Consumed and deleted facts cannot.
  EXPECT_TRUE(usable_partner(facts::status_new));
  EXPECT_TRUE(usable_partner(facts::status_rules_applied | facts::status_combined));
  EXPECT_FALSE(usable_partner(facts::status_consumed));
  EXPECT_FALSE(usable_partner(facts::status_deleted));
  EXPECT_FALSE(starts_nothing(facts::status_consumed)) << "its rules are still to run";
  EXPECT_FALSE(starts_nothing(facts::status_rules_applied | facts::status_combined));
  // A fact starts nothing only once its rules have run and it is consumed, or once it is deleted.
  EXPECT_TRUE(starts_nothing(facts::status_rules_applied | facts::status_consumed));
  EXPECT_TRUE(starts_nothing(facts::status_deleted));
}

TEST_F(CombinationProtocolTest, ADerivedFactCitesBothParentsUnderSubstitutionUnlessARuleIsNamed) {
  const facts::reason_rec reason = pair_reason(facts::kind_segment_lengths, 3, facts::kind_equal_segments, 2);
  ASSERT_EQ(reason.head.premise_count, 2);
  // The equal-segments premise comes first here even though it was passed second. The rule
  // defaults to substitution when none is given.
  EXPECT_EQ(reason.head.premises[0], (facts::premise_rec{facts::kind_equal_segments, 2}));
  EXPECT_EQ(reason.head.premises[1], (facts::premise_rec{facts::kind_segment_lengths, 3}));
  EXPECT_EQ(reason.head.rule, resources::rule_substitution);
  EXPECT_EQ(pair_reason(facts::kind_midpoints, 1, facts::kind_midpoints, 4, resources::rule_parallelogram_by_diagonals)
                .head.rule,
            resources::rule_parallelogram_by_diagonals);
}

TEST_F(CombinationProtocolTest, CombiningStopsAtTheFirstResultThatEndsTheRun) {
  std::vector<int> seen;
  const auto results = [&seen](int candidate) {
    seen.push_back(candidate);
    return candidate == 3 ? facts::result_conclusions_reached : facts::result_nothing;
  };
  // Candidate 3 returns conclusions reached, so 4 is never tried. With no stopping result, or with
  // an empty list, the outcome is nothing.
  EXPECT_EQ(combine_each({1, 2, 3, 4}, results), facts::result_conclusions_reached);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  seen.clear();
  EXPECT_EQ(combine_each({1, 2}, results), facts::result_nothing);
  EXPECT_EQ(combine_each({}, results), facts::result_nothing);
}

// Records the order in which the test combiners were called.
std::vector<int> combiner_calls;

// Each instantiation logs Which and returns the fixed Result, so a case's call order and outcome
// are known in advance.
template <int Which, int Result>
int test_combiner(int, int) {
  combiner_calls.push_back(Which);
  return Result;
}

// A store's combiners run in list order while each returns below 2; the
// first that returns 2 ends the phase, so the later ones never run.
TEST_F(CombinationProtocolTest, AStoreWhoseFirstCombinerEndsTheRunCallsNoLaterOne) {
  facts::store_rec& store = facts::equal_segments_store();
  // The store's rules and combiners are replaced below and restored from this copy at the end, so
  // later tests see the real store.
  const facts::store_rec saved = store;
  struct Case {
    facts::combiner_consequence first;
    std::vector<int> calls;
    int result;
  };
  const Case cases[] = {
      {test_combiner<1, 1>, {1, 2, 3}, 1},
      {test_combiner<1, 2>, {1}, 2},
      {test_combiner<1, 5>, {1}, 5},
  };
  int pair = 0;
  for (const Case& c : cases) {
    combiner_calls.clear();
    // Emptying the rules leaves only the combiners to decide the result.
    store.rules = {};
    store.combiners = {c.first, test_combiner<2, 0>, test_combiner<3, 1>};
    // Each case pairs AB with a different segment, so every add stores a new fact instead of
    // meeting an earlier one.
    const std::array<std::pair<int, int>, 3> segments{{{A, C}, {C, D}, {D, E}}};
    const auto [p, q] = segments[pair++];
    // With results 1, 0, 1 all three combiners run and 1 is returned. A first result of 2 or 5
    // stops the list at once and is returned as is.
    EXPECT_EQ(facts::add_equal_segments({A, B, p, q}, {}, 1).result, c.result);
    EXPECT_EQ(combiner_calls, c.calls);
  }
  store = saved;
}

}  // namespace
}  // namespace combine::testing
