// Stop pressed while the auxiliary search tries a construction ends the
// search there and leaves the problem as it was before Solve: no point,
// line or circle of a trial in the figure or on the board, the statement's
// rows as they stood, and the window taking commands again.
// The sentence records name a field "slots", which Qt's headers take as a
// keyword: they come first.
#include "app/headless.h"
#include "facts/data/aid_state.h"
#include "facts/data/goal_registry.h"
#include "facts/data/prover_state.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "figure/paint.h"
#include "shell_fixture.h"
#include "statement/problem_rows.h"
#include "statement/sentences.h"

#include <QTimer>
#include <QToolButton>
#include <cstdint>
#include <vector>

#include "main_window_fixture.h"

namespace {

class StoppingTheSearch : public MainWindowTest {
 protected:
  // The picture's pixels row by row, leaving out rows y0 .. y1 - 1.
  static std::vector<std::uint32_t> pixels(const platform::canvas& c, int y0 = 0, int y1 = 0) {
    std::vector<std::uint32_t> all;
    for (int y = 0; y < platform::canvas_height(c); ++y)
      if (y < y0 || y >= y1)
        for (int x = 0; x < platform::canvas_width(c); ++x) all.push_back(platform::pixel(c, x, y));
    return all;
  }
};

TEST_F(StoppingTheSearch, StopPressedInsideATrialLeavesTheProblemAsItWasBeforeSolve) {
  // AB ∥ CD ∥ EF, and AB ∥ EC is asked, which is false: the search tries
  // over a thousand constructions when it is not stopped.
  ASSERT_TRUE(app::state_problem({{2, U"ABCD"}, {2, U"CDEF"}, {27, U"ABEC"}},
                                 {{"A", 100, 120}, {"B", 676, 84}, {"C", 80, 300}, {"D", 720, 260}, {"E", 140, 500},
                                  {"F", 684, 466}}));
  const auto counts_before = figure::table_counts;
  std::vector<int> line_kinds_before;
  for (int l = 1; l <= counts_before.lines_count; ++l) line_kinds_before.push_back(figure::line_at(l).line_kind);
  // Solve writes its header ("证明:") under the conclusions; every other
  // row of the problem's picture stays as it is.
  const auto& st = statement::statement_data;
  const int header = (st.first_conclusion_row + counts_before.conclusions_count + 2) * statement::row_height;
  const auto board_before = pixels(figure::board());
  const auto rows_before = pixels(statement::problem_picture(), header, header + statement::row_height);

  // Pressed at the first moment the run takes input while a trial stands:
  // its point is then in the figure.
  int level_when_pressed = 0, points_when_pressed = 0;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (facts::aid_state.aid_level == 0) return;
    level_when_pressed = facts::aid_state.aid_level;
    points_when_pressed = figure::table_counts.points_count;
    poll.stop();
    window->toolbar_button("stop")->click();
  });
  poll.start(0);
  window->toolbar_button("run")->click();
  ASSERT_GT(level_when_pressed, 0);
  EXPECT_GT(points_when_pressed, counts_before.points_count);
  EXPECT_LT(facts::aid_state.pushed_levels, 100) << "the search ended at the press";

  EXPECT_EQ(facts::aid_state.aid_level, 0);
  EXPECT_EQ(figure::table_counts.points_count, counts_before.points_count);
  EXPECT_EQ(figure::table_counts.circles_count, counts_before.circles_count);
  EXPECT_EQ(figure::table_counts.auxiliary_elements_count, 0);
  // The lines of the problem as they were; those the forward proof added
  // for pairs of points are never painted.
  for (int l = 1; l <= figure::table_counts.lines_count; ++l)
    EXPECT_EQ(figure::line_at(l).line_kind,
              l <= counts_before.lines_count ? line_kinds_before[l - 1] : figure::line_kind_prover)
        << "line " << l;
  EXPECT_EQ(figure::table_counts.problem_rows_count, counts_before.problem_rows_count);
  EXPECT_TRUE(pixels(figure::board()) == board_before);
  EXPECT_TRUE(pixels(statement::problem_picture(), header, header + statement::row_height) == rows_before);
  EXPECT_FALSE(platform::is_visible("stop"));

  // No run holds the window: a tool button pops its menu again.
  EXPECT_FALSE(facts::prover_running());
  window->toolbar_button("point")->click();
  EXPECT_EQ(platform::popups_shown().size(), 1u);
}

TEST_F(StoppingTheSearch, UndoWhereStopStoodAsTheRunEndsTakesNothing) {
  // OE = CE does not follow. The toolbar closes up as the run ends, and
  // Undo comes to stand where Stop stood: a press meant for Stop that comes
  // too late lands on Undo, which Solve has refused and the search's trials
  // must not offer again.
  ASSERT_TRUE(app::state_problem({{-11, U"ABCD"}, {9, U"ACBDO"}, {5, U"ABE"}, {25, U"OECE"}},
                                 {{"A", 150, 450}, {"B", 450, 450}, {"C", 530, 180}}));
  platform::set_image("un_do", 33);  // as the last sentence typed leaves it
  window->toolbar_button("run")->click();
  ASSERT_FALSE(facts::prover_running());
  ASSERT_EQ(facts::goal_registry.conclusion_status[0][0], 0) << "the run ends open";
  EXPECT_FALSE(platform::is_visible("stop"));
  const auto counts_after_run = figure::table_counts;
  const auto board_after_run = pixels(figure::board());
  const auto rows_after_run = pixels(statement::problem_picture());

  EXPECT_EQ(platform::image_of("un_do"), 34) << "Undo is not offered after Solve";
  window->toolbar_button("un_do")->click();
  EXPECT_EQ(figure::table_counts.problem_rows_count, counts_after_run.problem_rows_count);
  EXPECT_EQ(figure::table_counts.conclusions_count, 1);
  EXPECT_EQ(figure::table_counts.points_count, counts_after_run.points_count);
  EXPECT_TRUE(pixels(figure::board()) == board_after_run) << "the conclusion's segments OE and CE stay";
  EXPECT_TRUE(pixels(statement::problem_picture()) == rows_after_run) << "the header 求证： and the row stay";
}

}  // namespace
