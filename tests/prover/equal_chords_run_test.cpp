// Four points on a circle, two of their chords given equal, stated as a
// pupil types them: the arcs over the equal chords are equal by the
// corollary of the central angles, and the proof may run through them.
#include <gtest/gtest.h>

#include <vector>

#include "app/headless.h"
#include "facts/data/fact_kinds.h"
#include "facts/reasons/reasons.h"
#include "figure/data/table_counts.h"
#include "resources/theorem_list.h"
#include "support/solve_run.h"
#include "support/theorem_choice.h"

namespace {

class EqualChordsRun : public test_support::HeadlessRunTest {};

TEST_F(EqualChordsRun, EqualChordsOfFourConcyclicPointsGiveEqualArcs) {
  // A, B, C, D round the circle of radius 150 about O, symmetric about the
  // vertical through O: AB = CD, BC and DA not; ∠ACB = ∠CAD asked.
  const std::vector<app::point_place> places{
      {"O", 400, 300}, {"A", 250, 300}, {"B", 310, 180}, {"C", 490, 180}, {"D", 550, 300}};
  const std::vector<app::typed_row> rows{{7, U"OAB"}, {7, U"OAC"}, {7, U"OAD"}, {-1, U"ABCD"}, {30, U"ACBCAD"}};
  for (const bool corollary : {true, false}) {
    SCOPED_TRACE(corollary ? "the corollary chosen" : "the corollary not chosen");
    reset();
    ASSERT_TRUE(app::state_problem(rows, places));
    const test_support::theorem_choice choice{{resources::rule_central_angles, corollary}};
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_EQ(solved.result, 2);
    if (!corollary) {
      EXPECT_EQ(figure::table_counts.equal_arcs_count, 0);
      continue;
    }
    const app::proof_row* arcs = nullptr;
    for (const auto& row : solved.proof_rows)
      if (row.fact_kind == facts::kind_equal_arcs) arcs = &row;
    ASSERT_NE(arcs, nullptr) << rows_of(solved);
    EXPECT_EQ(arcs->text.substr(0, arcs->text.find('.')), "弧AB=弧CD");
    EXPECT_EQ(arcs->rule, resources::rule_central_angles);
    const facts::reason_head_rec reason = reason_of(facts::kind_equal_arcs, arcs->fact_index);
    ASSERT_EQ(reason.premise_count, 2);
    EXPECT_EQ(reason.premises[0].kind, facts::kind_concyclic_points);
    EXPECT_EQ(reason.premises[1].kind, facts::kind_equal_segments);
  }
}

}  // namespace
