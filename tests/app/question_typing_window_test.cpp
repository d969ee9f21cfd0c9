// A question typed through the main window's menus, keys and board clicks,
// as a pupil states a problem: the letters it names are taken, and Solve
// answers it.
// The sentence records name a field "slots", which Qt's headers take as a
// keyword: they come first.
#include "facts/data/prover_state.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "shell_fixture.h"
#include "statement/entry_state.h"
#include "statement/problem_rows.h"
#include "statement/sentences.h"

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolButton>
#include <utility>
#include <vector>

#include "app/windows/wenti_form.h"
#include "main_window_fixture.h"

namespace {

class QuestionTypedInTheWindow : public MainWindowTest {
 protected:
  using click = std::pair<int, int>;

  // The menu is opened and its item chosen; once the sentence waits for its
  // first letter the keys are typed, then the board is clicked where its new
  // points go.
  void state(const char* menu, const char* item, const std::string& keys, const std::vector<click>& clicks = {}) {
    window->menu(menu)->aboutToShow();
    platform::set_input_receiver(asked, [keys, clicks](const platform::input_event&) {
      // Whatever the window does before the row waits for typing passes
      // first; a pupil types into the row as it shows.
      if (statement::entry.input_mode != statement::mode_typing) {
        platform::script_input(asked, {});
        return;
      }
      for (const char key : keys) {
        platform::input_event e{platform::input_kind::key_press};
        e.key = key;
        platform::script_input(statement::problem_picture_name, e);
      }
      for (const auto& [x, y] : clicks)
        for (const auto kind : {platform::input_kind::mouse_move, platform::input_kind::mouse_down,
                                platform::input_kind::mouse_up}) {
          platform::input_event e{kind};
          e.x = x;
          e.y = y;
          e.button = kind == platform::input_kind::mouse_move ? 0 : 1;
          platform::script_input("Draw_form", e);
        }
    });
    platform::script_input(asked, {});
    window->findChild<QAction*>(item)->trigger();
  }

  static std::string row_text(int row) { return statement::display_row(row).text; }

  static constexpr const char* asked = "test.asked";
};

TEST_F(QuestionTypedInTheWindow, ThePerimeterOfTheSecondTriangleIsTakenAndAnswered) {
  state("Inputcond", "S61", "abc", {{100, 100}, {50, 200}, {200, 200}});
  // △DEF with the right angle at E, drawn to its sides 3, 4 and 5.
  state("Inputcond", "S61", "def", {{400, 100}, {400, 220}, {560, 220}});
  state("Inputcond", "s16", "de3\r");
  state("Inputcond", "s16", "ef4\r");
  state("Inputcond", "s16", "fd5\r");
  ASSERT_EQ(figure::table_counts.problem_rows_count, 5);
  for (const char* name : {"D", "E", "F"}) ASSERT_NE(figure::find_point_by_letter(name), 0) << name;

  state("conclusion", "c_cal8", "def");

  EXPECT_FALSE(platform::is_visible(statement::clash_label_name)) << platform::caption_of(statement::clash_label_name);
  const auto* rows_window = qobject_cast<app::Wenti_form*>(window->problem_window()->widget());
  ASSERT_NE(rows_window, nullptr);
  EXPECT_FALSE(rows_window->Label1()->isVisible());
  EXPECT_NE(statement::entry.input_mode, statement::mode_clash_shown);
  ASSERT_EQ(figure::table_counts.problem_rows_count, 6);
  EXPECT_EQ(row_text(5), "求△DEF的周长.");
  EXPECT_EQ(statement::entry.input_mode, statement::mode_ready_to_solve);

  window->toolbar_button("run")->click();

  std::vector<std::string> answers;
  for (int row = figure::table_counts.statement_rows_count; row < figure::table_counts.problem_rows_count; ++row)
    if (row_text(row).find("△DEF的周长=") != std::string::npos) answers.push_back(row_text(row));
  ASSERT_EQ(answers.size(), 1u) << "statement rows " << figure::table_counts.statement_rows_count << ", rows "
                                << figure::table_counts.problem_rows_count;
  EXPECT_NE(answers[0].find("12"), std::string::npos) << answers[0];
}

}  // namespace
