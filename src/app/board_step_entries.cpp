// The steps the board takes from the application shell, filled in when the
// program starts.
#include "app/data/shell_state.h"
#include "app/menu_commands.h"
#include "board/shell_steps.h"

namespace app {

namespace {

bool fill_board_steps() {
  board::shell_steps = {set_menu_command, [](int depth) { shell.depth_setting = depth; }};
  return true;
}

const bool filled = fill_board_steps();

}  // namespace

}  // namespace app
