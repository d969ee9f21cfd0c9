// What the main window's menus do: opening a title of the menu bar, and the
// click of an item. Items whose commands are built elsewhere join through
// set_menu_command.
#pragma once

#include <functional>
#include <string>

namespace app {

// A title of the menu bar or a submenu was opened.
void menu_opened(const std::string& name);
// An item was chosen.
void menu_item_clicked(const std::string& name);
// The command run when the item `name` is chosen, in place of any before.
void set_menu_command(const std::string& name, std::function<void()> command);

// A sentence item: starts its sentence. While a proof runs or has ended, or
// once the problem holds all the rows it can, nothing starts.
void sentence_item_clicked(const std::string& name);

}  // namespace app
