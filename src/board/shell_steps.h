// The steps the board takes from the application shell, which sits above
// it: the menu commands of the board's tools join the shell's menus, and
// the value box sets the reasoning depth the shell keeps. The shell fills
// this table when the program starts.
#pragma once

#include <functional>
#include <string>

namespace board {

struct shell_steps_rec {
  // The command run when the menu item `name` is chosen, in place of any
  // before.
  void (*set_menu_command)(const std::string& name, std::function<void()> command) = nullptr;
  // The reasoning depth typed into the value box, taken at the next reset.
  void (*set_depth_setting)(int depth) = nullptr;
};

inline constinit shell_steps_rec shell_steps;

}  // namespace board
