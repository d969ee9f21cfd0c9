// Solve hands a stuck circle problem to the auxiliary search, which offers
// every circle its trials and then the lines of centres of circles that
// share a point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/headless.h"
#include "auxiliary/auxiliary_elements.h"
#include "auxiliary/trial_log.h"
#include "facts/data/prover_state.h"
#include "figure/angles.h"
#include "figure/circles.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/points.h"
#include "figure/predicates.h"
#include "platform/ui.h"
#include "resources/theorem_list.h"
#include "resources/theorem_selection.h"
#include "support/fact_audit.h"
#include "standing_trial.h"
#include "support/solve_run.h"
#include "trial_rows.h"

namespace {

using test_support::trials_of;

const std::vector<app::typed_row> bisector_rows{{19, U"OABC"}, {-51, U"BACBCD"}, {25, U"ABCD"}};
const std::vector<app::point_place> bisector_places{{"A", 300, 120}, {"B", 200, 350}, {"C", 420, 380}};

class CircleSearch : public test_support::HeadlessRunTest {
 protected:
  void TearDown() override {
    facts::state.pause_request = facts::pause_none;
    HeadlessRunTest::TearDown();
  }
  // The run stops at the first new fact after a status text that holds
  // `text`, so that the search ends there; `seen` takes the trial standing
  // then.
  void stop_after(const std::string& text) {
    test_support::stop_reading_trial(
        seen, [text](const std::string& status) { return status.find(text) != std::string::npos; });
  }
  // Solve, stopped at the first new fact once the search tried a pair of
  // angles.
  static void solve_until_angle_pairs_tried() {
    platform::bind_status([](int panel, const std::string&) {
      if (panel == 1 && !trials_of("aux_constructions_for_angle_pair").empty())
        facts::state.pause_request = facts::stop_requested;
    });
    app::solve_stated_problem();
    facts::state.pause_request = facts::pause_none;
  }
  static bool tried(const std::string& routine, const std::vector<int>& arguments,
                    const std::vector<auxiliary::trial_rec>& log = auxiliary::trial_log) {
    return std::any_of(log.begin(), log.end(),
                       [&](const auxiliary::trial_rec& row) { return row.routine == routine && row.arguments == arguments; });
  }
  // What Solve tries for the bisector problem once it is stated: the pair
  // of angles at A and the bisector met with the circle again.
  static std::vector<std::pair<std::string, std::vector<int>>> bisector_trials() {
    const int a = point_named("A"), b = point_named("B"), c = point_named("C"), d = point_named("D");
    std::string text;
    const int bad = std::abs(figure::angle_number(b, a, d, text, 0));
    const int dac = std::abs(figure::angle_number(d, a, c, text, 0));
    const int circle = figure::find_circle_of_centre_and_point(point_named("O"), a);
    return {{"aux_constructions_for_angle_pair", {bad, dac}},
            {"aux_line_meets_circle", {a, d, figure::line_through(a, d), circle}}};
  }
  test_support::standing_trial seen;
};

TEST_F(CircleSearch, TheFootOfThePerpendicularFromTheCentreOnADrawnChordIsTriedThroughSolve) {
  // O the circumcentre of ABP; C and D on AB with AC = BD; OC = OD asked.
  // Without the congruence and similarity by two sides and their angle the
  // triangles AOC and BOD do not give it.
  ASSERT_TRUE(app::state_problem({{19, U"OABP"}, {1, U"ABC"}, {1, U"ABD"}, {-1, U"ACBD"}, {25, U"OCOD"}},
                                 {{"A", 280, 390}, {"B", 520, 390}, {"P", 400, 150}, {"C", 340, 390}, {"D", 460, 390}}));
  resources::rule(resources::rule_sas).selected = 0;
  resources::rule(resources::rule_similar_by_sides_and_angle).selected = 0;
  // The run stops at the first fact the search finds, where the trial
  // that found it is looked at.
  test_support::stop_reading_trial(seen, [](const std::string&) { return facts::state.prover_phase == 10; });
  const int points = figure::table_counts.points_count;
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 5);
  const int o = point_named("O");
  const int ab = figure::line_through(point_named("A"), point_named("B"));
  ASSERT_TRUE(tried("aux_drop_perpendicular", {o, ab, ab}));
  ASSERT_GE(seen.elements_count(), 1);
  EXPECT_EQ(seen.texts.back().text, "过O垂直AB的直线交AB于E");
  const int e = seen.point_named("E");
  ASSERT_GT(e, 0);
  EXPECT_EQ(seen.point_places[e], (figure::place{400, 390}));
  // The stop took the trial back.
  EXPECT_EQ(figure::table_counts.points_count, points);
  EXPECT_EQ(point_named("E"), 0);
  facts::state.pause_request = facts::pause_none;
  EXPECT_TRUE(test_support::stored_facts_hold());
}

TEST_F(CircleSearch, CirclesSharingPointsAreMetOnTheLineOfTheirCentresFromEachCentre) {
  // Circles of radius 100 about P (300,300) and Q (450,300) meeting in A
  // and B; PC = QD asked, which nothing gives.
  ASSERT_TRUE(app::state_problem({{7, U"PAC"}, {7, U"QAD"}, {13, U"BPAQA"}, {25, U"ACBD"}},
                                 {{"P", 300, 300}, {"A", 375, 234}, {"C", 229, 371}, {"Q", 450, 300},
                                  {"D", 521, 371}, {"B", 375, 366}}));
  const int p = point_named("P"), q = point_named("Q");
  const int k1 = figure::find_circle_of_centre_and_point(p, point_named("A"));
  const int k2 = figure::find_circle_of_centre_and_point(q, point_named("A"));
  // The second meeting point announced ends the search.
  stop_after("设直线QP与⊙P(A)交于");
  EXPECT_EQ(app::solve_stated_problem().result, 5);
  facts::state.pause_request = facts::pause_none;
  const int centres = figure::line_through(p, q);
  const auto trials = trials_of("aux_line_meets_circle");
  const std::vector<std::vector<int>> expected{{p, q, centres, k2}, {q, p, centres, k1}};
  EXPECT_EQ(trials, expected);
  EXPECT_EQ(seen.point_places.back(), (figure::place{400, 300}));
  EXPECT_TRUE(test_support::stored_facts_hold());
}

TEST_F(CircleSearch, TheBisectorOfAnInscribedAngleIsMetWithTheCircleAgain) {
  // AD bisects the angle BAC of the triangle inscribed in the circle about
  // O; AB = CD asked, which nothing gives.
  ASSERT_TRUE(app::state_problem(bisector_rows, bisector_places));
  const auto expected = bisector_trials();
  solve_until_angle_pairs_tried();
  for (const auto& [routine, arguments] : expected) EXPECT_TRUE(tried(routine, arguments)) << routine;
  EXPECT_TRUE(test_support::stored_facts_hold());
}

// A pupil's next problem starts clean after a Solve that was stopped in the
// search: nothing the last search left makes the new one end before it
// tries what it tries as the program's first problem.
TEST_F(CircleSearch, TheNextProblemAfterAStoppedSearchTriesItsConstructionsAsWhenSolvedFirst) {
  // BD bisects the angle ABC of the same inscribed triangle; AB = CD asked.
  ASSERT_TRUE(app::state_problem({{19, U"OABC"}, {-51, U"ABCACD"}, {25, U"ABCD"}}, bisector_places));
  solve_until_angle_pairs_tried();
  ASSERT_FALSE(trials_of("aux_constructions_for_angle_pair").empty());
  const std::vector<auxiliary::trial_rec> earlier = auxiliary::trial_log;

  ASSERT_TRUE(app::state_problem(bisector_rows, bisector_places));
  const auto expected = bisector_trials();
  // The earlier search tried none of these, so that a Solve that ended at
  // once, its trials still the earlier problem's, is told apart.
  for (const auto& [routine, arguments] : expected) ASSERT_FALSE(tried(routine, arguments, earlier)) << routine;
  solve_until_angle_pairs_tried();
  for (const auto& [routine, arguments] : expected) EXPECT_TRUE(tried(routine, arguments)) << routine;
  EXPECT_TRUE(test_support::stored_facts_hold());
}

}  // namespace
