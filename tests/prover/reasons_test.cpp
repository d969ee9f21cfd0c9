// Building reasons from premises, their depths, status flags, and reading
// and writing the reason of a stored fact by kind and record.
#include <gtest/gtest.h>

#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/reasons/reasons.h"
#include "resources/theorem_list.h"
#include "support/test_fact_kind.h"

namespace prover {
namespace {

using test_support::add_two_points;
using test_support::test_kind;
using test_support::two_points;

// Copies only the first premise_count entries, so unused slots never affect a comparison.
std::vector<facts::premise_rec> premises_of(const facts::reason_head_rec& head) {
  return {head.premises.begin(), head.premises.begin() + head.premise_count};
}

// Writes premises directly, without add_premise's sorting and duplicate check, so a test can set
// exact contents.
facts::reason_head_rec head_with(std::initializer_list<facts::premise_rec> premises) {
  facts::reason_head_rec head;
  for (const facts::premise_rec& p : premises) head.premises[head.premise_count++] = p;
  return head;
}

// Premises are sorted with kinds ascending and, within a kind, records descending. Adding {5,3} a
// second time changes nothing.
TEST(AddPremise, KeepsKindsAscendingAndRecordsDescending) {
  facts::reason_head_rec head;
  facts::add_premise(5, 3, 0, 0, head);
  facts::add_premise(5, 7, 0, 0, head);
  facts::add_premise(14, 2, 0, 0, head);
  EXPECT_EQ(premises_of(head), (std::vector<facts::premise_rec>{{5, 7}, {5, 3}, {14, 2}}));

  facts::add_premise(5, 3, 0, 0, head);
  EXPECT_EQ(premises_of(head), (std::vector<facts::premise_rec>{{5, 7}, {5, 3}, {14, 2}}));
}

TEST(AddPremise, RecordsOfNoneCountsOutOfRangeAndAFullHead) {
  struct add_case {
    const char* what;
    facts::reason_head_rec head;
    int kind;
    std::array<int, 3> records;
    int count_after;
    bool dropped;
  };
  const facts::reason_head_rec four = head_with({{1, 1}, {1, 2}, {2, 1}, {2, 2}});
  const facts::reason_head_rec five = head_with({{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}});
  // At most eight premises fit. With seven held, only the first of three new records finds room,
  // and premise_dropped is set.
  const facts::reason_head_rec seven = head_with({{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 1}});
  facts::reason_head_rec eight = seven;
  // eight is filled through add_premise with {9,1}, so the "one of them again" case re-adds a
  // duplicate without dropping anything.
  facts::add_premise(9, 1, 0, 0, eight);
  facts::reason_head_rec unreadable = five;
  unreadable.premise_count = 250;
  facts::reason_head_rec given = five;
  given.premise_count = facts::given_premise_count_floor;
  // Other outcomes: a given fact's head keeps its count unchanged. A count of 250 is treated as
  // empty, so the add leaves one premise. Kind 0 adds nothing. Records of 0 and below are skipped,
  // so only record 2 is added.
  const std::vector<add_case> cases{
      {"four held and three added", four, 9, {4, 5, 6}, 7, false},
      {"five held", five, 9, {4, 0, 0}, 6, false},
      {"seven held and two of three added find no room", seven, 9, {4, 5, 6}, 8, true},
      {"eight held and one of them again", eight, 9, {1, 0, 0}, 8, false},
      {"a given fact's head", given, 9, {4, 0, 0}, facts::given_premise_count_floor, false},
      {"a count of 250 reads as empty", unreadable, 9, {4, 0, 0}, 1, false},
      {"kind 0", facts::reason_head_rec{}, 0, {4, 0, 0}, 0, false},
      {"records of 0 and below", facts::reason_head_rec{}, 9, {0, -3, 2}, 1, false},
  };
  for (const add_case& c : cases) {
    facts::reason_head_rec head = c.head;
    facts::add_premise(c.kind, c.records[0], c.records[1], c.records[2], head);
    EXPECT_EQ(head.premise_count, c.count_after) << c.what;
    EXPECT_EQ(head.premise_dropped, c.dropped) << c.what;
  }
}

TEST(AddPremise, JudgementPremisesAndMerging) {
  facts::reason_head_rec head;
  // The same trailing numbers give different premises depending on the second argument. The
  // expected lists are sorted the way add_premise sorts.
  facts::add_premises(head, 8, 71, 14, 4, 5, 6, 7, 8, 9, 10);
  EXPECT_EQ(premises_of(head), (std::vector<facts::premise_rec>{{8, 4}}));

  head = {};
  facts::add_premises(head, 7, 71, 14, 4, 5, 6, 7, 8, 9, 10);
  EXPECT_EQ(premises_of(head), (std::vector<facts::premise_rec>{{14, 6}, {71, 8}, {71, 7}}));

  facts::reason_head_rec target = head_with({{5, 1}});
  // Merging inserts the source premises into the target in sort order, keeping the target's own
  // {5,1}.
  facts::merge_premises(head, target);
  EXPECT_EQ(premises_of(target), (std::vector<facts::premise_rec>{{5, 1}, {14, 6}, {71, 8}, {71, 7}}));
  EXPECT_FALSE(target.premise_dropped);

  // A reason built on one that lost a premise has lost it too.
  head.premise_dropped = true;
  target = {};
  facts::merge_premises(head, target);
  EXPECT_TRUE(target.premise_dropped);
}

// The cases show each flag ORs in one bit: rules_applied is 1, combined is 2 and consumed is 4.
// For example, 2 with rules_applied gives 3, 3 with consumed gives 7, and a bit already set leaves
// the value unchanged, as 255 shows.
TEST(FactStatus, FlagsSetOnlyTheirBit) {
  struct status_case {
    int before;
    facts::status_flag flag;
    int after;
  };
  const std::vector<status_case> cases{
      {0, facts::status_flag::rules_applied, 1},     {2, facts::status_flag::rules_applied, 3},
      {4, facts::status_flag::rules_applied, 5},     {3, facts::status_flag::rules_applied, 3},
      {0, facts::status_flag::combined, 2},          {1, facts::status_flag::combined, 3},
      {4, facts::status_flag::combined, 4},          {3, facts::status_flag::consumed, 7},
      {255, facts::status_flag::rules_applied, 255},
  };
  for (const status_case& c : cases) {
    int status = c.before;
    facts::set_fact_status(status, c.flag);
    EXPECT_EQ(status, c.after) << c.before << " with flag " << static_cast<int>(c.flag);
  }
}

class StoredReasonTest : public ::testing::Test {
 protected:
  test_support::test_kind_declared declared;

  // A stored fact of the test kind with the given depth and step number.
  static int fact(int a, int b, int depth, int step = 0) {
    // Each fact is stored as a record of the test kind. Its depth and step number are then written
    // directly into the stored record.
    const int number = add_two_points(a, b, {}, 0).record;
    two_points(number).head.depth = depth;
    test_support::test_facts.records[number].tail.step_number = step;
    return number;
  }
};

TEST_F(StoredReasonTest, DepthIsOneMoreThanTheDeepestPremise) {
  const int shallow = fact(1, 2, 3), deep = fact(1, 3, 6);
  facts::reason_head_rec head;
  // An empty head yields 0 but sets its own depth to 1.
  EXPECT_EQ(facts::reason_depth(head), 0);
  EXPECT_EQ(head.depth, 1);

  head = head_with({{test_kind, shallow}, {test_kind, deep}});
  // Premise depths 3 and 6 give 6 + 1 = 7.
  EXPECT_EQ(facts::reason_depth(head), 7);
  EXPECT_EQ(head.depth, 7);

  // A second value and a kind that keeps no reason add nothing.
  head = head_with({{test_kind, -deep}, {facts::kind_arc_values, 1}, {test_kind, shallow}});
  // The negative record and the arc value are skipped, so only the depth 3 premise counts: 3 + 1 =
  // 4.
  EXPECT_EQ(facts::reason_depth(head), 4);
}

TEST_F(StoredReasonTest, ReadingWithClearStepKeepsTheNumberInTheBlock) {
  const int number = fact(1, 2, 2, 7);
  facts::reason_rec block;
  // Reading with clear set returns step 7 in the block and zeroes the stored step. A second read
  // therefore returns 0.
  facts::fact_reason(test_kind, number, block, true, facts::reason_access::read);
  EXPECT_EQ(block.tail.step_number, 7);
  EXPECT_EQ(test_support::test_facts.records[number].tail.step_number, 0);
  facts::fact_reason(test_kind, number, block, true, facts::reason_access::read);
  EXPECT_EQ(block.tail.step_number, 0);

  const int given = fact(1, 3, 1, -3);
  // A negative step number is returned and kept in the record, even with clear set.
  facts::fact_reason(test_kind, given, block, true, facts::reason_access::read);
  EXPECT_EQ(block.tail.step_number, -3);
  EXPECT_EQ(test_support::test_facts.records[given].tail.step_number, -3);
}

TEST_F(StoredReasonTest, FactsWithoutAReasonReadAsGiven) {
  fact(1, 2, 4);
  struct given_case {
    const char* what;
    int kind;
    int number;
  };
  const std::vector<given_case> cases{
      {"arc value", facts::kind_arc_values, 1},
      {"coincidence", facts::kind_coincidences, 1},
      {"auxiliary text", facts::kind_auxiliary_element_texts, 1},
      {"term", facts::kind_terms, 1},
      {"kind not built", facts::kind_equal_segments, 1},
      {"record above the count", test_kind, 2},
      {"record 0", test_kind, 0},
      {"second value of a kind without one", test_kind, -1},
  };
  for (const given_case& c : cases) {
    facts::reason_rec block;
    block.head.premise_count = 3;
    block.head.depth = 9;
    // The block is preset to 3 premises and depth 9. Each of these reads sets the premise count to
    // 0 and leaves the depth at 9.
    facts::fact_reason(c.kind, c.number, block, false, facts::reason_access::read);
    EXPECT_EQ(block.head.premise_count, 0) << c.what;
    EXPECT_EQ(block.head.depth, 9) << c.what << ": only the count is set";
  }
}

TEST_F(StoredReasonTest, WritingTheHeadKeepsSlotsFormAndMark) {
  const int first = fact(1, 2, 2);
  const int number = fact(1, 3, 2);
  auto& stored = two_points(number).head;
  stored.product_form = 1;
  stored.conclusion_mark = 3;
  const auto slots = stored.sort_slots;

  facts::reason_rec block;
  block.head = head_with({{5, 1}, {5, 2}, {14, 3}});
  block.head.depth = 4;
  block.head.rule = resources::rule_alternate_angles;
  block.head.sort_slots = {9, 9, 9};
  // write_head copies the premises, depth and rule. It keeps the stored product_form,
  // conclusion_mark and sort_slots rather than taking the block's.
  facts::fact_reason(test_kind, number, block, false, facts::reason_access::write_head);
  EXPECT_EQ(premises_of(stored), premises_of(block.head));
  EXPECT_EQ(stored.depth, 4);
  EXPECT_EQ(stored.rule, resources::rule_alternate_angles);
  EXPECT_EQ(stored.product_form, 1);
  EXPECT_EQ(stored.conclusion_mark, 3);
  EXPECT_EQ(stored.sort_slots, slots);

  block.tail.conclusion_number = 2;
  // write_tail stores the tail's conclusion number into another record.
  facts::fact_reason(test_kind, first, block, false, facts::reason_access::write_tail);
  EXPECT_EQ(test_support::test_facts.records[first].tail.conclusion_number, 2);
}

}  // namespace
}  // namespace prover

namespace prover {
namespace {

TEST_F(StoredReasonTest, SecondValuesOfLengths) {
  // The test table stands in for the segment lengths for this case.
  const auto* lengths = facts::declare_fact_kind(facts::kind_segment_lengths, &test_support::two_point_table);
  const int source = fact(1, 2, 2);
  const int length = fact(1, 3, 4);
  two_points(length).head.extra_premise = {facts::kind_segment_sums, 6};
  test_support::test_facts.records[length].tail.value_step_number = 9;

  facts::reason_rec block;
  block.head.depth = 7;
  // A negative record reads the length's second value. Its premises are the length record itself
  // and its extra premise, under the substitution rule, with depth 0 and the value's step number
  // 9.
  facts::fact_reason(facts::kind_segment_lengths, -length, block, false, facts::reason_access::read);
  EXPECT_EQ(block.head.premise_count, 2);
  EXPECT_EQ(block.head.premises[0], (facts::premise_rec{facts::kind_segment_lengths, length}));
  EXPECT_EQ(block.head.premises[1], (facts::premise_rec{facts::kind_segment_sums, 6}));
  EXPECT_EQ(block.head.rule, resources::rule_substitution);
  EXPECT_EQ(block.head.depth, 0);
  EXPECT_EQ(block.tail.step_number, 9);

  // A second value is only read.
  block.head.depth = 1;
  // Writing through a negative record leaves the stored depth at 2.
  facts::fact_reason(facts::kind_segment_lengths, -source, block, false, facts::reason_access::write_head);
  EXPECT_EQ(two_points(source).head.depth, 2);
  facts::declare_fact_kind(facts::kind_segment_lengths, lengths);
}

}  // namespace
}  // namespace prover
