/*
 * Fills the about window's caption and labels from the string table, and answers the
 * system-information button with a message box.
 */
#include "app/about_box.h"

#include <string>

#include "platform/dialogs.h"
#include "platform/ui.h"
#include "resources/string_table.h"

namespace app {

namespace {

constexpr int about_prefix_text = 260;
constexpr int version_prefix_text = 261;
constexpr int no_system_information_text = 265;
constexpr int application_title_text = 284;

constexpr const char* description =
    "Corvane 帮助您画图、叙述几何问题，并给出像课本一样的证明过程。"
    "欢迎您提出宝贵的意见和建议。";

}  // namespace

void frmAbout_Load() {
  // The title is read once and used twice: after the about prefix in the window caption, and alone
  // in the title label.
  const std::string& title = resources::string_text(application_title_text);
  platform::set_caption(about_window, resources::string_text(about_prefix_text) + title);
  platform::set_caption(about_title_label, title);
  // The version label joins its string-table prefix with the build's version macro.
  platform::set_caption(about_version_label,
                        resources::string_text(version_prefix_text) + CORVANE_VERSION);
  platform::set_caption(about_description_label, description);
}

void cmdSysInfo_Click() { StartSysInfo(); }

void StartSysInfo() { platform::message_box(resources::string_text(no_system_information_text)); }

}  // namespace app
