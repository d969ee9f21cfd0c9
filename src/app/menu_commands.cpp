/*
 * Handles the main window's menu events: menu_opened adjusts the shared input mode and side
 * windows when a title or submenu opens, and menu_item_clicked sends a chosen item either down the
 * sentence path or to a name-to-command table. The table is built on first use from fixed entries
 * plus one entry per information item, and set_menu_command can add or replace entries at any
 * time. Sentence items are looked up before the table, so a sentence item's name takes precedence
 * over a table entry of the same name.
 */
#include "app/menu_commands.h"

#include <map>

#include "app/file_commands.h"
#include "app/info_base.h"
#include "app/menu_tree.h"
#include "app/print_window.h"
#include "app/reset.h"
#include "app/solve_commands.h"
#include "app/stored_settings.h"
#include "app/theorem_choice.h"
#include "board/draw_to_input.h"
#include "board/measure_tool.h"
#include "board/renaming.h"
#include "facts/data/prover_state.h"
#include "figure/data/tool_state.h"
#include "figure/paint.h"
#include "figure/selection.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/ui.h"
#include "statement/entry_state.h"
#include "statement/sentence_entry.h"
#include "statement/sentences.h"
#include "statement/solving.h"

namespace app {

namespace {

// The function-local statics build the table once, on the first call from any caller, including
// set_menu_command, so later replacements land in the same map.
std::map<std::string, std::function<void()>>& commands() {
  static std::map<std::string, std::function<void()>> table = {
      {"new", new_clicked},
      {"Open", open_clicked},
      {"save", save_clicked},
      {"save_as", save_as_clicked},
      {"mprint", mprint_Click},
      {"solve", solve_clicked},
      {"chose_law", choose_law_clicked},
      {"method0", whole_proof_clicked},
      {"method1", step_proof_clicked},
      {"delete_last_op", un_do},
      {"set_mode",
       [] {
         platform::set_visible("set_form", true);
         show_settings();
       }},
  };
  // Runs once, after the fixed entries exist: each information item gets an entry whose lambda
  // holds its own copy of the name. An item named like a fixed entry would replace that entry.
  [[maybe_unused]] static const bool inform_items_added = [] {
    for (const std::string& item : inform_items()) table[item] = [item] { show_inform_item(item); };
    return true;
  }();
  return table;
}

void hide_inform_window() { platform::set_visible("inform", false); }

// A sentence item: the sentence is typed in the problem window.
void start_sentence(const sentence_menu_rec& item) {
  // Any nonzero prover phase refuses the sentence.
  if (facts::state.prover_phase != 0) return;
  // A full problem shows the message and starts nothing, so the row count never passes the
  // capacity through this path.
  if (figure::table_counts.problem_rows_count >= board::problem_rows_capacity) {
    platform::message_box(board::problem_full_message);
    return;
  }
  // Typing the sentence happens in the problem window; this returns once it
  // is complete, taken back, or the program resets or quits.
  statement::start_sentence_input(item.kind, item.code);
}

void draw_menu_opened() {
  hide_inform_window();
  // A reference into the tool state, so clearing it below marks the preview as gone for every
  // other reader.
  auto& shown = figure::tool_state.transform_preview_shown;
  if (!shown) return;
  platform::canvas& board = figure::board();
  // Clearing the board and copying the stored picture back over it takes the transform preview
  // off.
  platform::clear_canvas(board);
  platform::copy_picture(board, platform::picture("Draw_form.Picture1"),
                         platform::raster_op::source_copy);
  shown = false;
}

}  // namespace

void set_menu_command(const std::string& name, std::function<void()> command) {
  commands()[name] = std::move(command);
}

void menu_opened(const std::string& name) {
  // A reference: each assignment below changes the input mode shared with the statement code.
  int& mode = statement::entry.input_mode;
  if (name == "File") {
    if (facts::prover_running()) return;
    hide_inform_window();
    clear_current_operation();
  } else if (name == "Inputcond") {
    // While a sentence is being typed, the focus goes back to the problem window and nothing else
    // changes, so the half-typed sentence keeps its mode.
    if (statement::typing_input(mode)) {
      platform::set_focus("Wenti_form.Picture1");
      return;
    }
    clear_current_operation();
    mode = statement::mode_sentence_may_start;
  } else if (name == "conclusion") {
    clear_current_operation();
    mode = statement::mode_sentence_may_start;
  } else if (name == "Draw") {
    draw_menu_opened();
  } else if (name == "examp") {
    if (facts::prover_running()) return;
    hide_inform_window();
    clear_current_operation();
    // The window is placed by twips converted to pixels before it is shown.
    platform::set_place("exam_form", platform::twips_to_pixels(5780), platform::twips_to_pixels(580));
    platform::set_visible("exam_form", true);
  } else if (name == "dbase") {
    // A half-typed sentence or a construction waiting for the board keeps
    // its own mode, or it could never be completed.
    const bool sentence_open = mode == statement::mode_typing || (mode >= statement::mode_offered_for_deletion &&
                                                                  mode <= statement::mode_clash_shown);
    // The wait covers five consecutive mode values, from mode_waiting_for_board_click to four
    // above it.
    const bool construction_waits = mode >= statement::mode_waiting_for_board_click &&
                                    mode <= statement::mode_waiting_for_board_click + 4;
    if (!sentence_open && !construction_waits) mode = statement::mode_information_base;
    enable_inform_menus();
  } else if (name == "measure" || name == "set_for_measure") {
    board::show_measuring_page();
  } else if (name == "Help") {
    hide_inform_window();
    // Help restores the previous board operation before the current one is cleared.
    figure::set_board_mode(figure::tool_state.previous_operation);
    clear_current_operation();
  } else if (name == "set_opera_type" || name == "set_change_type") {
    // These submenus' own click acts before their items show.
    menu_item_clicked(name);
  }
}

void menu_item_clicked(const std::string& name) {
  if (find_sentence_item(name)) {
    sentence_item_clicked(name);
    return;
  }
  auto found = commands().find(name);
  // A name with no entry, or an entry holding an empty function, does nothing.
  if (found == commands().end() || !found->second) return;
  // Without the copy, a command that replaces its own entry through set_menu_command would destroy
  // the function while it runs.
  auto command = found->second;  // a copy: the command may set commands
  command();
}

void sentence_item_clicked(const std::string& name) {
  const sentence_menu_rec* item = find_sentence_item(name);
  if (!item) return;
  // Any renaming in progress on the board ends before the item acts.
  board::end_renaming();
  const int mode = statement::entry.input_mode;
  if (item->also == also_focus_first && statement::typing_input(mode)) {
    platform::set_focus("Wenti_form.Picture1");
    return;
  }
  // A construction waiting for a board click is left waiting; only the drawing window gets the
  // focus.
  if (item->also == also_focus_first && mode == statement::mode_waiting_for_board_click) {
    platform::set_focus("Draw_form");
    return;
  }
  // The choice is cleared before the sentence starts.
  if (item->also == also_clear_choice) statement::solving.choice_problem = 0;
  start_sentence(*item);
  // The conclusion count is read after start_sentence returns, that is, after the sentence was
  // completed, taken back or interrupted.
  if (item->also == also_mark_computation && figure::table_counts.conclusions_count == 0)
    statement::statement_data.calculation_problem = 1;
}

}  // namespace app
