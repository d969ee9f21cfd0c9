// Stop pressed while the prover runs ends the run at the next fact it
// stores, where the run takes the user's input.
#include <QTimer>
#include <gtest/gtest.h>

#include "app/headless.h"
#include "app/toolbar.h"
#include "figure/data/table_counts.h"
#include "platform/platform_state.h"
#include "platform/ui.h"
#include "statement/templates.h"

namespace {

class StoppingARun : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    statement::load_sentence_templates();
  }
  void TearDown() override { platform::reset_platform(); }
};

TEST_F(StoppingARun, StopEndsTheRunAtTheNextStoredFact) {
  // The midpoints D, E, F of AC, AB, BC and the parallelogram DAFG: a
  // run that stores a hundred facts and more when it is not stopped.
  ASSERT_TRUE(app::state_problem(
      {{-20, U"ABC"}, {5, U"ACD"}, {5, U"BAE"}, {5, U"CBF"}, {-11, U"DAFG"}, {27, U"CEGB"}},
      {{"A", 458, 141}, {"B", 133, 131}, {"C", 692, 376}}));
  // Pressed at the first moment the running prover takes input; by then
  // it has reported some facts.
  int reported_when_pressed = -1;
  QTimer::singleShot(0, [&reported_when_pressed] {
    reported_when_pressed = figure::table_counts.reported_facts_count;
    app::toolbar_button_click("stop");
  });
  const app::solve_outcome stopped = app::solve_stated_problem();
  EXPECT_EQ(stopped.result, 5);
  ASSERT_GT(reported_when_pressed, 0);
  // No fact after the one whose report took the press.
  EXPECT_EQ(stopped.reported_facts_count, reported_when_pressed);
  EXPECT_LT(stopped.reported_facts_count, 100);  // a full run reports 141
  EXPECT_FALSE(platform::is_visible("stop"));
  EXPECT_FALSE(platform::is_visible("run"));
}

}  // namespace
