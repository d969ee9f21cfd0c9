// The file menu's new, open, save and save as on real problem documents.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/app.h"
#include "app/problem_document.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "figure/paint.h"
#include "platform/platform.h"
#include "shell_fixture.h"
#include "statement/sentences.h"

namespace {

// Runs the shell with the responder on, so every question box and file dialog the menu commands
// raise is answered from the replies each test queues beforehand, and each question is recorded
// for questions_asked().
class DocumentCommandsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start();
    platform::use_responder(true);
  }

  // AB = AC over the triangle A (100,40), B (60,120), C (140,120).
  static void state_isosceles() {
    // Writes the problem straight into the tables instead of typing it: sentence 0 holds AB=AC and
    // three points follow, with no construction row behind them.
    auto& st = statement::statement_data;
    auto& row = st.sentences[0];
    row = {};
    row.kind = statement::equal_segments_kind;
    const std::u32string letters = U"ABAC";
    for (size_t i = 0; i < letters.size(); ++i) row.letters[i] = letters[i];
    // The slots hold point numbers in the letters' order, A B A C. The points appended below get
    // 1, 2 and 3 in the order A, B, C, which the test checks through point_at(2).name == "B".
    row.slots[0] = 1;
    row.slots[1] = 2;
    row.slots[2] = 1;
    row.slots[3] = 3;
    // Both counts are set, so the row counts as part of the statement and as a shown row.
    figure::table_counts.statement_rows_count = figure::table_counts.problem_rows_count = 1;
    const struct {
      const char* name;
      int x, y;
    } points[] = {{"A", 100, 40}, {"B", 60, 120}, {"C", 140, 120}};
    for (const auto& p : points) {
      auto& layer = figure::point_at(figure::append_point());
      layer.name = p.name;
      layer.x = p.x;
      layer.y = p.y;
      // The drawn mark is saved as the last digit of each point line ("…A1"). Painting the figure
      // turns it to 2, as the reopened file in the first test shows.
      layer.drawn = 1;
    }
  }

  std::string file_text(const std::string& path) const {
    const auto bytes = platform::read_file_bytes(path);
    // A missing or unreadable file gives an empty string, so a comparison fails instead of the
    // test crashing.
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  }

  // The expected saved bytes are 10 + 20 + 125 + 3 × 15 = 200. That is the signature line, the
  // counts line, the sentence (27 characters plus 16 empty ";00000" groups) and one line per
  // point. The third three-digit field of the counts line is the point count.
  static std::string isosceles_document() {
    std::string sentence = "0-1A00001B00002A00001C00003";
    for (int i = 0; i < 16; ++i) sentence += ";00000";
    return "RVK_TAVO\r\n001001003000000000\r\n" + sentence +
           "\r\n00001000040A1\r\n00000600120B1\r\n00001400120C1\r\n";
  }
};

TEST_F(DocumentCommandsTest, SaveOpenSaveAgainKeepsTheDocumentByteForByte) {
  state_isosceles();
  // The folder's dot must not be taken for the file's extension: the name typed is "iso", and the
  // file must land at iso.tvk.
  std::filesystem::create_directories(folder / "v1.2");
  const std::string typed = (folder / "v1.2" / "iso").string();
  const std::string written = typed + ".tvk";

  platform::queue_file_reply(typed);
  app::menu_item_clicked("save");
  const std::string saved = file_text(written);
  EXPECT_EQ(saved.size(), 200u);
  EXPECT_EQ(saved, isosceles_document());
  EXPECT_EQ(app::shell.document_path, written);

  // The problem was just saved, so new clears it without asking.
  app::menu_item_clicked("new");
  EXPECT_EQ(figure::table_counts.problem_rows_count, 0);
  platform::queue_file_reply(written);
  app::menu_item_clicked("Open");
  EXPECT_EQ(statement::display_row(0).text, "AB=AC.");
  ASSERT_EQ(figure::table_counts.points_count, 3);
  EXPECT_EQ(figure::point_at(2).name, "B");
  EXPECT_EQ(figure::point_at(3).x, 140);
  // The file keeps no freedom: no row constructs A, B or C, so they drag.
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(figure::point_at(p).freedom, figure::freedom_free) << p;
  EXPECT_EQ(app::shell.document_path, written);
  // The figure is on the board: the point C is painted at its place.
  EXPECT_NE(platform::pixel(figure::board(), figure::point_at(3).x, figure::point_at(3).y), 0xFFFFFFu);

  // The file now exists with other bytes, so save must ask before overwriting. The queued yes lets
  // it write.
  platform::write_file_bytes(written, {'x'});
  platform::queue_reply(platform::box_reply::yes);
  app::menu_item_clicked("save");
  ASSERT_FALSE(platform::questions_asked().empty());
  EXPECT_EQ(platform::questions_asked().back().text, written + "已存在,是否要覆盖?");
  // Opening painted the figure on the board (each point's drawn mark is now
  // 2) and applied AB=AC as a given fact, which found the lines AB and AC.
  std::string reopened = isosceles_document();
  // The fourth field of the counts line goes from 000 to 002 for the two lines found. Each point's
  // drawn mark goes from 1 to 2, and one record per line follows the points.
  reopened.replace(reopened.find("003000000"), 9, "003002000");
  for (const char* point : {"0A1\r", "0B1\r", "0C1\r"}) reopened.replace(reopened.find(point) + 2, 1, "2");
  reopened += "00020020010000000000000000000000000000\r\n00020030010000000000000000000000000000\r\n";
  EXPECT_EQ(file_text(written), reopened);
}

// The status bar speaks of the problem on the screen: what it said of the
// problem before is gone once a document is opened, and what it says then
// is the given fact the opened problem stored.
TEST_F(DocumentCommandsTest, OpeningADocumentClearsThePreviousProblemsStatus) {
  state_isosceles();
  const std::string path = (folder / "iso.tvk").string();
  platform::queue_file_reply(path);
  app::menu_item_clicked("save");
  // A status left over from an earlier problem must be replaced by the opened problem's stored
  // fact.
  platform::set_status(1, "推理完成，共推出12条信息。");
  platform::queue_file_reply(path);
  app::menu_item_clicked("Open");
  EXPECT_EQ(statement::display_row(0).text, "AB=AC.");
  EXPECT_EQ(platform::status_text(1), "共推出 1条信息.新增信息:BA=CA");
}

TEST_F(DocumentCommandsTest, NoToOverwriteAndAFailedWriteKeepTheOldFile) {
  state_isosceles();
  const std::string path = (folder / "old.tvk").string();
  platform::write_file_bytes(path, {'o', 'l', 'd'});

  platform::queue_file_reply(path);
  // Refusing the overwrite leaves the old bytes, and the problem stays unnamed.
  platform::queue_reply(platform::box_reply::no);
  app::menu_item_clicked("save_as");
  EXPECT_EQ(file_text(path), "old");
  EXPECT_EQ(app::shell.document_path, "");

  // With writes failing, the yes to overwrite still must not touch the old file. No path + ".tmp"
  // may be left beside it.
  platform::fail_file_writes(true);
  platform::queue_file_reply(path);
  platform::queue_reply(platform::box_reply::yes);
  app::menu_item_clicked("save_as");
  // Writes are turned back on so the fixture's later file work is not affected.
  platform::fail_file_writes(false);
  EXPECT_EQ(file_text(path), "old");
  EXPECT_EQ(platform::questions_asked().back().text, "未能保存问题文件：" + path);
  EXPECT_EQ(app::shell.document_path, "");
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(DocumentCommandsTest, ARefusedOrCancelledOpenKeepsTheProblem) {
  state_isosceles();
  const std::string good = (folder / "iso.tvk").string();
  platform::queue_file_reply(good);
  app::menu_item_clicked("save");
  const std::string document = file_text(good);
  // Row 0 was saved with 0 in slot 5. If any refused open replaced the problem, this 7 would be
  // lost.
  statement::statement_data.sentences[0].slots[5] = 7;  // the problem as it stands now

  // Each case breaks the saved document in a different place. The message names the first line the
  // reader cannot accept.
  struct {
    const char* name;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"cut", document.substr(0, 150), "问题文件第3行有误，未能打开。"},
      {"counts", [&] {
         std::string b = document;
         b.replace(10, 18, "001001009000000000");
         return b;
       }(),
       "问题文件第7行有误，未能打开。"},
      {"point", [&] {
         std::string b = document;
         b.replace(b.find("00001000040A1"), 13, "0000100O040A1");
         return b;
       }(),
       "问题文件第4行有误，未能打开。"},
      {"signature", "RVK_TAV0" + document.substr(8), "你打开的不是Corvane文件，请重试！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (folder / (std::string(c.name) + ".tvk")).string();
    platform::write_file_bytes(path, std::vector<std::uint8_t>(c.bytes.begin(), c.bytes.end()));
    platform::queue_file_reply(path);
    app::menu_item_clicked("Open");
    EXPECT_EQ(platform::questions_asked().back().text, c.message);
    EXPECT_EQ(statement::statement_data.sentences[0].slots[5], 7);
    EXPECT_EQ(figure::table_counts.points_count, 3);
    // A refused open keeps the document name of the file saved before.
    EXPECT_EQ(app::shell.document_path, good);
  }

  // An empty file reply stands for a cancelled dialog: nothing is opened.
  platform::queue_file_reply("");
  app::menu_item_clicked("Open");
  EXPECT_EQ(statement::statement_data.sentences[0].slots[5], 7);
}

TEST_F(DocumentCommandsTest, UnsavedResultsAreOfferedForSavingBeforeANewProblem) {
  state_isosceles();
  const std::string path = (folder / "iso.tvk").string();
  app::shell.document_path = path;
  // The problem counts as saved under path. The unsaved results mark alone must make new ask.
  app::note_problem_saved();
  app::shell.results_unsaved = 1;
  // Save writes to the known document_path, so no file dialog reply is queued.
  platform::queue_reply(platform::box_reply::save);
  app::menu_item_clicked("new");
  EXPECT_EQ(platform::questions_asked().back().text, "是否要保存对" + path + "的修改?");
  EXPECT_EQ(file_text(path), isosceles_document());
  EXPECT_EQ(figure::table_counts.problem_rows_count, 0);

  // The second time no results are unsaved, so new must ask nothing at all.
  state_isosceles();
  app::shell.document_path = path;
  app::note_problem_saved();
  const auto asked = platform::questions_asked().size();
  app::menu_item_clicked("new");
  EXPECT_EQ(platform::questions_asked().size(), asked);
}

// Saving a new problem under a name puts the name into the captions of the
// board and the problem window, as opening it would.
TEST_F(DocumentCommandsTest, SavingUnderANameShowsItInTheCaptions) {
  state_isosceles();
  // Before any save, the board's caption names a new problem.
  EXPECT_EQ(platform::caption_of("Draw_form"), "作图板—新问题");
  const std::string path = (folder / "iso").string();
  platform::queue_file_reply(path);
  app::menu_item_clicked("save");
  EXPECT_EQ(platform::caption_of("Draw_form"), "作图板—" + path + ".tvk");
  EXPECT_EQ(platform::caption_of("Wenti_form"), "答题板—" + path + ".tvk(自动解题)");
}

// A problem typed and never saved is offered for saving under a name of
// the user's choice; cancelling that name keeps the problem.
TEST_F(DocumentCommandsTest, ANewProblemIsSavedUnderAChosenNameOrKept) {
  state_isosceles();
  platform::queue_reply(platform::box_reply::save);
  // The empty name cancels the save dialog, so new is abandoned and the typed row stays.
  platform::queue_file_reply("");
  app::menu_item_clicked("new");
  EXPECT_EQ(platform::questions_asked().back().kind, platform::question_kind::save_file);
  EXPECT_EQ(figure::table_counts.problem_rows_count, 1);

  const std::string path = (folder / "typed").string();
  platform::queue_reply(platform::box_reply::save);
  platform::queue_file_reply(path);
  app::menu_item_clicked("new");
  // The chosen name had no extension, so ".tvk" is added.
  EXPECT_EQ(file_text(path + ".tvk"), isosceles_document());
  EXPECT_EQ(figure::table_counts.problem_rows_count, 0);
}

}  // namespace

namespace {

// No start() here: the test starts the main window itself with a document path.
class CommandLineDocumentTest : public ShellTest {};

TEST_F(CommandLineDocumentTest, ADocumentNamedOnTheCommandLineIsOpenedAtStart) {
  // These are the same bytes isosceles_document() builds, written as a user's file before start.
  std::string sentence = "0-1A00001B00002A00001C00003";
  for (int i = 0; i < 16; ++i) sentence += ";00000";
  const std::string text = "RVK_TAVO\r\n001001003000000000\r\n" + sentence +
                           "\r\n00001000040A1\r\n00000600120B1\r\n00001400120C1\r\n";
  const std::string path = (folder / "iso.tvk").string();
  ASSERT_TRUE(platform::write_file_bytes(path, std::vector<std::uint8_t>(text.begin(), text.end())));
  app::set_design_state();
  app::load_main_window(path, 9420, 6432);
  EXPECT_EQ(statement::display_row(0).text, "AB=AC.");
  EXPECT_EQ(figure::table_counts.points_count, 3);
  // The path given already ends in .tvk, so the caption shows it unchanged.
  EXPECT_EQ(platform::caption_of("Wenti_form"), "答题板—" + path + "(自动解题)");
}

}  // namespace
