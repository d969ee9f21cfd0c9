// Saving onto a disc with no room left: the old file stays whole and the
// failure is reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "figure/data/tables.h"
#include "platform/platform.h"
#include "shell_fixture.h"
#include "statement/sentences.h"
#include "support/full_disc.h"

namespace {

// Each test runs with the program folder set to a fresh full-disc folder, which is emptied and
// made again before the test and removed after it.
class FullDiscTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    disc_folder = test_support::full_disc_folder(folder);
    std::filesystem::remove_all(disc_folder);
    std::filesystem::create_directories(disc_folder);
    // The settings file is kept in the program folder, so regist.dat is written into the disc
    // folder as well.
    platform::use_program_folder(disc_folder.string());
    start();
    platform::use_responder(true);
  }
  void TearDown() override {
    std::filesystem::remove_all(disc_folder);
    ShellTest::TearDown();
  }

  // Ten free points, so that the document is far longer than the old file.
  static void state_points() {
    // This states one row of kind 0 with ten points A to J at x = 20, 30 … 110 and y = 40.
    auto& st = statement::statement_data;
    st.sentences[0] = {};
    st.sentences[0].kind = 0;
    figure::table_counts.statement_rows_count = figure::table_counts.problem_rows_count = 1;
    for (int k = 0; k < 10; ++k) {
      auto& layer = figure::point_at(figure::append_point());
      layer.name = std::string(1, char('A' + k));
      layer.x = 20 + 10 * k;
      layer.y = 40;
    }
  }

  static std::vector<std::uint8_t> bytes_of(const std::filesystem::path& file) {
    return platform::read_file_bytes(file.string()).value_or(std::vector<std::uint8_t>{});
  }
  static std::string last_message() { return platform::questions_asked().back().text; }
  // The names in the folder, to see that a failed save leaves nothing.
  std::set<std::string> names() const {
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(disc_folder))
      found.insert(entry.path().filename().string());
    return found;
  }

  std::filesystem::path disc_folder;
};

TEST_F(FullDiscTest, ASavedDocumentKeepsTheOldFileAndTheFailureIsReported) {
  state_points();
  const std::filesystem::path file = disc_folder / "old.tvk";
  const std::vector<std::uint8_t> old{'o', 'l', 'd'};
  ASSERT_TRUE(platform::write_file_bytes(file.string(), old));
  const auto before = names();
  {
    // The disc is full only inside this block: the save fails while it is full, and the checks run
    // after it has room again.
    test_support::full_disc full;
    platform::queue_file_reply(file.string());
    platform::queue_reply(platform::box_reply::yes);
    app::menu_item_clicked("save_as");
  }
  EXPECT_EQ(bytes_of(file), old);
  EXPECT_EQ(last_message(), "未能保存问题文件：" + file.string());
  // A failed save does not take the file on as the document.
  EXPECT_EQ(app::shell.document_path, "");
  // The same names in the folder show that the failed save left no temporary file behind.
  EXPECT_EQ(names(), before);
}

TEST_F(FullDiscTest, TheSettingsFileKeepsItsOldRecordAndTheFailureIsReported) {
  // The settings are written once while there is room, so that an old record exists to be kept.
  ASSERT_TRUE(app::write_regist_file());
  const std::filesystem::path file = disc_folder / "regist.dat";
  const std::vector<std::uint8_t> old = bytes_of(file);
  ASSERT_FALSE(old.empty());
  // The changed pen width gives unload a different record to write.
  figure::settings.pen_width = 3;
  const auto before = names();
  bool written = true;
  {
    test_support::full_disc full;
    // unload_main_window returns false when the settings cannot be written.
    written = app::unload_main_window();
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(bytes_of(file), old);
  EXPECT_EQ(last_message(), "设置未能保存到 regist.dat。");
  EXPECT_EQ(names(), before);
}

}  // namespace
