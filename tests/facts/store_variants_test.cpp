// What a store may declare differently from the common steps: consequences
// run once, the combined flag after the chain, a rule that lowers the
// budget itself, the rerun from the status test, records filed hidden, and
// stored reasons through triangle-pair records.
#include <gtest/gtest.h>

#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/data/sorted_tables.h"
#include "facts/tables/sorted_tables.h"
#include "facts/stores/store_skeleton.h"
#include "facts/stores/new_fact_report.h"
#include "platform/platform.h"
#include "resources/theorem_list.h"
#include "support/index_checker.h"
#include "support/test_fact_kind.h"

namespace facts {
namespace {

using test_support::add_two_points;
using test_support::test_facts;
using test_support::two_point_store;
using test_support::two_points;

// The fixture keeps its own copy of two_point_store, so each test can set a store variant without
// changing the shared one.
class StoreVariantsTest : public ::testing::Test {
 protected:
  // Stores the two-point fact (a, b) with an empty reason at the given budget, hands back the
  // record number through number, and returns the store's result code.
  int add(int a, int b, int budget, int& number) {
    const store_result stored = add_two_points(a, b, {}, budget, store);
    number = stored.record;
    return stored.result;
  }
  static std::vector<int> calls() {
    std::vector<int> order;
    // Each recorded call is encoded as what * 10 + budget, so rule 1 at budget 2 reads 12 and rule
    // 0 at budget 2 reads 2; budgets of 10 or more would run into the next rule's digit.
    for (const auto& call : test_facts.calls) order.push_back(call.what * 10 + call.budget);
    return order;
  }
  static int status(int record) { return test_facts.records[record].tail.status; }

  test_support::test_kind_declared declared;
  store_rec store = two_point_store;
};

// With budget 3, one rule runs at budget 2. The record then reads as deleted, and a later expand
// returns result_nothing with no new calls.
TEST_F(StoreVariantsTest, SinglePassRunsTheRulesOnceAndNoCombiner) {
  store.consequences = consequence_style::single_pass;
  int number = 0;
  EXPECT_EQ(add(1, 2, 3, number), test_facts.results[0]);
  EXPECT_EQ(calls(), std::vector<int>{2});  // the rule, budget 2
  EXPECT_EQ(status(number), facts::status_deleted);
  EXPECT_EQ(store.expand(number, {}, 3), result_nothing);
  EXPECT_EQ(calls(), std::vector<int>{2});
}

TEST_F(StoreVariantsTest, CombinedFlagAfterTheChain) {
  store.consequences = consequence_style::rules_then_combiners_flagged_after;
  // Rule 2's result ends the chain early, so the record gets rules_applied but not the combined
  // flag.
  test_facts.results[2] = result_conclusions_reached;
  int number = 0;
  EXPECT_EQ(add(1, 2, 2, number), result_conclusions_reached);
  EXPECT_EQ(status(number), facts::status_rules_applied) << "not combined while the chain stopped";

  test_facts.results[2] = result_stored;
  test_facts.calls.clear();
  // Rerunning at budget 2 calls rules 1 to 3 at budget 2 (12, 22, 32), and the status ends at 3.
  store.expand(number, {}, 2);
  EXPECT_EQ(calls(), (std::vector<int>{12, 22, 32})) << "rules applied: the budget is not lowered";
  EXPECT_EQ(status(number), 3);
}

// When the rule lowers the budget itself, the store passes budget 2 through unchanged: rule 0 and
// then rules 1 to 3 all show budget 2.
TEST_F(StoreVariantsTest, FirstRuleLowersTheBudgetItself) {
  store.first_rule_lowers_budget = true;
  int number = 0;
  add(1, 2, 2, number);
  EXPECT_EQ(calls(), (std::vector<int>{2, 12, 22, 32}));
}

TEST_F(StoreVariantsTest, RerunFromTheStatusTest) {
  store.known.rerun = rerun_after_shorter::from_status_test;
  int premise = 0, stored = 0;
  add(5, 6, 0, premise);
  add(1, 2, 0, stored);
  // Raising the stored depth to 6 makes the new reason count as shorter.
  two_points(stored).head.depth = 6;
  reason_rec shorter;
  facts::add_premise(test_support::test_kind, premise, 0, 0, shorter.head);
  // Re-adding at budget 7 reruns rules 0 to 3 at budget 0, because the stored record's status is
  // still new.
  add_two_points(1, 2, shorter, 7, store);
  EXPECT_EQ(calls(), (std::vector<int>{0, 10, 20, 30})) << "budget 0, the status still new";

  test_facts.calls.clear();
  // The depth is set back so the reason is shorter again. This time the status test finds nothing
  // pending, so no rule runs.
  two_points(stored).head.depth = 6;
  add_two_points(1, 2, shorter, 7, store);
  EXPECT_TRUE(calls().empty()) << "nothing pending";
}

TEST_F(StoreVariantsTest, HiddenRecordsStandInFrontOfTheLaterOrders) {
  // Records 1 and 2 hold (1, 5) and (2, 3), and the key (1, 9) sorts between them in order 0.
  for (auto [a, b] : std::vector<std::pair<int, int>>{{1, 5}, {2, 3}}) {
    int number = 0;
    add(a, b, 0, number);
  }
  test_support::two_point_layer_rec key;
  key.point1 = 1;
  key.point2 = 9;  // between the two stored facts in order 0
  store_call call;
  // The judge gets the place from order 0 and marks the record hidden. write then copies the key
  // into whichever record the store hands it.
  call.judge = [&key](reason_rec&) {
    judgement_rec judgement;
    test_support::find_in_two_points(key, 0, judgement.after[0], 1);
    judgement.hidden = true;  // order 1 files it at the front
    return judgement;
  };
  call.write = [&key](int record) {
    two_points(record).point1 = key.point1;
    two_points(record).point2 = key.point2;
  };
  const store_result hidden = run_store(store, call, {}, 2);
  EXPECT_EQ(hidden.result, result_stored);
  const int number = hidden.record;
  EXPECT_EQ(status(number), facts::status_deleted);
  // The hidden record is the one unindexed record, and the index counts as sound only when the
  // check is passed true.
  EXPECT_EQ(test_support::two_point_unindexed(), 1);
  EXPECT_TRUE(calls().empty()) << "a hidden record has no consequences";
  EXPECT_EQ(two_points(2).head.sort_slots[0], number) << "order 0 files it by its key";
  EXPECT_EQ(two_points(1).head.sort_slots[1], number) << "order 1 in front";
  int q = 0;
  EXPECT_EQ(test_support::find_in_two_points(key, 0, q, 0), -1);
  EXPECT_EQ(test_support::find_in_two_points(key, 1, q, 0), 0);
  EXPECT_TRUE(test_support::index_is_sound(test_support::two_point_table.index, true));
  EXPECT_FALSE(test_support::index_is_sound(test_support::two_point_table.index, false));
}

TEST_F(StoreVariantsTest, ReasonThroughPairRecordsIsReplaced) {
  store.known.replaces_pair_reasons = true;
  int premise = 0, stored = 0;
  add(5, 6, 0, premise);
  add(1, 2, 0, stored);
  // The stored fact is given a congruence-correspondences premise at depth 2, status 3 and
  // conclusion mark 3, so every field shows whether the new reason replaced it.
  auto& head = two_points(stored).head;
  head.premise_count = 1;
  head.premises[0] = {facts::kind_congruence_correspondences, 3};
  head.depth = 2;
  head.conclusion_mark = 3;
  test_facts.records[stored].tail.status = 3;
  // A copy of the slots shows the record was not refiled.
  const auto slots = head.sort_slots;

  reason_rec deeper;
  facts::add_premise(test_support::test_kind, premise, 0, 0, deeper.head);
  two_points(premise).head.depth = 4;
  deeper.head.rule = resources::rule_sss;
  deeper.tail.step_number = 6;
  deeper.tail.conclusion_number = 2;
  // The call returns result_nothing, yet the stored reason takes the new premise, rule_sss, depth
  // 5 (premise at depth 4) and step 6. Mark and status stay as they were, and conclusion_number
  // goes back to 0.
  EXPECT_EQ(add_two_points(1, 2, deeper, 0, store).result, result_nothing);
  EXPECT_EQ(head.premises[0], (facts::premise_rec{test_support::test_kind, premise}));
  EXPECT_EQ(head.rule, resources::rule_sss);
  EXPECT_EQ(head.depth, 5);
  EXPECT_EQ(test_facts.records[stored].tail.step_number, 6);
  EXPECT_EQ(head.sort_slots, slots);
  EXPECT_EQ(head.conclusion_mark, 3);
  EXPECT_EQ(status(stored), 3);
  EXPECT_EQ(test_facts.records[stored].tail.conclusion_number, 0);
  EXPECT_TRUE(test_support::index_is_sound(test_support::two_point_table.index));
}

}  // namespace
}  // namespace facts

namespace facts {
namespace {

TEST_F(StoreVariantsTest, FactTablesAreTakenOutByTheirKind) {
  int first = 0, second = 0;
  add(1, 2, 0, first);
  add(3, 4, 0, second);
  // The test kind's number is cast straight to index_selector, so the table is picked by its fact
  // kind.
  const auto selector = static_cast<index_selector>(test_support::test_kind);
  delete_fact_from_indexes(selector, first, keep_record::no);
  EXPECT_EQ(status(first), facts::status_deleted);
  EXPECT_EQ(test_support::two_point_unindexed(), 1);
  EXPECT_TRUE(test_support::index_is_sound(test_support::two_point_table.index));
  // A new fact is filed behind the empty front.
  int third = 0;
  // After the deletion, a new fact leaves record 1's two sort slots at 0.
  add(5, 6, 0, third);
  EXPECT_EQ(two_points(1).head.sort_slots[0], 0);
  EXPECT_EQ(two_points(1).head.sort_slots[1], 0);
  EXPECT_TRUE(test_support::index_is_sound(test_support::two_point_table.index));

  // Putting the record back clears the unindexed count but keeps status_deleted.
  insert_fact_into_indexes(selector, first);
  EXPECT_EQ(test_support::two_point_unindexed(), 0);
  EXPECT_EQ(status(first), facts::status_deleted) << "putting back leaves the status";
  EXPECT_TRUE(test_support::index_is_sound(test_support::two_point_table.index));
}

}  // namespace
}  // namespace facts
