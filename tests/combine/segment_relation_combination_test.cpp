// Sums and three-segment relations of segments combined with ratios,
// midpoints, equal segments, known lengths and with each other: each case
// starts from empty tables, files its facts without consequences and runs
// one combiner.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combine/known_lengths_in_relations.h"
#include "combine/segment_relation_elimination.h"
#include "combine/segment_relation_pairs.h"
#include "combine/segment_substitution.h"
#include "combine/segment_sum_pairs.h"
#include "facts/data/goal_registry.h"
#include "resources/theorem_list.h"
#include "segment_relation_fixture.h"

namespace combine::testing {
namespace {

using facts::kind_equal_segments;
using facts::kind_midpoints;
using facts::kind_segment_lengths;
using facts::kind_segment_ratios;
using facts::kind_segment_relations;
using facts::kind_segment_sums;
using facts::premise_rec;

using texts = std::vector<std::string>;

// Names the substitution cases; the helpers come from the relation fixture.
class SegmentSubstitutionTest : public SegmentRelationTest {};

// M halves IJ, so IM = MJ and IJ = 2·IM: from CD + IM = 5 come CD + MJ = 5 and, doubled, 2CD + IJ
// = 10. Either fact may be the new one; the results, and the reason of sum 2 with the midpoint
// before the sum, are the same both ways.
TEST_F(SegmentSubstitutionTest, AMidpointPutsBothItsOtherSegmentsIntoASumFromEitherSide) {
  for (bool sum_new : {true, false}) {
    figure::reset_for_new_problem();
    // SetUp is run again after the reset so each pass starts as the first one did.
    SegmentRelationTest::SetUp();
    const auto row = on_line("IMJ", 700);
    int m = 0, s = 0;
    if (sum_new) {
      m = midpoint(row[0], row[1], row[2]);
      s = sum(row[0], row[1], P('C'), P('D'), "1", "1", "5");
      combine_segment_sum_with_midpoint(s, 0);
    } else {
      s = sum(row[0], row[1], P('C'), P('D'), "1", "1", "5");
      m = midpoint(row[0], row[1], row[2]);
      combine_midpoint_with_segment_sums(m, 0);
    }
    EXPECT_EQ(sums(), (texts{"CD+IM=5", "CD+MJ=5", "2CD+IJ=10"})) << sum_new;
    const facts::reason_head_rec reason = reason_of(kind_segment_sums, 2);
    ASSERT_EQ(reason.premise_count, 2);
    EXPECT_EQ(reason.premises[0], (premise_rec{kind_midpoints, m}));
    EXPECT_EQ(reason.premises[1], (premise_rec{kind_segment_sums, s}));
    EXPECT_EQ(reason.rule, resources::rule_substitution);
    EXPECT_TRUE(tables_sound());
  }
}

// 2AB − EF + GH = 0 with AB = CD gives only FE = 2CD + GH. Then AB : CD = 3/2 puts (3/2)·CD for AB
// in AB + EF = 7, cleared of fractions as 3CD + 2EF = 14, with the ratio as first premise.
TEST_F(SegmentSubstitutionTest, EqualSegmentsGiveOneRelationAndARatioItsOtherSegmentTimesTheRatio) {
  const int e = equal(P('A'), P('B'), P('C'), P('D'));
  const int r = relation({P('A'), P('B'), P('E'), P('F'), P('G'), P('H')}, {"2", "-1", "1"}, "0");
  combine_segment_relation_with_equal_segments(r, 0);
  EXPECT_EQ(relations(), (texts{"FE=2AB+GH", "FE=2CD+GH"})) << "an equality gives one relation only";
  EXPECT_EQ(reason_of(kind_segment_relations, 2).premises[0], (premise_rec{kind_equal_segments, e}));

  const int q = ratio(P('A'), P('B'), P('C'), P('D'), "3/2");
  // The equality left no ratio behind, so q is the only ratio the sum can meet.
  ASSERT_EQ(figure::table_counts.segment_ratios_count, 1);
  const int s = sum(P('A'), P('B'), P('E'), P('F'), "1", "1", "7");
  combine_segment_sum_with_ratio(s, 0);
  EXPECT_EQ(sums(), (texts{"AB+FE=7", "3CD+2FE=14"}));
  EXPECT_EQ(reason_of(kind_segment_sums, 2).premises[0], (premise_rec{kind_segment_ratios, q}));
}

// IJ + DE − FG = 0 with M halving IJ: IJ becomes 2IM in one new relation and 2MJ in another, each
// reasoned from the midpoint and r.
TEST_F(SegmentSubstitutionTest, AWholeOfTwoPiecesIsReplacedByEachPieceTimesItsShare) {
  const auto row = on_line("IMJ", 700);
  const int m = midpoint(row[0], row[1], row[2]);
  const int r = relation({row[0], row[2], P('D'), P('E'), P('F'), P('G')}, {"1", "1", "-1"}, "0");
  combine_midpoint_with_segment_relations(m, 0);
  EXPECT_EQ(relations(), (texts{"GF=DE+IJ", "GF=DE+2IM", "GF=DE+2MJ"}));
  EXPECT_EQ(reason_of(kind_segment_relations, 3).premises[1], (premise_rec{kind_segment_relations, r}));
}

// IJ : JK = 2 makes IK = (3/2)·IJ = 3·JK, so IK + DE = 7 gives 3IJ + 2DE = 14 and 3JK + DE = 7.
TEST_F(SegmentSubstitutionTest, ARatioOfTwoPiecesOfALinePutsEachPieceForTheirWhole) {
  const auto row = on_line("IJK", 700);  // IJ : JK = 2
  const int q = ratio(row[0], row[1], row[1], row[2], "2");
  const int s = sum(row[0], row[2], P('D'), P('E'), "1", "1", "7");
  combine_ratio_with_segment_sums(q, 0);
  EXPECT_EQ(sums(), (texts{"DE+IK=7", "2DE+3IJ=14", "DE+3JK=7"}));
  EXPECT_EQ(reason_of(kind_segment_sums, 3).premises[0], (premise_rec{kind_segment_ratios, q}));
  EXPECT_EQ(reason_of(kind_segment_sums, 3).premises[1], (premise_rec{kind_segment_sums, s}));
}

// The sum is marked rules-applied and consumed before each combiner runs; only the midpoint and
// ratio combiners add a sum from it.
TEST_F(SegmentSubstitutionTest, ASumConsumedAfterItsRulesStillTakesMidpointsAndRatiosButNotEqualSegments) {
  struct Case {
    int (*combiner)(int, int);
    bool combines;
  };
  const Case cases[] = {{combine_segment_sum_with_midpoint, true},
                        {combine_segment_sum_with_ratio, true},
                        {combine_segment_sum_with_equal_segments, false}};
  for (const Case& c : cases) {
    figure::reset_for_new_problem();
    SegmentRelationTest::SetUp();
    const auto row = on_line("IMJ", 700);
    midpoint(row[0], row[1], row[2]);
    ratio(row[0], row[1], P('A'), P('B'), "3");
    equal(row[0], row[1], P('C'), P('E'));
    const int s = sum(row[0], row[1], P('C'), P('D'), "1", "1", "5");
    // The status is written straight into the sum's record.
    facts::segment_facts.segment_sums[s].tail.status = facts::status_rules_applied | facts::status_consumed;
    c.combiner(s, 0);
    // More than the one filed sum means the combiner stored something.
    EXPECT_EQ(figure::table_counts.segment_sums_count > 1, c.combines);
  }
}

class SegmentEliminationTest : public SegmentRelationTest {};

// 2AB + CD − EF = 10 with AB = 3 leaves CD − EF = 4, filed as a sum with the relation, then the
// length, as premises.
TEST_F(SegmentEliminationTest, AKnownLengthLeavesTheRelationOfTheOtherTwoAsASum) {
  const int r = relation({P('A'), P('B'), P('C'), P('D'), P('E'), P('F')}, {"2", "1", "-1"}, "10");
  const int ab = length(P('A'), P('B'), "3");
  combine_segment_relation_with_segment_length(r, 0);
  EXPECT_EQ(sums(), (texts{"CD-FE=4"}));
  const facts::reason_head_rec reason = reason_of(kind_segment_sums, 1);
  EXPECT_EQ(reason.premises[0], (premise_rec{kind_segment_relations, r}));
  EXPECT_EQ(reason.premises[1], (premise_rec{kind_segment_lengths, ab}));
}

// AB − EF − GH = 0 and AB + CD = 7 eliminate AB: 7 − CD − EF − GH = 0, so CD + EF + GH = 7. Both
// orders give it with the relation as first premise.
TEST_F(SegmentEliminationTest, ASumAndARelationSharingASegmentGiveTheRelationWithoutItFromEitherSide) {
  for (bool sum_new : {true, false}) {
    figure::reset_for_new_problem();
    SegmentRelationTest::SetUp();
    int s = 0, r = 0;
    if (sum_new) {
      r = relation({P('A'), P('B'), P('E'), P('F'), P('G'), P('H')}, {"1", "-1", "-1"}, "0");
      s = sum(P('A'), P('B'), P('C'), P('D'), "1", "1", "7");
      combine_segment_sum_with_segment_relations(s, 0);
    } else {
      s = sum(P('A'), P('B'), P('C'), P('D'), "1", "1", "7");
      r = relation({P('A'), P('B'), P('E'), P('F'), P('G'), P('H')}, {"1", "-1", "-1"}, "0");
      combine_segment_relation_with_segment_sums(r, 0);
    }
    // The first relation is compared with itself, so only the new second one is checked.
    EXPECT_EQ(relations(), (texts{relations()[0], "CD+FE+GH=7"})) << sum_new;
    const facts::reason_head_rec reason = reason_of(kind_segment_relations, 2);
    EXPECT_EQ(reason.premises[0], (premise_rec{kind_segment_relations, r}));
    EXPECT_EQ(reason.premises[1], (premise_rec{kind_segment_sums, s}));
  }
}

// 2AB + 2CD − EF = 0 with AB + CD = 7 cancels both shared terms and leaves EF = 14 as a length.
// The relation other shares only AB with r; eliminating it would leave CD, EF, GH and BC, four
// segments, and nothing is stored.
TEST_F(SegmentEliminationTest, TermsThatCancelLeaveALengthAndFourSegmentsAreNotKept) {
  const int r = relation({P('A'), P('B'), P('C'), P('D'), P('E'), P('F')}, {"2", "2", "-1"}, "0");
  const int s = sum(P('A'), P('B'), P('C'), P('D'), "1", "1", "7");
  combine_segment_relation_with_segment_sums(r, 0);
  EXPECT_EQ(lengths(), (texts{"FE=14"}));
  EXPECT_EQ(reason_of(kind_segment_lengths, 1).premises[1], (premise_rec{kind_segment_sums, s}));

  const int other = relation({P('A'), P('B'), P('G'), P('H'), P('B'), P('C')}, {"1", "-1", "-1"}, "0");
  const int sums_before = figure::table_counts.segment_sums_count;
  const int relations_before = figure::table_counts.segment_relations_count;
  EXPECT_EQ(combine_segment_relations_by_value(kind_segment_relations, r, kind_segment_relations, other, 0, 0, 0),
            facts::result_nothing);
  EXPECT_EQ(figure::table_counts.segment_sums_count, sums_before);
  EXPECT_EQ(figure::table_counts.segment_relations_count, relations_before);
}

class StoredRelationsTest : public SegmentRelationTest {};

// AB + 2CD + GH = 6 less AB + CD − EF = 0 gives CD + EF + GH = 6; the older relation is consumed
// and the fresh one is not. Run from the older, the fresh one is newer and is not a candidate.
TEST_F(StoredRelationsTest, ANewRelationSharingTwoSegmentsWithAnOlderOneEliminatesOneAndConsumesTheOlder) {
  const int older = relation({P('A'), P('B'), P('C'), P('D'), P('G'), P('H')}, {"1", "2", "1"}, "6");
  const int fresh = relation({P('A'), P('B'), P('C'), P('D'), P('E'), P('F')}, {"1", "1", "-1"}, "0");
  combine_segment_relation_with_stored_ones(fresh, 0);
  EXPECT_EQ(relations().back(), "CD+FE+GH=6");
  EXPECT_TRUE(consumed(kind_segment_relations, older));
  EXPECT_FALSE(consumed(kind_segment_relations, fresh));
  EXPECT_EQ(combine_segment_relation_with_stored_ones(older, 0), facts::result_nothing)
      << "a newer relation is never a candidate";
}

// 2AB + 2CD + GH = 4 with AB + CD = EF: both shared terms go in one step, leaving 2EF + GH = 4 as
// a sum.
TEST_F(StoredRelationsTest, ProportionalSharedTermsLeaveASum) {
  relation({P('A'), P('B'), P('C'), P('D'), P('G'), P('H')}, {"2", "2", "1"}, "4");
  const int fresh = relation({P('A'), P('B'), P('C'), P('D'), P('E'), P('F')}, {"1", "1", "-1"}, "0");
  combine_segment_relation_with_stored_ones(fresh, 0);
  EXPECT_EQ(sums(), (texts{"2FE+GH=4"}));
}

// AB + CD - EF = x - 5 and AB + CD - EF = 0 leave no segment, only x = 5.
TEST_F(StoredRelationsTest, ARelationThatLeavesOnlyTheUnknownSolvesItAndCombinesNoFurther) {
  // AH = x is registered as the asked conclusion before the relations are filed.
  const int asked = length(P('A'), P('H'), "x");
  facts::goal_registry.conclusion_kinds[0] = kind_segment_lengths;
  facts::goal_registry.conclusion_status[1][0] = asked;
  const int with_x = relation({P('A'), P('B'), P('C'), P('D'), P('E'), P('F')}, {"1", "1", "-1"}, "x-5");
  const int plain = relation({P('A'), P('B'), P('C'), P('D'), P('G'), P('H')}, {"1", "2", "1"}, "6");
  const int fresh = relation({P('A'), P('B'), P('C'), P('D'), P('E'), P('F')}, {"1", "1", "-1"}, "0");
  const int relations_before = figure::table_counts.segment_relations_count;
  // Against with_x, subtracting the fresh relation leaves 0 = x − 5, so x = 5; no relation is
  // added, and plain is neither combined nor consumed.
  combine_segment_relation_with_stored_ones(fresh, 0);
  EXPECT_EQ(facts::segment_lengths_table::live(asked).current_value, "5");
  EXPECT_EQ(figure::table_counts.segment_relations_count, relations_before);
  EXPECT_FALSE(consumed(kind_segment_relations, plain)) << "no later candidate is combined";
  EXPECT_FALSE(consumed(kind_segment_relations, with_x));
}

// AB + CD + DF = x - 5 and AB + CD - EF = 0 leave DF + EF = x - 5: a
// relation of the two segments in x, not x = 5.
TEST_F(StoredRelationsTest, ARelationWhoseValueHoldsTheUnknownLeavesARelationInIt) {
  // AB + CD + DF = x − 5 less AB + CD − EF = 0 leaves DF + EF = x − 5; x keeps its value and no
  // quadratic is formed.
  const int asked = length(P('A'), P('H'), "x");
  facts::goal_registry.conclusion_kinds[0] = kind_segment_lengths;
  facts::goal_registry.conclusion_status[1][0] = asked;
  relation({P('A'), P('B'), P('C'), P('D'), P('D'), P('F')}, {"1", "1", "1"}, "x-5");
  const int fresh = relation({P('A'), P('B'), P('C'), P('D'), P('E'), P('F')}, {"1", "1", "-1"}, "0");
  combine_segment_relation_with_stored_ones(fresh, 0);
  EXPECT_EQ(facts::segment_lengths_table::live(asked).current_value, "x");
  EXPECT_EQ(figure::table_counts.quadratic_equations_count, 0);
  EXPECT_EQ(sums(), (texts{"DF+FE=x-5"}));
}

class SegmentSumsTest : public SegmentRelationTest {};

// With AB shared, 7 and 10 give CD − EF = 3; in the second case the older AB + EF = 4 is doubled
// to match 2AB, and 9 − 8 gives CD − 2EF = 1. The older sum is consumed and is the second premise
// of result record 3.
TEST_F(SegmentSumsTest, TwoSumsSharingASegmentGiveTheSumOfTheOtherTwoAndConsumeTheOlder) {
  struct Case {
    std::array<std::string, 2> older, fresh;  // coefficients of AB and of the other
    std::string older_value, fresh_value, left;
  };
  const Case cases[] = {{{"1", "1"}, {"1", "1"}, "7", "10", "CD-FE=3"}, {{"1", "1"}, {"2", "1"}, "4", "9", "CD-2FE=1"}};
  for (const Case& c : cases) {
    figure::reset_for_new_problem();
    SegmentRelationTest::SetUp();
    const int older = sum(P('A'), P('B'), P('E'), P('F'), c.older[0], c.older[1], c.older_value);
    const int fresh = sum(P('A'), P('B'), P('C'), P('D'), c.fresh[0], c.fresh[1], c.fresh_value);
    combine_segment_sums(fresh, 0);
    EXPECT_EQ(sums().back(), c.left);
    EXPECT_TRUE(consumed(kind_segment_sums, older));
    EXPECT_EQ(reason_of(kind_segment_sums, 3).premises[1], (premise_rec{kind_segment_sums, older}));
  }
}

// I, J, K, L lie in order. JL + FG = 4 is marked deleted yet still meets IJ + CD = 10 end to end
// at J: IL + CD + FG = 14, filed as a relation with no rule.
TEST_F(SegmentSumsTest, PlainSumsWithPiecesMeetingEndToEndJoinThem) {
  const auto row = on_line("IJKL", 700);  // I, J, K, L in this order
  const int older = sum(row[1], row[3], P('F'), P('G'), "1", "1", "4");
  facts::segment_facts.segment_sums[older].tail.status = facts::status_deleted;
  const int fresh = sum(row[0], row[1], P('C'), P('D'), "1", "1", "10");
  combine_segment_sums(fresh, 0);
  EXPECT_EQ(relations(), (texts{"CD+GF+IL=14"}));
  EXPECT_EQ(reason_of(kind_segment_relations, 1).rule, resources::rule_none);

  // KL + EH = 3 shares no end with IJ; the fresher IJ + DE = 8 adds exactly one relation.
  const int apart = sum(row[2], row[3], P('E'), P('H'), "1", "1", "3");
  const int relations_before = figure::table_counts.segment_relations_count;
  const int fresher = sum(row[0], row[1], P('D'), P('E'), "1", "1", "8");
  combine_segment_sums(fresher, 0);
  EXPECT_EQ(figure::table_counts.segment_relations_count, relations_before + 1)
      << "IJ and KL lie apart: only the older IJ+... gives a join";
  // apart is checked so the KL sum is known to have been filed.
  EXPECT_NE(apart, 0);
}

class KnownLengthsTest : public SegmentRelationTest {};

// 2AB + CD = 10 with AB = 3 gives CD = 4. When CD = 4 is already known no second copy appears, and
// in both passes the sum is consumed. The lengths are sorted because their order differs between
// passes.
TEST_F(KnownLengthsTest, ANewLengthTurnsASumIntoALengthAndARelationIntoASumConsumingThem) {
  for (bool known_before : {false, true}) {
    figure::reset_for_new_problem();
    SegmentRelationTest::SetUp();
    const int s = sum(P('A'), P('B'), P('C'), P('D'), "2", "1", "10");
    if (known_before) length(P('C'), P('D'), "4");
    const int ab = length(P('A'), P('B'), "3");
    combine_segment_length_with_segment_sums(ab, 0);
    std::vector<std::string> found = lengths();
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (texts{"AB=3", "CD=4"}));
    EXPECT_TRUE(consumed(kind_segment_sums, s)) << known_before;
  }
  figure::reset_for_new_problem();
  SegmentRelationTest::SetUp();
  // AB + CD − EF = 5 with AB = 2 leaves CD − EF = 3, and the relation is consumed.
  const int r = relation({P('A'), P('B'), P('C'), P('D'), P('E'), P('F')}, {"1", "1", "-1"}, "5");
  const int ab = length(P('A'), P('B'), "2");
  combine_segment_length_with_segment_relations(ab, 0);
  EXPECT_EQ(sums().back(), "CD-FE=3");
  EXPECT_TRUE(consumed(kind_segment_relations, r));
}

// From the sum's side, AB + 2CD = 11 and AB = 3 give 2CD = 8, so CD = 4.
TEST_F(KnownLengthsTest, ANewSumTakesAStoredLengthOfOneOfItsSegments) {
  const int s = sum(P('A'), P('B'), P('C'), P('D'), "1", "2", "11");
  const int ab = length(P('A'), P('B'), "3");
  combine_segment_sum_with_segment_length(s, 0);
  EXPECT_EQ(lengths(), (texts{"AB=3", "CD=4"}));
  const facts::reason_head_rec reason = reason_of(kind_segment_lengths, 2);
  EXPECT_EQ(reason.premises[0], (premise_rec{kind_segment_lengths, ab}));
  EXPECT_EQ(reason.premises[1], (premise_rec{kind_segment_sums, s}));
}

// A consumed sum is still a partner of new equal segments: AB = CD turns AB + EF = 7 into CD + EF
// = 7.
TEST_F(KnownLengthsTest, EqualSegmentsReachAConsumedSumToo) {
  const int s = sum(P('A'), P('B'), P('E'), P('F'), "1", "1", "7");
  facts::segment_facts.segment_sums[s].tail.status = facts::status_consumed;
  const int e = equal(P('A'), P('B'), P('C'), P('D'));
  combine_equal_segments_with_segment_sums(e, 0);
  EXPECT_EQ(sums().back(), "CD+FE=7");
}

// On the line I, J, K, IJ = IK − JK and IK = IJ + JK. With IK = x, IJ + DE = 9 becomes x − JK + DE
// = 9, so DE − JK = 9 − x; with IJ = x, IK + DE = 9 becomes DE + JK = 9 − x. A sum whose segment
// on the line has coefficient 2 is left alone.
TEST_F(KnownLengthsTest, ALengthWrittenWithXRewritesAPlainSumOnItsLine) {
  struct Case {
    int length_from, length_to, sum_from, sum_to;  // indices into I, J, K
    const char* coefficient;
    const char* left;
  };
  const Case cases[] = {
      {0, 2, 0, 1, "1", "DE-JK=9-x"},  // IK = x, IJ + DE = 9
      {0, 1, 0, 2, "1", "DE+JK=9-x"},  // IJ = x, IK + DE = 9
      {0, 2, 0, 1, "2", ""},           // 2·IJ + DE = 9: never rewritten
  };
  for (const Case& c : cases) {
    figure::reset_for_new_problem();
    SegmentRelationTest::SetUp();
    const auto row = on_line("IJK", 700);
    const int s = sum(row[c.sum_from], row[c.sum_to], P('D'), P('E'), c.coefficient, "1", "9");
    const int x = length(row[c.length_from], row[c.length_to], "x");
    combine_segment_length_with_segment_sums(x, 0);
    // An empty expectation marks the case where the single sum must stay alone.
    if (*c.left == 0) {
      EXPECT_EQ(figure::table_counts.segment_sums_count, 1);
      continue;
    }
    EXPECT_EQ(sums().back(), c.left);
    const facts::reason_head_rec reason = reason_of(kind_segment_sums, 2);
    EXPECT_EQ(reason.premises[0], (premise_rec{kind_segment_lengths, x}));
    EXPECT_EQ(reason.premises[1], (premise_rec{kind_segment_sums, s}));
    EXPECT_EQ(reason.rule, resources::rule_none);
  }
}

// IJ = x and IK = IJ + JK turn IK + DE + FG = 9 into DE + FG + JK = 9 − x, with no rule and the
// relation first among the premises.
TEST_F(KnownLengthsTest, ANewPlainRelationTakesTheLengthsWrittenWithX) {
  const auto row = on_line("IJK", 700);
  const int x = length(row[0], row[1], "x");
  const int r = relation({row[0], row[2], P('D'), P('E'), P('F'), P('G')}, {"1", "1", "1"}, "9");
  combine_segment_relation_with_segment_length(r, 0);
  EXPECT_EQ(relations().back(), "DE+GF+JK=9-x");
  const facts::reason_head_rec reason = reason_of(kind_segment_relations, 2);
  EXPECT_EQ(reason.premises[0], (premise_rec{kind_segment_relations, r}));
  EXPECT_EQ(reason.premises[1], (premise_rec{kind_segment_lengths, x}));
  EXPECT_EQ(reason.rule, resources::rule_none);
}

}  // namespace
}  // namespace combine::testing
