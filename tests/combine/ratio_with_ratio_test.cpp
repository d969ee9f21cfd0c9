// Ratios with ratios of equal or reciprocal value: the proportion, the ratio
// of corresponding sums or differences, and similar triangles about the
// point where their lines meet.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "combine/ratio_with_ratio.h"
#include "combine/segment_operands.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/triangle_tables.h"
#include "resources/theorem_list.h"
#include "segment_facts_fixture.h"
#include "support/theorem_choice.h"

namespace combine::testing {
namespace {

using facts::kind_segment_ratios;

// Adds to the segment fixture a reader for proportion record 1, which is checked after the
// combiner stores its only proportion.
class RatioWithRatioTest : public SegmentFactsTest {
 protected:
  // The four segments of stored proportion 1, each as its ordered ends.
  static std::set<std::pair<int, int>> proportion_segments() {
    // Each segment's two ends are put in ascending order by std::minmax and gathered in a set, so
    // the comparison ignores which end is listed first and where in the proportion a segment
    // stands; the eight ends are read as four consecutive pairs.
    std::set<std::pair<int, int>> segments;
    const auto& e = facts::proportional_segments_table::live(1).ends;
    for (int k = 0; k < 4; ++k) segments.insert(std::minmax(e[2 * k], e[2 * k + 1]));
    return segments;
  }
};

// With the four lines made in the order GH, EF, CD, AB, the combiner is handed AB : CD and EF : GH
// of value 2/3 and must file one proportion of exactly those four segments, led by GH.
TEST_F(RatioWithRatioTest, TwoRatiosOfOneValueAreHandedOnAsTheirProportionInTheOrderOfTheirLines) {
  const int A = point("A", 100, 100), B = point("B", 200, 100), C = point("C", 100, 200), D = point("D", 250, 200);
  const int E = point("E", 400, 100), F = point("F", 400, 300), G = point("G", 550, 100), H = point("H", 550, 400);
  // Lines added in the order GH, EF, CD, AB: the normal order turns them
  // round.
  for (auto [p, q] : {std::pair{G, H}, {E, F}, {C, D}, {A, B}}) line_of(p, q);
  // The reason handed to the combiner already carries one segment-ratio premise added beforehand;
  // the stored proportion is checked to end with two premises and no rule.
  facts::reason_rec reason;
  facts::add_premise(kind_segment_ratios, 1, 2, 0, reason.head);
  combine_two_ratios(segment_between(A, B), segment_between(C, D), segment_between(E, F), segment_between(G, H),
                     "2/3", reason, 0);
  ASSERT_EQ(facts::proportional_segments_table::kind.index.count(), 1);
  EXPECT_EQ(proportion_segments(),
            (std::set<std::pair<int, int>>{std::minmax(A, B), std::minmax(C, D), std::minmax(E, F), std::minmax(G, H)}));
  // Only the first pair of ends is checked: the lead segment shows which order was chosen.
  const auto& e = facts::proportional_segments_table::live(1).ends;
  // GH : CD = EF : AB.
  EXPECT_EQ(std::minmax(e[0], e[1]), std::minmax(G, H));
  const facts::reason_head_rec stored = reason_of(facts::kind_proportional_segments, 1);
  EXPECT_EQ(stored.rule, resources::rule_none);
  EXPECT_EQ(stored.premise_count, 2);
}

// AB = 100, CD = 200, BF = 150, DH = 300, so AF = 250 and CH = 500 give 1/2. Run from the newer
// ratio, the older is taken as partner and AF : CH is stored by substitution with premises newer
// then older; run from the older, nothing is stored and AF : CH reads back empty.
TEST_F(RatioWithRatioTest, ARatioOfEqualValueIsTakenOnlyWhenOlder) {
  // AB : CD = BF : DH = 1/2 with A, B, F and C, D, H in line order: the
  // unions AF : CH = 1/2.
  for (const bool combine_older : {false, true}) {
    SCOPED_TRACE(combine_older);
    // Each pass starts from empty tables, so both ratios get the same record numbers in both
    // passes.
    figure::reset_for_new_problem();
    const int A = point("A", 100, 100), B = point("B", 200, 100), F = point("F", 350, 100);
    const int C = point("C", 100, 300), D = point("D", 300, 300), H = point("H", 600, 300);
    line({A, B, F});
    line({C, D, H});
    const int older = ratio(B, F, D, H, "1/2");
    const int newer = ratio(A, B, C, D, "1/2");
    // The later filing must get the larger record number; that is what makes one ratio the older.
    ASSERT_GT(newer, older);
    combine_ratio_with_ratio(combine_older ? older : newer, 0);
    int record = 0;
    // record receives the segment-ratio record that gives AF : CH, and the reason is read from it.
    EXPECT_EQ(ratio_value(A, F, C, H, &record), combine_older ? "" : "1/2");
    if (combine_older) continue;
    const facts::reason_head_rec reason = reason_of(kind_segment_ratios, record);
    EXPECT_EQ(reason.rule, resources::rule_substitution);
    ASSERT_EQ(reason.premise_count, 2);
    EXPECT_EQ(reason.premises[0], (facts::premise_rec{kind_segment_ratios, newer}));
    EXPECT_EQ(reason.premises[1], (facts::premise_rec{kind_segment_ratios, older}));
  }
}

// AB : BO = 200 : 100 and OF : FG = 100 : 200, so OB : OA = OF : OG = 1/3 and the triangles share
// the angle at O. Unlike equal values, these reciprocal values are combined from either ratio,
// each pass storing exactly one similarity.
TEST_F(RatioWithRatioTest, ARatioOfReciprocalValueIsTakenWhetherOlderOrNewer) {
  // AB : BO = 2 and OF : FG = 1/2 on two lines through O: triangles OFB and
  // OGA are similar.
  const test_support::theorem_choice choice{{resources::rule_angle_sum, true},
                                            {resources::rule_similar_by_sides_and_angle, true}};
  for (const bool combine_older : {false, true}) {
    SCOPED_TRACE(combine_older);
    figure::reset_for_new_problem();
    const int A = point("A", 100, 300), B = point("B", 300, 300), O = point("O", 400, 300);
    const int F = point("F", 460, 220), G = point("G", 580, 60);
    line({A, B, O});
    line({O, F, G});
    const int older = ratio(A, B, B, O, "2");
    const int newer = ratio(O, F, F, G, "1/2");
    ASSERT_GT(newer, older);
    combine_ratio_with_ratio(combine_older ? older : newer, 0);
    // Exactly one similarity is stored, so its reason is read as record 1.
    ASSERT_EQ(facts::similar_triangles_table::kind.index.count(), 1);
    const facts::reason_head_rec reason = reason_of(facts::kind_similar_triangles, 1);
    EXPECT_EQ(reason.rule, resources::rule_similar_by_sides_and_angle) << "the angle at O and the sides about it";
    EXPECT_EQ(reason.premise_count, 2);
  }
}

// AB : BC = AE : EF = 2 on two lines through A: AB = 200, AC = 300, AE = 200, AF = 300, so
// triangles ABE and ACF are similar about the angle at A. The similarity is filed only while its
// theorem is selected.
TEST_F(RatioWithRatioTest, EqualRatiosOnTwoLinesThroughOnePointGiveSimilarTrianglesOnlyUnderTheirTheorem) {
  for (const bool selected : {true, false}) {
    SCOPED_TRACE(selected);
    figure::reset_for_new_problem();
    // The choice is built inside the loop so each pass's selection holds only for that pass.
    const test_support::theorem_choice choice{{resources::rule_angle_sum, true},
                                              {resources::rule_similar_by_sides_and_angle, selected}};
    const int A = point("A", 100, 300), B = point("B", 300, 300), C = point("C", 400, 300);
    const int E = point("E", 220, 140), F = point("F", 280, 60);
    line({A, B, C});
    line({A, E, F});
    const int older = ratio(A, B, B, C, "2");
    const int newer = ratio(A, E, E, F, "2");
    ASSERT_GT(newer, older);
    combine_ratio_with_ratio(newer, 0);
    ASSERT_EQ(facts::similar_triangles_table::kind.index.count(), selected ? 1 : 0);
    if (!selected) continue;
    const facts::reason_head_rec reason = reason_of(facts::kind_similar_triangles, 1);
    EXPECT_EQ(reason.rule, resources::rule_similar_by_sides_and_angle);
    ASSERT_EQ(reason.premise_count, 2);
    EXPECT_EQ(reason.premises[0], (facts::premise_rec{kind_segment_ratios, newer}));
    EXPECT_EQ(reason.premises[1], (facts::premise_rec{kind_segment_ratios, older}));
    // Checked inside the loop because the fixture's own check in TearDown sees only the last pass,
    // which stores no similarity.
    EXPECT_TRUE(test_support::stored_facts_hold());
  }
}

}  // namespace
}  // namespace combine::testing
