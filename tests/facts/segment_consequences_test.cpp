// What a new segment fact runs after it is stored: its rule step with one
// budget less and the fact as the only premise, then its combiners in
// order while none of them ends the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/stores/segment_stores.h"
#include "judgement_fixture.h"
#include "platform/platform.h"
#include "resources/theorem_list.h"
#include "support/index_checker.h"

namespace facts::testing {
namespace {

// One logged call: `what` is 0 for the rule step and the combiner's slot for a combiner. `reason`
// is filled only by the rule step; combiners leave it empty.
struct call_rec {
  int what = 0;  // 0 the rule step, 1 to 9 the combiners
  int record = 0;
  int budget = 0;
  facts::reason_head_rec reason;
};

// Shared log filled by record_rule and record_combiner. It is cleared when a recording is made and
// again when it ends, so each test reads only its own calls.
std::vector<call_rec> calls;
// The recording constructor resets this to 0, so a test must set it after creating its recording,
// as the length test does.
int failing_combiner = 0;  // the combiner that gives 2, 0 none

// Logs the budget as it stands when called and copies the reason's head. Returning 1 lets the run
// go on to the combiners.
int record_rule(int record, const facts::reason_rec& reason, int& budget) {
  calls.push_back({0, record, budget, reason.head});
  return 1;
}

// One instantiation per slot, so the log shows which slot ran. The failing slot returns 2, which
// ends the run: with slot 3 failing, slots 4 to 8 are never called.
template <int Which>
int record_combiner(int record, int budget) {
  calls.push_back({Which, record, budget, {}});
  return Which == failing_combiner ? 2 : 1;
}

// Puts recording procedures into a store's lists for the life of the
// object, and the store's own lists back afterwards.
class recording {
 public:
  // The whole store is copied before its lists are replaced, so the destructor can put back every
  // field, not just the two lists.
  explicit recording(store_rec& store) : store_(store), saved_(store) {
    calls.clear();
    failing_combiner = 0;
    store.rules = {record_rule};
    // Eight combiners in slots 1 to 8, so a full run logs 0, 1, 2, …, 8.
    store.combiners = {record_combiner<1>, record_combiner<2>, record_combiner<3>, record_combiner<4>,
                       record_combiner<5>, record_combiner<6>, record_combiner<7>, record_combiner<8>};
  }
  ~recording() {
    store_ = saved_;
    calls.clear();
  }
  // Copying is deleted, since two objects restoring the same store would each write back their own
  // saved copy.
  recording(const recording&) = delete;
  recording& operator=(const recording&) = delete;

 private:
  store_rec& store_;
  store_rec saved_;
};

// Fixture with triangle ABC and its three lines; after every test it checks the indexes of the
// five segment fact kinds.
class SegmentConsequencesTest : public JudgementTest {
 protected:
  void TearDown() override {
    for (int kind : {facts::kind_segment_lengths, facts::kind_midpoints, facts::kind_equal_segments,
                     facts::kind_segment_ratios, facts::kind_proportional_segments})
      EXPECT_TRUE(test_support::index_is_sound(declared_fact_kind(kind)->index, true));
  }
  void SetUp() override {
    JudgementTest::SetUp();
    A = point("A", 200, 50);
    B = point("B", 100, 250);
    C = point("C", 300, 250);
    line({A, B});
    line({A, C});
    line({B, C});
  }
  // The sequence of `what` codes in call order.
  static std::vector<int> order() {
    std::vector<int> whats;
    for (const call_rec& c : calls) whats.push_back(c.what);
    return whats;
  }
  int A = 0, B = 0, C = 0;
};

TEST_F(SegmentConsequencesTest, AGivenEqualityRunsItsRuleStepThenItsCombiners) {
  recording recorded(equal_segments_store());
  facts::reason_rec given;
  // The step number -1 set here on the tail is checked again below, kept unchanged in the stored
  // record.
  given.tail.step_number = -1;
  // Added with budget 1; the rule step below is expected to receive budget 0, one less than this.
  const store_result stored = add_equal_segments({A, B, A, C}, given, 1);
  EXPECT_EQ(stored.result, 1);
  ASSERT_EQ(stored.record, 1);
  // Stored in normal form: A, the end both segments share, apart from the other ends B and C.
  const auto& r = equal_segments_table::live(1);
  EXPECT_EQ(r.points, (std::array{A, B, A, C}));
  EXPECT_EQ(r.shared_end, A);
  EXPECT_EQ(r.other_ends, (std::array{B, C}));
  EXPECT_EQ(r.head.depth, 1);
  EXPECT_EQ(r.head.premise_count, 0);
  EXPECT_EQ(segment_facts.equal_segments[1].tail.step_number, -1);
  EXPECT_NE(platform::status_text(1).find("AB=AC"), std::string::npos);

  // The rule step first, then every combiner in slot order, since none returned 2.
  EXPECT_EQ(order(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0].budget, 0);
  // The rule step's reason has the new fact as its only premise.
  EXPECT_EQ(calls[0].reason.premise_count, 1);
  EXPECT_EQ(calls[0].reason.premises[0], (facts::premise_rec{facts::kind_equal_segments, 1}));
  // Status 3 here after all combiners ran, against status 1 when a combiner ended the run.
  EXPECT_EQ(segment_facts.equal_segments[1].tail.status, 3);
}

TEST_F(SegmentConsequencesTest, ACombinerThatEndsTheRunLeavesALengthUncombined) {
  recording recorded(segment_length_store());
  failing_combiner = 3;
  // Combiner 3 returns 2, and add_segment_length passes that 2 up as its result.
  EXPECT_EQ(add_segment_length({A, B, "5"}, {}, 1).result, 2);
  EXPECT_EQ(order(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(segment_facts.segment_lengths[1].tail.status, 1);
}

TEST_F(SegmentConsequencesTest, EachStoreRunsItsListsForAStoredRecord) {
  struct Case {
    const char* what;
    store_rec& (*store)();
    int (*add)(int a, int b, int c);
  };
  const Case cases[] = {
      {"midpoint", midpoint_store,
       [](int, int b, int c) {
         // Appends M at (200, 250), halfway between B (100, 250) and C (300, 250), and inserts it
         // into line BC at position 2, between them.
         const int m = figure::append_point();
         figure::point_at(m).name = "M";
         int pos_b = 0, pos_c = 0;
         const int l = figure::line_of_two_points(b, c, pos_b, pos_c);
         figure::point_at(m).x = 200;
         figure::point_at(m).y = 250;
         figure::line_at(l).points_on.insert_at(2, m);
         // Budget 2, so the rule step is expected to receive 1.
         return add_midpoint({b, m, c, 1, 2, 3, l}, {}, 2).result;
       }},
      {"ratio", segment_ratio_store,
       [](int a, int b, int c) { return add_segment_ratio({a, b, a, c, "2"}, {}, 2).result; }},
  };
  for (const Case& k : cases) {
    // A fresh recording per case restores each store before the next case replaces another.
    recording recorded(k.store());
    k.add(A, B, C);
    EXPECT_EQ(order(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8})) << k.what;
    ASSERT_FALSE(calls.empty()) << k.what;
    EXPECT_EQ(calls[0].budget, 1) << k.what;
  }
}

TEST_F(SegmentConsequencesTest, AShorterReasonRerunsTheConsequencesAsEachKindDoes) {
  // A reason three facts deep, then the same fact given.
  const int deep_length = add_segment_length({B, C, "7"}, {}, 0).record;
  facts::reason_rec deep;
  facts::add_premise(facts::kind_segment_lengths, deep_length, 0, 0, deep.head);
  // Layer 0 of BC = 7 is given depth 2, so a reason citing it lies deeper than a given fact of
  // depth 1.
  segment_facts.segment_lengths[deep_length].layers[0].head.depth = 2;

  {
    recording recorded(equal_segments_store());
    add_equal_segments({A, B, A, C}, deep, 1);
    // Cleared so that only the calls made by the second, shallower add are checked.
    calls.clear();
    // AC = AB is the same fact as AB = AC; the existing record takes the depth-1 given reason
    // instead of adding a new one.
    const int number = add_equal_segments({A, C, A, B}, {}, 1).record;
    // Way R2: the rules again from budget 2 (one less for the rule step)
    // whatever the status; combined already, so no combiner.
    EXPECT_EQ(order(), (std::vector<int>{0}));
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].budget, 1);
    EXPECT_EQ(equal_segments_table::live(number).head.depth, 1);
  }
  {
    recording recorded(segment_length_store());
    add_segment_length({A, B, "5"}, deep, 0);
    add_segment_length({B, A, "5"}, {}, 1);
    // Way R1: from the status test with budget 0; the new record is pending.
    EXPECT_EQ(order(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].budget, 0);
  }
}

TEST_F(SegmentConsequencesTest, AReasonThroughACongruenceGivesWayToAnotherReason) {
  facts::reason_rec through_pair;
  // The first reason for AB rests on a congruence correspondence record.
  facts::add_premise(facts::kind_congruence_correspondences, 1, 0, 0, through_pair.head);
  ASSERT_EQ(add_segment_length({A, B, "5"}, through_pair, 0).record, 1);
  const int other = add_segment_length({B, C, "4"}, {}, 0).record;
  // Kept so the order slots can be compared after the reason is replaced.
  const auto slots = segment_lengths_table::live(1).head.sort_slots;
  facts::reason_rec direct;
  facts::add_premise(facts::kind_segment_lengths, other, 0, 0, direct.head);
  direct.head.rule = resources::rule_alternate_angles;
  // Result 0: no new record is stored, yet the direct reason replaces the one through the
  // congruence.
  EXPECT_EQ(add_segment_length({A, B, "5"}, direct, 0).result, 0);
  const auto& head = segment_lengths_table::live(1).head;
  EXPECT_EQ(head.premises[0], (facts::premise_rec{facts::kind_segment_lengths, other}));
  EXPECT_EQ(head.rule, resources::rule_alternate_angles);
  // Only the reason is replaced: the record keeps its place in the orders.
  EXPECT_EQ(segment_lengths_table::live(1).head.sort_slots, slots);
}

}  // namespace
}  // namespace facts::testing
