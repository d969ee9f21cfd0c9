// The pair procedures of the segment kinds: which partners each new fact
// takes, the line rule, the right angle in a semicircle, and the guards of
// the protocol.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "combine/equal_segment_chains.h"
#include "combine/length_transfers.h"
#include "combine/midpoint_chain.h"
#include "combine/ratio_with_ratio.h"
#include "combine/segment_pair_procedures.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/stores/store_skeleton.h"
#include "resources/theorem_list.h"
#include "segment_facts_fixture.h"

namespace combine::testing {
namespace {

using facts::kind_equal_segments;
using facts::kind_midpoints;
using facts::kind_segment_lengths;
using facts::kind_segment_ratios;

// No additions: the segment fixture's helpers under a name of its own.
class SegmentPairProceduresTest : public SegmentFactsTest {};

// M is the midpoint of AB and MX = AM = 200, so X lies on the circle with diameter AB and the
// angle AXB is right; one perpendicularity of lines AX and BX is expected, with the midpoint then
// the equality as premises and no rule.
TEST_F(SegmentPairProceduresTest, EqualHalvesAndASegmentFromTheMidpointStandAtRightAnglesAtItsFarEnd) {
  const int A = point("A", 100, 300), M = point("M", 300, 300), B = point("B", 500, 300);
  const int X = point("X", 300, 100);
  line({A, M, B});
  const int half = midpoint(A, M, B);
  const int e = equal(A, M, M, X);
  ASSERT_GT(half, 0);
  ASSERT_GT(e, 0);
  // At least one result is counted, the perpendicularity among them.
  EXPECT_GE(combine_equal_segments_with_midpoint(e, 0), 1);
  ASSERT_EQ(facts::perpendicular_lines_table::kind.index.count(), 1);
  const auto& right = facts::perpendicular_lines_table::live(1);
  // The two lines are compared as an unordered pair.
  EXPECT_TRUE(std::minmax(right.lines[0], right.lines[1]) == std::minmax(line_of(A, X), line_of(B, X)));
  const facts::reason_head_rec reason = reason_of(facts::kind_perpendicular_lines, 1);
  ASSERT_EQ(reason.premise_count, 2);
  EXPECT_EQ(reason.premises[0], (facts::premise_rec{kind_midpoints, half}));
  EXPECT_EQ(reason.premises[1], (facts::premise_rec{kind_equal_segments, e}));
  EXPECT_EQ(reason.rule, resources::rule_none);
}

// When both sides of the equality are the midpoint's own halves AM and MB there is no point off
// the line, so neither combiner, run from either fact, may store a perpendicularity.
TEST_F(SegmentPairProceduresTest, EqualHalvesOfTheMidpointItselfGiveNoRightAngle) {
  const int A = point("A", 100, 300), M = point("M", 300, 300), B = point("B", 500, 300);
  line({A, M, B});
  const int half = midpoint(A, M, B);
  ASSERT_GT(half, 0);
  // AM = MB filed as equal segments, as a relation of the two halves may be.
  facts::equal_segments_layer_rec halves;
  // The equality is written into the table by hand: its points, the one line of both segments and
  // the positions along it.
  halves.points = {A, M, M, B};
  halves.lines = {line_of(A, B), line_of(A, B)};
  halves.positions = {1, 2, 2, 3};
  // For each of the four sort orders, find leaves in after the slot the new record belongs in;
  // append_fact then files it as new and the lambda copies the layer into that record.
  std::array<int, facts::sort_slot_capacity> after{};
  for (int order = 0; order < 4; ++order)
    facts::equal_segments_table::find(halves, order, after[order], facts::give_position);
  const int e = facts::append_fact(facts::equal_segments_table::kind, {}, facts::status_new, after,
                                   [&halves](int r) { facts::equal_segments_table::live(r) = halves; });
  ASSERT_GT(e, 0);
  combine_equal_segments_with_midpoint(e, 0);
  combine_midpoint_with_equal_segments(half, 0);
  EXPECT_EQ(facts::perpendicular_lines_table::kind.index.count(), 0);
}

// AB = CD with E on AB's line and AE known. With E beyond B, AE = AB + BE gives CD + BE = 7; with
// E between A and B, AE = AB − BE gives CD − BE = 3; sign is BE's coefficient.
TEST_F(SegmentPairProceduresTest, ALengthOnTheLineOfOneOfTwoEqualSegmentsGivesASumOrDifferenceWithTheOther) {
  struct Case {
    int e_x;
    const char* ae;
    const char* sign;
  };
  for (const Case& c : {Case{450, "7", "1"}, Case{250, "3", "-1"}}) {
    SCOPED_TRACE(c.ae);
    figure::reset_for_new_problem();
    const int A = point("A", 100, 100), B = point("B", 300, 100), E = point("E", c.e_x, 100);
    const int C = point("C", 100, 300), D = point("D", 300, 300);
    line({A, B, E});
    line_of(C, D);
    const int e = equal(A, B, C, D);
    const int ae = length(A, E, c.ae);
    EXPECT_EQ(combine_segment_length_with_equal_segments(ae, 0), 1);
    ASSERT_EQ(facts::segment_sums_table::kind.index.count(), 1);
    // c1·CD + c2·BE = v, read with CD's coefficient 1.
    const auto& sum = facts::segment_sums_table::live(1);
    const auto& p = sum.points;
    // The sum may list either segment first; cd_at is the slot holding CD.
    const int cd_at = same_segment(p[0], p[1], C, D) ? 0 : 1;
    EXPECT_TRUE(same_segment(p[2 * cd_at], p[2 * cd_at + 1], C, D));
    EXPECT_TRUE(same_segment(p[2 - 2 * cd_at], p[3 - 2 * cd_at], B, E));
    // A sum may be stored negated throughout; when CD's coefficient is −1, both coefficients and
    // the value are negated before comparison, negated dropping or adding a leading minus.
    const auto negated = [](const std::string& v) { return v[0] == '-' ? v.substr(1) : "-" + v; };
    const bool flipped = sum.coefficients[cd_at] == "-1";
    EXPECT_EQ(flipped ? negated(sum.coefficients[cd_at]) : sum.coefficients[cd_at], "1");
    EXPECT_EQ(flipped ? negated(sum.coefficients[1 - cd_at]) : sum.coefficients[1 - cd_at], c.sign);
    EXPECT_EQ(flipped ? negated(sum.value) : sum.value, c.ae);
    const facts::reason_head_rec reason = reason_of(facts::kind_segment_sums, 1);
    ASSERT_EQ(reason.premise_count, 2);
    EXPECT_EQ(reason.premises[0], (facts::premise_rec{kind_equal_segments, e}));
    EXPECT_EQ(reason.premises[1], (facts::premise_rec{kind_segment_lengths, ae}));
    EXPECT_TRUE(test_support::stored_facts_hold());
  }
}

// A consumed length AB = 2 still meets the ratio AB : BC = 2, giving BC = 1 and AC = 3; a consumed
// ratio is skipped when a new length looks for partners, so QR stays unknown and nothing is
// counted.
TEST_F(SegmentPairProceduresTest, AConsumedLengthIsStillAPartnerButAConsumedRatioIsNot) {
  const int A = point("A", 100, 300), B = point("B", 300, 300), C = point("C", 400, 300);
  line({A, B, C});
  const int r = ratio(A, B, B, C, "2");
  const int ab = length(A, B, "2");
  facts::segment_lengths_table::kind.tail(ab).status = facts::status_consumed;
  combine_ratio_with_segment_length(r, 0);
  EXPECT_EQ(length_value(B, C), "1");
  EXPECT_EQ(length_value(A, C), "3");

  figure::reset_for_new_problem();
  const int P = point("P", 100, 300), Q = point("Q", 300, 300), R = point("R", 400, 300);
  line({P, Q, R});
  const int consumed = ratio(P, Q, Q, R, "2");
  facts::segment_ratios_table::kind.tail(consumed).status = facts::status_consumed;
  const int pq = length(P, Q, "2");
  EXPECT_EQ(combine_segment_length_with_ratio(pq, 0), 0);
  EXPECT_EQ(length_value(Q, R), "");
}

// Operations that guard against a new fact that was consumed after its
// rules: each stores nothing for it.
TEST_F(SegmentPairProceduresTest, ANewFactConsumedAfterItsRulesStartsNothingInTheGuardedOperations) {
  // Every case has partners ready: AB = 2, B the midpoint of AC, AB = DE, BC = DE and AC : DE = 2.
  const int A = point("A", 100, 300), B = point("B", 300, 300), C = point("C", 500, 300);
  const int D = point("D", 100, 100), E = point("E", 300, 100);
  line({A, B, C});
  line_of(D, E);
  length(A, B, "2");
  const int halves = midpoint(A, B, C);
  const int e = equal(A, B, D, E);
  const int older = equal(B, C, D, E);
  const int r = ratio(A, C, D, E, "2");
  struct Case {
    const char* what;
    int kind, record;
    std::function<int()> run;
  };
  const Case cases[] = {
      {"equal with lengths", kind_equal_segments, e, [e] { return combine_equal_segments_with_segment_length(e, 0); }},
      {"equal with midpoints", kind_equal_segments, e, [e] { return combine_equal_segments_with_midpoint(e, 0); }},
      {"equal with ratios", kind_equal_segments, e, [e] { return combine_equal_segments_with_ratio(e, 0); }},
      {"equal chain", kind_equal_segments, e, [e] { return combine_equal_segments_chain(e, 1); }},
      {"midpoint with lengths", kind_midpoints, halves,
       [halves] { return combine_midpoint_with_segment_length(halves, 0); }},
      {"midpoint with equalities", kind_midpoints, halves,
       [halves] { return combine_midpoint_with_equal_segments(halves, 0); }},
      {"midpoint with ratios", kind_midpoints, halves, [halves] { return combine_midpoint_with_ratio(halves, 0); }},
      {"ratio with equalities", kind_segment_ratios, r, [r] { return combine_ratio_with_equal_segments(r, 0); }},
      {"ratio with ratios", kind_segment_ratios, r, [r] { return combine_ratio_with_ratio(r, 0); }},
  };
  // All facts must have been filed before the guards are tried.
  for (int record : {halves, e, older, r}) ASSERT_GT(record, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case's new fact is marked rules-applied and consumed; the marks stay for later cases,
    // since the tables are not reset between them.
    facts::declared_fact_kind(c.kind)->tail(c.record).status = facts::status_rules_applied | facts::status_consumed;
    // The whole count snapshot is compared, so a stored fact of any kind fails the case.
    const figure::table_counts_rec before = figure::table_counts;
    EXPECT_EQ(c.run(), 0);
    EXPECT_EQ(figure::table_counts, before);
  }
}

// AB = 100, BD = 300, BC = 100, CD = 200 on one line. The older AB : BD runs first and finds no
// partner; the younger then combines once, after which BC : AD = 100 : 400 = 1/4 and AB : CD = 1/2
// read back.
TEST_F(SegmentPairProceduresTest, TwoRatiosSharingASegmentAreCombinedOnceByTheYounger) {
  const int A = point("A", 100, 300), B = point("B", 200, 300), C = point("C", 300, 300), D = point("D", 500, 300);
  line({A, B, C, D});
  const int older = ratio(A, B, B, D, "1/3");
  const int younger = ratio(B, C, C, D, "1/2");  // BD is the whole of the one, a part of the other
  ASSERT_GT(younger, older);
  const int before = facts::segment_ratios_table::kind.index.count();
  EXPECT_EQ(combine_ratio_with_ratio(older, 0), 0) << "the younger ratio is no partner of the older";
  EXPECT_EQ(facts::segment_ratios_table::kind.index.count(), before);
  EXPECT_EQ(combine_ratio_with_ratio(younger, 0), 1);
  EXPECT_EQ(ratio_value(B, C, A, D), "1/4");
  EXPECT_EQ(ratio_value(A, B, C, D), "1/2");
}

}  // namespace
}  // namespace combine::testing
