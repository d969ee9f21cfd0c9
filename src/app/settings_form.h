// The settings dialog `set_form`: eight check boxes, each carrying out its
// switch and storing it in the settings file as soon as its state changes,
// whether the user or the program changes it.
#pragma once

#include <string>

namespace app {

// The boxes by number.
constexpr int settings_toolbar = 1;         // "工具栏"
constexpr int settings_projector = 2;       // "投影仪方式"
constexpr int settings_info_tree = 3;       // "信息树显示"
constexpr int settings_guardian = 4;        // "设置监护密码"
constexpr int settings_tip_window = 5;      // "显示用法提示小窗口"
constexpr int settings_keep_statement = 6;  // "保留原题不动"
constexpr int settings_traditional = 7;     // "传统证明方法"
constexpr int settings_vector = 8;          // "向量法"
constexpr int settings_check_count = 8;

// "set_form.Check1" .. "set_form.Check8".
std::string settings_check_name(int box);
std::string settings_check_label(int box);
bool settings_check(int box);

// Ticks or clears the box; when that changes its state, the box's action
// runs and the settings file is written.
void set_settings_check(int box, bool ticked);

// The main window's caption for each proof method.
inline constexpr const char* caption_traditional = "Orvelle:《Corvane》1.2版—传统证明方法";
inline constexpr const char* caption_vector = "Orvelle:《Corvane》1.2版—向量法";

}  // namespace app
