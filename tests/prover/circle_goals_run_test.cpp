// Problems that ask for a circle's area or circumference, or a sector's
// area, stated as a pupil types them: each conclusion files its goal on the
// circle or the three points it names, and Solve answers it once the radius
// (and the sector's angle) is known, before the run or during it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "app/headless.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/circle_quantities.h"
#include "facts/reasons/reasons.h"
#include "facts/stores/segment_stores.h"
#include "figure/angles.h"
#include "figure/circles.h"
#include "figure/data/registry.h"
#include "figure/data/table_counts.h"
#include "figure/figure.h"
#include "platform/platform.h"
#include "prover/goal_check.h"
#include "statement/solving.h"
#include "support/fact_audit.h"
#include "support/loaded_rows.h"
#include "support/solve_run.h"

namespace {

using facts::goal_normal_layer;
using facts::goal_registry;

class CircleGoalsRun : public test_support::HeadlessRunTest {
 protected:
  // The circle centred B through A, as the drawn figure holds it.
  static int circle_about_b() {
    for (int c = 1; c <= figure::table_counts.circles_count; ++c)
      if (figure::circle_at(c).centre == 2 && figure::circle_at(c).points_on.contains(1)) return c;
    return 0;
  }
  static bool proof_holds(const app::solve_outcome& solved, const std::string& text) {
    for (const auto& row : solved.proof_rows)
      if (row.text.find(text) != std::string::npos) return true;
    return false;
  }
  // The index of the first proof row showing a fact of `kind`; -1 none.
  static int row_of(const app::solve_outcome& solved, int kind) {
    for (std::size_t i = 0; i < solved.proof_rows.size(); ++i)
      if (solved.proof_rows[i].fact_kind == kind) return int(i);
    return -1;
  }
};

// A(200,100), B(300,300), C(420,300); D on the circle about B through A.
const std::vector<app::point_place> places{{"A", 200, 100}, {"B", 300, 300}, {"C", 420, 300}, {"D", 300, 180}};
// A placed so that the angle ABC is 60 degrees, or 90.
const std::vector<app::point_place> sixty{{"A", 400, 127}, {"B", 300, 300}, {"C", 420, 300}, {"D", 300, 180}};
const std::vector<app::point_place> right{{"A", 300, 100}, {"B", 300, 300}, {"C", 420, 300}, {"D", 300, 180}};
const app::typed_row triangle_abc{-20, U"ABC"};
const app::typed_row ba_three{-6, U"BA3\r"};
const app::typed_row circle_b_through_a{7, U"BAD"};

TEST_F(CircleGoalsRun, ACircleAreaAskedIsFiledOnItsCircleAndAnsweredFromTheGivenRadius) {
  ASSERT_TRUE(app::state_problem({triangle_abc, ba_three, circle_b_through_a, {58, U"BA"}}, places));
  ASSERT_EQ(figure::table_counts.conclusions_count, 1);
  EXPECT_EQ(goal_registry.conclusion_kinds[0], facts::kind_circle_areas);
  const int circle = circle_about_b();
  ASSERT_GT(circle, 0);
  EXPECT_EQ(goal_registry.conclusion_circle_areas[0][goal_normal_layer].circle, circle);
  EXPECT_TRUE(platform::is_checked("method"));
  EXPECT_TRUE(platform::is_visible("run"));

  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_TRUE(test_support::stored_facts_hold());
  EXPECT_EQ(solved.result, 2);
  // Answered by the check before the run: the prover never started.
  EXPECT_EQ(facts::state.seeding_done, 0);
  ASSERT_EQ(figure::table_counts.circle_areas_count, 1);
  const auto& area = facts::circle_areas_table::live(1);
  EXPECT_EQ(area.circle, circle);
  EXPECT_EQ(area.value, "9\\");
  ASSERT_EQ(area.head.premise_count, 1);
  EXPECT_EQ(area.head.premises[0].kind, facts::kind_segment_lengths);
  const int ba = area.head.premises[0].record;
  ASSERT_GT(ba, 0);
  const auto& length = facts::segment_lengths_table::live(ba);
  EXPECT_EQ(std::minmax(length.points[0], length.points[1]), std::minmax(1, 2));
  EXPECT_EQ(area.head.depth, 1 + facts::stored_depth(facts::kind_segment_lengths, ba));
  EXPECT_EQ(solved.conclusion_status[0], 1);
  const app::proof_row* row = goal_row(solved);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->fact_kind, facts::kind_circle_areas);
  EXPECT_EQ(row->text.rfind("⊙B(A)的面积=!9π~", 0), 0u) << row->text;
  EXPECT_EQ(platform::status_text(1), "推理完成，共推出" + std::to_string(solved.reported_facts_count) + "条信息。");
}

TEST_F(CircleGoalsRun, ACircumferenceAskedIsADecimalOfTheRadiusAndLeavesAutomaticSolvingUnchecked) {
  platform::set_checked("method", false);
  ASSERT_TRUE(app::state_problem({triangle_abc, ba_three, circle_b_through_a, {61, U"BA"}}, places));
  ASSERT_EQ(figure::table_counts.conclusions_count, 1);
  EXPECT_EQ(goal_registry.conclusion_kinds[0], facts::kind_circle_circumferences);
  EXPECT_EQ(goal_registry.conclusion_circle_circumferences[0][goal_normal_layer].circle, circle_about_b());
  EXPECT_FALSE(platform::is_checked("method"));
  EXPECT_TRUE(platform::is_enabled("method"));
  EXPECT_TRUE(platform::is_enabled("method2"));

  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_TRUE(test_support::stored_facts_hold());
  EXPECT_EQ(solved.result, 2);
  ASSERT_EQ(figure::table_counts.circle_circumferences_count, 1);
  const auto& circumference = facts::circle_circumferences_table::live(1);
  EXPECT_EQ(circumference.value, "18.8495");
  EXPECT_NE(circumference.value.find('.'), std::string::npos);
  EXPECT_EQ(circumference.head.premises[0].kind, facts::kind_segment_lengths);
  const app::proof_row* row = goal_row(solved);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->text.rfind("⊙B(A)的周长=!18.8495~", 0), 0u) << row->text;
}

TEST_F(CircleGoalsRun, ASectorAreaAskedRestsOnTheAngleAndTheRadius) {
  struct case_rec {
    const char32_t* angle;
    const char32_t* sector;
    const char* value;
    const std::vector<app::point_place>& places;
  };
  const std::vector<case_rec> cases{
      {U"ABC60\r", U"ABC", "(3/2)\\", sixty},
      {U"ABC90\r", U"ABC", "(9/4)\\", right},
      // The outer points typed the other way round name the same sector.
      {U"ABC60\r", U"CBA", "(3/2)\\", sixty},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    reset();
    ASSERT_TRUE(app::state_problem(
        {triangle_abc, ba_three, {-5, c.angle}, circle_b_through_a, {59, c.sector}}, c.places));
    ASSERT_EQ(figure::table_counts.conclusions_count, 1);
    EXPECT_EQ(goal_registry.conclusion_kinds[0], facts::kind_sector_areas);
    EXPECT_EQ(goal_registry.conclusion_sector_areas[0][goal_normal_layer].points, (std::array<int, 3>{1, 2, 3}));

    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_TRUE(test_support::stored_facts_hold());
    EXPECT_EQ(solved.result, 2);
    ASSERT_EQ(figure::table_counts.sector_areas_count, 1);
    const auto& sector = facts::sector_areas_table::live(1);
    EXPECT_EQ(sector.points, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(sector.value, c.value);
    ASSERT_EQ(sector.head.premise_count, 2);
    EXPECT_EQ(sector.head.premises[0].kind, facts::kind_segment_lengths);
    EXPECT_EQ(sector.head.premises[1].kind, facts::kind_angle_relations);
    const app::proof_row* row = goal_row(solved);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->fact_kind, facts::kind_sector_areas);
    EXPECT_EQ(row->text.rfind("扇形ABC的面积=", 0), 0u) << row->text;
  }
}

TEST_F(CircleGoalsRun, WithoutTheRadiusNoCircleGoalIsReached) {
  for (const app::typed_row& goal : {app::typed_row{58, U"BA"}, app::typed_row{61, U"BA"}, app::typed_row{59, U"ABC"}}) {
    SCOPED_TRACE(goal.code);
    reset();
    // BC is no radius: C is not on the circle.
    ASSERT_TRUE(
        app::state_problem({triangle_abc, {-6, U"BC2\r"}, {-5, U"ABC60\r"}, circle_b_through_a, goal}, sixty));
    ASSERT_EQ(figure::table_counts.conclusions_count, 1);
    const app::solve_outcome solved = app::solve_stated_problem();
    EXPECT_TRUE(test_support::stored_facts_hold());
    EXPECT_NE(solved.solve_state, statement::solve_goals_reached);
    EXPECT_EQ(solved.conclusion_status[0], 0);
    EXPECT_EQ(figure::table_counts.circle_areas_count, 0);
    EXPECT_EQ(figure::table_counts.circle_circumferences_count, 0);
    EXPECT_EQ(figure::table_counts.sector_areas_count, 0);
    // Shown as "系统未能推出结论".
    EXPECT_EQ(solved.diagnosis, 0);
  }
  // A statement holding no value at all has nothing to compute from.
  reset();
  ASSERT_TRUE(app::state_problem({triangle_abc, circle_b_through_a, {58, U"BA"}}, places));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_EQ(solved.conclusion_status[0], 0);
  EXPECT_EQ(figure::table_counts.circle_areas_count, 0);
  EXPECT_EQ(solved.diagnosis, facts::diagnosis_insufficient);
}

TEST_F(CircleGoalsRun, ASectorOfThreePointsWithoutACentreIsFiledButNeverJudged) {
  // No circle at all: none of A, B, C is a centre.
  ASSERT_TRUE(app::state_problem({triangle_abc, ba_three, {-5, U"ABC60\r"}, {59, U"ABC"}}, sixty));
  ASSERT_EQ(figure::table_counts.conclusions_count, 1);
  EXPECT_EQ(goal_registry.conclusion_kinds[0], facts::kind_sector_areas);
  EXPECT_EQ(goal_registry.conclusion_sector_areas[0][goal_normal_layer].points, (std::array<int, 3>{}));
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_TRUE(test_support::stored_facts_hold());
  EXPECT_EQ(solved.conclusion_status[0], 0);
  EXPECT_EQ(figure::table_counts.sector_areas_count, 0);
  EXPECT_NE(solved.solve_state, statement::solve_goals_reached);
  EXPECT_EQ(solved.diagnosis, 0);
}

// The radius becomes known during the run: the goal check's sweep finds
// the area then, resting on that length, one step deeper.
TEST_F(CircleGoalsRun, ARadiusFoundDuringTheRunClosesTheGoalAtTheSweep) {
  ASSERT_TRUE(app::state_problem({triangle_abc, {-5, U"ABC60\r"}, circle_b_through_a, {58, U"BA"}}, sixty));
  ASSERT_EQ(figure::table_counts.conclusions_count, 1);
  statement::solving.solve_state = statement::solve_solving;
  // BA = 3 resting on the given angle (depth 1): depth 2.
  std::string unused;
  const int angle = std::abs(figure::angle_number(1, 2, 3, unused, 0));
  const int given = figure::angle_at(angle).value_relation;
  ASSERT_GT(given, 0);
  facts::reason_rec reason;
  facts::add_premise(facts::kind_angle_relations, given, 0, 0, reason.head);
  const int added = facts::add_segment_length({2, 1, "3"}, reason, facts::budget_store_only).record;
  ASSERT_GT(added, 0);
  ASSERT_EQ(facts::stored_depth(facts::kind_segment_lengths, added), 2);
  // The length alone is no circle area: the goal waits for the sweep.
  EXPECT_EQ(goal_registry.conclusion_status[0][0], 0);
  EXPECT_EQ(figure::table_counts.circle_areas_count, 0);
  EXPECT_EQ(prover::check_conclusions(0, 0), 2);
  ASSERT_EQ(figure::table_counts.circle_areas_count, 1);
  const auto& area = facts::circle_areas_table::live(1);
  EXPECT_EQ(goal_registry.conclusion_status[0][0], 1);
  EXPECT_EQ(area.value, "9\\");
  ASSERT_EQ(area.head.premise_count, 1);
  EXPECT_EQ(area.head.premises[0].record, added);
  EXPECT_EQ(area.head.depth, 3);
  EXPECT_TRUE(test_support::stored_facts_hold());
}

// A circle about B through C, with BC the hypotenuse of a right triangle
// whose legs are given: the run finds the radius, and the proof shows that
// length before the area.
TEST_F(CircleGoalsRun, TheProofWritesTheRadiusFoundBeforeTheAreaOnIt) {
  // AB 3, AC 4 and BC 5 at 50 pixels, the right angle at A.
  ASSERT_TRUE(app::state_problem({{-5, U"BAC90\r"}, {-6, U"AB3\r"}, {-6, U"AC4\r"}, {7, U"BCD"}, {58, U"BC"}},
                                 {{"A", 200, 400}, {"B", 200, 250}, {"C", 400, 400}, {"D", 450, 250}}));
  ASSERT_EQ(figure::table_counts.conclusions_count, 1);
  EXPECT_EQ(goal_registry.conclusion_status[0][0], 0);
  const app::solve_outcome solved = app::solve_stated_problem();
  EXPECT_TRUE(test_support::stored_facts_hold());
  ASSERT_EQ(solved.solve_state, statement::solve_proof_shown);
  EXPECT_EQ(facts::state.seeding_done, 1);
  const int area_row = row_of(solved, facts::kind_circle_areas);
  const int length_row = row_of(solved, facts::kind_segment_lengths);
  ASSERT_GE(area_row, 0);
  ASSERT_GE(length_row, 0);
  EXPECT_LT(length_row, area_row);
  EXPECT_EQ(solved.proof_rows[length_row].text.rfind("BC=5", 0), 0u) << solved.proof_rows[length_row].text;
  EXPECT_EQ(solved.proof_rows[area_row].text.rfind("⊙B(C)的面积=!25π~", 0), 0u) << solved.proof_rows[area_row].text;
  // The area cites one row, the radius's, not the given facts.
  EXPECT_TRUE(std::regex_match(solved.proof_rows[area_row].text, std::regex(".*~\\{\\([0-9]+\\)")))
      << solved.proof_rows[area_row].text;
}

// The goal lists are the problem's, not a level's: an auxiliary level
// saved and taken back leaves them as they were, and a new problem empties
// them.
TEST_F(CircleGoalsRun, TheCircleGoalListsOutlastALevelAndEndWithTheProblem) {
  ASSERT_TRUE(app::state_problem(
      {triangle_abc, ba_three, {-5, U"ABC60\r"}, circle_b_through_a, {58, U"BA"}, {59, U"CBA"}, {61, U"BA"}}, sixty));
  ASSERT_EQ(figure::table_counts.conclusions_count, 3);
  const facts::goal_registry_rec filed = goal_registry;
  EXPECT_EQ(filed.conclusion_circle_areas[0][goal_normal_layer].circle, circle_about_b());
  EXPECT_EQ(filed.conclusion_sector_areas[1][goal_normal_layer].points, (std::array<int, 3>{1, 2, 3}));
  EXPECT_EQ(filed.conclusion_circle_circumferences[2][goal_normal_layer].circle, circle_about_b());
  for (const int level : {figure::first_aid_level, figure::last_aid_level}) {
    SCOPED_TRACE(level);
    figure::save_layer(level);
    // The level finds the answers and a circle of its own.
    figure::find_or_add_circle_by_centre(3, 1, 0);
    app::solve_stated_problem();
    figure::restore_layer(level);
    EXPECT_EQ(goal_registry.conclusion_circle_areas, filed.conclusion_circle_areas);
    EXPECT_EQ(goal_registry.conclusion_sector_areas, filed.conclusion_sector_areas);
    EXPECT_EQ(goal_registry.conclusion_circle_circumferences, filed.conclusion_circle_circumferences);
  }
  figure::reset_for_new_problem();
  EXPECT_EQ(goal_registry.conclusion_circle_areas, decltype(filed.conclusion_circle_areas){});
  EXPECT_EQ(goal_registry.conclusion_sector_areas, decltype(filed.conclusion_sector_areas){});
  EXPECT_EQ(goal_registry.conclusion_circle_circumferences, decltype(filed.conclusion_circle_circumferences){});
}

}  // namespace
