// A board large enough for the tools' strokes, an empty statement, no tool
// chosen, and the board's own input receiver; the menu items and the mouse
// reach the board the way the window's do.
#pragma once

#include <string>

#include "board/board.h"
#include "construct/construct_fixture.h"
#include "platform/dialogs.h"
#include "statement/sentences.h"
#include "statement/templates.h"

namespace board::testing {

class BoardToolTest : public construct::testing::ConstructTest {
 protected:
  void SetUp() override {
    ConstructTest::SetUp();
    platform::resize_canvas(*picture, 400, 320);
    platform::clear_canvas(*picture);
    platform::set_draw_mode(*picture, platform::draw_mode::not_xor_pen);
    platform::use_responder(true);
    statement::load_sentence_templates();
  }

  static void choose(const std::string& item) {
    for (auto& [name, command] : board_menu_commands())
      if (name == item) return command();
    FAIL() << "no board command " << item;
  }
  static void left_click(int x, int y) {
    board_mouse_down(left_button, x, y);
    board_mouse_up(left_button, x, y);
  }
  static void left_drag(int x1, int y1, int x2, int y2) {
    board_mouse_down(left_button, x1, y1);
    board_mouse_move(left_button, x2, y2);
    board_mouse_up(left_button, x2, y2);
  }
  static void type_value(const std::string& text) {
    platform::set_caption("MDIForm1.Text2", text);
    value_box_key(13);
  }

  static int rows() { return figure::table_counts.problem_rows_count; }
  static std::string text_of_row(int row) { return statement::display_row(row).text; }
  static int named(const char* name) { return figure::find_point_by_letter(name); }
  static figure::place where(const char* name) { return figure::place_of(named(name)); }
  // Whether any line of the figure still lists `point` (a helper point the
  // act should have taken away).
  static bool on_some_line(int point) {
    for (int line = 1; line <= figure::table_counts.lines_count; ++line)
      if (figure::line_at(line).points_on.contains(point)) return true;
    return false;
  }
  static int line_through(int a, int b) {
    int pa = 0, pb = 0;
    return figure::find_figure_line(a, b, pa, pb);
  }
};

}  // namespace board::testing
