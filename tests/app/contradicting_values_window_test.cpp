// Given sizes that no figure can have together: Solve reports the
// conditions as contradicting each other instead of answering with a size
// no angle has.
// The sentence records name a field "slots", which Qt's headers take as a
// keyword: they come first.
#include "app/headless.h"
#include "app/menu_commands.h"
#include "facts/data/prover_state.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "shell_fixture.h"
#include "statement/problem_rows.h"
#include "statement/sentences.h"
#include "support/ink.h"

#include <QToolButton>

#include "main_window_fixture.h"
#include "platform/dialogs.h"

namespace {

class ContradictingValues : public MainWindowTest {
 protected:
  // Pixels of the problem window's picture in light red, in rows y0..y1.
  static int red(int y0, int y1) {
    return test_support::colour_count(statement::problem_picture(), platform::palette_colour(12), y0, y1);
  }

};

TEST_F(ContradictingValues, AnglesThatLeaveTheThirdBelowZeroAreConditionsThatContradict) {
  // ∠BAC = 120° and ∠ABC = 100° leave ∠ACB = 180° − 220° = −40°.
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {-5, U"BAC120\r"}, {-5, U"ABC100\r"}, {36, U"ACB"}},
                                 {{"A", 200, 100}, {"B", 100, 300}, {"C", 350, 320}}));
  const int rows = figure::table_counts.problem_rows_count;
  window->toolbar_button("run")->click();

  EXPECT_EQ(facts::state.diagnosis, facts::diagnosis_contradiction);
  EXPECT_EQ(figure::table_counts.problem_rows_count, rows) << "no answer and no (证毕) under the question";
  for (int angle = 1; angle <= figure::table_counts.angles_count; ++angle)
    EXPECT_EQ(figure::angle_at(angle).value.find('-'), std::string::npos) << "no angle holds a size below 0°";
  // "问题的条件可能有错！" in red under the statement.
  const int y = rows * statement::row_height + 60;
  EXPECT_GT(red(y, y + statement::row_height), 0);
  EXPECT_TRUE(platform::status_text(1).starts_with("推理过程结束")) << platform::status_text(1);

  // No figure has the given sizes, so the audit of the stored facts against
  // the drawing has nothing to hold them to: the pupil starts afresh.
  platform::use_responder(true);
  platform::queue_reply(platform::box_reply::discard);
  app::menu_item_clicked("new");
  EXPECT_EQ(figure::table_counts.problem_rows_count, 0);
}

}  // namespace
