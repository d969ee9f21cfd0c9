// What a stored parallelogram gives when its consequences run: its sides,
// its diagonals' midpoint and its angles, the equal areas of the triangles
// its diagonals cut off, and a rhombus when the diagonals are perpendicular.
#include <gtest/gtest.h>

#include "angle_figure_fixture.h"
#include "derived_facts.h"
#include "facts/data/prover_state.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/parallelogram_store.h"
#include "facts/stores/perpendicular_lines_store.h"
#include "resources/theorem_list.h"
#include "rule_selection.h"

namespace facts::testing {
namespace {

class ParallelogramConsequences : public AngleFigureTest {
 protected:
  // ABCD with its diagonals meeting at E.
  void figure(std::array<std::array<int, 2>, 5> at) {
    a = point("A", at[0][0], at[0][1]);
    b = point("B", at[1][0], at[1][1]);
    c = point("C", at[2][0], at[2][1]);
    d = point("D", at[3][0], at[3][1]);
    e = point("E", at[4][0], at[4][1]);
    // Only the two diagonals are made lines here, and E is placed on both of them.
    line({a, e, c});
    line({b, e, d});
  }
  int store_and_run() const {
    // Stores ABCD with no premises and no follow-ups. It returns -1 when the parallelogram is not
    // newly stored (result other than 1); otherwise expand runs its consequences with budget 1 and
    // its result is returned.
    const store_result stored = add_parallelogram({a, b, c, d}, {}, budget_store_only);
    if (stored.result != 1) return -1;
    return parallelogram_store().expand(stored.record, {}, 1);
  }
  static int midpoint_record(int p, int q) {
    int pos_p = 0, pos_m = 0, pos_q = 0, line = 0, record = 0;
    // Passing 0 as the middle point asks for any midpoint of pq; the record is returned only when
    // one is found.
    return find_midpoint(p, 0, q, pos_p, pos_m, pos_q, line, record) > 0 ? record : 0;
  }
};

TEST_F(ParallelogramConsequences, SidesDiagonalsAnglesAndAreasFollowFromTheParallelogram) {
  // E (225, 150) is the midpoint of both diagonals: (100 + 350) / 2 = (300 + 150) / 2 = 225, and
  // (100 + 200) / 2 = 150.
  figure({{{100, 100}, {300, 100}, {350, 200}, {150, 200}, {225, 150}}});
  only_rules theorems{{resources::rule_parallelogram_angles, resources::rule_parallelogram_sides,
                       resources::rule_parallelogram_diagonals}};
  // Set to -1 before the run; with this setting, four area relations are expected from the
  // triangles the diagonals cut off.
  facts::state.derive_areas = -1;
  ASSERT_GE(store_and_run(), 0);
  const auto by = [](int rule) { return cited{{{facts::kind_parallelograms, 1}}, rule}; };
  // Each pass checks one pair of opposite sides, first AB with CD, then BC with DA, for being both
  // parallel and equal.
  for (const auto& [p, q, r, s] : {std::array{a, b, c, d}, std::array{b, c, d, a}}) {
    const int parallel = parallel_record(p, q, r, s);
    ASSERT_GT(parallel, 0);
    EXPECT_EQ(citation(facts::kind_parallel_lines, parallel), by(resources::rule_parallelogram_sides));
    const int equal = equal_segments_record(p, q, r, s);
    ASSERT_GT(equal, 0);
    EXPECT_EQ(citation(facts::kind_equal_segments, equal), by(resources::rule_parallelogram_sides));
  }
  for (const auto& [p, q] : {std::pair{a, c}, std::pair{b, d}}) {
    const int midpoint = midpoint_record(p, q);
    ASSERT_GT(midpoint, 0);
    // ends[1] is the middle point of the stored midpoint fact, which must be E.
    EXPECT_EQ(midpoints_table::live(midpoint).ends[1], e);
    EXPECT_EQ(citation(facts::kind_midpoints, midpoint), by(resources::rule_parallelogram_diagonals));
  }
  for (const auto& [g1, g2] : {std::pair{angle(a, b, c), angle(c, d, a)}, std::pair{angle(b, c, d), angle(d, a, b)}}) {
    const int relation = angle_relation_record(g1, g2, "-1", "0");
    ASSERT_GT(relation, 0);
    EXPECT_EQ(citation(facts::kind_angle_relations, relation), by(resources::rule_parallelogram_angles));
  }
  EXPECT_EQ(figure::table_counts.area_relations_count, 4);
}

TEST_F(ParallelogramConsequences, PerpendicularDiagonalsMakeARhombusAndUnselectedTheoremsGiveNothing) {
  // AC stands upright at x = 200 and BD runs across at y = 150, crossing at E, so the diagonals
  // are perpendicular.
  figure({{{200, 100}, {300, 150}, {200, 200}, {100, 150}, {200, 150}}});
  only_rules none_of_its_theorems{{}};
  // The perpendicular diagonals are stored before the parallelogram, so the parallelogram's run
  // can find them.
  const store_result stored = add_perpendicular_lines({line_through(a, c), line_through(b, d)}, {}, budget_store_only);
  ASSERT_EQ(stored.result, 1);
  const int perpendicular = stored.record;
  ASSERT_GE(store_and_run(), 0);
  ASSERT_EQ(figure::table_counts.rhombi_count, 1);
  // The rhombus appears even with no theorem selected and cites rule_none, while the unselected
  // side, diagonal and area theorems add nothing.
  EXPECT_EQ(citation(facts::kind_rhombi, 1),
            (cited{{{facts::kind_perpendicular_lines, perpendicular}, {facts::kind_parallelograms, 1}},
                   resources::rule_none}));
  EXPECT_EQ(figure::table_counts.equal_segments_count, 0);
  EXPECT_EQ(figure::table_counts.midpoints_count, 0);
  EXPECT_EQ(figure::table_counts.area_relations_count, 0);
}

}  // namespace
}  // namespace facts::testing
