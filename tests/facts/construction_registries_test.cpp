// The registries of constructions already tried and the candidates the
// auxiliary search may try: each key filed once, what makes a construction
// superfluous, and which of them a popped level takes back.
#include <gtest/gtest.h>

#include <array>

#include "facts/data/segment_fact_tables.h"
#include "facts/tables/segment_candidates.h"
#include "facts/tables/tried_constructions.h"
#include "facts/stores/parallel_lines_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/new_fact_report.h"
#include "judgement_fixture.h"
#include "rules/triangle_pair_records.h"

namespace facts::testing {
namespace {

class ConstructionRegistriesTest : public JudgementTest {};

// A pair is unordered: (7, 3) files entry 1, (3, 7) finds it and gives back entry 1, and the entry
// holds the smaller point first.
TEST_F(ConstructionRegistriesTest, APointPairIsNewOnceInEitherOrder) {
  int entry = 0;
  EXPECT_TRUE(register_point_pair(7, 3, entry));
  EXPECT_EQ(entry, 1);
  EXPECT_FALSE(register_point_pair(3, 7, entry));
  EXPECT_EQ(entry, 1);
  EXPECT_EQ(tried_constructions.tried_constructions2.entries[1].a, 3);
}

TEST_F(ConstructionRegistriesTest, QuadruplesWithoutAPointIgnoreTheirFlag) {
  int entry = 0;
  // With 0 first the third number is not compared, so (0, 5, 7, 9) matches (0, 5, 2, 9); with 4
  // first, 0 and 1 in third place are different keys, so three entries are filed.
  EXPECT_TRUE(register_point_quadruple(0, 5, 2, 9, entry));
  EXPECT_FALSE(register_point_quadruple(0, 5, 7, 9, entry));
  EXPECT_TRUE(register_point_quadruple(4, 5, 0, 9, entry));
  EXPECT_TRUE(register_point_quadruple(4, 5, 1, 9, entry));
  EXPECT_FALSE(register_point_quadruple(4, 5, 1, 9, entry));
  EXPECT_EQ(figure::table_counts.tried_constructions3_count, 3);
  // While a midpoint candidate is recorded a present key counts as new.
  tried_constructions.midpoint_candidate_recorded = 1;
  // Reported as new, yet not filed a second time: the count stays at 3.
  EXPECT_TRUE(register_point_quadruple(4, 5, 1, 9, entry));
  EXPECT_EQ(figure::table_counts.tried_constructions3_count, 3);
}

TEST_F(ConstructionRegistriesTest, TriplesAreKeptInTheOrderOfTheirLine) {
  const int c = point("C", 100, 100), b = point("B", 200, 100);
  const int l = line({c, b});
  // C stands before B: (0, B, C) reads (C, B, 0).
  EXPECT_TRUE(register_point_triple(0, b, c));
  EXPECT_FALSE(register_point_triple(c, b, 0));
  const auto& t = tried_constructions.tried_constructions4.entries[1];
  EXPECT_EQ((std::array{t.line, t.p1, t.p2, t.p3}), (std::array{l, c, b, 0}));
  // Three numbers, such as the extension of CB beyond B, keep their order.
  EXPECT_TRUE(register_point_triple(c, b, 2));
  // Reversing the points gives a second entry; only the exact repeat is refused.
  EXPECT_TRUE(register_point_triple(b, c, 2));
  EXPECT_FALSE(register_point_triple(b, c, 2));
  EXPECT_EQ(figure::table_counts.tried_constructions4_count, 3);
}

TEST_F(ConstructionRegistriesTest, AKnownMidpointMakesTheMidpointConstructionSuperfluous) {
  const int a = point("A", 100, 100), m = point("M", 200, 100), c = point("C", 300, 100);
  const int newest = point("N", 400, 300);
  line({a, m, c});
  midpoint_layer_rec fact;
  fact.ends = {a, m, c};
  store<midpoints_traits>(fact, {});
  // M is stored as the midpoint of AC, so the construction of AC's midpoint, (A, 0, C), is refused
  // and nothing is filed.
  EXPECT_FALSE(register_point_triple(a, 0, c));
  EXPECT_EQ(figure::table_counts.tried_constructions4_count, 0);
  // A midpoint that is the newest point (just made by a trial) does not.
  midpoints_table::live(1).ends = {a, newest, c};
  EXPECT_TRUE(register_point_triple(a, 0, c));
  EXPECT_FALSE(register_point_triple(a, 0, c));
}

TEST_F(ConstructionRegistriesTest, LineConstructionsAlreadyTriedOrKnownAreRefused) {
  const int p = point("P", 150, 300);
  const int m1 = point("A", 100, 100), m2 = point("B", 300, 100);  // M, horizontal
  const int l1 = point("C", 100, 200), l2 = point("D", 300, 200);  // L, horizontal
  const int n1 = point("E", 400, 50), n2 = point("F", 400, 250);   // N, vertical
  const int k1 = point("G", 500, 400), k2 = point("H", 600, 450);  // L', slanted
  const int q = point("Q", 700, 500);
  const int m = line({m1, m2}), l = line({l1, l2}), n = line({n1, n2}), other = line({k1, k2, q});
  add_parallel_lines({l, m}, {}, budget_store_only);
  add_perpendicular_lines({m, n}, {}, budget_store_only);
  int entry = 0;
  // Refused because Q already lies on the line passed as other.
  EXPECT_FALSE(register_line_relation_candidate(q, l, tried_parallel, other, entry));  // Q on L'
  EXPECT_TRUE(register_line_relation_candidate(p, m, tried_parallel, other, entry));
  // L is known parallel to M and N perpendicular to M, so the parallel to L and the perpendicular
  // to N through P are both the line already filed for M; only one entry exists.
  EXPECT_FALSE(register_line_relation_candidate(p, l, tried_parallel, other, entry));
  EXPECT_FALSE(register_line_relation_candidate(p, n, tried_perpendicular, other, entry));
  EXPECT_EQ(figure::table_counts.tried_constructions1_count, 1);
  // Two lines to meet: one record whichever comes first.
  EXPECT_TRUE(register_line_relation_candidate(0, other, tried_perpendicular, l, entry));
  EXPECT_FALSE(register_line_relation_candidate(0, l, tried_perpendicular, other, entry));
  EXPECT_EQ(figure::table_counts.tried_constructions1_count, 2);
  const auto& meet = tried_constructions.tried_constructions1.entries[2];
  // Point 0 asks for the meeting point of two lines; the entry stores l before other whichever was
  // passed first.
  EXPECT_EQ((std::array{meet.point, meet.line1, meet.line2}), (std::array{0, l, other}));
  // Parallel lines never meet.
  EXPECT_FALSE(register_line_relation_candidate(0, m, tried_perpendicular, l, entry));
}

TEST_F(ConstructionRegistriesTest, MidpointCandidatesAreKeptOnceEndsInOrder) {
  // The call with swapped ends finds the first record, and the stored ends are in ascending order,
  // 4 before 9.
  add_midpoint_candidate(9, 0, 4);
  add_midpoint_candidate(4, 0, 9);
  ASSERT_EQ(figure::table_counts.midpoint_candidates_count, 1);
  EXPECT_EQ(segment_candidates.midpoint_candidates[1].layers[0].ends, (std::array{4, 0, 9}));
}

TEST_F(ConstructionRegistriesTest, APoppedLevelKeepsTheRegistriesAndTakesBackTheCandidates) {
  int entry = 0;
  register_point_pair(1, 2, entry);
  // Level 1 is saved after the pair and before the other changes, so the restore decides which of
  // those changes survive.
  figure::save_layer(1);
  register_point_quadruple(3, 4, 0, 5, entry);
  add_midpoint_candidate(6, 0, 8);
  tried_constructions.midpoint_candidate_recorded = 1;
  auto& list = rules::triangle_pair_records.candidate_list1;
  // Index 1 is written, so the list is made two long, and its count is raised to match.
  list.resize(2);
  list[1].layers[0][0].triangle = 1;
  ++figure::table_counts.candidate_list1_count;
  figure::restore_layer(1);
  // The tried registries keep even what was filed after the save: the pair and the quadruple are
  // still found.
  EXPECT_FALSE(register_point_pair(2, 1, entry));
  EXPECT_FALSE(register_point_quadruple(3, 4, 0, 5, entry));
  // The midpoint candidates, the recorded flag, and candidate_list1's count and contents all go
  // back to their state at the save.
  EXPECT_EQ(figure::table_counts.midpoint_candidates_count, 0);
  EXPECT_EQ(tried_constructions.midpoint_candidate_recorded, 0);
  EXPECT_EQ(figure::table_counts.candidate_list1_count, 0);
  EXPECT_EQ(list[1].layers[0][0].triangle, 0);
}

}  // namespace
}  // namespace facts::testing
