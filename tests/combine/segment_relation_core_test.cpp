// The segment-relation core: two segment facts that share a segment give
// the lengths and ratios of their other segments, and two three-point facts
// on one line the ratios of the pieces their points cut it into.
#include <gtest/gtest.h>

#include "combine/segment_pair_procedures.h"
#include "combine/segment_relation_core.h"
#include "facts/data/fact_kinds.h"
#include "resources/theorem_list.h"
#include "segment_facts_fixture.h"

namespace combine::testing {
namespace {

using facts::kind_equal_segments;
using facts::kind_midpoints;
using facts::kind_segment_lengths;
using facts::kind_segment_ratios;

// A, B, C and D sit on the line y = 300 at x = 100, 200, 300 and 500. So AB = BC = 100 and CD =
// 200 pixels, and AB : BD = 1 : 3, matching the values the tests file.
class SegmentRelationCoreTest : public SegmentFactsTest {
 protected:
  void SetUp() override {
    A = point("A", 100, 300);
    B = point("B", 200, 300);
    C = point("C", 300, 300);
    D = point("D", 500, 300);
    // Registering all four points as one line lets the combiners treat them as collinear and read
    // their order along it.
    line({A, B, C, D});
  }
  int A = 0, B = 0, C = 0, D = 0;
};

TEST_F(SegmentRelationCoreTest, TwoRatiosOfThreePointsOnALineGiveTheRatiosOfAllTheirPieces) {
  // AB : BC = 1 is filed with budget_store_only, so none of its consequences are drawn. The
  // assertion below checks that the store turned it into a midpoint fact rather than a ratio.
  const facts::segment_store_result halves = facts::add_segment_ratio({A, B, B, C, "1"}, {}, facts::budget_store_only);
  ASSERT_EQ(halves.kind, kind_midpoints) << "a ratio of 1 between adjoining segments is a midpoint";
  // AB : BD = 1/3. With AB = BC = 1 this makes BD = 3, CD = 2 and AD = 4.
  const int third = ratio(A, B, B, D, "1/3");
  ASSERT_GT(third, 0);
  // Combining the ratio with the midpoint is expected to store new facts; the loop below reads
  // them back.
  EXPECT_EQ(combine_ratio_with_midpoint(third, 0), facts::result_stored);

  struct expected {
    int a, b, c, d;
    const char* value;
  };
  // Traced with AB = BC = 1, BD = 3, AD = 4 and AC = 2: BC : BD = 1/3, BC : AD = 1/4, AC : BD =
  // 2/3 and AC : AD = 1/2.
  for (const expected& e : {expected{B, C, B, D, "1/3"}, expected{B, C, A, D, "1/4"}, expected{A, C, B, D, "2/3"},
                            expected{A, C, A, D, "1/2"}}) {
    int record = 0;
    // ratio_value writes the record it read the value from into record; 0 means the value came
    // from another kind of fact.
    EXPECT_EQ(ratio_value(e.a, e.b, e.c, e.d, &record), e.value);
    if (record == 0) continue;  // AC : AD = 1/2 is C the midpoint of AD
    // Each derived ratio must cite exactly the two inputs, the ratio first and then the midpoint,
    // under the substitution rule.
    const facts::reason_head_rec reason = reason_of(kind_segment_ratios, record);
    ASSERT_EQ(reason.premise_count, 2);
    EXPECT_EQ(reason.premises[0], (facts::premise_rec{kind_segment_ratios, third}));
    EXPECT_EQ(reason.premises[1], (facts::premise_rec{kind_midpoints, halves.record}));
    EXPECT_EQ(reason.rule, resources::rule_substitution);
  }
  // AC : CD = 1 from the pieces: C is the midpoint of AD.
  facts::midpoint_layer_rec key;
  // The midpoint key names the ends with the middle point in the middle: C between A and D.
  key.ends = {A, C, D};
  int found = 0;
  // With sort order 0 and give_record, find writes the matching record into found; a nonzero
  // return means the midpoint is stored.
  ASSERT_NE(facts::midpoints_table::find(key, 0, found, facts::give_record), 0);
  const facts::reason_head_rec reason = reason_of(kind_midpoints, found);
  ASSERT_EQ(reason.premise_count, 2);
  EXPECT_EQ(reason.premises[0], (facts::premise_rec{kind_segment_ratios, third}));
  EXPECT_EQ(reason.premises[1], (facts::premise_rec{kind_midpoints, halves.record}));
  EXPECT_EQ(reason.rule, resources::rule_substitution);
}

TEST_F(SegmentRelationCoreTest, TwoLengthsOnALineGiveTheirUnionOrDifferenceAndNothingElsewhere) {
  const int ab = length(A, B, "1");
  const int bc = length(B, C, "1");
  // BC and AB adjoin at B on one line, so their union AC is 1 + 1 = 2.
  EXPECT_EQ(combine_segment_relations(kind_segment_lengths, bc, kind_segment_lengths, ab, 0, 0), 1);
  EXPECT_EQ(length_value(A, C), "2");
  const int ad = length(A, D, "4");
  // AD = 4 and AB = 1 both start at A, so the difference BD = 4 − 1 = 3.
  EXPECT_EQ(combine_segment_relations(kind_segment_lengths, ad, kind_segment_lengths, ab, 0, 0), 1);
  EXPECT_EQ(length_value(B, D), "3") << "same start: the rest of the longer";

  const int before = facts::segment_lengths_table::kind.index.count();
  // E at (100, 500) is off the line of A to D, so AE and AB lie on two different lines.
  const int E = point("E", 100, 500);
  const int ae = length(A, E, "2");
  EXPECT_EQ(combine_segment_relations(kind_segment_lengths, ab, kind_segment_lengths, ab, 0, 0), 0)
      << "one segment twice";
  EXPECT_EQ(combine_segment_relations(kind_segment_lengths, ae, kind_segment_lengths, ab, 0, 0), 0) << "two lines";
  // One more length than before is AE itself: neither rejected pairing filed anything.
  EXPECT_EQ(facts::segment_lengths_table::kind.index.count(), before + 1);
}

TEST_F(SegmentRelationCoreTest, ALengthOfTheSharedSegmentGivesTheOtherSegmentsOfARatio) {
  const int ratio_ab_bc = ratio(A, B, B, D, "1/3");
  const int ab = length(A, B, "1");
  // The ratio is AB : BD = 1/3 and AB = 1, so BD = 3 · 1 = 3 and AD = AB + BD = 4.
  EXPECT_EQ(combine_segment_relations(kind_segment_ratios, ratio_ab_bc, kind_segment_lengths, ab, 0, 0), 1);
  EXPECT_EQ(length_value(B, D), "3");
  EXPECT_EQ(length_value(A, D), "4");
}

}  // namespace
}  // namespace combine::testing
