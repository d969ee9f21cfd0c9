/*
 * Loads and deletes entries of the example library, a file of fixed-length records that the shell
 * lists by title, with each title's record number kept in a parallel list. A double-click, when
 * the prover is idle and any changes have been dealt with, waits for pending waits to end, then
 * reads and decodes the record, replays its problem and sets the window captions. A right click
 * offers delete mode. In that mode each left click offers to delete the clicked entry, rewriting
 * the library through a working copy and renumbering the later entries.
 */
#include "app/example_library.h"

#include <string>
#include <vector>

#include "app/data/shell_state.h"
#include "app/file_commands.h"
#include "app/reset.h"
#include "facts/data/prover_state.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "statement/example_record.h"
#include "statement/sentences.h"
#include "statement/solving.h"

namespace app {

namespace {

constexpr int problem_window_prefix = 252;
constexpr int board_prefix = 253;
constexpr int solving_suffix = 254;
constexpr int delete_question = 255;
constexpr int delete_hint = 256;
constexpr int delete_entry_question = 257;
constexpr int delete_entry_question_end = 258;
constexpr int go_on_deleting_question = 259;
constexpr int left_button = 1;
constexpr int right_button = 2;
const std::string bad_example_message = "例题数据有误，未能调入。";
const std::string not_rewritten_message = "例题库未能改写，例题没有删除。";

std::string without_spaces(const std::string& text) {
  std::string result;
  for (char c : text)
    if (c != ' ') result += c;
  return result;
}

// Only spaces are removed, and only at the two ends: "  ab c " gives "ab c", and an all-space text
// gives "".
std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool yes(const std::string& question) {
  return platform::message_box(question, platform::box_buttons::yes_no) == platform::box_reply::yes;
}

// The library without record `number`: every other record's bytes, listed
// or not, in the working copy, which then takes the library's name. The
// library stays as it was when either step fails.
bool delete_record(int number) {
  const std::string library = platform::program_file(example_library_name);
  const std::string copy = platform::program_file(example_working_copy_name);
  const int records = platform::record_count(library, statement::example_record_length);
  std::vector<std::uint8_t> bytes;
  // Record numbers run from 1. A failed read returns before anything is written.
  for (int k = 1; k <= records; ++k) {
    if (k == number) continue;
    const auto record = platform::read_record(library, statement::example_record_length, k);
    if (!record) return false;
    bytes.insert(bytes.end(), record->begin(), record->end());
  }
  // A failed write removes whatever part of the copy was made.
  if (!platform::write_file_bytes(copy, bytes)) {
    platform::remove_file(copy);
    return false;
  }
  if (!platform::rename_file(copy, library)) {
    platform::remove_file(copy);
    return false;
  }
  return true;
}

// Once the file loses record number, each later record sits one place earlier, so list numbers
// above it drop by one: deleting record 3 from numbers {2, 3, 5} leaves {2, 4}.
void delete_entry(int index) {
  const int number = shell.example_record_numbers[index];
  if (!delete_record(number)) {
    platform::message_box(not_rewritten_message);
    return;
  }
  shell.example_titles.erase(shell.example_titles.begin() + index);
  shell.example_record_numbers.erase(shell.example_record_numbers.begin() + index);
  for (int& later : shell.example_record_numbers)
    if (later > number) --later;
  --shell.next_example_record;
}

// Reads entry `index` of the list from the library and replays it.
void load_listed_example(int index) {
  if (index < 0 || index >= static_cast<int>(shell.example_record_numbers.size())) return;
  const auto bytes = platform::read_record(platform::program_file(example_library_name),
                                           statement::example_record_length, shell.example_record_numbers[index]);
  // An unreadable record and one that fails to decode both end here with the same message.
  const auto example = bytes ? statement::decode_example(*bytes) : std::nullopt;
  if (!example) {
    platform::message_box(bad_example_message);
    return;
  }
  // The reset comes with the replay, once the record is known to be sound.
  replay_problem(example->problem);
  // The character this call takes from the title at example_title_width − 1 sets choice_problem: 1
  // for "~", otherwise 0.
  const std::string mark = platform::take_characters(example->title, statement::example_title_width - 1, 1);
  statement::solving.choice_problem = mark == "~" ? 1 : 0;
  // The problem window's title drops the spaces of the example title; the board's caption keeps
  // them.
  shell.problem_window_title = resources::string_text(problem_window_prefix) + without_spaces(example->title);
  platform::set_caption("Draw_form", resources::string_text(board_prefix) + example->title);
  platform::set_caption("Wenti_form", shell.problem_window_title + resources::string_text(solving_suffix));
  platform::set_enabled("Inputcond", false);
  platform::set_enabled("conclusion", false);
  // Called last, once the replayed problem and its captions are in place.
  note_problem_saved();
}

}  // namespace

void example_list_double_click(int index) {
  // Ignored while the prover runs. Indices outside the list are rejected here, and again when the
  // load runs.
  if (facts::prover_running()) return;
  if (index < 0 || index >= static_cast<int>(shell.example_record_numbers.size())) return;
  if (!offer_to_save_changes()) return;
  // A construction may be waiting for a click of the old problem: it ends
  // before the example replaces it.
  platform::run_after_waits([index] { load_listed_example(index); });
}

void example_list_mouse_down(int button, int index) {
  if (button == right_button) {
    if (!yes(resources::string_text(delete_question))) return;
    platform::set_status(1, resources::string_text(delete_hint));
    shell.example_delete_mode = true;
    return;
  }
  if (button != left_button || !shell.example_delete_mode) return;
  if (index < 0 || index >= static_cast<int>(shell.example_titles.size())) return;
  const std::string question = resources::string_text(delete_entry_question) +
                               trimmed(shell.example_titles[index]) +
                               resources::string_text(delete_entry_question_end);
  if (yes(question)) delete_entry(index);
  // This is asked after every answer to the entry question, so declining a deletion can still end
  // delete mode.
  if (!yes(resources::string_text(go_on_deleting_question))) shell.example_delete_mode = false;
}

}  // namespace app
