// The Help menu's items that start other programs.
#include <vector>

#include "app/help_commands.h"
#include "app/help_fixture.h"

namespace {

// One row of the calculator table: the names put on the test's search path, in the order they are
// put there, and the name expected to start.
struct calculator_case {
  const char* name;
  std::vector<QString> executables;
  QString started;  // "" when none
};

// Each case calls start_case, so a case begins with empty records and a new, empty search path,
// and no executable carries over from the case before.
TEST_F(HelpTest, CalculatorIsTheFirstFoundOnTheSearchPath) {
  const calculator_case cases[] = {
      {"only kcalc", {"kcalc"}, "kcalc"},
      {"the first of the list wins", {"xcalc", "gnome-calculator", "kcalc"}, "gnome-calculator"},
      {"none", {}, ""},
  };
  for (const calculator_case& c : cases) {
    SCOPED_TRACE(c.name);
    start_case();
    std::string expected;
    // The expected path is the full path that put_on_search_path returns for the name being
    // started. In the second case xcalc is placed first but gnome-calculator is the one expected,
    // so the order of placing does not decide the choice.
    for (const QString& name : c.executables) {
      std::string path = put_on_search_path(name);
      if (name == c.started) expected = path;
    }
    app::calc_Click();
    // With nothing on the path, no program starts and exactly one box is asked, since only_box
    // returns an empty string when none or several were asked.
    if (c.started.isEmpty()) {
      EXPECT_TRUE(platform::programs_started().empty());
      EXPECT_EQ(only_box(), "找不到计算器程序。");
      continue;
    }
    // This is an ASSERT so that element 0 below is never read from an empty record.
    ASSERT_EQ(platform::programs_started().size(), 1u);
    EXPECT_EQ(platform::programs_started()[0].path, expected);
    EXPECT_TRUE(platform::programs_started()[0].arguments.empty());
    EXPECT_TRUE(platform::questions_asked().empty());
  }
}

// One help-menu case: the command to run, the help file's name, whether the file and the xdg-open
// executable are put in place, and the box expected.
struct help_file_case {
  const char* name;
  void (*command)();
  std::string file;
  bool file_present;
  bool opener_present;
  std::string box;  // "" when the file is handed to the opener
};

TEST_F(HelpTest, HelpFilesGoToTheDesktopOpener) {
  const help_file_case cases[] = {
      {"topics", app::index_Click, "tavo3.chm", true, true, ""},
      {"topics missing", app::index_Click, "tavo3.chm", false, true, "找不到帮助文件：tavo3.chm"},
      {"topics, no opener", app::index_Click, "tavo3.chm", true, false, "无法打开帮助文件：tavo3.chm"},
      {"knowledge points", app::knowl_Click, "Tavo2.hlp", true, true, ""},
      {"knowledge points missing", app::knowl_Click, "Tavo2.hlp", false, true,
       "找不到帮助文件：Tavo2.hlp"},
  };
  for (const help_file_case& c : cases) {
    SCOPED_TRACE(c.name);
    start_case();
    // The opener is left empty when it is not placed. It is compared only in the cases where a
    // program starts.
    std::string opener = c.opener_present ? put_on_search_path("xdg-open") : "";
    if (c.file_present) put_beside_program(c.file);
    c.command();
    EXPECT_EQ(only_box(), c.box);
    // A box means the file was not handed on, so no program may have started.
    if (!c.box.empty()) {
      EXPECT_TRUE(platform::programs_started().empty());
      continue;
    }
    ASSERT_EQ(platform::programs_started().size(), 1u);
    EXPECT_EQ(platform::programs_started()[0].path, opener);
    // The opener gets exactly one argument, the file's full path in the program folder.
    EXPECT_EQ(platform::programs_started()[0].arguments,
              std::vector<std::string>{platform::program_folder() + "/" + c.file});
  }
}

}  // namespace
