// Equal segments with older equal segments: the chain, the circle about a
// common end, and equal sums on two lines.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "combine/equal_segment_chains.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "resources/theorem_list.h"
#include "segment_facts_fixture.h"

namespace combine::testing {
namespace {

using facts::kind_equal_segments;

// Adds nothing to SegmentFactsTest; every test here uses its point, line and fact helpers
// unchanged.
class EqualSegmentChainsTest : public SegmentFactsTest {};

TEST_F(EqualSegmentChainsTest, TwoEqualitiesSharingASegmentChainAndTheChainIsFollowedAtOnce) {
  const int A = point("A", 100, 100), B = point("B", 300, 100), C = point("C", 100, 300), D = point("D", 300, 300);
  const int E = point("E", 500, 100), F = point("F", 500, 300);
  line_of(A, B);
  line_of(C, D);
  line_of(E, F);
  // AB = CD is stored first, so it is the older fact that the chain reaches through the shared
  // segment CD.
  const int first = equal(A, B, C, D);
  const int second = equal(C, D, E, F);
  // Chaining runs from the newer equality only, so AB = EF can come only from pairing it with the
  // older one.
  combine_equal_segments_chain(second, 0);
  const int chained = equality(A, B, E, F);
  ASSERT_GT(chained, 0);
  // The chained fact is already marked as having had its rules applied, rather than left waiting
  // for them.
  EXPECT_NE(status(kind_equal_segments, chained) & facts::status_rules_applied, 0) << "stored with budget 1";
  const facts::reason_head_rec reason = reason_of(kind_equal_segments, chained);
  ASSERT_EQ(reason.premise_count, 2);
  // The premises list the newer fact first, then the older one it was chained with.
  EXPECT_EQ(reason.premises[0], (facts::premise_rec{kind_equal_segments, second}));
  EXPECT_EQ(reason.premises[1], (facts::premise_rec{kind_equal_segments, first}));
}

// A, B and C are each 100 pixels from O, so the three far ends do lie on one circle about O in the
// drawing.
TEST_F(EqualSegmentChainsTest, ThreeSegmentsEqualFromOneEndPutTheirFarEndsOnACircleAboutIt) {
  const int O = point("O", 300, 300), A = point("A", 400, 300), B = point("B", 300, 200), C = point("C", 200, 300);
  for (int p : {A, B, C}) line_of(O, p);
  equal(O, A, O, B);
  const int second = equal(O, A, O, C);
  // The count is taken first so that exactly one new circle can be checked; that newest circle
  // carries the number equal to the count.
  const int circles_before = figure::table_counts.circles_count;
  combine_equal_segments_chain(second, 0);
  EXPECT_GT(equality(O, B, O, C), 0);
  ASSERT_EQ(figure::table_counts.circles_count, circles_before + 1);
  const auto& circle = figure::circle_at(figure::table_counts.circles_count);
  EXPECT_EQ(circle.centre, O);
  for (int p : {A, B, C}) EXPECT_TRUE(circle.points_on.contains(p));
}

// AB = DE and BC = EF, with B between A and C and E between D and F: adding gives AB + BC = DE +
// EF, which is AC = DF.
TEST_F(EqualSegmentChainsTest, EqualSegmentsOnTwoLinesGiveEqualSumsAndForAPerimeterAThreeSegmentRelation) {
  const int A = point("A", 100, 100), B = point("B", 200, 100), C = point("C", 350, 100);
  const int D = point("D", 100, 300), E = point("E", 200, 300), F = point("F", 350, 300);
  const int G = point("G", 500, 250), H = point("H", 500, 400);
  line({A, B, C});
  line({D, E, F});
  line_of(G, H);
  equal(A, B, D, E);
  const int bc_ef = equal(B, C, E, F);
  combine_equal_segments_on_lines(bc_ef, 0);
  EXPECT_GT(equality(A, C, D, F), 0) << "the unions";

  // BC = GH with GH on neither line: AC - GH - DE = 0 once a perimeter is
  // asked (and AB + GH - DF = 0 from AC = DF), nothing before.
  const int bc_gh = equal(B, C, G, H);
  // Finds the segment relation whose three segments, each taken as an unordered pair of points,
  // are the wanted ones and whose value is 0; returns its record number, or 0 when there is none.
  const auto relation_of = [](std::set<std::pair<int, int>> wanted) {
    for (int r = 1; r <= facts::segment_relations_table::kind.index.count(); ++r) {
      const auto& relation = facts::segment_relations_table::live(r);
      std::set<std::pair<int, int>> segments;
      // minmax makes CA and AC the same pair, whichever order the relation stores its ends in.
      for (int k = 0; k < 3; ++k) segments.insert(std::minmax(relation.points[2 * k], relation.points[2 * k + 1]));
      if (segments == wanted && relation.value == "0") return r;
    }
    return 0;
  };
  facts::goal_registry.triangle_perimeter_asked = 0;
  combine_equal_segments_on_lines(bc_gh, 0);
  // With no perimeter asked, the call leaves the relation table empty.
  EXPECT_EQ(facts::segment_relations_table::kind.index.count(), 0);
  facts::goal_registry.triangle_perimeter_asked = 1;
  combine_equal_segments_on_lines(bc_gh, 0);
  const int relation = relation_of({std::minmax(A, C), std::minmax(G, H), std::minmax(D, E)});
  ASSERT_GT(relation, 0);
  const auto& r = facts::segment_relations_table::live(relation);
  // AC carries 1 and GH and DE carry −1, since AC = AB + BC = DE + GH.
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(r.coefficients[k], same_segment(r.points[2 * k], r.points[2 * k + 1], A, C) ? "1" : "-1");
  EXPECT_GT(relation_of({std::minmax(A, B), std::minmax(G, H), std::minmax(D, F)}), 0);
}

}  // namespace
}  // namespace combine::testing
