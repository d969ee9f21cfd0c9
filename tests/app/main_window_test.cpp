// The sentence records name a field "slots", which Qt's headers take as a
// keyword: they come first.
#include "board/draw_to_input.h"
#include "facts/data/prover_state.h"
#include "figure/data/table_counts.h"
#include "figure/data/tool_state.h"
#include "shell_fixture.h"
#include "statement/sentences.h"
#include "statement/solving.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>
#include <functional>

#include "main_window_fixture.h"
#include "platform/system.h"
#include "resources/string_table.h"
#include "statement/entry_state.h"

namespace {

// Fixture helpers that reach the menu items, the menus and the status bar of the window the base
// fixture builds for each test, so each test starts from a newly opened main window.
class MainWindow : public MainWindowTest {
 protected:
  // The action of a menu item anywhere in the menu bar, by name.
  QAction* item(const std::string& name) {
    // findChild searches every descendant by object name, so an item nested in a submenu is found
    // as well; a name no item carries gives nullptr, which the loop over sentence records asserts
    // against.
    return window->findChild<QAction*>(QString::fromStdString(name));
  }
  // Emitting aboutToShow directly runs whatever the window ties to opening that menu, without a
  // popup appearing or an event loop being needed.
  void open_menu(const std::string& name) { window->menu(name)->aboutToShow(); }
  void press_status_bar(int x, Qt::MouseButton button = Qt::RightButton) {
    // The y of 5 keeps the press inside the bar's height; only x picks the place along it, and the
    // callers' notes read x in pixels as 15 twips each (16 is 240).
    const QPointF at(x, 5);
    // Both the local and the global position are given, the global one mapped from the same point,
    // so a handler reading either sees the same place.
    QMouseEvent press(QEvent::MouseButtonPress, at, window->status_bar()->mapToGlobal(at), button,
                      button, Qt::NoModifier);
    // sendEvent delivers the press synchronously, so its effects can be checked as soon as the
    // call returns.
    QApplication::sendEvent(window->status_bar(), &press);
  }

};

TEST_F(MainWindow, MenuBarReadsTheTitlesInOrder) {
  QStringList titles;
  // Only the bar's top-level actions are read, in the order the bar holds them, so a reordered or
  // renamed menu changes the joined string.
  for (QAction* action : window->menuBar()->actions()) titles << action->text();
  EXPECT_EQ(titles.join(' ').toStdString(),
            "文件[&F] 编辑[&E] 作图[&D] 条件[&T] 结论[&C] 测量[&M] 解题[&R] 例题[&L] 信息库[&I] "
            "帮助[&H]");
  // The expected captions are compared byte for byte, including the trailing space and the inner
  // double space.
  EXPECT_EQ(item("new")->text().toStdString(), "新  建[&N] ");
  EXPECT_EQ(item("S4C")->text().toStdString(), "⊙□_和⊙□_相切于点□ ");
  // method0 and method1 are checked as a pair: the first starts checked and the second does not.
  EXPECT_TRUE(item("method0")->isChecked());
  EXPECT_FALSE(item("method1")->isChecked());
  EXPECT_FALSE(item("eangle")->isEnabled());
  EXPECT_EQ(window->menu("judge")->menuAction()->isVisible(), false);
}

// Each record of sentence_menu_items must have an item of its name with its caption, and
// triggering it in input mode 0 must set entered_sentence_kind to the record's code.
TEST_F(MainWindow, EverySentenceItemStartsItsTemplate) {
  int count = 0;
  for (const app::sentence_menu_rec& sentence : app::sentence_menu_items()) {
    ++count;
    QAction* action = item(sentence.name);
    ASSERT_NE(action, nullptr) << sentence.name;
    EXPECT_EQ(action->text().toStdString(), sentence.caption);
    // 999 is set before every trigger, so an item that starts no template leaves 999 in place and
    // fails the comparison with the record's code.
    statement::statement_data.entered_sentence_kind = 999;
    statement::entry.input_mode = 0;
    action->trigger();
    EXPECT_EQ(statement::statement_data.entered_sentence_kind, sentence.code) << sentence.name;
  }
  // Pins the number of sentence records, so a record added or dropped shows up here.
  EXPECT_EQ(count, 106);
  // Unlike the "new" item, this caption has no trailing space.
  EXPECT_EQ(item("S24")->text().toStdString(), "在□□的垂直平分线上取任一点□");
}

// With prover_phase at 11, c_cal4 still sets calculation_problem to 1, yet entered_sentence_kind
// stays at 999, so no template is started.
TEST_F(MainWindow, ComputationItemMarksTheProblemEvenWhenNothingStarts) {
  facts::state.prover_phase = 11;
  statement::statement_data.entered_sentence_kind = 999;
  item("c_cal4")->trigger();
  EXPECT_EQ(statement::statement_data.calculation_problem, 1);
  EXPECT_EQ(statement::statement_data.entered_sentence_kind, 999);

  // A perimeter to find never marks it.
  statement::statement_data.calculation_problem = 0;
  // The phase goes back to 0 so the refusal cannot come from the prover's state; c_calA then
  // leaves calculation_problem at 0.
  facts::state.prover_phase = 0;
  item("c_calA")->trigger();
  EXPECT_EQ(statement::statement_data.calculation_problem, 0);
}

TEST_F(MainWindow, ThirtyFirstSentenceIsRefused) {
  // Thirty rows already fill the problem, so S22 must start nothing and instead show exactly one
  // message, problem_full_message.
  figure::table_counts.problem_rows_count = 30;
  statement::statement_data.entered_sentence_kind = 999;
  item("S22")->trigger();
  EXPECT_EQ(statement::statement_data.entered_sentence_kind, 999);
  ASSERT_EQ(platform::questions_asked().size(), 1u);
  EXPECT_EQ(platform::questions_asked()[0].text, board::problem_full_message);
}

TEST_F(MainWindow, SentenceMenusOpenForANewSentenceUnlessOneIsTyped) {
  // With mode 1001, opening Inputcond keeps the mode and moves focus to Wenti_form.Picture1;
  // opening conclusion afterwards sets the mode to 2.
  statement::entry.input_mode = 1001;
  open_menu("Inputcond");
  EXPECT_EQ(statement::entry.input_mode, 1001);
  EXPECT_EQ(platform::focus_name(), "Wenti_form.Picture1");
  open_menu("conclusion");
  EXPECT_EQ(statement::entry.input_mode, 2);

  // "直线□□和直线□□交于点□" while the board waits for a click only focuses the board.
  statement::entry.input_mode = 4001;
  // The 999 marker shows S33 starting no template in mode 4001: only the focus moves, to
  // Draw_form.
  statement::statement_data.entered_sentence_kind = 999;
  item("S33")->trigger();
  EXPECT_EQ(platform::focus_name(), "Draw_form");
  EXPECT_EQ(statement::statement_data.entered_sentence_kind, 999);
}

TEST_F(MainWindow, ToolButtonsPopTheirMenuUnderTheButtonUnlessAProofRuns) {
  // With prover_phase 5 the button shows no popup and sets no tool.
  facts::state.prover_phase = 5;
  window->toolbar_button("point")->click();
  EXPECT_TRUE(platform::popups_shown().empty());
  EXPECT_EQ(figure::tool_state.current_operation, "");

  // At phase 0 one popup, the "porine" menu, is shown anchored at the button at (0, 23), under the
  // button, and the current operation becomes draw_point_and_line.
  facts::state.prover_phase = 0;
  window->toolbar_button("point")->click();
  ASSERT_EQ(platform::popups_shown().size(), 1u);
  const platform::popup_record& shown = platform::popups_shown()[0];
  EXPECT_EQ(shown.menu, "porine");
  EXPECT_EQ(shown.anchor, "point");
  EXPECT_EQ(shown.x, 0);
  EXPECT_EQ(shown.y, 23);
  EXPECT_EQ(figure::tool_state.current_operation, "draw_point_and_line");
}

TEST_F(MainWindow, PostponeTwiceReportsTheFactsAndTurnsItsImageBack) {
  // postpone starts hidden (see the run-button test), so it is shown first as it would be during a
  // proof.
  platform::set_visible("postpone", true);  // as while a proof runs
  figure::table_counts.reported_facts_count = 7;
  window->toolbar_button("postpone")->click();
  // The first click pauses: the count of 7 from reported_facts_count appears after "暂停." and the
  // image changes to 18.
  EXPECT_EQ(platform::status_text(1), "暂停.已推出 7条信息.");
  EXPECT_EQ(platform::image_of("postpone"), 18);
  // The second click resumes: the pause prefix goes, the image goes back to 15 and input_mode
  // becomes 6.
  window->toolbar_button("postpone")->click();
  EXPECT_EQ(platform::status_text(1), "已推出 7条信息.");
  EXPECT_EQ(platform::image_of("postpone"), 15);
  EXPECT_EQ(statement::entry.input_mode, 6);
  // The status panel's label holds the same text that status_text(1) reports.
  auto* panel = window->findChild<QLabel*>("StatusBar1.Panel1");
  EXPECT_EQ(panel->text().toStdString(), "已推出 7条信息.");
}

TEST_F(MainWindow, StopEndsTheRunEvenWithoutOne) {
  // prover_phase starts at 0 here, yet stop still sets phase 11 and pause_request 4007 and writes
  // the exit message.
  platform::set_visible("stop", true);
  window->toolbar_button("stop")->click();
  EXPECT_EQ(facts::state.prover_phase, 11);
  EXPECT_EQ(facts::state.pause_request, 4007);
  EXPECT_EQ(platform::status_text(1), "退出解题过程.");
}

TEST_F(MainWindow, StatusBarRightPressByPlace) {
  // x 0 shows MDIForm1.Text1 with its prompt next to MDIForm1.Text2 holding "3".
  press_status_bar(0);
  EXPECT_EQ(platform::caption_of("MDIForm1.Text1"), "每次推理深度=");
  EXPECT_TRUE(platform::is_visible("MDIForm1.Text1"));
  EXPECT_EQ(platform::caption_of("MDIForm1.Text2"), "3");

  // StatusBar1's value starts at 2, and a right press at 16 pixels toggles it to 1.
  EXPECT_EQ(platform::value_of("StatusBar1"), 2);
  press_status_bar(16);  // 240 twips
  EXPECT_EQ(platform::value_of("StatusBar1"), 1);
  // Once shown, the status bar lies above the board's MDI area, and the same press toggles the
  // value back to 2.
  window->show();
  EXPECT_LT(window->status_bar()->y(), window->board_window()->mdiArea()->y());
  press_status_bar(16);
  EXPECT_EQ(platform::value_of("StatusBar1"), 2);

  // Neither a press at 40 pixels nor a left press at 16 changes the value or opens a message box.
  press_status_bar(40);  // 600 twips: nothing
  press_status_bar(16, Qt::LeftButton);
  EXPECT_EQ(platform::value_of("StatusBar1"), 2);
  EXPECT_TRUE(platform::questions_asked().empty());

  // A press far right, at 640 pixels, opens exactly one message box, the one titled 严正声明.
  press_status_bar(640);  // 9600 twips: the legal notice
  ASSERT_EQ(platform::questions_asked().size(), 1u);
  EXPECT_EQ(platform::questions_asked()[0].title, "严正声明");
}

TEST_F(MainWindow, SecondTimerChecksOnItsSecondTickOnly) {
  statement::entry.input_mode = 10000;
  // Timer2 is enabled as the window opens, without the test turning it on.
  ASSERT_TRUE(platform::timer_enabled("MDIForm1.Timer2"));
  // The first tick does nothing to the phase; only the second one acts.
  platform::fire_timer("MDIForm1.Timer2");
  EXPECT_EQ(facts::state.prover_phase, 0);
  platform::fire_timer("MDIForm1.Timer2");
  // Checked; the prover is idle again, so commands do not refuse.
  EXPECT_EQ(facts::state.prover_phase, 11);
  EXPECT_FALSE(facts::prover_running());
  // Not again until a reset.
  platform::fire_timer("MDIForm1.Timer2");
  EXPECT_EQ(facts::state.prover_phase, 11);
  EXPECT_EQ(app::shell.timer2_ticks, 2);
}

TEST_F(MainWindow, FirstTimerTurnsABoardClickWaitIntoTyping) {
  // Timer1 is enabled by the test itself here, unlike Timer2.
  platform::set_timer_enabled("MDIForm1.Timer1", true);
  statement::entry.input_mode = 4001;
  // A tick in mode 4001 switches to typing mode 1001 and paints the problem picture's fore colour
  // red; the next tick turns it back to black.
  platform::fire_timer("MDIForm1.Timer1");
  EXPECT_EQ(statement::entry.input_mode, 1001);
  EXPECT_EQ(platform::fore_colour(platform::picture("Wenti_form.Picture1")), 0xFF0000u);
  platform::fire_timer("MDIForm1.Timer1");
  EXPECT_EQ(platform::fore_colour(platform::picture("Wenti_form.Picture1")), 0x000000u);
  // In mode 10000 a tick writes the waiting message into panel 1 instead.
  statement::entry.input_mode = 10000;
  platform::fire_timer("MDIForm1.Timer1");
  EXPECT_EQ(platform::status_text(1), "正在推理，请等待！");
}

TEST_F(MainWindow, MarkerPenStartsFromTheProgramFolderWithoutAShell) {
  // With no setting stored, one program is started from the program folder's "mark" with one
  // argument of 20 characters.
  window->toolbar_button("markpen")->click();
  ASSERT_EQ(platform::programs_started().size(), 1u);
  const platform::started_program& started = platform::programs_started()[0];
  EXPECT_EQ(started.path, (folder / "mark").string());
  ASSERT_EQ(started.arguments.size(), 1u);
  EXPECT_EQ(started.arguments[0].size(), 20u);

  // Once the user setting holds a value, the next click passes that value as the argument.
  platform::save_user_setting("Corvane", "设置", "标示笔口令", "abcdefghijkl12345678");
  window->toolbar_button("markpen")->click();
  EXPECT_EQ(platform::programs_started().back().arguments[0], "abcdefghijkl12345678");
}

TEST_F(MainWindow, RunButtonsStartHiddenAndRunSwitchesThem) {
  // postpone, stop and run all start hidden, and markpen and un_do start with images 32 and 34.
  EXPECT_FALSE(platform::is_visible("postpone"));
  EXPECT_FALSE(platform::is_visible("stop"));
  EXPECT_FALSE(platform::is_visible("run"));
  EXPECT_EQ(platform::image_of("markpen"), 32);
  EXPECT_EQ(platform::image_of("un_do"), 34);
  platform::set_visible("run", true);  // as once there is something to solve
  // Clicking run shows postpone and stop, hides run itself and disables the solve menu item.
  window->toolbar_button("run")->click();
  EXPECT_TRUE(platform::is_visible("postpone"));
  EXPECT_TRUE(platform::is_visible("stop"));
  EXPECT_FALSE(platform::is_visible("run"));
  EXPECT_FALSE(item("solve")->isEnabled());
}

TEST_F(MainWindow, BoardAndProblemWindowShareTheWidth) {
  window->resize(1000, 700);
  window->show();
  // Hiding the toolbar and processing events lets the layout settle before the geometry is read.
  platform::set_visible("Toolbar1", false);
  QApplication::processEvents();
  const QRect board = window->board_window()->geometry();
  const QRect problem = window->problem_window()->geometry();
  EXPECT_EQ(board.left(), 0);
  // The problem window starts where the board ends; the widths may differ by 1 pixel when the
  // width splits unevenly.
  EXPECT_EQ(problem.left(), board.width());
  EXPECT_LE(std::abs(board.width() - problem.width()), 1);
  EXPECT_EQ(window->board_window()->windowTitle().toStdString(), "作图板—新问题");
  EXPECT_EQ(window->problem_window()->windowTitle().toStdString(), "答题板—新问题(自动解题)");
}

TEST_F(MainWindow, SettingsBoxesActOnEveryChange) {
  // Check7 and Check8 behave as a pair: clearing one checks the other.
  auto* traditional = window->settings_form()->findChild<QCheckBox*>("set_form.Check7");
  auto* vector = window->settings_form()->findChild<QCheckBox*>("set_form.Check8");
  EXPECT_FALSE(window->settings_form()->isVisible());
  EXPECT_TRUE(traditional->isChecked());
  // The stored settings are removed first, so byte 470 read afterwards has to come from a write
  // the change itself makes.
  std::filesystem::remove(settings_path());
  // A user's click on Check7 checks Check8, switches the title to the vector method and stores 1
  // at byte 470.
  traditional->click();  // the user clears it
  EXPECT_TRUE(vector->isChecked());
  EXPECT_EQ(window->windowTitle().toStdString(), "Orvelle:《Corvane》1.2版—向量法");
  EXPECT_EQ(settings_bytes().at(470), 1);
  // setChecked is no click, yet Check7 is checked again, the title goes back and byte 470 becomes
  // 0, so the boxes act on any change of state.
  vector->setChecked(false);  // the program clears it
  EXPECT_TRUE(traditional->isChecked());
  EXPECT_EQ(window->windowTitle().toStdString(), "Orvelle:《Corvane》1.2版—传统证明方法");
  EXPECT_EQ(settings_bytes().at(470), 0);

  auto* toolbar_box = window->settings_form()->findChild<QCheckBox*>("set_form.Check1");
  // Clicking Check1 hides Toolbar1, stores 0 as the 16-bit value at byte 424 and sets
  // toolbar_offset to 400.
  toolbar_box->click();
  EXPECT_FALSE(platform::is_visible("Toolbar1"));
  EXPECT_EQ(int16_at(settings_bytes(), 424), 0);
  EXPECT_EQ(app::shell.toolbar_offset, 400);
}

TEST_F(MainWindow, SettingsItemShowsTheDialog) {
  // The settings form starts hidden (see the test above), so triggering set_mode is what shows it.
  item("set_mode")->trigger();
  EXPECT_TRUE(window->settings_form()->isVisible());
}

}  // namespace

namespace {

// Builds a key_press event carrying the character c, leaving the other fields at their defaults.
platform::input_event key_press(char c) {
  platform::input_event e{platform::input_kind::key_press};
  e.key = c;
  return e;
}

// Queues a press and then a release at the same point on Draw_form; the event is reused with only
// its kind changed, so both carry x and y.
void queue_board_click(int x, int y) {
  platform::input_event e{platform::input_kind::mouse_down};
  e.x = x;
  e.y = y;
  platform::script_input("Draw_form", e);
  e.kind = platform::input_kind::mouse_up;
  platform::script_input("Draw_form", e);
}

TEST_F(MainWindow, SentenceFromTheConditionsMenuIsTypedAndDrawn) {
  std::string first_text;
  int first_mode = 0, first_slot = -2, first_image = 0;
  bool menus_off = false;
  // The receiver takes a snapshot of the row, mode, slot, undo image and both menus at the moment
  // its queued event is consumed.
  platform::set_input_receiver("test.look", [&](const platform::input_event&) {
    first_text = statement::display_row(0).text;
    first_mode = statement::entry.input_mode;
    first_slot = statement::statement_data.current_slot;
    first_image = platform::image_of("un_do");
    menus_off = !platform::is_enabled("Inputcond") && !platform::is_enabled("conclusion");
  });
  // Queued ahead of every key and click, the empty event makes the snapshot show the state after
  // S22 has started its template but before any input arrives.
  platform::script_input("test.look", {});
  // The lowercase keys come out as the capitals of the finished row "AB∥CD.".
  for (char c : std::string("abcd")) platform::script_input("Wenti_form.Picture1", key_press(c));
  // A, C and D are placed by clicks, then B on the parallel to CD through A.
  queue_board_click(100, 100);
  queue_board_click(100, 200);
  queue_board_click(300, 200);
  queue_board_click(300, 100);

  open_menu("Inputcond");
  // The trigger consumes all the queued input before returning, so every check below sees the
  // finished sentence.
  item("S22")->trigger();  // 条件 → 直线和直线上的点 → □□∥□□; returns when done

  // While entry runs, the template is shown, the mode is mode_typing, slot 0 is current, both
  // sentence menus are disabled and un_do shows image 34.
  EXPECT_EQ(first_text, "□□∥□□");
  EXPECT_EQ(first_mode, statement::mode_typing);
  EXPECT_EQ(first_slot, 0);
  EXPECT_TRUE(menus_off);
  EXPECT_EQ(first_image, 34);
  // Afterwards the row is complete, both menus are enabled again, un_do shows 33, and one sentence
  // with four points has been applied.
  EXPECT_EQ(statement::display_row(0).text, "AB∥CD.");
  EXPECT_TRUE(platform::is_enabled("Inputcond"));
  EXPECT_TRUE(platform::is_enabled("conclusion"));
  EXPECT_EQ(platform::image_of("un_do"), 33);
  EXPECT_EQ(figure::table_counts.applied_sentences_count, 1);
  EXPECT_EQ(figure::table_counts.points_count, 4);
}

TEST_F(MainWindow, OpeningTheHelpMenuEndsTheToolInUse) {
  // Opening Help clears the current tool and hides the "inform" item.
  figure::tool_state.current_operation = "draw_circle";
  platform::set_visible("inform", true);
  open_menu("Help");
  EXPECT_EQ(figure::tool_state.current_operation, "");
  EXPECT_FALSE(platform::is_visible("inform"));
}

}  // namespace

namespace {

TEST_F(ShellTest, MainWindowShowsTheTipWindowUnlessTurnedOff) {
  // The first pass stores nothing and expects the tip; the second stores "0" under the keys read
  // from string-table entries 249 and 717 and expects none.
  for (const char* stored : {"", "0"}) {
    if (*stored) platform::save_user_setting("corvane", resources::string_text(249), resources::string_text(717), stored);
    // The window comes back as a raw pointer and is deleted at the end of each pass, so each pass
    // opens a new one.
    app::main_window* window = app::show_main_window("");
    QWidget* tip = nullptr;
    // The tip is found among the top-level widgets by its object name and visibility, and it must
    // have the main window as its parent.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "frmTip" && w->isVisible()) tip = w;
    if (*stored) {
      EXPECT_EQ(tip, nullptr);
    } else {
      ASSERT_NE(tip, nullptr);
      EXPECT_EQ(tip->windowTitle().toStdString(), "日积月累");
      EXPECT_EQ(tip->parentWidget(), window);
      tip->close();
    }
    delete window;
  }
}

}  // namespace

namespace {

// Every drawing and measuring tool chosen from its menu writes its hint
// into the status bar, and the hint stays while the main timer ticks with
// nothing being typed, also after a run has ended; only the run's own
// message is taken away.
TEST_F(MainWindow, EveryToolChoiceKeepsItsHintInTheStatusBar) {
  // Each entry pairs a menu item's name with the string-table entry of its hint; both circle items
  // share entry 281.
  const struct {
    const char* item;
    int hint;
  } tools[] = {
      {"pandline", 164},        {"midpoint", 165},       {"ratio_point", 166},   {"line_given_length", 167},
      {"equal_line", 168},      {"equal_angle_line", 282}, {"d_circle", 281},    {"d_circle_without_center", 281},
      {"tangent_line", 743},    {"tangent_circle", 121}, {"paralandverti", 721}, {"verti_mid_line", 756},
      {"e_polygon3", 175},      {"e_polygon4", 176},     {"e_polygon5", 177},    {"e_polygon6", 178},
      {"length", 179},          {"distance_p_line", 180}, {"eara", 181},         {"angle", 182},
      {"set_ruler", 191},       {"set_length", 734},     {"set_dis_p_line", 733}, {"set_area__of_polygon", 730},
  };
  app::initial_all();
  // Installing main_timer_tick as the handler makes each fire_timer call run the main tick.
  platform::set_timer_handler(figure::main_timer, app::main_timer_tick);
  // Each tool runs once with the prover at 0 and once at phase_finished, so the hint must survive
  // the ticks after a run as well.
  for (const int phase : {0, int(facts::phase_finished)}) {
    facts::state.prover_phase = phase;
    for (const auto& tool : tools) {
      SCOPED_TRACE(std::string(tool.item) + " in phase " + std::to_string(phase));
      // Each tool starts from the idle mode and an empty panel, so the text checked can only be
      // the hint its trigger wrote.
      statement::entry.input_mode = statement::mode_idle;
      platform::set_status(1, "");
      ASSERT_NE(item(tool.item), nullptr);
      item(tool.item)->trigger();
      for (int tick = 0; tick < 3; ++tick) platform::fire_timer(figure::main_timer);
      EXPECT_EQ(platform::status_text(1), resources::string_text(tool.hint));
    }
  }

  // In mode_solving a tick writes the waiting message; back in mode_idle the next tick clears it,
  // unlike the tool hints above.
  statement::entry.input_mode = statement::mode_solving;
  platform::fire_timer(figure::main_timer);
  EXPECT_EQ(platform::status_text(1), "正在推理，请等待！");
  statement::entry.input_mode = statement::mode_idle;
  platform::fire_timer(figure::main_timer);
  EXPECT_EQ(platform::status_text(1), "");
}

}  // namespace
