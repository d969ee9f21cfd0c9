// A known length carried without the core: along its line, to the other
// segment of an equality and to the other segments of a midpoint fact.
#include <gtest/gtest.h>

#include "combine/length_transfers.h"
#include "facts/data/fact_kinds.h"
#include "resources/theorem_list.h"
#include "segment_facts_fixture.h"

namespace combine::testing {
namespace {

using facts::kind_equal_segments;
using facts::kind_midpoints;
using facts::kind_segment_lengths;

class LengthTransfersTest : public SegmentFactsTest {};

// Each case redraws the figure, so A, B and C here only tag which points a case names; `as_point`
// maps them onto the fresh points.
TEST_F(LengthTransfersTest, LengthsOnALineThatShareAnEndGiveTheLengthBetweenTheirOtherEnds) {
  const int A = point("A", 100, 300), B = point("B", 200, 300), C = point("C", 350, 300);
  line({A, B, C});
  struct Case {
    std::array<int, 2> first, second;
    const char *first_value, *second_value;
    std::array<int, 2> found;
    const char* value;
  };
  // AB = 2 then BC = 3; AC = 5 then AB = 2; AC = 5 then BC = 3.
  const Case cases[] = {{{A, B}, {B, C}, "2", "3", {A, C}, "5"},
                        {{A, C}, {A, B}, "5", "2", {B, C}, "3"},
                        {{A, C}, {B, C}, "5", "3", {A, B}, "2"}};
  for (const Case& c : cases) {
    // Resetting clears every point, line and fact, so each case starts again from records 1 and 2.
    figure::reset_for_new_problem();
    const int a = point("A", 100, 300), b = point("B", 200, 300), cc = point("C", 350, 300);
    line({a, b, cc});
    // Any tag that is neither A nor B maps to the new C.
    const auto as_point = [&](int p) { return p == A ? a : p == B ? b : cc; };
    length(as_point(c.first[0]), as_point(c.first[1]), c.first_value);
    const int newer = length(as_point(c.second[0]), as_point(c.second[1]), c.second_value);
    // In the first case AB = 2 and BC = 3 share B, so AC = 2 + 3 = 5; in the other two cases 5 − 2
    // = 3 and 5 − 3 = 2.
    EXPECT_EQ(combine_segment_lengths_on_line(newer, 0), 1);
    int record = 0;
    EXPECT_EQ(length_value(as_point(c.found[0]), as_point(c.found[1]), &record), c.value);
    const facts::reason_head_rec reason = reason_of(kind_segment_lengths, record);
    ASSERT_EQ(reason.premise_count, 2);
    // The older length is record 1 and the newer record 2, and the reason lists the newer one
    // first.
    EXPECT_EQ(reason.premises[0], (facts::premise_rec{kind_segment_lengths, 2}));
    EXPECT_EQ(reason.premises[1], (facts::premise_rec{kind_segment_lengths, 1}));
    EXPECT_EQ(reason.rule, resources::rule_substitution);
    EXPECT_TRUE(test_support::stored_facts_hold());
  }
}

TEST_F(LengthTransfersTest, ALengthPassesToTheOtherSegmentOfAnEqualityWithTheStoresBudgetAndConsumesIt) {
  const int A = point("A", 100, 100), B = point("B", 300, 100), C = point("C", 100, 300), D = point("D", 300, 300);
  line_of(A, B);
  line_of(C, D);
  const int e = equal(A, B, C, D);
  const int ab = length(A, B, "4");
  // The stored length AB = 4 carries over to CD through the equality AB = CD.
  combine_segment_length_with_equal_segments(ab, 2);
  int cd = 0;
  EXPECT_EQ(length_value(C, D, &cd), "4");
  // The new CD length already has its own rules applied, and the equality is flagged consumed.
  EXPECT_NE(status(kind_segment_lengths, cd) & facts::status_rules_applied, 0) << "expanded at once";
  EXPECT_NE(status(kind_equal_segments, e) & facts::status_consumed, 0);
  const facts::reason_head_rec reason = reason_of(kind_segment_lengths, cd);
  ASSERT_EQ(reason.premise_count, 2);
  // The equality comes first in the reason, then the length it carried.
  EXPECT_EQ(reason.premises[0], (facts::premise_rec{kind_equal_segments, e}));
  EXPECT_EQ(reason.premises[1], (facts::premise_rec{kind_segment_lengths, ab}));
}

TEST_F(LengthTransfersTest, ALengthOfOneSegmentOfAMidpointFactGivesTheOtherTwoAndConsumesIt) {
  const int A = point("A", 100, 300), M = point("M", 300, 300), B = point("B", 500, 300);
  line({A, M, B});
  const int half = midpoint(A, M, B);
  const int mb = length(M, B, "5");
  // The call returns 1, yet both AB = 2 · 5 = 10 and AM = MB = 5 follow from MB = 5.
  EXPECT_EQ(combine_segment_length_with_midpoint(mb, 0), 1);
  EXPECT_EQ(length_value(A, B), "10");
  EXPECT_EQ(length_value(A, M), "5");
  EXPECT_NE(status(kind_midpoints, half) & facts::status_consumed, 0);
}

}  // namespace
}  // namespace combine::testing
