// The commands of the menu items that choose a board tool or answer the
// board's yes/no pop-up, by item name, for the main window to attach.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace board {

std::vector<std::pair<std::string, std::function<void()>>> board_menu_commands();

}  // namespace board
