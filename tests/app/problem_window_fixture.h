// The problem window as a real widget on a clean problem: templates loaded,
// statement, figure and prover state empty, no guardian password, the
// sentence menus enabled. Input is queued for its picture before a menu item
// is chosen, as a user would type while the item waits.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "board/board_input.h"
#include "facts/data/prover_state.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "platform/platform.h"
#include "statement/data/construction_rows.h"
#include "statement/statement.h"
// Last: Qt's keyword macros would clash with the sentence record's fields.
#include "app/windows/wenti_form.h"

namespace app_test {

class ProblemWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    statement::load_sentence_templates();
    figure::reset_for_new_problem();
    facts::state = facts::prover_state_rec{};
    figure::settings = figure::settings_rec{};
    app::guardian_lock = app::guardian_lock_rec{};
    app::reset_problem_window();
    app::build_theorem_tables();
    platform::set_enabled(statement::conditions_menu_name, true);
    platform::set_enabled(statement::conclusions_menu_name, true);
    window = std::make_unique<app::Wenti_form>();
    window->resize(640, 480);
    window->show();
    platform::clear_canvas(statement::problem_picture());
    platform::script_input("test.nobody", {});
    board::install_board_input_receiver();
  }
  void TearDown() override {
    window.reset();
    platform::reset_platform();
  }

  static platform::input_event key_press(char32_t c) {
    platform::input_event e{platform::input_kind::key_press};
    e.key = static_cast<int>(c);
    return e;
  }
  static platform::input_event key_down(int key) {
    platform::input_event e{platform::input_kind::key_down};
    e.key = key;
    return e;
  }
  static platform::input_event click(int button, int x, int y) {
    platform::input_event e{platform::input_kind::mouse_down};
    e.button = button;
    e.x = x;
    e.y = y;
    return e;
  }

  static void queue(const platform::input_event& e) { platform::script_input(statement::problem_picture_name, e); }
  static void queue_keys(const std::string& keys) {
    for (char32_t c : statement::characters_of(keys)) queue(key_press(c));
  }
  // Runs `look` when the queue reaches it, with the sentence on the screen.
  void queue_look(std::function<void()> look) {
    looks.push_back(std::move(look));
    platform::set_input_receiver("test.look", [this](const platform::input_event& e) { looks[e.key](); });
    platform::input_event e;
    e.key = static_cast<int>(looks.size()) - 1;
    platform::script_input("test.look", e);
  }
  // A left click on the board, queued after what is queued already.
  static void queue_board_click(int x, int y) {
    platform::input_event e{platform::input_kind::mouse_down};
    e.x = x;
    e.y = y;
    platform::script_input("Draw_form", e);
    e.kind = platform::input_kind::mouse_up;
    platform::script_input("Draw_form", e);
  }
  static void send(const platform::input_event& e) { platform::deliver_input(statement::problem_picture_name, e); }
  static void type(const std::string& keys) {
    for (char32_t c : statement::characters_of(keys)) send(key_press(c));
  }

  // A menu is opened and its item of `code` chosen.
  static void choose(int code) {
    statement::entry.input_mode = statement::mode_sentence_may_start;
    statement::start_sentence_input(code < statement::first_conclusion_code ? 1 : 2, code);
  }

  static std::string text(int row = 0) { return statement::display_row(row).text; }
  static int mode() { return statement::entry.input_mode; }

  // Whether any pixel of Picture1 in rows y0..y1 differs from white.
  static bool band_has_ink(int y0, int y1) {
    const platform::canvas& c = statement::problem_picture();
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < platform::canvas_width(c); ++x)
        if (platform::pixel(c, x, y) != 0xFFFFFF) return true;
    return false;
  }

  std::unique_ptr<app::Wenti_form> window;
  std::vector<std::function<void()>> looks;
};

}  // namespace app_test
