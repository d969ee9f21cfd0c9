#include "board/dynamic_figure.h"

#include "app/menu_commands.h"
#include "board/board_input.h"
#include "board/tool_state.h"
#include "construct/move_figure.h"
#include "construct/move_state.h"
#include "figure/hit_test.h"
#include "figure/measures.h"
#include "figure/registry.h"
#include "figure/selection.h"
#include "figure/tables.h"
#include "platform/ui.h"
#include "resources/string_table.h"

namespace board {

dynamic_figure_rec dynamic_figure;

namespace {
const bool registered =
    figure::register_table({"dynamic_figure", nullptr, nullptr, [] { dynamic_figure = dynamic_figure_rec{}; }});

constexpr int drag_free_point_hint = 172;  // "请用鼠标拖动一自由点"
constexpr int status_panel = 1;

// One drag step is computed at a time: a move arriving meanwhile is dropped.
bool drag_busy = false;

bool dragging_by_hand() {
  return tool_state.current_operation == move_point_operation && tool_state.operation_submode == submode_by_hand &&
         tool_state.motion_state == 0;
}

}  // namespace

void by_hand_Click() {
  const bool observing = figure::table_counts.moving_points_count > 0;
  if (observing) {
    if (tool_state.current_operation == move_point_operation)
      tool_state.current_operation = move_point_on_cover_operation;
    return;
  }
  platform::set_visible("Draw_form.Picture1", false);
  tool_state.current_operation = move_point_operation;
  figure::set_board_mode(tool_state.previous_operation);
  tool_state.operation_submode = submode_by_hand;
  tool_state.previous_operation = move_point_operation;
  platform::set_status(status_panel, resources::string_text(drag_free_point_hint));
  platform::set_focus("Draw_form");
}

bool dynamic_figure_mouse_down(int button, int x, int y) {
  if (!dragging_by_hand()) return false;
  if (button == left_button) construct::move_state.moving_point = figure::point_under_mouse(x, y);
  return true;
}

bool dynamic_figure_mouse_move(int button, int x, int y) {
  if (!dragging_by_hand()) return false;
  if (button != left_button) return true;
  auto& move = construct::move_state;
  move.mouse_x = x;
  move.mouse_y = y;
  const int point = move.moving_point;
  // A point fixed by its construction is picked but never moved by hand.
  if (point <= 0 || figure::point_at(point).freedom == figure::freedom_constructed || drag_busy) return true;
  drag_busy = true;
  construct::place_moving_point(point, x, y);
  construct::restore_and_update_figure(point, move.drag_delta);
  drag_busy = false;
  figure::list_measures();
  return true;
}

bool dynamic_figure_mouse_up(int button, int x, int y) {
  if (!dragging_by_hand()) return false;
  if (construct::move_state.moving_point >= 1) figure::list_measures();
  return true;
}

void install_dynamic_figure_commands() { app::set_menu_command("by_hand", by_hand_Click); }

}  // namespace board
