// The report of every new fact: the count and the status panel, the goal
// check while solving, and where the user's pause and stop reach a run.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "facts/data/prover_state.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/new_fact_report.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "platform/platform.h"
#include "statement/solving.h"

namespace {

using facts::report_new_fact;

class NewFactReportTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::reset_platform(); }
  void TearDown() override { platform::reset_platform(); }

  // Queues one event per action; each runs when a pump delivers it.
  static void script(const std::vector<std::function<void()>>& actions) {
    static std::vector<std::function<void()>> pending;
    pending = actions;
    static size_t next = 0;
    next = 0;
    platform::set_input_receiver("MDIForm1", [](const platform::input_event&) {
      if (next < pending.size()) pending[next++]();
    });
    for (size_t i = 0; i < actions.size(); ++i) platform::script_input("MDIForm1", {});
  }
};

TEST_F(NewFactReportTest, CountsAndShowsTheFactWithoutCheckingAReachedGoal) {
  figure::table_counts.reported_facts_count = 11;
  statement::solving.solve_state = statement::solve_goals_reached;
  EXPECT_EQ(report_new_fact("AB=AC", facts::kind_equal_segments, 1), facts::result_stored);
  EXPECT_EQ(figure::table_counts.reported_facts_count, 12);
  EXPECT_EQ(platform::status_text(1), "共推出 12条信息.新增信息:AB=AC");
}

// Each case expects a result and expects every event to have been pumped. Pause then release has
// two events: the pause holds the run until the second event clears it, and the fact is stored.
// Quit or reset during a pause ends the run as stopped, as a plain stop does.
TEST_F(NewFactReportTest, PauseAndStopRequestedByEvents) {
  const auto set_pause = [](int value) { return [value] { facts::state.pause_request = value; }; };
  struct pause_case {
    const char* name;
    std::vector<std::function<void()>> events;
    int result;
  };
  const std::vector<pause_case> cases{
      {"stop", {set_pause(facts::stop_requested)}, facts::result_stopped},
      {"pause then release", {set_pause(facts::pause_requested), set_pause(facts::pause_none)}, facts::result_stored},
      {"pause then quit",
       {[] {
         facts::state.pause_request = facts::pause_requested;
         platform::request_quit();
       }},
       facts::result_stopped},
      {"pause then reset",
       {[] {
         facts::state.pause_request = facts::pause_requested;
         platform::request_reset();
       }},
       facts::result_stopped},
  };
  for (const pause_case& c : cases) {
    // Quit and reset requests persist, so each case starts from a reset platform and no pause.
    platform::reset_platform();
    facts::state.pause_request = facts::pause_none;
    script(c.events);
    EXPECT_EQ(report_new_fact("AB=AC", facts::kind_equal_segments, 1), c.result) << c.name;
    EXPECT_EQ(platform::scripted_events_left(), 0) << c.name;
  }
  // The last case leaves a reset request standing; it is cleared here and the pause request is put
  // back to none.
  platform::clear_reset_request();
  facts::state.pause_request = facts::pause_none;
}

int placed_point(const char* name, int x, int y) {
  const int p = figure::append_point();
  auto& point = figure::point_at(p);
  point.name = name;
  point.x = x;
  point.y = y;
  point.freedom = figure::freedom_free;
  return p;
}

// The single conclusion AB = CD is met by a fact already stored. While solving, reporting it ends
// the run as reached: the status records the fact's record, and the scripted stop is still queued,
// never delivered.
TEST_F(NewFactReportTest, AFactCompletingTheGoalsEndsTheRunBeforeAnyInput) {
  const int a = placed_point("A", 0, 0), b = placed_point("B", 100, 0);
  const int c = placed_point("C", 0, 50), d = placed_point("D", 100, 50);
  figure::table_counts.conclusions_count = 1;
  facts::goal_registry.conclusion_kinds[0] = facts::kind_equal_segments;
  facts::goal_registry.conclusion_equal_segments[0][facts::goal_normal_layer].points = {a, b, c, d};
  std::array<int, 4> positions{};
  std::array<int, 2> lines{};
  lines[0] = figure::line_of_two_points(a, b, positions[0], positions[1]);
  lines[1] = figure::line_of_two_points(c, d, positions[2], positions[3]);
  // Stored before solving: the check only counts recorded proofs then.
  const facts::store_result stored = facts::add_equal_segments({a, b, c, d, positions, lines}, {}, facts::budget_store_only);
  ASSERT_EQ(stored.result, facts::result_stored);
  const int record = stored.record;
  ASSERT_EQ(facts::goal_registry.conclusion_status[0][0], 0);

  statement::solving.solve_state = statement::solve_solving;
  script({[] { facts::state.pause_request = facts::stop_requested; }});
  EXPECT_EQ(report_new_fact("AB=CD", facts::kind_equal_segments, record), facts::result_conclusions_reached);
  EXPECT_EQ(statement::solving.solve_state, statement::solve_goals_reached);
  EXPECT_EQ(facts::goal_registry.conclusion_status[0][0], record);
  EXPECT_EQ(platform::scripted_events_left(), 1);
}

}  // namespace
