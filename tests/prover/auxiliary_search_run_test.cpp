// Problems that forward proving leaves open and Solve finishes by adding an
// auxiliary point: the point, its sentence and the proof that uses it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/headless.h"
#include "auxiliary/trial_log.h"
#include "facts/data/aid_state.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/prover_state.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "platform/messages.h"
#include "platform/ui.h"
#include "resources/theorem_list.h"
#include "statement/solving.h"
#include "support/solve_run.h"
#include "support/theorem_choice.h"

namespace {

class AuxiliarySearchRun : public test_support::HeadlessRunTest {
 protected:
  // Elements are numbered from 1 in these tests; the function returns a reference into the shared
  // text table.
  static const facts::auxiliary_element_text_rec& text_of(int element) {
    return facts::auxiliary_element_data.auxiliary_element_texts[element];
  }
  // A proof row's statement without its reference list, with its rule.
  static std::string statement_of(const app::proof_row& row) { return row.text.substr(0, row.text.find("!~")); }
  // Each row becomes its statement plus its rule number. The list is sorted so that comparisons
  // ignore the order of the proof rows.
  static std::vector<std::string> statements(const app::solve_outcome& solved) {
    std::vector<std::string> all;
    for (const auto& row : solved.proof_rows) all.push_back(statement_of(row) + " " + std::to_string(row.rule));
    std::sort(all.begin(), all.end());
    return all;
  }
};

// A sits above the midpoint of BC, so the foot of the altitude from A is (400, 300).
const std::vector<app::point_place> isosceles_places{{"A", 400, 80}, {"B", 300, 300}, {"C", 500, 300}};

TEST_F(AuxiliarySearchRun, FootOfTheAltitudeProvesTheBaseAnglesEqual) {
  // As the figure with the foot D given is proved.
  const std::vector<std::string> given_foot_proof{"(证毕) 0", "∠ADB=90° 0", "∠BAD=∠DAC 39", "∠CBA=∠ACB 1"};
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {-1, U"ABAC"}, {30, U"ABCACB"}}, isosceles_places));
  // The base-angle rule is switched off so that forward proving alone leaves the goal open and the
  // auxiliary search has to act.
  test_support::theorem_choice off{{resources::rule_isosceles_base_angles, false}};
  const auto solved = app::solve_stated_problem();
  ASSERT_EQ(solved.result, 2) << rows_of(solved);
  EXPECT_EQ(solved.solve_state, 3);
  ASSERT_GE(figure::table_counts.auxiliary_elements_count, 1) << rows_of(solved);
  const int d = figure::find_point_by_letter("D");
  // The foot is the fourth point, numbered right after A, B and C.
  ASSERT_EQ(d, 4);
  EXPECT_EQ(figure::point_at(d).x, 400);
  EXPECT_EQ(figure::point_at(d).y, 300);
  EXPECT_EQ(text_of(1).text, "过A垂直BC的直线交BC于D");
  EXPECT_EQ(text_of(1).kind, facts::kind_perpendicular_lines);
  const auto perpendicular = facts::perpendicular_lines_table::live(text_of(1).fact_number);
  // Layer 0 of element 1 records BC and DA. The perpendicular fact holds the same pair of lines,
  // in either order.
  const auto lines = facts::auxiliary_element_data.auxiliary_elements[1].layers[0].element_lines;
  EXPECT_EQ(lines[0], figure::line_through(2, 3));
  EXPECT_EQ(lines[1], figure::line_through(d, 1));
  EXPECT_TRUE(std::is_permutation(perpendicular.lines.begin(), perpendicular.lines.end(), lines.begin()));

  // The construction's sentence opens the proof, which then runs as it
  // does when the foot is given.
  ASSERT_FALSE(solved.proof_rows.empty());
  EXPECT_EQ(statement_of(solved.proof_rows[0]), "过A垂直BC的直线交BC于D");
  // The expected proof is the given-foot proof plus the construction sentence with its own rule,
  // sorted as statements() sorts.
  auto expected = given_foot_proof;
  expected.push_back(statement_of(solved.proof_rows[0]) + " " + std::to_string(solved.proof_rows[0].rule));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(statements(solved), expected) << rows_of(solved);
  EXPECT_EQ(platform::status_text(1), finished(solved.reported_facts_count));
}

}  // namespace

namespace {

// Without AB = AC the goal cannot be proved. Each kept level adds exactly one point, so the point
// count is 3 plus aid_level, and element n's first point is number 3 + n.
TEST_F(AuxiliarySearchRun, AFailedSearchKeepsOnlyLevelsThatFoundSomething) {
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {30, U"ABCACB"}}, isosceles_places));
  test_support::theorem_choice off{{resources::rule_isosceles_base_angles, false}};
  const auto solved = app::solve_stated_problem();
  EXPECT_LT(solved.result, 2);
  EXPECT_EQ(solved.diagnosis, 0);
  const auto& aid = facts::aid_state;
  EXPECT_LE(aid.aid_level, 8);
  EXPECT_EQ(figure::table_counts.auxiliary_elements_count, aid.aid_level);
  EXPECT_FALSE(auxiliary::trial_log.empty());
  // The figure holds A, B, C and the points of the kept elements only.
  EXPECT_EQ(figure::table_counts.points_count, 3 + aid.aid_level);
  for (int n = 1; n <= figure::table_counts.auxiliary_elements_count; ++n)
    EXPECT_EQ(facts::auxiliary_element_data.auxiliary_elements[n].layers[0].element_points[0], 3 + n);
}

// A script that writes the toolbar's pause word at the first fact the
// search reports, and `then` at the next pump.
class toolbar_script {
 public:
  toolbar_script(int first, int then) {
    // The receiver waits until the prover reaches construction_phase, then writes `first`. On the
    // next pump it writes `then`, and after that it does nothing.
    platform::set_input_receiver(window, [this, first, then](const platform::input_event&) {
      if (step_ == 0 && facts::state.prover_phase == facts::construction_phase) {
        facts::state.pause_request = first;
        step_ = 1;
      } else if (step_ == 1) {
        facts::state.pause_request = then;
        step_ = 2;
      }
    });
    // 5000 empty events are queued so the run has input to pump throughout the search.
    for (int i = 0; i < 5000; ++i) platform::script_input(window, {});
  }
  // The destructor drops leftover events, detaches the receiver and resets pause_request to
  // pause_none, so later tests start without a pending request.
  ~toolbar_script() {
    platform::drop_scripted_input(window);
    platform::set_input_receiver(window, nullptr);
    facts::state.pause_request = facts::pause_none;
  }
  toolbar_script(const toolbar_script&) = delete;
  toolbar_script& operator=(const toolbar_script&) = delete;

 private:
  static constexpr const char* window = "toolbar_script";
  // 0 while waiting for the search, 1 after `first` is written, 2 once `then` is written.
  int step_ = 0;
};

TEST_F(AuxiliarySearchRun, StopInTheSearchTakesTheTrialBackAndHidesTheRunButtons) {
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {-1, U"ABAC"}, {30, U"ABCACB"}}, isosceles_places));
  test_support::theorem_choice off{{resources::rule_isosceles_base_angles, false}};
  // The stop is written both times, so it stays in effect even after the second pump.
  toolbar_script stop(facts::stop_requested, facts::stop_requested);
  const auto solved = app::solve_stated_problem();
  EXPECT_EQ(solved.result, 5);
  for (const char* button : {"postpone", "stop", "run"}) EXPECT_FALSE(platform::is_visible(button)) << button;
  // The stop came inside a trial; the figure holds A, B and C alone again.
  EXPECT_GE(facts::aid_state.pushed_levels, 1);
  // The trial was taken back: at least one level was pushed, yet no element or extra point
  // remains.
  EXPECT_EQ(facts::aid_state.aid_level, 0);
  EXPECT_EQ(figure::table_counts.auxiliary_elements_count, 0);
  EXPECT_EQ(figure::table_counts.points_count, 3);
}

TEST_F(AuxiliarySearchRun, APauseInTheSearchReleasedGoesOnToTheProof) {
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {-1, U"ABAC"}, {30, U"ABCACB"}}, isosceles_places));
  test_support::theorem_choice off{{resources::rule_isosceles_base_angles, false}};
  // The pause is released on the next pump, and the search goes on to the same proof that opens
  // with the construction sentence.
  toolbar_script pause(facts::pause_requested, facts::pause_none);
  const auto solved = app::solve_stated_problem();
  ASSERT_EQ(solved.result, 2);
  ASSERT_FALSE(solved.proof_rows.empty());
  EXPECT_EQ(statement_of(solved.proof_rows[0]), "过A垂直BC的直线交BC于D");
}

}  // namespace
