/*
 * Backs the Help menu commands that hand work to other programs: the calculator command starts the
 * first known desktop calculator found on the search path, and the two help commands open fixed
 * files kept beside the program.
 */
#include "app/help_commands.h"

#include <array>
#include <filesystem>
#include <string>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/system.h"

namespace app {

namespace {

constexpr std::array<const char*, 5> calculators = {"gnome-calculator", "kcalc", "mate-calc",
                                                    "galculator", "xcalc"};

// Hands a help file beside the program to the desktop's opener, as one
// argument, without a shell.
void open_help_file(const std::string& name) {
  std::string path = platform::program_file(name);
  std::error_code error;
  // The error_code form returns false instead of throwing when the path cannot be read, so any
  // such failure gives the not-found message.
  if (!std::filesystem::is_regular_file(path, error)) {
    platform::message_box("找不到帮助文件：" + name);
    return;
  }
  std::string opener = platform::find_program("xdg-open");
  if (opener.empty() || !platform::start_program(opener, {path})) {
    platform::message_box("无法打开帮助文件：" + name);
  }
}

}  // namespace

void calc_Click() {
  for (const char* name : calculators) {
    std::string path = platform::find_program(name);
    if (path.empty()) continue;
    platform::start_program(path, {});
    return;
  }
  platform::message_box("找不到计算器程序。");
}

void knowl_Click() { open_help_file("Tavo2.hlp"); }

void index_Click() { open_help_file("tavo3.chm"); }

}  // namespace app
