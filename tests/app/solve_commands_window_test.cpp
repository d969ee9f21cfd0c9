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
  // Whether the band of the problem window's picture from y down one row
  // shows exactly `text` in black at the left edge.
  static bool shows_header(int y, const std::string& text) {
    const platform::canvas& picture = statement::problem_picture();
    return test_support::shows_text(picture, 0, y, platform::canvas_width(picture), y + statement::row_height, 0, y,
                                    text, platform::palette_colour(0), statement::row_font_size);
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

namespace {

TEST_F(SolveCommandsWindow, TheSolutionOfAComputationIsHeadedAsOne) {
  // An area or a length asked first heads the solution "解:", a proof
  // "证明:": over a midpoint typed after the conclusion, and over the
  // solution that Solve writes at the same place.
  struct header_case {
    app::typed_row conclusion;
    const char* header;
  };
  const header_case cases[] = {{{56, U"ABC"}, "解:"}, {{35, U"AB"}, "解:"}, {{25, U"ABAC"}, "证明:"}};
  const int header_y = 4 * statement::row_height + 60;  // under the conclusion's row 5
  bool first = true;
  for (const bool solved : {false, true}) {
    for (const header_case& c : cases) {
      SCOPED_TRACE(std::string(c.header) + (solved ? " solved" : " with a midpoint after the question"));
      if (!first) {
        TearDown();
        SetUp();
      }
      first = false;
      std::vector<app::typed_row> rows = {{-20, U"ABC"}, {-6, U"AB5\r"}, {-6, U"AC5\r"}, {-6, U"BC6\r"}, c.conclusion};
      if (!solved) rows.push_back({5, U"BCD"});
      ASSERT_TRUE(app::state_problem(rows, {{"A", 317, 50}, {"B", 72, 550}, {"C", 728, 425}}));
      ASSERT_EQ(statement::statement_data.first_conclusion_row, 4);
      if (solved) {
        choose("solve");
        EXPECT_GT(figure::table_counts.problem_rows_count, figure::table_counts.statement_rows_count);
      }
      EXPECT_TRUE(shows_header(header_y, c.header));
    }
  }
}

TEST_F(SolveCommandsWindow, UndoErasesTheLineOfEachRowItTakes) {
  // The triangle, AB = 3 and the length of AB asked: each undo takes one
  // row and its line.
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {-6, U"AB3\r"}, {35, U"AB"}},
                                 {{"A", 200, 100}, {"B", 100, 300}, {"C", 350, 320}}));
  platform::set_image("un_do", 33);
  const int wide = 600;
  ASSERT_GT(ink(80, 100, wide), 0) << "the question's row";
  choose("delete_last_op");
  EXPECT_EQ(ink(60, 100, wide), 0) << "the question's row and its header 求：";
  EXPECT_GT(ink(40, 60, wide), 0);
  choose("delete_last_op");
  EXPECT_EQ(ink(40, 100, wide), 0) << "the row AB = 3";
  EXPECT_GT(ink(20, 40, wide), 0) << "the triangle stays";
  EXPECT_EQ(figure::table_counts.problem_rows_count, 1);
}

TEST_F(SolveCommandsWindow, UndoOfTheLastConditionAfterTheQuestionKeepsTheHeaderOverTheOneBefore) {
  // After the question two conditions, under the header of the solution:
  // the first undo takes the second and leaves the header over the first;
  // the next takes the first and the header with it.
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {35, U"AB"}, {-6, U"CB4\r"}, {-6, U"AC5\r"}},
                                 {{"A", 200, 100}, {"B", 100, 300}, {"C", 350, 320}}));
  platform::set_image("un_do", 33);
  const int wide = 600;
  const int header_y = 1 * statement::row_height + 60;
  ASSERT_TRUE(shows_header(header_y, "解:"));
  ASSERT_GT(ink(120, 140, wide), 0);
  choose("delete_last_op");
  EXPECT_EQ(ink(120, 140, wide), 0) << "AC = 5";
  EXPECT_TRUE(shows_header(header_y, "解:"));
  EXPECT_GT(ink(100, 120, wide), 0) << "CB = 4 stays";
  choose("delete_last_op");
  EXPECT_EQ(ink(80, 140, wide), 0) << "CB = 4 and the header";
  EXPECT_GT(ink(60, 80, wide), 0) << "the question stays";
}

}  // namespace

namespace {

TEST_F(SolveCommandsWindow, TheRunButtonAndTheStatusLineGoWithWhatThereIsToSolve) {
  // The triangle, AB = 3 and the length of BC asked: applying the statement
  // reports AB = 3 in the status line and shows the run button.
  struct {
    const char* name;
    const char* command;
  } const cases[] = {
      {"the only conclusion undone", "delete_last_op"},
      {"a new problem", "new"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {-6, U"AB3\r"}, {35, U"BC"}},
                                   {{"A", 200, 100}, {"B", 100, 300}, {"C", 350, 320}}));
    platform::set_image("un_do", 33);
    ASSERT_TRUE(platform::is_visible("run"));
    ASSERT_NE(platform::status_text(1), "");
    platform::queue_reply(platform::box_reply::discard);
    choose(c.command);
    EXPECT_EQ(figure::table_counts.conclusions_count, 0);
    EXPECT_FALSE(platform::is_visible("run"));
    EXPECT_EQ(platform::status_text(1), "");
  }
}

TEST_F(SolveCommandsWindow, UndoOfAConditionAfterTheQuestionLeavesTheRunButton) {
  ASSERT_TRUE(app::state_problem({{-20, U"ABC"}, {35, U"BC"}, {-6, U"AB3\r"}},
                                 {{"A", 200, 100}, {"B", 100, 300}, {"C", 350, 320}}));
  platform::set_image("un_do", 33);
  choose("delete_last_op");
  EXPECT_EQ(figure::table_counts.conclusions_count, 1);
  EXPECT_TRUE(platform::is_visible("run"));
}

}  // namespace
