// A fact found from two triangles that are congruent once a point is taken
// on a line: the shown proof makes the point first, on a line named by the
// points that fix it, and each row follows from the rows it cites.
#include <gtest/gtest.h>

#include <string>

#include "app/headless.h"
#include "resources/theorem_list.h"
#include "statement/sentences.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"
#include "support/theorem_choice.h"

namespace {

class PairThroughPoint : public test_support::HeadlessRunTest {};

TEST_F(PairThroughPoint, TheBisectorProofBuildsItsPointBeforeUsingIt) {
  // AD halves the angle BAC and BD = DC is given, though A is drawn off the
  // perpendicular bisector of BC: the drawing contradicts the givens, so no
  // fact can hold in it and only the tables' invariants are checked. The
  // triangles ABD and ACD have supplementary angles at D; the point E on DA
  // with CE = CD makes ABD and ACE congruent.
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {-51, U"BACBCD"}, {-1, U"BDDC"}, {25, U"ABAC"}},
                                 {{"A", 200, 60}, {"B", 120, 300}, {"C", 380, 300}}))
      << statement::statement_data.clash_message;
  const test_support::theorem_choice off{{resources::rule_bisector_proportion, false}};
  const auto solved = app::solve_stated_problem();
  ASSERT_EQ(solved.result, 2) << rows_of(solved);
  ASSERT_EQ(solved.proof_rows.size(), 5u) << rows_of(solved);
  const auto& rows = solved.proof_rows;
  EXPECT_EQ(rows[0].text, "在直线DA上取一点E使得∠CED=∠EDC!~（辅助量、点、线）");
  EXPECT_EQ(rows[1].text, "DC=EC!~(5)");
  // The congruence rests on BD = DC, the construction's sides and angles
  // and the bisector; AB = AC is a side of both triangles.
  EXPECT_EQ(rows[2].text, "△ABD≌△ACE!~(已知条件3 、6 、5 、2)");
  EXPECT_EQ(rows[3].text, "AB=AC!~(7)");
  // Every condition is used: none is reported as not needed.
  EXPECT_EQ(solved.diagnosis, 0);
  EXPECT_TRUE(test_support::table_invariant_faults().empty());
}

}  // namespace
