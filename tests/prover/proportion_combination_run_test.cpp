// A proportion stated with known lengths of three of its segments: Solve
// carries the lengths through it to the fourth.
#include <gtest/gtest.h>

#include <string>

#include "app/headless.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/reasons/reasons.h"
#include "facts/judgements/segment_judgements.h"
#include "figure/points.h"
#include "platform/ui.h"
#include "resources/theorem_list.h"
#include "support/fact_audit.h"
#include "support/solve_run.h"

namespace {

// length_record returns the record number of the known length of segment XY. It writes that length
// as text into value.
class ProportionCombinationRun : public test_support::HeadlessRunTest {
 protected:
  static int length_record(const std::string& x, const std::string& y, std::string& value) {
    return facts::known_segment_length(point_named(x), point_named(y), value);
  }
};

// Drawn to the lengths typed, 30 pixels a unit, on four lines of different
// directions.
TEST_F(ProportionCombinationRun, ThreeKnownLengthsOfAProportionGiveTheFourthAsked) {
  // The pixel lengths match the typed ones at 30 a unit: AB is 180 = 6, CD is √(54² + 72²) = 90 =
  // 3, EF is √(96² + 72²) = 120 = 4, and GH is 60 = 2. The proportion then gives 6 : 3 = 4 : GH,
  // so GH = 2.
  ASSERT_TRUE(app::state_problem({{-40, U"ABCDEFGH"}, {-6, U"AB6\r"}, {-6, U"CD3\r"}, {-6, U"EF4\r"}, {35, U"GH"}},
                                 {{"A", 60, 60},
                                  {"B", 240, 60},
                                  {"C", 80, 200},
                                  {"D", 134, 272},
                                  {"E", 420, 60},
                                  {"F", 516, 132},
                                  {"G", 430, 260},
                                  {"H", 430, 320}}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 2);
  EXPECT_TRUE(test_support::stored_facts_hold());
  std::string value;
  const int gh = length_record("G", "H", value);
  EXPECT_EQ(value, "2");
  std::string ignored;
  const int ab = length_record("A", "B", ignored);
  const int cd = length_record("C", "D", ignored);
  const int ef = length_record("E", "F", ignored);
  facts::reason_rec reason;
  facts::fact_reason(facts::kind_segment_lengths, gh, reason, false, facts::reason_access::read);
  ASSERT_EQ(reason.head.premise_count, 4);
  facts::reason_head_rec expected;
  // The expected head is built with add_premise, so its order matches the sorting of the stored
  // reason. The proportion is record 1, followed by the three length records.
  facts::add_premise(facts::kind_proportional_segments, 1, 0, 0, expected);
  for (int length : {ab, cd, ef}) facts::add_premise(facts::kind_segment_lengths, length, 0, 0, expected);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(reason.head.premises[i], expected.premises[i]) << i;
  EXPECT_EQ(reason.head.rule, resources::rule_substitution);
  EXPECT_TRUE(facts::segment_facts.proportional_segments[1].tail.status & facts::status_consumed)
      << "the proportion is carried into the length";
  // The five facts counted are the four given ones plus the derived GH.
  EXPECT_EQ(platform::status_text(1), "推理完成，共推出5条信息。");
}

}  // namespace
