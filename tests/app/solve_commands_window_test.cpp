// The main window's solving and undo commands on a stated problem: the
// step-by-step display, the undo of a row that asks for a value, and a
// conclusion row typed away again.
// The sentence records name a field "slots", which Qt's headers take as a
// keyword: they come first.
#include "app/headless.h"
#include "facts/data/equations.h"
#include "facts/data/goal_registry.h"
#include "facts/data/prover_state.h"
#include "figure/data/table_counts.h"
#include "shell_fixture.h"
#include "statement/entry_state.h"
#include "statement/problem_rows.h"
#include "statement/sentence_entry.h"
#include "statement/sentences.h"
#include "statement/solving.h"
#include "statement/templates.h"
#include "support/ink.h"

#include <QAction>

#include "main_window_fixture.h"

namespace {

class SolveCommandsWindow : public MainWindowTest {
 protected:
  void choose(const std::string& name) {
    QAction* action = window->findChild<QAction*>(QString::fromStdString(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
  }
  // Pixels of the problem window's picture that are not white, in rows
  // y0..y1 and columns 0..x1.
  static int ink(int y0, int y1, int x1 = 120) {
    return test_support::ink_within(statement::problem_picture(), 0, y0, x1, y1).count;
  }
  static int red(int y0, int y1) {
    return test_support::colour_count(statement::problem_picture(), platform::palette_colour(12), y0, y1);
  }
  // The band of the header printed above the first conclusion row.
  static int header_ink() {
    const int row = statement::statement_data.first_conclusion_row;
    return ink(row * statement::row_height + 20, row * statement::row_height + 40);
  }
  // Equations tied to conclusion `conclusion` that are still facts.
  static int equations_of_conclusion(int conclusion) {
    int count = 0;
    for (int e = 1; e <= figure::table_counts.equations_count; ++e) {
      const auto& tail = facts::equations_table::kind.tail(e);
      count += tail.conclusion_number == conclusion && tail.status != facts::status_deleted;
    }
    return count;
  }

};

TEST_F(SolveCommandsWindow, StepDisplayShowsTheForwardProofOnlyWithoutConstructionOrDiagnosis) {
  // AB ∥ CD and a point E between them: ∠BED = ∠ABE + ∠CDE needs the line
  // DE drawn on to meet AB, which only the search does (the collection's
  // 1-parallels-11, proved so by Solve).
  ASSERT_TRUE(app::state_problem({{2, U"ABCD"}, {0, U"E"}, {51, U"BEDABECDE"}},
                                 {{"A", 80, 140}, {"B", 550, 100}, {"C", 90, 470}, {"D", 560, 430}, {"E", 250, 300}}));
  const int points = figure::table_counts.points_count;
  const int rows = figure::table_counts.problem_rows_count;
  choose("method1");
  EXPECT_EQ(statement::solving.step_by_step_display, 1);
  EXPECT_EQ(figure::table_counts.points_count, points) << "no construction";
  EXPECT_EQ(figure::table_counts.problem_rows_count, rows) << "no proof row";
  EXPECT_EQ(red(rows * statement::row_height + 40, rows * statement::row_height + 100), 0) << "no diagnosis";
  EXPECT_EQ(facts::goal_registry.conclusion_status[0][0], 0);
  EXPECT_FALSE(facts::prover_running());
  EXPECT_TRUE(platform::is_enabled("edit")) << "the run has ended";
  EXPECT_FALSE(platform::is_visible("stop"));
}

TEST_F(SolveCommandsWindow, UndoOfAnAskedValueTakesItsEquationAndTheHeader) {
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {-6, U"AB3\r"}, {-6, U"AC4\r"}, {50, U"AB+2AC\r"}},
                                 {{"A", 200, 100}, {"B", 100, 300}, {"C", 350, 320}}));
  platform::set_image("un_do", 33);
  ASSERT_EQ(figure::table_counts.conclusions_count, 1);
  ASSERT_EQ(equations_of_conclusion(1), 1);
  ASSERT_GT(header_ink(), 0) << "求解 above the question";
  choose("delete_last_op");
  EXPECT_EQ(figure::table_counts.problem_rows_count, 3);
  EXPECT_EQ(figure::table_counts.conclusions_count, 0);
  EXPECT_EQ(equations_of_conclusion(1), 0) << "no equation of the question left among the facts";
  EXPECT_EQ(header_ink(), 0) << "the header erased";
  EXPECT_TRUE(statement::statement_data.conclusion_header_text.empty());
}

TEST_F(SolveCommandsWindow, UndoOfAConditionTypedAfterTheQuestionKeepsTheQuestion) {
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {50, U"AB+2AC\r"}, {-6, U"AB3\r"}},
                                 {{"A", 200, 100}, {"B", 100, 300}, {"C", 350, 320}}));
  platform::set_image("un_do", 33);
  const int header = header_ink();
  ASSERT_GT(header, 0);
  choose("delete_last_op");
  EXPECT_EQ(figure::table_counts.conclusions_count, 1);
  EXPECT_EQ(equations_of_conclusion(1), 1);
  EXPECT_EQ(header_ink(), header);
}

TEST_F(SolveCommandsWindow, BackspaceThatTakesTheOnlyConclusionTakesItsHeader) {
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}}, {{"A", 200, 100}, {"B", 100, 300}, {"C", 350, 320}}));
  // 结论 → 线段□□的长: "A" typed, a backspace takes it back, and a
  // second one, in the first slot, takes the row.
  for (const char32_t key : {U'a', U'\b', U'\b'}) {
    platform::input_event e{platform::input_kind::key_press};
    e.key = static_cast<int>(key);
    platform::script_input(statement::problem_picture_name, e);
  }
  statement::entry.input_mode = statement::mode_sentence_may_start;
  statement::start_sentence_input(2, 35);
  EXPECT_EQ(figure::table_counts.problem_rows_count, 1) << "the conclusion row is gone";
  EXPECT_EQ(figure::table_counts.conclusions_count, 0);
  EXPECT_EQ(ink(statement::row_height + 20, statement::row_height + 40), 0) << "and its header";
  EXPECT_TRUE(statement::statement_data.conclusion_header_text.empty());
}

}  // namespace

TEST_F(SolveCommandsWindow, SolveAgainAfterAnOpenRunSolvesTheStatedProblemAfresh) {
  // AD = BC does not follow: the first run ends open. Solve again puts the
  // problem back as it was stated and runs on it, with its conclusion and
  // its free points as before.
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {5, U"BCD"}, {25, U"ADBC"}},
                                 {{"A", 200, 100}, {"B", 100, 300}, {"C", 350, 320}}));
  const auto freedoms = [] {
    std::string all;
    for (int p = 1; p <= figure::table_counts.points_count; ++p) all += std::to_string(figure::point_at(p).freedom);
    return all;
  };
  const std::string stated = freedoms();
  ASSERT_EQ(stated, "2220");
  choose("solve");
  ASSERT_EQ(facts::state.prover_phase, facts::phase_finished);
  const int facts_after_first = figure::table_counts.reported_facts_count;
  for (int again = 1; again <= 2; ++again) {
    choose("solve");
    EXPECT_EQ(facts::state.prover_phase, facts::phase_finished) << "run " << again + 1;
    EXPECT_EQ(figure::table_counts.reported_facts_count, facts_after_first) << "run " << again + 1;
    EXPECT_EQ(figure::table_counts.conclusions_count, 1);
    EXPECT_EQ(facts::goal_registry.conclusion_status[0][0], 0);
    EXPECT_EQ(figure::table_counts.points_count, 4);
    EXPECT_EQ(freedoms(), stated) << "the points drag as before";
  }
}
