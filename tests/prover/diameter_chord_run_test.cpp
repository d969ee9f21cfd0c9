// A diameter perpendicular to a chord, stated as a pupil types it and
// solved as Solve solves it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless.h"
#include "facts/data/fact_kinds.h"
#include "facts/reasons/reasons.h"
#include "resources/theorem_list.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"

namespace {

using app::typed_row;

class DiameterChordRun : public test_support::HeadlessRunTest {};

// The circle about O through A, B, C and D with CD ∥ AB, and M the foot of
// the perpendicular from O to AB: M is as far from C as from D, in the one
// row that reads the parallel chord off the diameter through M.
TEST_F(DiameterChordRun, TheFootOnOneChordIsAsFarFromTheEndsOfAParallelChord) {
  ASSERT_TRUE(app::state_problem({{7, U"OAB"}, {7, U"OAC"}, {10, U"CABOAD"}, {14, U"OABM"}, {25, U"MCMD"}},
                                 {{"O", 300, 300},
                                  {"A", 180, 210},
                                  {"B", 420, 210},
                                  {"C", 210, 420},
                                  {"D", 390, 420},
                                  {"M", 300, 210}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_TRUE(test_support::stored_facts_hold());
  std::string rows;
  for (const auto& row : solved.proof_rows) rows += row.text + "\n";
  EXPECT_EQ(solved.result, 2) << rows;
  const app::proof_row* goal = goal_row(solved);
  ASSERT_NE(goal, nullptr) << rows;
  // One row: not by way of the congruent triangles OCM and ODM.
  EXPECT_EQ(goal, &solved.proof_rows.front()) << rows;
  EXPECT_EQ(goal->rule, resources::rule_diameter_chord) << rows;
  const facts::reason_head_rec reason = reason_of(goal->fact_kind, goal->fact_index);
  bool cites_parallel = false;
  for (int i = 0; i < reason.premise_count; ++i)
    cites_parallel = cites_parallel || reason.premises[i].kind == facts::kind_parallel_lines;
  EXPECT_TRUE(cites_parallel) << rows;
}

}  // namespace
