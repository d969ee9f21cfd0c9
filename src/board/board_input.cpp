#include "board/board_input.h"

#include "board/tool_state.h"
#include "construct/input_wait.h"

namespace board {

namespace {

int upper_case(int character) {
  return character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
}

bool awaiting_click() { return construct::input_wait.input_mode == construct::mode_awaiting_click; }

}  // namespace

void board_mouse_down(int button, int x, int y) {
  if (tool_state.awaiting_typed_value) return;
  construct::input_wait.last_click_x = x;
  construct::input_wait.last_click_y = y;
  if (button == left_button && awaiting_click()) construct::input_wait.input_mode = construct::mode_pressed;
}

void board_mouse_up(int button, int, int) {
  if (tool_state.awaiting_typed_value) return;
  if (button == left_button && awaiting_click()) construct::input_wait.input_mode = construct::mode_released;
}

void board_key_press(int character) {
  if (tool_state.current_operation == "re_name") return;
  if (!awaiting_click()) return;
  construct::input_wait.typed_key_code = upper_case(character);
  construct::input_wait.input_mode = construct::mode_key_typed;
}

}  // namespace board
