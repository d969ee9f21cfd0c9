// What a new pair of perpendicular lines gives: two perpendiculars to one
// line are parallel, once; the right angles at the foot; a diameter
// perpendicular to a chord halves it; lines without a common point give
// nothing at a foot.
#include <gtest/gtest.h>

#include <string>

#include "facts/data/line_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/tables1/perpendicular_lines_store.h"
#include "figure/angles.h"
#include "figure/circles.h"
#include "judgement_fixture.h"
#include "prover/data/fact_kinds.h"
#include "prover/reasons.h"
#include "resources/theorem_list.h"
#include "rule_selection.h"
#include "rules/perpendicular_consequences.h"

namespace facts {
namespace {

class PerpendicularConsequences : public testing::JudgementTest {
 protected:
  static int perpendicular(int first, int second) {
    prover::reason_rec given;
    given.head.depth = 1;
    return add_perpendicular_lines({first, second}, given, budget_store_only).record;
  }
  // The consequences as the main loop runs them: the fact its one premise.
  static int consequences(int record) {
    prover::reason_rec premise;
    prover::add_premise(prover::kind_perpendicular_lines, record, 0, 0, premise.head);
    int budget = budget_store_only;
    return rules::perpendicular_consequences(record, premise, budget);
  }
  static std::string angle_value(int a, int b, int c) {
    std::string text;
    const int angle = figure::angle_number(a, b, c, text, 0);
    return angle == 0 ? "none" : figure::angle_at(angle < 0 ? -angle : angle).value;
  }
};

TEST_F(PerpendicularConsequences, TwoPerpendicularsToOneLineAreParallelOnce) {
  for (bool selected : {false, true}) {
    SCOPED_TRACE(selected ? "rule 15 selected" : "rule 15 deselected");
    figure::reset_for_new_problem();
    const int a = point("A", 100, 100), b = point("B", 200, 100), c = point("C", 100, 200),
              f = point("F", 200, 200);
    const int ab = line({a, b}), ac = line({a, c}), cf = line({c, f});
    const facts::testing::only_rules rules(selected ? std::vector<int>{resources::rule_unique_perpendicular}
                                                    : std::vector<int>{});
    const int first = perpendicular(ab, ac), second = perpendicular(cf, ac);
    ASSERT_EQ(first, 1);
    ASSERT_EQ(second, 2);
    EXPECT_LE(consequences(first), 1);
    EXPECT_LE(consequences(second), 1);
    EXPECT_LE(consequences(second), 1);
    EXPECT_EQ(angle_value(b, a, c), "90");
    EXPECT_EQ(angle_value(f, c, a), "90");
    if (!selected) {
      EXPECT_EQ(figure::table_counts.parallel_lines_count, 0);
      continue;
    }
    ASSERT_EQ(figure::table_counts.parallel_lines_count, 1);
    const auto& parallel = parallel_lines_table::live(1);
    EXPECT_TRUE((parallel.lines == std::array<int, 2>{ab, cf}) || (parallel.lines == std::array<int, 2>{cf, ab}));
    prover::reason_rec reason;
    prover::fact_reason(prover::kind_parallel_lines, 1, reason, false, prover::reason_access::read);
    EXPECT_EQ(reason.head.rule, resources::rule_unique_perpendicular);
    ASSERT_EQ(reason.head.premise_count, 2);
    EXPECT_EQ(reason.head.premises[0], (prover::premise_rec{prover::kind_perpendicular_lines, 2}));
    EXPECT_EQ(reason.head.premises[1], (prover::premise_rec{prover::kind_perpendicular_lines, 1}));
  }
}

TEST_F(PerpendicularConsequences, ADiameterPerpendicularToAChordHalvesIt) {
  const facts::testing::only_rules rules({resources::rule_diameter_chord});
  const int o = point("O", 200, 200), p = point("P", 200, 250), t = point("T", 200, 70);
  const int x1 = point("X", 80, 250), x2 = point("Y", 320, 250);
  const int diameter = line({t, o, p}), chord = line({x1, p, x2});
  const int circle = figure::find_or_add_circle_by_centre(o, x1, 130);
  ASSERT_GT(circle, 0);
  for (int q : {x2, t}) figure::register_point_on_circle(q, circle);
  const int fact = perpendicular(diameter, chord);
  ASSERT_GT(fact, 0);
  EXPECT_LE(consequences(fact), 1);
  bool halved = false;
  for (int m = 1; m <= figure::table_counts.midpoints_count; ++m)
    if (midpoints_table::live(m).ends[1] == p) halved = true;
  EXPECT_TRUE(halved);
  // The chords from X and Y to T, where the diameter meets the circle.
  bool equal_chords = false;
  for (int e = 1; e <= figure::table_counts.equal_segments_count; ++e) {
    const auto points = equal_segments_table::live(e).points;
    int ends_at_t = 0;
    for (int q : points) ends_at_t += q == t;
    if (ends_at_t == 2) equal_chords = true;
  }
  EXPECT_TRUE(equal_chords);
}

TEST_F(PerpendicularConsequences, LinesWithoutACommonPointGiveNothingAtAFoot) {
  const facts::testing::only_rules rules({resources::rule_diameter_chord});
  const int a = point("A", 100, 100), b = point("B", 200, 100);
  const int d = point("D", 300, 150), e = point("E", 300, 250);
  const int fact = perpendicular(line({a, b}), line({d, e}));
  ASSERT_GT(fact, 0);
  EXPECT_EQ(consequences(fact), 0);
  EXPECT_EQ(figure::table_counts.angle_relations_count, 0);
  EXPECT_EQ(figure::table_counts.midpoints_count, 0);
  EXPECT_EQ(figure::table_counts.tangents_count, 0);
}

}  // namespace
}  // namespace facts
