// Typing sentences as the menus start them: a clean statement, the problem
// window's picture, and keys queued for it before the menu item is chosen.
// Keys reach the sentence entry as the window hands them on.
#pragma once

#include <string>

#include "facts/data/prover_state.h"
#include "figure/data/settings.h"
#include "platform/platform.h"
#include "statement/entry_state.h"
#include "statement_fixture.h"

namespace statement_test {

class TypingTest : public StatementTest {
 protected:
  void SetUp() override {
    platform::reset_platform();
    StatementTest::SetUp();
    facts::state = facts::prover_state_rec{};
    figure::settings = figure::settings_rec{};
    platform::set_input_receiver(statement::problem_picture_name, [](const platform::input_event& event) {
      statement::key_input_in_problem(statement::character_text(static_cast<char32_t>(event.key)));
    });
    // A script is always in force, so that a wait ends once the queued
    // keys are used up instead of waiting for a user.
    platform::script_input("test.nobody", {});
  }
  void TearDown() override { platform::reset_platform(); }

  static void queue_keys(const std::string& keys) {
    for (char32_t c : statement::characters_of(keys)) {
      platform::input_event press{platform::input_kind::key_press};
      press.key = static_cast<int>(c);
      platform::script_input(statement::problem_picture_name, press);
    }
  }

  // Opens the menu and chooses the item of `code`.
  static void choose(int code) {
    statement::entry.input_mode = statement::mode_sentence_may_start;
    statement::start_sentence_input(code < statement::first_conclusion_code ? 1 : 2, code);
  }

  static void type(const std::string& keys) {
    for (char32_t c : statement::characters_of(keys))
      statement::key_input_in_problem(statement::character_text(c));
  }

  static int mode() { return statement::entry.input_mode; }
};

}  // namespace statement_test
