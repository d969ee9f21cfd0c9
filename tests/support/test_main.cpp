// Every test executable runs inside a Qt application on the offscreen platform,
// so canvas, font and window tests behave as they do in the program; the
// platform's responder answers every dialog. Every test starts from the state
// of a freshly started program, so that the tests pass in any order.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "figure/data/registry.h"
#include "figure/data/settings.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/platform_state.h"
#include "resources/theorem_selection.h"
#include "statement/data/stored_settings.h"

namespace {

// The program's own folder during the tests: what they write there (the
// settings file above all) must not reach the program built beside them.
class FreshProgram : public ::testing::EmptyTestEventListener {
 public:
  explicit FreshProgram(std::string folder) : folder_(std::move(folder)) {}

 private:
  void OnTestStart(const ::testing::TestInfo&) override {
    platform::reset_platform();
    platform::use_program_folder(folder_);
    figure::reset_for_new_problem();
    figure::settings = figure::settings_rec{};
    statement::stored_settings = statement::stored_settings_rec{};
    // No theorem is chosen until a test builds the table or states a
    // problem, which starts from the program's default choice.
    resources::theorems = resources::theorem_tables{};
  }
  std::string folder_;
};

// The user's own folders during the tests: the settings the tests save (the
// program's, and those Qt's file dialog keeps) and whatever else Qt writes
// for the user go to a temporary home, removed as the tests end, and the
// tests read back what they saved there.
void use_test_home(const QTemporaryDir& home) {
  const QDir folder(home.path());
  for (const char* sub : {"config", "data", "cache", "runtime"}) folder.mkdir(sub);
  // Qt wants the runtime folder readable by its owner only.
  QFile::setPermissions(folder.filePath("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("HOME", QFile::encodeName(home.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath("config")));
  qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath("data")));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(folder.filePath("cache")));
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.filePath("runtime")));
}

}  // namespace

int main(int argc, char** argv) {
  // Made before the application, so that it is removed once the
  // application is gone.
  const QTemporaryDir home;
  if (!home.isValid()) return 1;
  use_test_home(home);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::use_chinese_system_locale();
  QApplication app(argc, argv);
  // Dialogs are answered from the queued replies and programs only recorded.
  platform::use_responder(true);
  ::testing::InitGoogleTest(&argc, argv);
  const QTemporaryDir program_folder;
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProgram(program_folder.path().toStdString()));
  return RUN_ALL_TESTS();
}
