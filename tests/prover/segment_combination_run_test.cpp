// Lengths, midpoints, equal segments and ratios stated as a pupil types
// them: Solve combines them into the length asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/segment_judgements.h"
#include "figure/points.h"
#include "platform/ui.h"
#include "resources/theorem_list.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"

namespace {

using SegmentCombinationRun = test_support::HeadlessRunTest;

// B is placed between A (x 100) and C (x 450) on one line. The typed AB = 3 and BC = 4 are
// expected to give AC = 3 + 4 = 7 by substitution.
TEST_F(SegmentCombinationRun, TwoLengthsOnALineGiveTheWholeAsked) {
  ASSERT_TRUE(app::state_problem({{1, U"ACB"}, {-6, U"AB3\r"}, {-6, U"BC4\r"}, {35, U"AC"}},
                                 {{"A", 100, 300}, {"C", 450, 300}, {"B", 250, 300}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  EXPECT_GT(solved.conclusion_status[0], 0);
  // stored_length returns the stored value as text and writes the record number into its last
  // argument. The records of AB and BC are read only to check the premises of AC.
  int ac = 0, ab = 0, bc = 0;
  EXPECT_EQ(stored_length("A", "C", ac), "7");
  stored_length("A", "B", ab);
  stored_length("B", "C", bc);
  const facts::reason_head_rec reason = reason_of(facts::kind_segment_lengths, ac);
  ASSERT_EQ(reason.premise_count, 2);
  // The two length premises are listed with the higher record number first, so the check uses max
  // and min rather than the order in which the lengths were typed.
  EXPECT_EQ(reason.premises[0], (facts::premise_rec{facts::kind_segment_lengths, std::max(ab, bc)}));
  EXPECT_EQ(reason.premises[1], (facts::premise_rec{facts::kind_segment_lengths, std::min(ab, bc)}));
  EXPECT_EQ(reason.rule, resources::rule_substitution);
  // At least two rows must exist before the row before the last can be read.
  ASSERT_GE(solved.proof_rows.size(), 2u);
  // The final row is the closing "(证毕)" line checked below, so the last derived fact sits one row
  // before it.
  const app::proof_row& last_fact = solved.proof_rows[solved.proof_rows.size() - 2];
  EXPECT_EQ(last_fact.fact_kind, facts::kind_segment_lengths);
  EXPECT_EQ(last_fact.fact_index, ac);
  EXPECT_EQ(last_fact.rule, resources::rule_substitution);
  EXPECT_EQ(solved.proof_rows.back().text, "(证毕)");
  // For this problem the status line's count and reported_facts_count agree at 4.
  EXPECT_EQ(platform::status_text(1), finished(4));
  EXPECT_EQ(solved.reported_facts_count, 4);
}

// The expected lengths follow from each case's typed rows. Midpoint M with AM = 5 gives MB = 5 and
// AB = 10. AB = CD with AB = 4 gives CD = 4. AB : CD = 3 : 2 with AB = 6 gives CD = 6 × 2 / 3 = 4.
TEST_F(SegmentCombinationRun, AMidpointEqualSegmentsOrARatioCarryAGivenLengthToTheSegmentAsked) {
  struct Case {
    const char* what;
    std::vector<app::typed_row> rows;
    std::vector<app::point_place> places;
    std::vector<std::array<std::string, 3>> lengths;  // segment ends, value
    // The number the finished status text is expected to carry for the case.
    int count;
  };
  // Drawn to the lengths typed: AB = CD, and AB : CD = 3 : 2.
  const std::vector<app::point_place> equal_sides = {{"A", 100, 100}, {"B", 400, 100}, {"C", 150, 300}, {"D", 450, 300}};
  // Here AB runs 300 across and CD runs 200, matching 3 : 2. In equal_sides both run 300.
  const std::vector<app::point_place> sides_in_ratio = {
      {"A", 100, 100}, {"B", 400, 100}, {"C", 150, 300}, {"D", 350, 300}};
  const Case cases[] = {
      {"midpoint",
       {{5, U"ABM"}, {-6, U"AM5\r"}, {35, U"AB"}},
       {{"A", 100, 300}, {"B", 500, 300}},
       {{"M", "B", "5"}, {"A", "B", "10"}},
       5},
      {"equal segments", {{-1, U"ABCD"}, {-6, U"AB4\r"}, {35, U"CD"}}, equal_sides, {{"C", "D", "4"}}, 3},
      {"ratio", {{-7, U"ABCD3/2\r"}, {-6, U"AB6\r"}, {35, U"CD"}}, sides_in_ratio, {{"C", "D", "4"}}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the previous case's problem. The midpoint checks below expect premise records
    // numbered 1, which relies on each case starting from an empty problem.
    reset();
    ASSERT_TRUE(app::state_problem(c.rows, c.places));
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_EQ(solved.result, 2);
    EXPECT_TRUE(test_support::stored_facts_hold());
    for (const auto& [x, y, value] : c.lengths) {
      int record = 0;
      EXPECT_EQ(stored_length(x, y, record), value) << x << y;
    }
    EXPECT_EQ(platform::status_text(1), finished(c.count));
    // Only the midpoint case has its reasons checked. Both MB and AB rest on midpoint record 1 and
    // length record 1, the given AM.
    if (std::string(c.what) == "midpoint") {
      int mb = 0, ab = 0;
      stored_length("M", "B", mb);
      stored_length("A", "B", ab);
      for (int record : {mb, ab}) {
        const facts::reason_head_rec reason = reason_of(facts::kind_segment_lengths, record);
        ASSERT_EQ(reason.premise_count, 2);
        EXPECT_EQ(reason.premises[0], (facts::premise_rec{facts::kind_midpoints, 1}));
        EXPECT_EQ(reason.premises[1], (facts::premise_rec{facts::kind_segment_lengths, 1}));
      }
    }
  }
}

// The flag is set while stating a problem that asks the perimeter of ABC. Stating a second problem
// over the same triangle, with the same first row, sets it back to 0.
TEST_F(SegmentCombinationRun, APerimeterConclusionIsNotedUntilTheNextProblem) {
  const std::vector<app::point_place> triangle = {{"A", 100, 300}, {"B", 300, 300}, {"C", 200, 100}};
  ASSERT_TRUE(app::state_problem({{-1, U"ABAC"}, {60, U"ABC"}}, triangle));
  EXPECT_EQ(facts::goal_registry.triangle_perimeter_asked, 1);
  ASSERT_TRUE(app::state_problem({{-1, U"ABAC"}, {35, U"BC"}}, triangle));
  EXPECT_EQ(facts::goal_registry.triangle_perimeter_asked, 0);
}

}  // namespace
