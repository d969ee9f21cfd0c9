// A small painted figure with an empty statement, the construction at rest
// and the board's input receiver behind "Draw_form", so that a test scripts
// presses, releases and keys and then draws a sentence row.
#pragma once

#include <string>

#include "board/board_input.h"
#include "construct/input_wait.h"
#include "figure/painted_figure_fixture.h"
#include "platform/messages.h"
#include "statement/data/construction_rows.h"
#include "statement/sentences.h"

namespace construct::testing {

class ConstructTest : public figure::testing::PaintedFigureTest {
 protected:
  void SetUp() override {
    PaintedFigureTest::SetUp();
    figure::reset_for_new_problem();
    input_wait = {};
    board::install_board_input_receiver();
    // The statement entry starting a new sentence while a row waits.
    platform::set_input_receiver("Form1", [](const platform::input_event&) {
      statement::entry.input_mode = mode_new_sentence;
    });
  }

  static void press(int x, int y) { board_event(platform::input_kind::mouse_down, x, y); }
  static void release(int x, int y) { board_event(platform::input_kind::mouse_up, x, y); }
  static void click(int x, int y) {
    press(x, y);
    release(x, y);
  }
  static void type_key(int key) {
    platform::input_event e;
    e.kind = platform::input_kind::key_press;
    e.key = key;
    platform::script_input("Draw_form", e);
  }
  static void start_new_sentence() { platform::script_input("Form1", {}); }
  // The mouse moved over the board with no button down.
  static void move(int x, int y) {
    platform::input_event e;
    e.kind = platform::input_kind::mouse_move;
    e.x = x;
    e.y = y;
    e.button = board::no_button;
    platform::script_input("Draw_form", e);
  }

  // The next row of the statement: `kind` with one letter per character.
  static int sentence(int kind, const std::u32string& letters) {
    auto& statement = statement::statement_data;
    const int row = figure::table_counts.problem_rows_count++;
    auto& s = statement.sentences[row];
    s = statement::sentence_rec{};
    s.kind = kind;
    for (std::size_t i = 0; i < letters.size(); ++i) s.letters[i] = letters[i];
    return row;
  }
  static statement::sentence_rec& row_of(int row) { return statement::statement_data.sentences[row]; }
  static int slot(int row, int i) { return row_of(row).slots[i]; }

  static figure::place place_of(int point) { return {figure::point_at(point).x, figure::point_at(point).y}; }
  static int points_count() { return figure::table_counts.points_count; }

 private:
  static void board_event(platform::input_kind kind, int x, int y) {
    platform::input_event e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.button = board::left_button;
    platform::script_input("Draw_form", e);
  }
};

}  // namespace construct::testing
