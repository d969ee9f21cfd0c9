// A computation problem whose asked length the prover cannot reach: the
// auxiliary search sets the length to the unknown x, and that stays after
// the search fails.
#include <gtest/gtest.h>

#include <string>

#include "facts/data/auxiliary_element_table.h"
#include "facts/data/fact_kinds.h"
#include "support/solve_run.h"

namespace {

class AskedUnknownRun : public test_support::HeadlessRunTest {};

TEST_F(AskedUnknownRun, AnUnreachedLengthIsSetToXOnceAndKeptAfterTheSearch) {
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {-6, U"BC10\r"}, {35, U"AB"}},
                                 {{"A", 200, 100}, {"B", 100, 300}, {"C", 350, 300}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.conclusion_status[0], 0);
  const auto& texts = facts::auxiliary_element_data.auxiliary_element_texts;
  int unknowns = 0;
  for (int e = 1; e <= figure::table_counts.auxiliary_elements_count; ++e)
    unknowns += texts[e].text.rfind("设直线", 0) == 0;
  EXPECT_EQ(unknowns, 1);
  ASSERT_GE(figure::table_counts.auxiliary_elements_count, 1);
  EXPECT_EQ(texts[1].text, "设直线AB= x");
  EXPECT_EQ(texts[1].kind, facts::kind_segment_lengths);
  int record = 0;
  EXPECT_EQ(stored_length("A", "B", record), "x");
  EXPECT_EQ(texts[1].fact_number, record);
  const facts::reason_head_rec reason = reason_of(facts::kind_segment_lengths, record);
  ASSERT_EQ(reason.premise_count, 1);
  EXPECT_EQ(reason.premises[0], (facts::premise_rec{facts::kind_auxiliary_element_texts, 1}));
  EXPECT_NE(solved.result, 2);
  EXPECT_EQ(solved.diagnosis, 0);
}

}  // namespace
