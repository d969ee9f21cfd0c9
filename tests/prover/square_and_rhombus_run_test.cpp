// A stated square and a stated rhombus, typed as a pupil types them and
// solved as Solve solves them: their lengths follow from one side, or from
// a side and a diagonal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/headless.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/segment_judgements.h"
#include "figure/data/tables.h"
#include "figure/figure.h"
#include "platform/ui.h"
#include "prover/fact_text.h"
#include "resources/theorem_list.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"

namespace {

// Stated squares and rhombi are solved under the headless fixture. The helpers look up stored
// lengths and their reasons by segment letters.
class SquareAndRhombusRun : public test_support::HeadlessRunTest {
 protected:
  // Turns a single letter into that point's index.
  static int at(char letter) { return figure::find_point_by_letter(std::string(1, letter)); }
  // The stored length of PQ and its reason; record 0 when none.
  static int length_of(const char* pq, std::string& value, facts::reason_rec& reason) {
    // Returns the record of PQ's stored length and writes its value. The reason is read only when
    // a record exists, so it stays untouched when the record is 0.
    const int record = facts::known_segment_length(at(pq[0]), at(pq[1]), value);
    if (record > 0) facts::fact_reason(facts::kind_segment_lengths, record, reason, false, facts::reason_access::read);
    return record;
  }
  // Returns the record only, dropping the value.
  static int length_record(const char* pq) {
    std::string value;
    return facts::known_segment_length(at(pq[0]), at(pq[1]), value);
  }
};

// The square's side AB = 2 gives diagonal AC through the square's diagonal-to-side ratio, and
// solving reaches the proof.
TEST_F(SquareAndRhombusRun, ASquaresSideGivesItsDiagonal) {
  ASSERT_TRUE(app::state_problem({{-12, U"ABCD"}, {-6, U"AB2\r"}, {35, U"AC"}},
                                 {{"A", 200, 200}, {"B", 400, 200}, {"C", 400, 400}, {"D", 200, 400}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_TRUE(test_support::stored_facts_hold());
  EXPECT_EQ(solved.result, 2);
  // The finished status text includes the count of facts the run reported.
  EXPECT_EQ(platform::status_text(1), "推理完成，共推出" + std::to_string(solved.reported_facts_count) + "条信息。");
  EXPECT_EQ(prover::fact_text(facts::kind_squares, 1, 0, {}), "ABCD是正方形.");
  std::string value;
  facts::reason_rec reason;
  ASSERT_GT(length_of("AC", value, reason), 0);
  EXPECT_EQ(value, "2'2");
  // AC rests on AB's length and on the diagonal-to-side ratio the square gives.
  ASSERT_EQ(reason.head.premise_count, 2);
  EXPECT_EQ(reason.head.premises[0], (facts::premise_rec{facts::kind_segment_ratios, reason.head.premises[0].record}));
  EXPECT_EQ(reason.head.premises[1], (facts::premise_rec{facts::kind_segment_lengths, length_record("AB")}));
  facts::reason_rec ratio_reason;
  facts::fact_reason(facts::kind_segment_ratios, reason.head.premises[0].record, ratio_reason, false,
                     facts::reason_access::read);
  // The ratio rests first on square record 1, the stated square.
  ASSERT_GE(ratio_reason.head.premise_count, 1);
  EXPECT_EQ(ratio_reason.head.premises[0], (facts::premise_rec{facts::kind_squares, 1}));
  // D stands in the square's row alone: the prover forms no triangle with it.
  EXPECT_EQ(figure::point_at(at('D')).exclusion, figure::exclusion_unnamed);
  EXPECT_NE(figure::point_at(at('A')).exclusion, figure::exclusion_unnamed);
}

// AB 5, AC 6 and BD 8 at 50 pixels.
const std::vector<app::point_place> rhombus{{"A", 100, 300}, {"B", 250, 100}, {"C", 400, 300}, {"D", 250, 500}};

// From AB = 5 and AC = 6, the run derives BD = 8 by substitution, using AB, AC and the rhombus as
// premises.
TEST_F(SquareAndRhombusRun, ARhombusSideAndDiagonalGiveTheOtherDiagonal) {
  ASSERT_TRUE(app::state_problem({{-10, U"ABCD"}, {-6, U"AB5\r"}, {-6, U"AC6\r"}, {35, U"BD"}}, rhombus));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_TRUE(test_support::stored_facts_hold());
  EXPECT_EQ(solved.result, 2);
  std::string value;
  facts::reason_rec reason;
  ASSERT_GT(length_of("BD", value, reason), 0);
  EXPECT_EQ(value, "8");
  EXPECT_EQ(reason.head.rule, resources::rule_substitution);
  ASSERT_EQ(reason.head.premise_count, 3);
  // Both premise lists are sorted by kind and then record, so the comparison ignores the order the
  // prover cited them in.
  std::vector<facts::premise_rec> premises(reason.head.premises.begin(), reason.head.premises.begin() + 3);
  std::vector<facts::premise_rec> expected{{facts::kind_segment_lengths, length_record("AB")},
                                           {facts::kind_segment_lengths, length_record("AC")},
                                           {facts::kind_rhombi, 1}};
  const auto order = [](const facts::premise_rec& p, const facts::premise_rec& q) {
    return std::pair(p.kind, p.record) < std::pair(q.kind, q.record);
  };
  std::sort(premises.begin(), premises.end(), order);
  std::sort(expected.begin(), expected.end(), order);
  EXPECT_EQ(premises, expected);
}

// Diagonals 6 and 8 give each side, and every side is stored as 5.
TEST_F(SquareAndRhombusRun, ARhombusDiagonalsGiveItsSides) {
  // DA is the last side stored: the run stops once it has it.
  ASSERT_TRUE(app::state_problem({{-10, U"ABCD"}, {-6, U"AC6\r"}, {-6, U"BD8\r"}, {35, U"DA"}}, rhombus));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_TRUE(test_support::stored_facts_hold());
  EXPECT_EQ(solved.result, 2);
  for (const char* side : {"AB", "BC", "CD", "DA"}) {
    std::string value;
    facts::reason_rec reason;
    ASSERT_GT(length_of(side, value, reason), 0) << side;
    EXPECT_EQ(value, "5") << side;
  }
}

// A stated rhombus with the 90° angle DAB is proved a square, and the goal row names it so.
TEST_F(SquareAndRhombusRun, ARhombusWithARightAngleIsProvedASquare) {
  ASSERT_TRUE(app::state_problem({{-10, U"ABCD"}, {-5, U"DAB90\r"}, {44, U"ABCD"}},
                                 {{"A", 200, 200}, {"B", 400, 200}, {"C", 400, 400}, {"D", 200, 400}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_TRUE(test_support::stored_facts_hold());
  EXPECT_EQ(solved.result, 2);
  // goal_row returns the proof row of the goal, or null when there is none.
  const app::proof_row* goal = goal_row(solved);
  ASSERT_NE(goal, nullptr);
  EXPECT_EQ(goal->fact_kind, facts::kind_squares);
  EXPECT_EQ(goal->text.rfind("ABCD是正方形", 0), 0u) << goal->text;
}

}  // namespace
