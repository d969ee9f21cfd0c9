#include "board/board_input.h"

#include <string>

#include "board/dynamic_figure.h"
#include "board/tool_state.h"
#include "construct/input_wait.h"
#include "figure/hit_test.h"
#include "figure/measures.h"
#include "platform/messages.h"
#include "platform/ui.h"

namespace board {

namespace {

int upper_case(int character) {
  return character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
}

bool awaiting_click() { return statement::entry.input_mode == construct::mode_awaiting_click; }

bool drawing_tool_in_use() {
  const std::string& tool = tool_state.current_operation;
  return tool == "draw_point_and_line" || tool == "draw_circle" || tool == "verti_midpoint" || tool == "paral_verti";
}

}  // namespace

void board_mouse_down(int button, int x, int y) {
  if (tool_state.awaiting_typed_value) return;
  construct::input_wait.last_click_x = x;
  construct::input_wait.last_click_y = y;
  if (dynamic_figure_mouse_down(button, x, y)) return;
  if (button == left_button && awaiting_click()) statement::entry.input_mode = construct::mode_pressed;
}

void board_mouse_up(int button, int x, int y) {
  if (tool_state.awaiting_typed_value) return;
  if (dynamic_figure_mouse_up(button, x, y)) return;
  if (button == left_button && awaiting_click()) statement::entry.input_mode = construct::mode_released;
}

void board_mouse_move(int button, int x, int y) {
  platform::set_visible("Draw_form.Label2", false);
  if (tool_state.awaiting_typed_value) return;
  if (dynamic_figure_mouse_move(button, x, y)) return;
  if (button != no_button) return;
  if (!drawing_tool_in_use() && !awaiting_click()) return;
  int first = 0, second = 0;
  figure::place at{x, y};
  const int snap_case = figure::snap_to_figure(x, y, first, second, at);
  figure::track_measure_marks(snap_case, first, second, at);
}

void board_key_press(int character) {
  if (tool_state.current_operation == "re_name") return;
  if (!awaiting_click()) return;
  construct::input_wait.typed_key_code = upper_case(character);
  statement::entry.input_mode = construct::mode_key_typed;
}

void install_board_input_receiver() {
  install_dynamic_figure_commands();
  platform::set_input_receiver("Draw_form", [](const platform::input_event& e) {
    switch (e.kind) {
      case platform::input_kind::mouse_down: board_mouse_down(e.button, e.x, e.y); break;
      case platform::input_kind::mouse_up: board_mouse_up(e.button, e.x, e.y); break;
      case platform::input_kind::mouse_move: board_mouse_move(e.button, e.x, e.y); break;
      case platform::input_kind::key_press: board_key_press(e.key); break;
      default: break;
    }
  });
}

}  // namespace board
