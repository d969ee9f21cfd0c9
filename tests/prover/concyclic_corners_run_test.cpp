// A quadrilateral whose opposite angles make 180 degrees together, stated
// as a pupil types it: its four points lie on one circle, by the theorem of
// the concyclic corners, which runs when it or its converse is chosen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless.h"
#include "facts/data/fact_kinds.h"
#include "resources/theorem_list.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"
#include "support/theorem_choice.h"

namespace {

class ConcyclicCornersRun : public test_support::HeadlessRunTest {};

TEST_F(ConcyclicCornersRun, OppositeCornersMakingAStraightAngleLieOnACircle) {
  // A, B, C and D on the circle of radius 150 about (400, 300).
  const std::vector<app::typed_row> rows{{-38, U"ABCADC180\r"}, {23, U"ABCD"}};
  const std::vector<app::point_place> places{{"A", 250, 300}, {"B", 400, 150}, {"C", 550, 300}, {"D", 490, 420}};
  for (const bool theorem : {true, false}) {
    SCOPED_TRACE(theorem ? "the theorem chosen" : "its converse chosen alone");
    reset();
    ASSERT_TRUE(app::state_problem(rows, places));
    const test_support::theorem_choice choice{{resources::rule_concyclic_supplementary, theorem},
                                              {resources::rule_inscribed_quadrilateral, true}};
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_TRUE(test_support::stored_facts_hold());
    EXPECT_EQ(solved.result, 2);
    const app::proof_row* goal = goal_row(solved);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->fact_kind, facts::kind_concyclic_points);
    EXPECT_EQ(goal->rule, resources::rule_concyclic_supplementary);
  }
}

}  // namespace
