// Starting and ending the main program: the load of the main window, which
// builds the program-wide tables, applies the settings, resets for a new
// problem and takes the command line's document; and its unload.
#pragma once

#include <string>

namespace app {

// The main window's state at design: captions, timers, menu checks.
void set_design_state();

// The load of the main window, its size in twips as it stands.
void load_main_window(const std::string& command_line, int width_twips, int height_twips);

// The unload: closes the other windows and writes the settings file. Every
// step runs; a settings file that cannot be written is reported. False then.
bool unload_main_window();

inline constexpr const char* settings_not_saved_message = "设置未能保存到 regist.dat。";

}  // namespace app
