// Ending the program or replacing the problem: a problem changed since it was
// begun, opened or saved is offered for saving first; Cancel, or a save that
// fails, keeps the program running and the problem as it is.
#include "app/example_library.h"
#include "app/headless.h"
#include "construct/move_figure.h"
#include "figure/paint.h"
#include "statement/problem_rows.h"
#include "statement/sentences.h"

#include "shell_fixture.h"

#include <QAction>
#include <functional>
#include <QMenu>
#include <filesystem>
#include <memory>

#include "app/windows/main_window.h"
#include "figure/data/registry.h"

namespace {

// Each test gets a new main window on an empty problem, and the responder answers every message
// box with the next queued reply while recording its text and buttons.
class ExitOffer : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The figure is reset before the window is built and again in TearDown after it is destroyed,
    // so no problem from one test reaches the next.
    figure::reset_for_new_problem();
    window = std::make_unique<app::main_window>("");
    platform::use_responder(true);
  }
  void TearDown() override {
    window.reset();
    figure::reset_for_new_problem();
    ShellTest::TearDown();
  }
  // Tests take this count before an action and compare it after, to learn how many boxes the
  // action raised.
  std::size_t asked() const { return platform::questions_asked().size(); }
  std::string last_asked() const { return platform::questions_asked().back().text; }

  std::unique_ptr<app::main_window> window;
};

TEST_F(ExitOffer, SaveWritesTheNewResultsIntoTheDocumentBeforeTheProgramEnds) {
  const std::string path = (folder / "iso.tvk").string();
  app::shell.document_path = path;
  // A nonzero results_unsaved with a named document is what makes Exit ask, and the question names
  // that path.
  app::shell.results_unsaved = 1;
  platform::queue_reply(platform::box_reply::save);
  app::menu_item_clicked("Exit");
  EXPECT_EQ(last_asked(), "是否要保存对" + path + "的修改?");
  EXPECT_EQ(platform::questions_asked().back().buttons, platform::box_buttons::save_discard_cancel);
  // The Save reply writes the document before the quit is requested.
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_TRUE(platform::quit_requested());
}

TEST_F(ExitOffer, DiscardOrNothingToSaveEndsWithoutWritingAndCancelKeepsRunning) {
  const struct {
    const char* name;
    bool named;
    int unsaved;
    platform::box_reply reply;
    const char* question;  // "" when nothing is asked
    bool quits;
  } cases[] = {
      {"Discard", true, 1, platform::box_reply::discard, "是否要保存对DOC的修改?", true},
      {"results saved", true, 0, platform::box_reply::discard, "", true},
      {"a new problem", false, 1, platform::box_reply::discard, "是否要保存新问题?", true},
      {"Cancel", true, 1, platform::box_reply::cancel, "是否要保存对DOC的修改?", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a new window and a reset platform, so the question log and the quit
    // flag begin empty, and the responder is turned on again after the reset.
    window.reset();
    platform::reset_platform();
    platform::use_responder(true);
    window = std::make_unique<app::main_window>("");
    const std::string path = (folder / "doc.tvk").string();
    app::shell.document_path = c.named ? path : "";
    app::shell.results_unsaved = c.unsaved;
    const std::size_t before = asked();
    platform::queue_reply(c.reply);
    // close() returns whether the program may end, and this must agree with quit_requested below.
    EXPECT_EQ(window->close(), c.quits);
    std::string question = c.question;
    // "DOC" in a case's question stands for the document path and is replaced once.
    if (const auto at = question.find("DOC"); at != std::string::npos) question.replace(at, 3, path);
    // With the results saved, nothing is asked; every other case asks exactly one question.
    EXPECT_EQ(asked() - before, question.empty() ? 0u : 1u);
    if (!question.empty()) EXPECT_EQ(last_asked(), question);
    // No case writes the file: Discard and Cancel skip saving, and with nothing to save there is
    // nothing to write.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(platform::quit_requested(), c.quits);
  }
}

// A pupil opens a document and adds a condition: leaving the problem by
// New, Open, an example or Exit asks first, and Cancel keeps the typed row;
// Save writes it into the document. Repainting the board changes nothing.
TEST_F(ExitOffer, AConditionAddedToAnOpenedDocumentIsOfferedForSaving) {
  ASSERT_TRUE(app::state_problem({{-1, U"ABAC"}}, {{"A", 200, 100}, {"B", 100, 300}, {"C", 300, 300}}));
  const std::string path = (folder / "iso.tvk").string();
  platform::queue_file_reply(path);
  // The saved bytes are kept so that, after the four Cancels below, the file can be checked as
  // unchanged.
  app::menu_item_clicked("save");
  const auto saved = platform::read_file_bytes(path);
  ASSERT_TRUE(saved);
  std::size_t before = asked();
  app::menu_item_clicked("new");
  platform::queue_file_reply(path);
  app::menu_item_clicked("Open");
  construct::redraw_whole_figure(figure::board());
  // Only the Open's file box is counted, so neither saving, reopening nor redrawing the board
  // marks the problem as changed.
  app::menu_item_clicked("new");
  EXPECT_EQ(asked() - before, 1u) << "only the file box of the open";
  platform::queue_file_reply(path);
  app::menu_item_clicked("Open");
  ASSERT_EQ(figure::table_counts.problem_rows_count, 1);

  // The keys b, c, a, c typed into the problem picture, followed by item S12, add a second row,
  // which the loop below expects to read "BC=AC.".
  for (char c : std::string("bcac")) {
    platform::input_event e{platform::input_kind::key_press};
    e.key = c;
    platform::script_input(statement::problem_picture_name, e);
  }
  window->menu("Inputcond")->aboutToShow();
  window->findChild<QAction*>("S12")->trigger();
  ASSERT_EQ(figure::table_counts.problem_rows_count, 2);

  const std::string question = "是否要保存对" + path + "的修改?";
  // This gives entry 0 a record, so the double click really tries to replace the problem.
  app::shell.example_record_numbers = {1};
  const std::function<void()> leaving[] = {
      [] { app::menu_item_clicked("new"); },
      [] { app::menu_item_clicked("Open"); },
      [] { app::example_list_double_click(0); },
      [this] { EXPECT_FALSE(window->close()); },
  };
  for (const auto& leave : leaving) {
    before = asked();
    platform::queue_reply(platform::box_reply::cancel);
    leave();
    ASSERT_EQ(asked() - before, 1u);
    EXPECT_EQ(last_asked(), question);
    EXPECT_EQ(figure::table_counts.problem_rows_count, 2);
    EXPECT_EQ(statement::display_row(1).text, "BC=AC.");
  }
  // After four Cancels, the document on disc is still exactly as it was first saved.
  EXPECT_EQ(platform::read_file_bytes(path), saved);
  EXPECT_FALSE(platform::quit_requested());

  platform::queue_reply(platform::box_reply::save);
  EXPECT_TRUE(window->close());
  const auto written = platform::read_file_bytes(path);
  ASSERT_TRUE(written);
  // Saving on close rewrites the document with the added row, so the file starts with its header
  // again.
  EXPECT_EQ(std::string(written->begin(), written->begin() + 19), "RVK_TAVO\r\n002002003");
  EXPECT_TRUE(platform::quit_requested());
}

TEST_F(ExitOffer, ASaveThatFailsSaysSoAndKeepsTheProgramRunning) {
  // The "missing" folder is never created, so the save fails.
  const std::string path = (folder / "missing" / "iso.tvk").string();
  app::shell.document_path = path;
  app::shell.results_unsaved = 1;
  platform::queue_reply(platform::box_reply::save);
  EXPECT_FALSE(window->close());
  EXPECT_EQ(last_asked(), "未能保存问题文件：" + path);
  EXPECT_FALSE(platform::quit_requested());
  // The failed save leaves the results unsaved, so the next close asks again.
  EXPECT_EQ(app::shell.results_unsaved, 1);
  // Asked again, the program ends once the user lets the results go.
  platform::queue_reply(platform::box_reply::discard);
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(platform::quit_requested());
}

}  // namespace
