// Sums and relations of segments stated as a pupil types them, with known
// lengths: Solve eliminates the known segments into the length asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/headless.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/segment_judgements.h"
#include "figure/figure.h"
#include "figure/points.h"
#include "platform/platform.h"
#include "platform/ui.h"
#include "resources/theorem_list.h"
#include "support/solve_run.h"

namespace {

// Runs the headless base setup, then gives the board a fixed size before each test.
class SegmentRelationRun : public test_support::HeadlessRunTest {
 protected:
  void SetUp() override {
    HeadlessRunTest::SetUp();
    // Every point placed in these tests (x up to 500, y up to 450) lies within 800 by 600.
    platform::resize_canvas(figure::board(), 800, 600);
  }
};

// With the sum of AB and CD typed as 7 and AB = 3, CD is expected to come out as 7 − 3 = 4.
TEST_F(SegmentRelationRun, AGivenLengthTakenOutOfAGivenSumGivesTheOtherSegmentAsked) {
  ASSERT_TRUE(app::state_problem({{-34, U"ABCD7;"}, {-6, U"AB3\r"}, {35, U"CD"}},
                                 {{"A", 100, 100}, {"B", 250, 100}, {"C", 150, 300}, {"D", 350, 300}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  int cd = 0;
  ASSERT_EQ(stored_length("C", "D", cd), "4");
  const facts::reason_head_rec reason = reason_of(facts::kind_segment_lengths, cd);
  ASSERT_EQ(reason.premise_count, 2);
  // The known length is cited before the sum, each as record 1 of its kind.
  EXPECT_EQ(reason.premises[0], (facts::premise_rec{facts::kind_segment_lengths, 1}));
  EXPECT_EQ(reason.premises[1], (facts::premise_rec{facts::kind_segment_sums, 1}));
  EXPECT_EQ(reason.rule, resources::rule_substitution);
  EXPECT_EQ(platform::status_text(1), finished(3));
}

// CD = 3 and EF = 4 are taken out of the typed relation of AB, CD and EF, so AB is expected to be
// 3 + 4 = 7.
TEST_F(SegmentRelationRun, TwoGivenLengthsTakenOutOfAGivenRelationGiveTheSegmentAsked) {
  ASSERT_TRUE(app::state_problem({{-35, U"ABCDEF"}, {-6, U"CD3\r"}, {-6, U"EF4\r"}, {35, U"AB"}},
                                 {{"A", 100, 100},
                                  {"B", 450, 100},
                                  {"C", 150, 300},
                                  {"D", 300, 300},
                                  {"E", 500, 250},
                                  {"F", 500, 450}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  int ab = 0;
  ASSERT_EQ(stored_length("A", "B", ab), "7");
  // Records are numbered from 1, so at least one relation must exist before record 1 is read.
  ASSERT_GE(figure::table_counts.segment_relations_count, 1);
  EXPECT_EQ(facts::segment_facts.segment_relations[1].tail.status & facts::status_consumed, facts::status_consumed)
      << "the relation was carried over whole";
  // The relation without CD is the sum AB - EF = 3, or the length of AB
  // at once; a sum left in between is carried over whole too.
  for (int s = 1; s <= figure::table_counts.segment_sums_count; ++s)
    EXPECT_EQ(facts::segment_facts.segment_sums[s].tail.status & facts::status_consumed, facts::status_consumed);
  // The proof's last fact rests on the relation and both lengths.
  int cd = 0, ef = 0;
  stored_length("C", "D", cd);
  stored_length("E", "F", ef);
  const facts::reason_head_rec reason = reason_of(facts::kind_segment_lengths, ab);
  ASSERT_EQ(reason.premise_count, 3);
  EXPECT_EQ(reason.premises[0], (facts::premise_rec{facts::kind_segment_relations, 1}));
  // As with the sum of two lengths, the length premises come with the higher record first,
  // whichever of CD and EF was stored first.
  EXPECT_EQ(reason.premises[1], (facts::premise_rec{facts::kind_segment_lengths, std::max(cd, ef)}));
  EXPECT_EQ(reason.premises[2], (facts::premise_rec{facts::kind_segment_lengths, std::min(cd, ef)}));
  ASSERT_GE(solved.proof_rows.size(), 2u);
  const app::proof_row& last_fact = solved.proof_rows[solved.proof_rows.size() - 2];
  EXPECT_EQ(last_fact.fact_kind, facts::kind_segment_lengths);
  EXPECT_EQ(last_fact.fact_index, ab);
  // The finished count is checked against the outcome's own count, bounded below by 4, rather than
  // against a fixed number.
  EXPECT_EQ(platform::status_text(1), finished(solved.reported_facts_count));
  EXPECT_GE(solved.reported_facts_count, 4);
}

}  // namespace
