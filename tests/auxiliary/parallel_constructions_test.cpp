// The parallel through a point to a line, met with another line: where the
// new point stands, what it states, and when nothing is built.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless.h"
#include "auxiliary/intersections.h"
#include "auxiliary/parallel_constructions.h"
#include "auxiliary/trial_log.h"
#include "facts/data/aid_state.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/prover_state.h"
#include "facts/judgements/line_judgements.h"
#include "facts/tables/tried_constructions.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "support/solve_run.h"
#include "auxiliary/trial_stop.h"

namespace {

using test_support::HeadlessRunTest;

class ParallelMeetTest : public HeadlessRunTest {
 protected:
  void TearDown() override {
    facts::state.pause_request = facts::pause_none;
    HeadlessRunTest::TearDown();
  }
  // The midline of triangle ABC through the midpoint D of AB meets AC at E.
  static void state_midline() {
    ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {5, U"ABD"}, {-22, U"DBCACE"}, {25, U"AEEC"}},
                                   {{"A", 300, 80}, {"B", 150, 380}, {"C", 500, 380}}));
  }
  static int line(const char* a, const char* b) { return figure::line_through(point_named(a), point_named(b)); }
  static bool has_premise(const facts::reason_head_rec& head, int kind, int record) {
    for (int i = 0; i < head.premise_count; ++i)
      if (head.premises[i] == facts::premise_rec{kind, record}) return true;
    return false;
  }
};

TEST_F(ParallelMeetTest, TheParallelThroughBToACMeetsTheMidlineAtANewPoint) {
  state_midline();
  const int b = point_named("B"), ac = line("A", "C"), de = line("D", "E");
  ASSERT_GT(ac, 0);
  ASSERT_GT(de, 0);
  ASSERT_EQ(figure::table_counts.points_count, 5);
  // Stopped at the second fact it reports, once F is registered.
  test_support::stop_at_report(2);
  ASSERT_EQ(auxiliary::aux_parallel_meet(b, ac, de), 5);

  const int f = point_named("F");
  ASSERT_EQ(f, 6);
  EXPECT_EQ(figure::point_at(f).x, 50);
  EXPECT_EQ(figure::point_at(f).y, 230);
  ASSERT_EQ(figure::table_counts.auxiliary_elements_count, 1);
  const auto& element = facts::auxiliary_element_data.auxiliary_elements[1].layers[0];
  const int fb = line("F", "B");
  EXPECT_EQ(element.element_points[0], f);
  EXPECT_EQ(element.element_lines, (std::array<int, 2>{de, fb}));
  const auto& text = facts::auxiliary_element_data.auxiliary_element_texts[1];
  // AC is named by its ends in their order along the line.
  EXPECT_EQ(text.text, "过B平行CA的直线交DE于F");
  EXPECT_EQ(text.kind, facts::kind_parallel_lines);

  int record = 0;
  ASSERT_NE(facts::lines_known_parallel(ac, fb, record), 0);
  EXPECT_EQ(text.fact_number, record);
  const auto& parallel = facts::parallel_lines_table::live(record).head;
  EXPECT_EQ(parallel.premise_count, 1);
  EXPECT_TRUE(has_premise(parallel, facts::kind_auxiliary_element_texts, 1));
  // F joins the line DE under the parallel.
  bool collinear_by_parallel = false;
  for (int r = 1; r <= figure::table_counts.collinear_points_count; ++r) {
    const auto& fact = facts::collinear_points_table::live(r);
    if (fact.fact_points[2] == f) collinear_by_parallel = has_premise(fact.head, facts::kind_parallel_lines, record);
  }
  EXPECT_TRUE(collinear_by_parallel);
}

TEST_F(ParallelMeetTest, APointOnTheOtherLineOrAKnownParallelBuildsNothing) {
  state_midline();
  const int a = point_named("A"), d = point_named("D");
  const int ac = line("A", "C"), bc = line("B", "C"), de = line("D", "E");
  const int points = figure::table_counts.points_count;
  // D lies on DE; DE ∥ BC is given.
  EXPECT_EQ(auxiliary::aux_parallel_meet(d, ac, de), 0);
  EXPECT_EQ(auxiliary::aux_parallel_meet(a, bc, de), 0);
  EXPECT_EQ(facts::aid_state.aid_level, 0);
  EXPECT_EQ(figure::table_counts.points_count, points);
  EXPECT_EQ(figure::table_counts.auxiliary_elements_count, 0);
}

TEST_F(ParallelMeetTest, APointOnTheFirstLineAsksForTheMeetingOfTheTwoLinesOnce) {
  state_midline();
  // The medians CD and BE meet where no point stands yet.
  const int cd = line("C", "D"), be = line("B", "E");
  ASSERT_GT(cd, 0);
  ASSERT_GT(be, 0);
  const int points = figure::table_counts.points_count;
  auxiliary::trial_log.clear();
  // C lies on CD: the parallel through C is CD itself.
  EXPECT_EQ(auxiliary::aux_parallel_meet(point_named("C"), cd, be), 0);
  EXPECT_EQ(figure::table_counts.points_count, points);
  ASSERT_EQ(auxiliary::trial_log.size(), 2u);
  EXPECT_EQ(auxiliary::trial_log[0].routine, "aux_intersect_two_lines");
  EXPECT_EQ(auxiliary::trial_log[0].result, 0);
  // The meeting of the medians counts as tried: asked for again, it builds
  // nothing and so reports nothing a stop could catch.
  test_support::stop_at_report(1);
  EXPECT_EQ(auxiliary::aux_intersect_two_lines(be, cd, false), 0);
  EXPECT_EQ(figure::table_counts.points_count, points);
}

TEST_F(ParallelMeetTest, TheMeetingOfTheMediansIsBuiltWhenNotAskedForBefore) {
  state_midline();
  test_support::stop_at_report(1);
  EXPECT_EQ(auxiliary::aux_intersect_two_lines(line("B", "E"), line("C", "D"), false), 5);
}

}  // namespace

namespace {

using ParallelsThroughThirdPointTest = ParallelMeetTest;

// Through the third point the parallel to a line through the first, met
// with the join of one of its points to the second; then the parallel to
// that join met with the line; then the points' roles turn.
TEST_F(ParallelsThroughThirdPointTest, TheTrialsComeInTheOrderOfThePointsTheirLinesAndTheirJoins) {
  state_midline();
  // The lines through A, D and B as the figure lists them: AB (B, D, A),
  // AC (C, E, A), BC, DE, BE, CD.
  const int ab = line("A", "B"), ac = line("A", "C"), bc = line("B", "C"), de = line("D", "E");
  const int be = line("B", "E"), cd = line("C", "D");
  ASSERT_EQ(figure::table_counts.lines_count, 6);
  const int a = point_named("A"), d = point_named("D"), b = point_named("B");
  auxiliary::trial_log.clear();
  EXPECT_LT(auxiliary::aux_parallels_through_third_point(a, d, b, ab), 2);

  const std::vector<std::vector<int>> expected{
      // A first, AB left out: AC with its points C and E joined to D.
      {b, ac, cd}, {b, cd, ac}, {b, ac, de}, {b, de, ac},
      // D first: DE with E joined to B, CD with C joined to B.
      {a, de, be}, {a, be, de}, {a, cd, bc}, {a, bc, cd},
      // B first: BC with C joined to A, BE with E joined to A.
      {d, bc, ac}, {d, ac, bc}, {d, be, ac}, {d, ac, be}};
  std::vector<std::vector<int>> tried;
  for (const auto& trial : auxiliary::trial_log)
    if (trial.routine == "aux_parallel_meet") tried.push_back(trial.arguments);
  EXPECT_EQ(tried, expected);
}

}  // namespace
