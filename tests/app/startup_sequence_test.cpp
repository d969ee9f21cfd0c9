/*
 * Tests of the shell's start-up and early window handling: the splash window, example titles read
 * from the library file, minimising the main window, the settings check boxes, menus opened while
 * a tool or the prover is active, the Draw menu's transformation preview, and the animation
 * button. Most tests call the fixture's start() before acting on the shared app, figure, facts and
 * statement state. The tests then check that state, or the platform's visibility flags and
 * canvases.
 */
#include <QApplication>
#include <QKeyEvent>

#include "app/stored_settings.h"
#include "app/windows/main_window.h"
#include "app/windows/splash.h"
#include "facts/data/prover_state.h"
#include "figure/data/tool_state.h"
#include "shell_fixture.h"

namespace {

class StartUp : public ShellTest {};

// Collects every top-level widget that is an app::main_window. A test can then count and delete
// windows that the code under test created, not ones it made itself.
std::vector<app::main_window*> main_windows() {
  std::vector<app::main_window*> found;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = dynamic_cast<app::main_window*>(widget)) found.push_back(window);
  return found;
}

TEST_F(StartUp, KeysOnTheSplashWindowOpenTheMainWindowOnce) {
  app::splash_window splash("");
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
  // The same key press is sent twice. The assertion below expects exactly one main window, so the
  // second press must not open another.
  QApplication::sendEvent(&splash, &key);
  QApplication::sendEvent(&splash, &key);
  splash.finish();
  const auto windows = main_windows();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_TRUE(windows[0]->isMaximized() || windows[0]->isVisible());
  // These windows were created by the splash, not by the test, so the test deletes them itself.
  // Otherwise later tests would find them among the top-level widgets.
  for (app::main_window* window : windows) delete window;
}

TEST_F(StartUp, ExampleTitlesSkipFreedRecordsAndDropTheChoiceMark) {
  const std::string library = (folder / "example.qel").string();
  auto record = [](const std::string& title) {
    platform::record_writer w;
    // Each title is written as a text field 20 wide. The first title comes back padded with
    // trailing spaces to fill that field.
    platform::put_text(w, title, 20);
    return w.bytes;
  };
  ASSERT_TRUE(platform::write_record(library, 3665, 1, record("三角形内角和")));
  // A record holding the single byte 0 counts as freed and must not add a title. Three records
  // therefore give two titles.
  ASSERT_TRUE(platform::write_record(library, 3665, 2, {0}));
  // The last character of this 20-character field is the choice mark. The title read back has 19
  // characters, with the mark gone.
  ASSERT_TRUE(platform::write_record(library, 3665, 3, record("ABCDEFGHIJKLMNOPQRS~")));
  start();
  ASSERT_EQ(app::shell.example_titles.size(), 2u);
  EXPECT_EQ(app::shell.example_titles[0], "三角形内角和        ");
  EXPECT_EQ(app::shell.example_titles[1], "ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(app::shell.next_example_record, 3);
}

TEST_F(StartUp, MinimisingClosesTheExampleWindowAndThePreview) {
  app::main_window window("");
  window.show();
  platform::set_visible("exam_form", true);
  platform::set_visible("Print_Form", true);
  // Minimising alone may not deliver the event, so the WindowStateChange is sent by hand. This
  // runs the window's handler before the visibility checks.
  window.showMinimized();
  QEvent change(QEvent::WindowStateChange);
  QApplication::sendEvent(&window, &change);
  EXPECT_FALSE(platform::is_visible("exam_form"));
  EXPECT_FALSE(platform::is_visible("Print_Form"));
}

TEST_F(StartUp, UnknownProofMethodLeavesBothBoxes) {
  start();
  // The value 2 matches neither proof method. The expected result is the traditional box checked
  // and the vector box unchecked.
  statement::stored_settings.proof_method = 2;
  app::show_settings();
  EXPECT_TRUE(app::settings_check(app::settings_traditional));
  EXPECT_FALSE(app::settings_check(app::settings_vector));
}

TEST_F(StartUp, MenuTitlesRefuseOrEndTheToolAsTheyOpen) {
  start();
  struct title_case {
    const char* menu;
    int phase;
    bool operation_cleared;
  };
  // Each case sets a prover phase, opens a menu and says whether the active tool is ended. For
  // example, File leaves the tool in phase 5 but ends it in phase 0, and examp leaves it in phase
  // 5 but ends it in phase 11. Help and conclusion end it even in phase 5.
  const title_case cases[] = {{"File", 5, false},  {"File", 0, true}, {"examp", 5, false},
                              {"examp", 11, true}, {"Help", 5, true}, {"conclusion", 5, true}};
  for (const title_case& c : cases) {
    facts::state.prover_phase = c.phase;
    // The operation is set again before every case, so each case starts from an active tool.
    figure::tool_state.current_operation = "draw_circle";
    app::menu_opened(c.menu);
    EXPECT_EQ(figure::tool_state.current_operation.empty(), c.operation_cleared) << c.menu << " in phase " << c.phase;
  }
}

TEST_F(StartUp, DrawMenuTakesATransformationPreviewOffTheBoard) {
  start();
  platform::canvas& board = platform::picture("Draw_form");
  platform::canvas& kept = platform::picture("Draw_form.Picture1");
  // A blue line goes on the kept picture at y=10 and a green line on the board at y=30. After a
  // preview is removed, the board should show the kept picture's content instead of its own.
  platform::draw_line(kept, 10, 10, 50, 10, 0x0000FF);
  platform::draw_line(board, 10, 30, 50, 30, 0x00FF00);
  app::menu_opened("Draw");
  EXPECT_EQ(platform::pixel(board, 30, 30), 0x00FF00u);  // no preview: the board stays

  figure::tool_state.transform_preview_shown = true;
  // With the preview flag set, opening Draw clears it and redraws the board from the kept picture.
  // The blue line at (30,10) appears, and the green one at (30,30) turns white.
  app::menu_opened("Draw");
  EXPECT_FALSE(figure::tool_state.transform_preview_shown);
  EXPECT_EQ(platform::pixel(board, 30, 10), 0x0000FFu);
  EXPECT_EQ(platform::pixel(board, 30, 30), 0xFFFFFFu);
}

TEST_F(StartUp, AnimationButtonKeepsTheDragToolWhenPressedAgain) {
  start();
  figure::table_counts.moving_points_count = 1;
  // With one moving point, the first click gives "move_point_". A second click while the tool is
  // "move_point" leaves it unchanged.
  app::toolbar_button_click("anima");
  EXPECT_EQ(figure::tool_state.current_operation, "move_point_");
  figure::tool_state.current_operation = "move_point";
  app::toolbar_button_click("anima");
  EXPECT_EQ(figure::tool_state.current_operation, "move_point");
}

}  // namespace
