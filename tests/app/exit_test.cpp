// Ending the program: results not yet saved in the open document are offered
// for saving first; a save that fails keeps the program running.
#include "statement/sentences.h"

#include "shell_fixture.h"

#include <filesystem>
#include <memory>

#include "app/windows/main_window.h"
#include "figure/registry.h"

namespace {

class ExitOffer : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    figure::reset_for_new_problem();
    window = std::make_unique<app::main_window>("");
    platform::use_responder(true);
  }
  void TearDown() override {
    window.reset();
    figure::reset_for_new_problem();
    ShellTest::TearDown();
  }
  std::size_t asked() const { return platform::questions_asked().size(); }
  std::string last_asked() const { return platform::questions_asked().back().text; }

  std::unique_ptr<app::main_window> window;
};

TEST_F(ExitOffer, YesSavesTheNewResultsIntoTheDocumentBeforeTheProgramEnds) {
  const std::string path = (folder / "iso.tvk").string();
  app::shell.document_path = path;
  app::shell.results_unsaved = 1;
  platform::queue_reply(platform::box_reply::yes);
  app::menu_item_clicked("Exit");
  EXPECT_EQ(last_asked(), "是否要保存" + path + "新的运行结果?");
  EXPECT_EQ(platform::questions_asked().back().buttons, platform::box_buttons::yes_no);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_TRUE(platform::quit_requested());
}

TEST_F(ExitOffer, NoOrNothingToSaveEndsWithoutWriting) {
  const struct {
    const char* name;
    bool named;
    int unsaved;
    bool asks;
  } cases[] = {{"No", true, 1, true}, {"results saved", true, 0, false}, {"no document", false, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    window.reset();
    platform::reset_platform();
    platform::use_responder(true);
    window = std::make_unique<app::main_window>("");
    const std::string path = (folder / "doc.tvk").string();
    app::shell.document_path = c.named ? path : "";
    app::shell.results_unsaved = c.unsaved;
    const std::size_t before = asked();
    platform::queue_reply(platform::box_reply::no);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(asked() - before, c.asks ? 1u : 0u);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(platform::quit_requested());
  }
}

TEST_F(ExitOffer, ASaveThatFailsSaysSoAndKeepsTheProgramRunning) {
  const std::string path = (folder / "missing" / "iso.tvk").string();
  app::shell.document_path = path;
  app::shell.results_unsaved = 1;
  platform::queue_reply(platform::box_reply::yes);
  EXPECT_FALSE(window->close());
  EXPECT_EQ(last_asked(), "未能保存问题文件：" + path);
  EXPECT_FALSE(platform::quit_requested());
  EXPECT_EQ(app::shell.results_unsaved, 1);
  // Asked again, the program ends once the user lets the results go.
  platform::queue_reply(platform::box_reply::no);
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(platform::quit_requested());
}

}  // namespace
