// A stated isosceles trapezoid proves its diagonals equal.
#include <gtest/gtest.h>

#include "app/headless.h"
#include "figure/paint.h"
#include "platform/canvas.h"
#include "platform/platform_state.h"
#include "prover/data/fact_kinds.h"
#include "prover/reasons.h"
#include "resources/theorem_list.h"
#include "statement/templates.h"
#include "support/fact_audit.h"

namespace {

TEST(TrapezoidRun, AGivenIsoscelesTrapezoidsDiagonalsAreEqualByItsTheorem) {
  platform::reset_platform();
  statement::load_sentence_templates();
  platform::resize_canvas(figure::board(), 500, 400);
  ASSERT_TRUE(app::state_problem({{-14, U"ABCD"}, {25, U"ACBD"}},
                                 {{"A", 100, 100}, {"B", 300, 100}, {"C", 250, 200}, {"D", 150, 200}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  ASSERT_GT(solved.conclusion_status[0], 0);
  ASSERT_FALSE(solved.proof_rows.empty());
  EXPECT_EQ(solved.proof_rows[0].fact_kind, prover::kind_equal_segments);
  EXPECT_EQ(solved.proof_rows[0].rule, resources::rule_isosceles_trapezoid_diagonals);
  prover::reason_rec reason;
  prover::fact_reason(prover::kind_equal_segments, solved.proof_rows[0].fact_index, reason, false,
                      prover::reason_access::read);
  ASSERT_EQ(reason.head.premise_count, 1);
  EXPECT_EQ(reason.head.premises[0], (prover::premise_rec{prover::kind_trapezoids, 1}));
  platform::reset_platform();
}

}  // namespace

namespace {

// The midpoints M and N of a trapezoid's diagonals look like the midpoints
// of the legs of the same four points taken in a crossing order: MN is
// half the difference of the bases, never half their sum.
TEST(TrapezoidRun, TheMidpointsOfTheDiagonalsAreNotTakenForTheMidline) {
  platform::reset_platform();
  statement::load_sentence_templates();
  platform::resize_canvas(figure::board(), 500, 400);
  ASSERT_TRUE(app::state_problem({{-15, U"ABCD"}, {5, U"ACM"}, {5, U"BDN"}, {25, U"MNAD"}},
                                 {{"A", 100, 100}, {"B", 400, 100}, {"C", 300, 250}, {"D", 150, 250}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_NE(solved.result, 2);
  EXPECT_TRUE(test_support::stored_facts_hold());
  platform::reset_platform();
}

}  // namespace
