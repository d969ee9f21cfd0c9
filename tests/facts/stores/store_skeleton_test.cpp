// The steps every store shares, run through a store of the tests' own kind:
// refusals, the depth limit, growth of the table, known facts and shorter
// reasons, the report, and the consequences with their budget and status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "facts/data/aid_state.h"
#include "facts/data/bisection.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/new_fact_report.h"
#include "figure/data/tables.h"
#include "platform/platform.h"
#include "resources/theorem_list.h"
#include "support/index_checker.h"
#include "support/test_fact_kind.h"

namespace facts {
namespace {

using test_support::add_two_points;
using test_support::consequence_call;
using test_support::test_facts;
using test_support::test_kind;
using test_support::two_point_table;
using test_support::two_points;

class StoreSkeletonTest : public ::testing::Test {
 protected:
  // Stores the fact (a, b) with a given reason; gives the record.
  static int given(int a, int b, int budget = budget_store_only) {
    // Stores the fact with an empty reason and checks that it was stored in the test kind's table.
    const store_result stored = add_two_points(a, b, {}, budget);
    EXPECT_EQ(stored.result, result_stored);
    EXPECT_EQ(stored.kind, test_kind);
    return stored.record;
  }
  // A reason citing fact `record` of the test kind.
  static reason_rec citing(int record, int rule = resources::rule_transitive_parallels) {
    // The reason has exactly one premise, fact record of the test kind, and the given rule.
    reason_rec reason;
    facts::add_premise(test_kind, record, 0, 0, reason.head);
    reason.head.rule = rule;
    return reason;
  }
  static int status(int record) { return test_facts.records[record].tail.status; }
  // The consequence calls record their step numbers in order: 0 for the rule, then the combiners.
  static std::vector<int> call_order() {
    std::vector<int> order;
    for (const consequence_call& call : test_facts.calls) order.push_back(call.what);
    return order;
  }

  test_support::test_kind_declared declared;
};

TEST_F(StoreSkeletonTest, RefusalsChangeNothing) {
  reason_rec reason;
  struct refusal_case {
    const char* what;
    int a, b, budget;
  };
  // A budget of budget_nothing, equal points and point 0 are each refused before anything is
  // written.
  const std::vector<refusal_case> cases{{"budget 255", 1, 2, budget_nothing}, {"equal points", 3, 3, 0}, {"point 0", 0, 4, 0}};
  for (const refusal_case& c : cases) {
    const store_result refused = add_two_points(c.a, c.b, reason, c.budget);
    EXPECT_EQ(refused.result, result_nothing) << c.what;
    EXPECT_EQ(refused.record, 0) << c.what;
  }
  EXPECT_EQ(test_support::two_point_count(), 0);
  EXPECT_EQ(figure::table_counts.reported_facts_count, 0);
  EXPECT_EQ(platform::status_text(1), "");
}

TEST_F(StoreSkeletonTest, DepthLimitOfThirty) {
  const int deep = given(1, 2);
  // The stored depth is one more than the deepest premise. Setting the premise to 29 yields
  // exactly 30.
  two_points(deep).head.depth = 29;
  reason_rec reason = citing(deep);
  const store_result stored = add_two_points(1, 3, reason, 0);
  EXPECT_EQ(stored.result, result_stored);
  EXPECT_EQ(two_points(stored.record).head.depth, 30);
  // The store works on its own copy of the reason.
  EXPECT_EQ(reason.head.depth, 0) << "the caller's reason is not changed";

  // A premise at depth 30 would give 31, which is refused. Only the two earlier facts remain.
  two_points(deep).head.depth = 30;
  const store_result too_deep = add_two_points(1, 4, reason, 0);
  EXPECT_EQ(too_deep.result, result_nothing);
  EXPECT_EQ(too_deep.record, 0);
  EXPECT_EQ(test_support::two_point_count(), 2);
}

TEST_F(StoreSkeletonTest, TableGrowsByTenAndKeepsItsOrders) {
  // Ten facts fill a records vector of 11 entries. The eleventh fact grows it to 21, and the index
  // stays sorted after the growth.
  for (int b = 20; b > 10; --b) given(1, b);
  EXPECT_EQ(test_facts.records.size(), 11u);
  const int eleventh = given(2, 5);
  EXPECT_EQ(eleventh, 11);
  EXPECT_EQ(test_facts.records.size(), 21u);
  EXPECT_EQ(two_points(11).point1, 2);
  EXPECT_TRUE(test_support::index_is_sound(two_point_table.index));
}

TEST_F(StoreSkeletonTest, FullTableRefuses) {
  // The count is set to the table's limit without storing anything, to test the full-table check
  // alone.
  test_support::two_point_count() = max_table_records;
  store_call call;
  // A default judgement marks the fact as new. Only the full table can then refuse it.
  call.judge = [](reason_rec&) { return judgement_rec{}; };  // new, filed first
  call.write = [](int) { FAIL() << "nothing is written"; };
  const store_result refused = run_store(test_support::two_point_store, call, {}, 0);
  EXPECT_EQ(refused.result, result_nothing);
  EXPECT_EQ(refused.record, 0);
  EXPECT_EQ(test_support::two_point_count(), max_table_records);
  EXPECT_EQ(figure::table_counts.reported_facts_count, 0);
}

TEST_F(StoreSkeletonTest, KnownFactNotShallowerKeepsItsReason) {
  const int premise = given(5, 6);
  const int stored = given(1, 2);
  two_points(stored).head.depth = 1;
  // A fact with an empty reason has depth 1, so a reason citing it reaches depth 2, not below the
  // stored depth 1. Budget 0 then gives no record number, and budget 2 returns the existing one.
  for (int budget : {0, 2}) {
    const store_result known = add_two_points(2, 1, citing(premise), budget);
    EXPECT_EQ(known.result, result_nothing) << "budget " << budget;
    EXPECT_EQ(known.record, budget == 0 ? 0 : stored) << "budget " << budget;
  }
  EXPECT_EQ(two_points(stored).head.premise_count, 0);
  EXPECT_EQ(test_support::two_point_count(), 2);
  EXPECT_TRUE(test_facts.calls.empty());
}

// The premise has depth 1, so the new reason reaches depth 2, below the stored depth 6. It
// replaces the premises, rule and depth, and leaves the sort slots, conclusion mark and status as
// they were.
TEST_F(StoreSkeletonTest, ShallowerReasonReplacesPremisesRuleAndDepth) {
  const int premise = given(5, 6);
  const int stored = given(1, 2);
  auto& head = two_points(stored).head;
  head.premise_count = 2;
  head.premises[0] = {9, 4};
  head.premises[1] = {9, 3};
  head.depth = 6;
  head.rule = resources::rule_isosceles_from_angles;
  head.conclusion_mark = 3;
  test_facts.records[stored].tail.status = 3;
  // The sort slots are copied to check that the known path does not re-sort the record.
  const auto slots = head.sort_slots;

  const store_result known = add_two_points(1, 2, citing(premise, resources::rule_alternate_angles), 0);
  EXPECT_EQ(known.result, result_nothing);
  EXPECT_EQ(known.record, stored);
  EXPECT_EQ(head.premise_count, 1);
  EXPECT_EQ(head.premises[0], (premise_rec{test_kind, premise}));
  EXPECT_EQ(head.rule, resources::rule_alternate_angles);
  EXPECT_EQ(head.depth, 2);
  EXPECT_EQ(head.sort_slots, slots);
  EXPECT_EQ(head.conclusion_mark, 3);
  EXPECT_EQ(status(stored), 3);
  EXPECT_TRUE(test_facts.calls.empty()) << "budget 0 runs nothing";
}

TEST_F(StoreSkeletonTest, ShallowerReasonWithABudgetRunsTheRulesAgain) {
  const int premise = given(5, 6);
  const int stored = given(1, 2);
  // Status 3 marks a record whose consequences have all run.
  two_points(stored).head.depth = 6;
  test_facts.records[stored].tail.status = 3;
  // The shallower reason is accepted, and because the budget is not zero the rule step runs again
  // for the new reason.
  add_two_points(1, 2, citing(premise), 7);
  ASSERT_EQ(call_order(), std::vector<int>{0}) << "the combiners ran already";
  EXPECT_EQ(test_facts.calls[0].budget, 1);
}

TEST_F(StoreSkeletonTest, BudgetRunsRuleThenCombinersInOrder) {
  // Budget 2 runs the rule step and then three combiners in order. Each step gets budget 1.
  const int number = given(1, 2, 2);
  ASSERT_EQ(call_order(), (std::vector<int>{0, 1, 2, 3}));
  for (const consequence_call& call : test_facts.calls) EXPECT_EQ(call.budget, 1);
  // The rule step's reason cites the new record as its only premise.
  const auto& rule_reason = test_facts.calls[0].reason;
  EXPECT_EQ(rule_reason.premise_count, 1);
  EXPECT_EQ(rule_reason.premises[0], (premise_rec{test_kind, number}));
  EXPECT_EQ(status(number), 3);
}

TEST_F(StoreSkeletonTest, ConclusionsReachedStopTheChain) {
  // Step 2 reports its conclusions reached, so step 3 is never called.
  test_facts.results[2] = result_conclusions_reached;
  EXPECT_EQ(add_two_points(1, 2, {}, 2).result, result_conclusions_reached);
  EXPECT_EQ(call_order(), (std::vector<int>{0, 1, 2}));
}

TEST_F(StoreSkeletonTest, ResultOfTheLastConsequence) {
  // A stop from the first step ends the chain at once.
  test_facts.results = {result_stopped, result_stored, result_stored, result_stored};
  EXPECT_EQ(add_two_points(1, 2, {}, 2).result, result_stopped);
  EXPECT_EQ(call_order(), std::vector<int>{0});

  // When every step runs, the add returns the last step's result.
  test_facts.results = {result_stored, result_stored, result_stored, result_nothing};
  EXPECT_EQ(add_two_points(1, 3, {}, 2).result, result_nothing);
}

TEST_F(StoreSkeletonTest, BudgetZeroLeavesTheConsequencesToTheMainLoop) {
  // Under budget_store_only the record stays at status 0 and no step is called.
  const int record = given(1, 2, budget_store_only);
  EXPECT_EQ(status(record), 0);
  EXPECT_TRUE(test_facts.calls.empty());

  const store_rec& store = test_support::two_point_store;
  // Expanding runs all four steps, with the steps' budget 0, and leaves status 3.
  EXPECT_EQ(store.expand(record, {}, 1), result_stored);
  ASSERT_EQ(call_order(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(test_facts.calls[0].budget, 0);
  EXPECT_EQ(status(record), 3);

  test_facts.calls.clear();
  // Expanding a second time, expanding a deleted record, or expanding a record number past the
  // table gives result_nothing with no calls.
  EXPECT_EQ(store.expand(record, {}, 1), result_nothing);
  EXPECT_TRUE(test_facts.calls.empty());

  test_facts.records[record].tail.status = facts::status_deleted;
  EXPECT_EQ(store.expand(record, {}, 1), result_nothing);
  EXPECT_TRUE(test_facts.calls.empty());
  EXPECT_EQ(store.expand(record + 1, {}, 1), result_nothing) << "no such record";
}

TEST_F(StoreSkeletonTest, StopDuringTheReportRunsNothing) {
  // A stop already requested makes the report return result_stopped. The record is kept but its
  // consequences never run and its status stays 0.
  facts::state.pause_request = facts::stop_requested;
  const store_result stopped = add_two_points(1, 2, {}, 2);
  EXPECT_EQ(stopped.result, result_stopped);
  EXPECT_EQ(stopped.record, 1);
  EXPECT_EQ(test_support::two_point_count(), 1);
  EXPECT_TRUE(test_facts.calls.empty());
  EXPECT_EQ(status(1), 0);
}

TEST_F(StoreSkeletonTest, ConsequencesKeepWhatTheyStored) {
  // The rule step for record 1 requests a stop and stores a second fact, (3, 4), while the outer
  // store is still running.
  test_facts.rule_action = [](int record) {
    if (record != 1) return;
    facts::state.pause_request = facts::stop_requested;
    add_two_points(3, 4, {}, 0);
  };
  test_facts.results[0] = result_stopped;
  EXPECT_EQ(add_two_points(1, 2, {}, 2).result, result_stopped);
  EXPECT_EQ(test_support::two_point_count(), 2);
  int q = 0;
  test_support::two_point_layer_rec key;
  key.point1 = 3;
  key.point2 = 4;
  // The fact stored during the stopped chain stays in the table, and the index stays consistent.
  EXPECT_EQ(test_support::find_in_two_points(key, 0, q, 0), -1);
  EXPECT_TRUE(test_support::index_is_sound(two_point_table.index));
}

TEST_F(StoreSkeletonTest, ReportCountsAndShowsEveryFact) {
  // Twelve facts, (1, 2) to (1, 13), each count once. The status line shows the total and the last
  // fact.
  for (int b = 2; b <= 13; ++b) given(1, b);
  EXPECT_EQ(figure::table_counts.reported_facts_count, 12);
  EXPECT_EQ(platform::status_text(1), "共推出 12条信息.新增信息:P1P13");
}

TEST_F(StoreSkeletonTest, PauseHoldsTheReportUntilReleased) {
  struct pause_case {
    int release_to;
    int result;
  };
  // A paused report waits for input. The receiver releases it on the second event, either to no
  // pause or to a stop, and the report's result follows that value.
  for (const pause_case& c :
       {pause_case{facts::pause_none, result_stored}, pause_case{facts::stop_requested, result_stopped}}) {
    platform::reset_platform();
    facts::state.pause_request = facts::pause_requested;
    const int release_to = c.release_to;
    int delivered = 0;
    platform::set_input_receiver("MDIForm1", [&delivered, release_to](const platform::input_event&) {
      if (++delivered == 2) facts::state.pause_request = release_to;
    });
    platform::script_input("MDIForm1", {});
    platform::script_input("MDIForm1", {});
    EXPECT_EQ(report_new_fact("AB", test_kind, 1), c.result);
    EXPECT_EQ(delivered, 2) << "the report waited for the second event";
  }
}

TEST_F(StoreSkeletonTest, UsefulLevelWhenTheFactUsesOlderPoints) {
  store_rec store = test_support::two_point_store;
  // A record counts as using older points when its second point is not above the snapshot's points
  // count, which is 5 here.
  store.uses_older_objects = [](int record, const aid_snapshot_rec& level) {
    return two_points(record).point2 <= level.points_count;
  };
  facts::state.prover_phase = 10;
  auto& aid = aid_state;
  aid.aid_level = 1;
  aid.aid_snapshots[1].points_count = 5;
  // (3, 7) uses point 7 beyond the snapshot and leaves useful at 0. (3, 5) stays within it and
  // sets useful to −1.
  add_two_points(3, 7, {}, 0, store);
  EXPECT_EQ(aid.aid_snapshots[1].useful, 0);
  add_two_points(3, 5, {}, 0, store);
  EXPECT_EQ(aid.aid_snapshots[1].useful, -1);
}

TEST_F(StoreSkeletonTest, ConstructionPhaseSkipsTheKnownPath) {
  const int stored = given(1, 2);
  two_points(stored).head.depth = 9;
  // In phase 10 an already known fact returns result_nothing. Its stored depth is left untouched
  // even though the new reason is empty.
  facts::state.prover_phase = 10;
  EXPECT_EQ(add_two_points(1, 2, {}, 0).result, result_nothing);
  EXPECT_EQ(two_points(stored).head.depth, 9);
}

TEST_F(StoreSkeletonTest, RangeLookUpBetweenSentinels) {
  // Two of the four records have point1 = 2. The low and high sentinel keys for point2 give the
  // positions bracketing them, 1 and 3.
  for (auto [a, b] : std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {2, 7}, {4, 5}}) given(a, b);
  test_support::two_point_layer_rec key;
  key.point1 = 2;
  int low = 0, high = 0;
  key.point2 = sort_key_low;
  test_support::find_in_two_points(key, 0, low, 1);
  key.point2 = sort_key_high;
  test_support::find_in_two_points(key, 0, high, 1);
  EXPECT_EQ(low, 1);
  EXPECT_EQ(high, 3);
  // No record has point1 = 3, so the two sentinel searches meet at the same position.
  key.point1 = 3;
  key.point2 = sort_key_low;
  test_support::find_in_two_points(key, 0, low, 1);
  key.point2 = sort_key_high;
  test_support::find_in_two_points(key, 0, high, 1);
  EXPECT_EQ(low, high);
}

TEST(StoreRefusals, ValuesAndPoints) {
  // Empty text, "F" and "2F" are refused values. "0", "'3&2" and "1.5" are accepted by this check.
  for (const char* value : {"", "F", "2F"}) EXPECT_TRUE(refused_value(value)) << value;
  for (const char* value : {"0", "'3&2", "1.5"}) EXPECT_FALSE(refused_value(value)) << value;

  const int p = figure::append_point();
  // In phase 1 point 0 and a point of freedom 3 are refused. In phase 10 the same point of freedom
  // 3 is accepted.
  facts::state.prover_phase = 1;
  EXPECT_FALSE(refused_point(p));
  EXPECT_TRUE(refused_point(0));
  figure::point_at(p).freedom = 3;
  EXPECT_TRUE(refused_point(p));
  facts::state.prover_phase = 10;
  EXPECT_FALSE(refused_point(p));
}

}  // namespace
}  // namespace facts
