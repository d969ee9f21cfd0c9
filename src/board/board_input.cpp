/*
 * Routes the drawing board's mouse and key events to the tool in use. install_board_input_receiver
 * sets up the board timer and connects two receivers, one for the board and one for the picture
 * laid over it, both feeding board_mouse_down, board_mouse_up and board_mouse_move, and the board
 * one also board_key_press. Each mouse handler does nothing while a typed value is awaited, then
 * offers the event to the dynamic-figure and transformation handlers, which take it by returning
 * true; only then is the tool picked from figure::tool_state.current_operation, with the
 * construction tools refused while the prover runs. While a sentence is typed in the problem
 * window, clicks and keys type into it instead.
 */
#include "board/board_input.h"

#include <cstdlib>
#include <string>

#include "board/board_state.h"
#include "board/circle_tool.h"
#include "board/draw_to_input.h"
#include "board/dynamic_figure.h"
#include "board/measure_tool.h"
#include "board/panning.h"
#include "board/parallel_tool.h"
#include "board/point_line_tool.h"
#include "board/polygon_tool.h"
#include "board/renaming.h"
#include "board/tangent_tool.h"
#include "board/touching_circle_tool.h"
#include "board/transformations.h"
#include "construct/input_wait.h"
#include "construct/quad_preview.h"
#include "facts/data/prover_state.h"
#include "figure/data/tables.h"
#include "figure/data/timers.h"
#include "figure/data/tool_state.h"
#include "figure/hit_test.h"
#include "figure/measures.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "platform/dialogs.h"
#include "platform/messages.h"
#include "platform/timers.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "statement/sentence_entry.h"
#include "statement/sentences.h"

namespace board {

namespace {

// Entry of the string table whose text is compared with the current operation to detect the point
// query.
constexpr int query_operation_text = 140;
// Pixel gaps: label_gap between a point and its query label; above top_band the label goes below
// the point; popup_offset moves the menu off the cursor.
constexpr int label_gap = 4;
constexpr int top_band = 50;
constexpr int popup_offset = 5;
constexpr int board_timer_interval = 300;

// Only ASCII a to z change; every other code passes unchanged.
int upper_case(int character) {
  return character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
}

bool awaiting_click() { return statement::entry.input_mode == construct::mode_awaiting_click; }

// A sentence is typed, or a point named, in the problem window.
bool typing_in_problem() {
  const int mode = statement::entry.input_mode;
  return mode == statement::mode_typing || mode == statement::mode_slot_clicked;
}

bool drawing_tool_in_use() {
  const std::string& tool = figure::tool_state.current_operation;
  return tool == "draw_point_and_line" || tool == "draw_circle" || tool == "verti_midpoint" || tool == "paral_verti";
}

bool point_line_tool() { return figure::tool_state.current_operation == "draw_point_and_line"; }
// The construction tools rest while the prover runs.
bool parallel_tool() {
  const std::string& tool = figure::tool_state.current_operation;
  return (tool == "paral_verti" || tool == "verti_midpoint") && !facts::prover_running();
}
bool polygon_tool() { return figure::tool_state.current_operation == "epolygon" && !facts::prover_running(); }
// Declared ahead because construction_tool uses it before its definition.
bool circle_tool(int submode);
// Submodes 1, 2 and 3 select the circle, tangent and touching-circle presses in mouse_down.
bool construction_tool() { return circle_tool(1) || circle_tool(2) || circle_tool(3) || parallel_tool() || polygon_tool(); }

// A construction's first press on a full statement: its sentence could not
// be written, so nothing is drawn.
bool statement_full_at_first_press() {
  // Only the first press of a construction tool is refused, and only once the problem rows reach
  // capacity; later steps of a started construction go on.
  if (!construction_tool() || figure::tool_state.operation_step != 0) return false;
  if (figure::table_counts.problem_rows_count < problem_rows_capacity) return false;
  platform::message_box(problem_full_message);
  return true;
}

bool circle_tool(int submode) {
  return figure::tool_state.current_operation == "draw_circle" && figure::tool_state.operation_submode == submode &&
         !facts::prover_running();
}

bool measuring_tool_in_use() {
  return figure::tool_state.current_operation == "measure" || figure::tool_state.current_operation == "set";
}

// The menu each tool offers on the right button.
std::string tool_menu(const std::string& operation) {
  // An empty name for any other operation means that no menu pops up.
  if (operation == "draw_point_and_line") return "porine";
  if (operation == "draw_circle") return "draw_circle";
  if (operation == "paral_verti" || operation == "verti_midpoint") return "paralandverti0";
  if (operation == "epolygon") return "E_polygon";
  if (operation == "measure") return "mea_and_cal";
  if (operation == "set") return "set_for_measure";
  if (operation == "re_name") return "re_name";
  if (operation == "move_point" || operation == "move_point_") return "move_picture";
  if (operation == "change_picture") return "change_picture";
  return "";
}

void erase_guide_segments() {
  for (int k : {0, 1})
    if (figure::figure_data.guide_segments[k].state == figure::mark_on_board) figure::paint_measure_mark(k);
}

// While a sentence is typed, a point clicked on the board types its letter.
void click_while_typing(int x, int y) {
  const int points_before = figure::table_counts.points_count;
  int first = 0, second = 0, point = 0;
  int click_class = figure::place_point_at_click(x, y, first, second, point);
  // A click on two crossing lines counts as a point only if the point existed before the click:
  // with 10 points, a returned point 4 is typed, a new point 11 is not.
  if (click_class == figure::click_two_lines && point <= points_before) click_class = figure::click_point;
  if (click_class == figure::click_point) statement::key_input_in_problem(figure::point_name(point));
}

// `anywhere`: the press came on the picture laid over the board, which
// offers the tool's menu wherever it is pressed.
void right_press(int x, int y, bool anywhere) {
  const bounds_rec box = figure_bounds();
  const bool outside = x < box.left || x > box.right || y < box.top || y > box.bottom;
  // With anywhere set, the menu is offered even inside the figure bounds.
  if (!outside && !anywhere) return;  // inside the figure the right button drags it
  const std::string menu = tool_menu(figure::tool_state.current_operation);
  if (!menu.empty()) platform::popup_menu(menu, "Draw_form", x + popup_offset, y + popup_offset);
}

// The point query: the point's description beside it, on the side with room.
void show_query_label(int x, int y, int point) {
  const figure::place p = figure::place_of(point);
  const std::string caption = platform::caption_of("Draw_form.Label2");
  const platform::canvas& board = figure::board();
  const int width = platform::text_width(board, caption) + 2;
  const int height = platform::text_height(board, caption) + 2;
  // When the label is wider than x it goes right of the point, otherwise left; e.g. width 60 at x
  // = 40 gives left = p.x + 4. Above top_band it goes below.
  const int left = width > x ? p.x + label_gap : p.x - width - label_gap;
  const int top = y < top_band ? p.y + label_gap : p.y - height - label_gap;
  platform::set_place("Draw_form.Label2", left, top);
  platform::set_visible("Draw_form.Label2", true);
}

void hover(int x, int y) {
  const bool query = figure::tool_state.current_operation == resources::string_text(query_operation_text);
  if (!query && !drawing_tool_in_use() && !awaiting_click()) return;
  int first = 0, second = 0;
  figure::place at{x, y};
  const int snap_case = figure::snap_to_figure(x, y, first, second, at);
  // The snap is kept in board_state on every hover, for the click handlers to read.
  board_state.click_class = snap_case;
  board_state.click_element1 = first;
  board_state.click_element2 = second;
  if (query) {
    if (snap_case == figure::click_point) show_query_label(x, y, first);
    return;
  }
  figure::track_measure_marks(snap_case, first, second, at);
}

void mouse_down(int button, int x, int y, bool on_cover) {
  if (figure::tool_state.awaiting_typed_value) return;
  // The click place is recorded before the typing check, so even a click that types a letter
  // updates it.
  construct::input_wait.last_click_x = x;
  construct::input_wait.last_click_y = y;
  if (typing_in_problem()) {
    click_while_typing(x, y);
    return;
  }
  board_state.press_x = board_state.mouse_x = x;
  board_state.press_y = board_state.mouse_y = y;
  erase_guide_segments();
  if (dynamic_figure_mouse_down(button, x, y)) return;
  if (transformation_mouse_down(button, x, y)) return;
  if (button == right_button) {
    right_press(x, y, on_cover);
    return;
  }
  if (button != left_button) return;
  // The mode changes before the tool runs, so the waiting construction sees the press even when
  // the statement is full.
  if (awaiting_click()) statement::entry.input_mode = construct::mode_pressed;
  if (statement_full_at_first_press()) return;
  if (point_line_tool()) point_line_press(x, y);
  else if (circle_tool(1)) circle_press(x, y);
  else if (circle_tool(2)) tangent_press(x, y);
  else if (circle_tool(3)) touching_press(x, y);
  else if (parallel_tool()) parallel_press(x, y);
  else if (polygon_tool()) polygon_press(x, y);
  else if (figure::tool_state.current_operation == "re_name")
    renaming_press(x, y);
  else if (measuring_tool_in_use()) measure_press(x, y);
}

}  // namespace

void board_mouse_down(int button, int x, int y) { mouse_down(button, x, y, false); }

void cover_mouse_down(int button, int x, int y) { mouse_down(button, x, y, true); }

void board_lost_focus() { erase_guide_segments(); }

void board_mouse_up(int button, int x, int y) {
  if (figure::tool_state.awaiting_typed_value) return;
  if (dynamic_figure_mouse_up(button, x, y)) return;
  if (transformation_mouse_up(button, x, y)) return;
  // The circle tool's right release is handled and the event then ends, as it is not the left
  // button.
  if (button == right_button && circle_tool(1)) circle_right_release();
  if (button != left_button) return;
  if (awaiting_click()) statement::entry.input_mode = construct::mode_released;
  // The tangent and polygon tools have no release step here.
  if (point_line_tool()) point_line_release(x, y);
  else if (circle_tool(1)) circle_release(x, y);
  else if (circle_tool(3)) touching_release(x, y);
  else if (parallel_tool()) parallel_release(x, y);
  else if (measuring_tool_in_use()) measure_release();
}

void board_mouse_move(int button, int x, int y) {
  // The query label is hidden on every move, even while a typed value is awaited.
  platform::set_visible("Draw_form.Label2", false);
  if (figure::tool_state.awaiting_typed_value) return;
  if (dynamic_figure_mouse_move(button, x, y)) return;
  if (transformation_mouse_move(button, x, y)) return;
  if (button == right_button) {
    // A right drag pans only with a drawing tool; with any other operation it does nothing.
    if (drawing_tool_in_use()) pan_to(x, y);
    return;
  }
  if (button == no_button) {
    construct::follow_quad_preview(x, y);
    hover(x, y);
    if (circle_tool(1)) circle_hover(x, y);
    return;
  }
  // The tools are told apart by operation and submode, so at most one of these drags runs.
  if (circle_tool(1)) circle_drag(x, y);
  if (circle_tool(2)) tangent_drag(x, y);
  if (circle_tool(3)) touching_drag(x, y);
  if (parallel_tool()) parallel_drag(x, y);
  if (!point_line_tool()) return;
  point_line_move(x, y);
  // The guides show where the band's end will snap.
  if (band_shown()) hover(x, y);
}

void board_key_press(int character) {
  if (typing_in_problem()) {
    // Typed characters go into the sentence as they are, without upper-casing.
    statement::key_input_in_problem(std::string(1, char(character)));
    return;
  }
  const int key = upper_case(character);
  // Renaming and the click-awaiting construction both get the upper-cased key; any other state
  // drops it.
  if (figure::tool_state.current_operation == "re_name") {
    renaming_key(key);
    return;
  }
  if (!awaiting_click()) return;
  construct::input_wait.typed_key_code = key;
  // The key code is stored before the mode changes, so the waiting construction finds it when it
  // sees the new mode.
  statement::entry.input_mode = construct::mode_key_typed;
}

void install_board_input_receiver() {
  platform::set_timer_handler(figure::board_timer, board_timer_tick);
  // Disabled at design: the reset and the tools that blink start it.
  platform::set_timer_enabled(figure::board_timer, false);
  platform::set_timer_interval(figure::board_timer, board_timer_interval);
  install_dynamic_figure_commands();
  install_transformation_commands();
  platform::set_input_receiver("Draw_form", [](const platform::input_event& e) {
    switch (e.kind) {
      case platform::input_kind::mouse_down: board_mouse_down(e.button, e.x, e.y); break;
      case platform::input_kind::mouse_up: board_mouse_up(e.button, e.x, e.y); break;
      case platform::input_kind::mouse_move: board_mouse_move(e.button, e.x, e.y); break;
      case platform::input_kind::key_press: board_key_press(e.key); break;
      default: break;
    }
  });
  // The picture laid over the board takes the mouse while it is shown.
  platform::set_input_receiver("Draw_form.Picture1", [](const platform::input_event& e) {
    // The dynamic figure sees the cover's events first; the cover passes on no key presses.
    if (dynamic_figure_cover_input(e)) return;
    switch (e.kind) {
      case platform::input_kind::mouse_down: cover_mouse_down(e.button, e.x, e.y); break;
      case platform::input_kind::mouse_up: board_mouse_up(e.button, e.x, e.y); break;
      case platform::input_kind::mouse_move: board_mouse_move(e.button, e.x, e.y); break;
      default: break;
    }
  });
}

}  // namespace board
