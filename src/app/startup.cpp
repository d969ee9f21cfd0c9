/*
 * Sets up the main window and ends it. set_design_state gives the captions and the timer handlers
 * and intervals, and hides the run buttons and the side windows. load_main_window then builds the
 * program-wide tables, reads the settings, resets for a new problem and takes the document named
 * on the command line. unload_main_window writes the settings back. The settings file is read
 * after the theorem table is built, so its flags can replace the table's defaults. The command
 * line's document is loaded after the reset.
 */
#include "app/startup.h"

#include "app/data/shell_state.h"
#include "app/example_library.h"
#include "app/file_commands.h"
#include "app/main_timer.h"
#include "app/problem_document.h"
#include "app/reset.h"
#include "app/stored_settings.h"
#include "app/theorems.h"
#include "app/toolbar.h"
#include "figure/paint.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "platform/ui.h"
#include "statement/entry_state.h"
#include "statement/example_record.h"
#include "statement/sentences.h"
#include "statement/templates.h"

namespace app {

namespace {

// These intervals are only set here. The main timer and the conclusion timer stay disabled until
// the window loads.
constexpr int design_timer1_interval = 1500;
constexpr int design_timer2_interval = 5000;
constexpr int board_timer_interval = 300;
constexpr const char* design_caption = "Orvelle：《Corvane》";
// The last title character marking a multiple-choice example.
constexpr const char* choice_mark = "~";

// Lists the titles of the example library's non-empty records beside their record numbers. A
// skipped record still uses up its number, so a title's position and its record number can differ.
// next_example_record ends one above the count of titles: 3 titles from records 1, 2 and 5 give 4.
void read_example_titles() {
  shell.example_titles.clear();
  shell.example_record_numbers.clear();
  shell.next_example_record = 1;
  const std::string path = platform::program_file(example_library_name);
  // A missing library is made, empty.
  if (!platform::file_readable(path)) platform::write_file_bytes(path, {});
  const int records = platform::record_count(path, statement::example_record_length);
  for (int number = 1; number <= records; ++number) {
    const auto bytes = platform::read_record(path, statement::example_record_length, number);
    // An unreadable record and a record whose first byte is 0 are both skipped.
    if (!bytes || (*bytes)[0] == 0) continue;
    platform::record_reader reader{&*bytes};
    std::string title = platform::get_text(reader, statement::example_title_width);
    const int length = platform::count_characters(title);
    // A title that ends in the choice mark loses its last character: with length 6, the character
    // at index 5 is compared and the first 5 are kept.
    if (platform::take_characters(title, length - 1, 1) == choice_mark)
      title = platform::take_characters(title, 0, length - 1);
    shell.example_titles.push_back(title);
    shell.example_record_numbers.push_back(number);
    ++shell.next_example_record;
  }
}

// The first installed printer becomes the program's printer; without any
// the system's default stays.
void choose_printer() {
  const auto printers = platform::printer_names();
  if (!printers.empty()) platform::select_printer(printers.front());
}

void take_command_line(const std::string& command_line) {
  shell.command_line_document = command_line;
  if (!command_line.empty()) {
    // The name after the last slash or backslash titles both windows, so "a/b" gives "b". With no
    // separator, find_last_of gives npos, which wraps to 0 when 1 is added, so the whole line
    // becomes the name.
    const std::string name = command_line.substr(command_line.find_last_of("/\\") + 1);
    platform::set_caption("Draw_form", name);
    platform::set_caption("Wenti_form", name);
    // The document named at start is the document from then on, as if
    // opened: saving writes it, and a changed problem is offered for saving.
    if (load_problem(command_line)) {
      // Only a document that loads becomes the current one. A failed load still leaves the window
      // captions changed.
      shell.document_path = command_line;
      note_problem_saved();
    }
    return;
  }
  // With no document, the statement and the board start empty, input waits idle, and the main
  // timer is stopped again after being enabled during the load.
  shell.document_path.clear();
  figure::table_counts.problem_rows_count = 0;
  figure::table_counts.statement_rows_count = 0;
  platform::set_timer_enabled(figure::main_timer, false);
  platform::clear_canvas(platform::picture("Wenti_form.Picture1"));
  platform::clear_canvas(figure::board());
  statement::entry.input_mode = statement::mode_idle;
}

}  // namespace

void set_design_state() {
  platform::set_caption("MDIForm1", design_caption);
  platform::set_timer_handler(figure::main_timer, main_timer_tick);
  platform::set_timer_interval(figure::main_timer, design_timer1_interval);
  platform::set_timer_enabled(figure::main_timer, false);
  platform::set_timer_handler(figure::conclusion_timer, conclusion_timer_tick);
  platform::set_timer_interval(figure::conclusion_timer, design_timer2_interval);
  platform::set_timer_enabled(figure::conclusion_timer, false);
  // The board timer gets only its interval here. No handler is set and it is not enabled in this
  // file.
  platform::set_timer_interval(figure::board_timer, board_timer_interval);
  platform::set_visible("judge", false);
  platform::set_checked("method0", true);
  platform::set_visible("postpone", false);
  platform::set_visible("stop", false);
  platform::set_visible("run", false);
  platform::set_value("StatusBar1", status_bar_bottom);
  platform::set_visible("set_form", false);
  for (const char* window : {"exam_form", "ch_ruler", "password"}) platform::set_visible(window, false);
}

void load_main_window(const std::string& command_line, int width_twips, int height_twips) {
  platform::set_timer_enabled(figure::conclusion_timer, true);
  shell.main_window_width = width_twips;
  shell.main_window_height = height_twips;
  choose_printer();
  // An empty platform version string gives 0; any other gives platform_multi_user.
  shell.windows_platform = platform::platform_version().empty() ? 0 : platform_multi_user;
  shell.info_list_visible = -1;
  shell.info_tree_visible = 0;
  shell.depth_per_step = 3;
  shell.depth_setting = 3;
  set_toolbar_images();
  statement::load_sentence_templates();
  read_example_titles();
  build_theorem_tables();
  // The stored rule flags start as the theorem table's selections. read_regist_file uses them as
  // the defaults when the settings file is missing or too short.
  for (int r = resources::first_rule; r <= resources::last_rule; ++r)
    statement::rule_flag(r) = resources::rule(r).selected;
  platform::set_timer_enabled(figure::main_timer, true);
  platform::set_visible("inform", false);
  read_regist_file();
  initial_all();
  take_command_line(command_line);
}

// Returns true once the settings file has been written. Otherwise a message box reports the
// failure and the result is false.
bool unload_main_window() {
  platform::set_visible("exam_form", false);
  platform::set_visible("Print_Form", false);
  platform::set_visible("inform", false);
  if (write_regist_file()) return true;
  platform::message_box(settings_not_saved_message);
  return false;
}

}  // namespace app
