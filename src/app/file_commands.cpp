#include "app/file_commands.h"

#include "app/data/shell_state.h"
#include "app/problem_document.h"
#include "app/reset.h"
#include "facts/data/prover_state.h"
#include "figure/data/table_counts.h"
#include "figure/data/tables.h"
#include "platform/dialogs.h"
#include "platform/messages.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "statement/problem_rows.h"
#include "statement/sentences.h"

namespace app {

namespace {

constexpr int problem_window_prefix = 252;  // "答题板—"
constexpr int board_prefix = 253;           // "作图板—"
constexpr int solving_suffix = 254;         // "(自动解题)"
constexpr int overwrite_question = 728;
const std::string document_filter = "问题文件 (*.tvk);;所有文件 (*)";
const std::string save_failed_message = "未能保存问题文件：";
const std::string save_changes_opening = "是否要保存对";
const std::string save_changes_ending = "的修改?";
const std::string save_new_problem_question = "是否要保存新问题?";

template <typename List>
std::string listed(const List& points) {
  std::string text;
  for (int i = 1; i <= points.count; ++i) text += ' ' + std::to_string(points.at(i));
  return text + '\n';
}

// What a save keeps of the problem, without the marks of what the board
// shows at the moment, which change with every repaint: the sentences and
// the rows of the problem window, the points with their names and places,
// and the lines and circles through them. Empty for an empty problem.
std::string problem_contents() {
  const auto& st = statement::statement_data;
  const auto& counts = figure::table_counts;
  std::string text;
  for (int row = 0; row < figure::table_counts.problem_rows_count; ++row)
    text += format_sentence_row(st.sentences[row]) + statement::display_row(row).text + '\n';
  for (int p = 1; p <= counts.points_count; ++p) {
    const auto& point = figure::point_at(p);
    text += point.name + ' ' + std::to_string(point.x) + ' ' + std::to_string(point.y) + '\n';
  }
  for (int k = 1; k <= counts.lines_count; ++k) text += 'l' + listed(figure::line_at(k).points_on);
  for (int k = 1; k <= counts.circles_count; ++k) {
    const auto& circle = figure::circle_at(k);
    text += 'c' + std::to_string(circle.centre) + ' ' + std::to_string(circle.cx) + ' ' +
            std::to_string(circle.cy) + listed(circle.points_on);
  }
  return text;
}

bool problem_changed() { return shell.results_unsaved == 1 || problem_contents() != shell.saved_problem; }

// Writes the problem under the name derived from `path`, asking first when
// that file exists. The file written becomes the document. True when written.
bool save_as_document(const std::string& path) {
  const std::string name = document_file_name(path);
  if (file_exists(name) &&
      platform::message_box(name + resources::string_text(overwrite_question), platform::box_buttons::yes_no) !=
          platform::box_reply::yes)
    return false;
  switch (save_problem(name)) {
    case save_outcome::written:
      shell.document_path = name;
      note_problem_saved();
      show_document_name(name);
      return true;
    case save_outcome::failed:
      platform::message_box(save_failed_message + name);
      return false;
    case save_outcome::value_too_wide:
      return false;
  }
  return false;
}

// The problem into its document, or under a name the user chooses when it
// has none. True when written.
bool save_problem_somewhere() {
  if (!shell.document_path.empty()) {
    switch (save_problem(shell.document_path)) {
      case save_outcome::written:
        note_problem_saved();
        return true;
      case save_outcome::failed:
        platform::message_box(save_failed_message + shell.document_path);
        return false;
      case save_outcome::value_too_wide:
        return false;
    }
    return false;
  }
  const std::string path = platform::save_file_box("另存为", document_filter);
  return !path.empty() && save_as_document(path);
}

}  // namespace

bool offer_to_save_changes() {
  if (!problem_changed()) return true;
  const std::string question = shell.document_path.empty()
                                   ? save_new_problem_question
                                   : save_changes_opening + shell.document_path + save_changes_ending;
  switch (platform::message_box(question, platform::box_buttons::save_discard_cancel)) {
    case platform::box_reply::save: return save_problem_somewhere();
    case platform::box_reply::discard: return true;
    default: return false;
  }
}

void note_problem_saved() {
  shell.saved_problem = problem_contents();
  shell.results_unsaved = 0;
}

void show_document_name(const std::string& path) {
  shell.problem_window_title = resources::string_text(problem_window_prefix) + path;
  platform::set_caption("Draw_form", resources::string_text(board_prefix) + path);
  platform::set_caption("Wenti_form", shell.problem_window_title + resources::string_text(solving_suffix));
}

void new_clicked() {
  if (facts::prover_running()) return;
  if (!offer_to_save_changes()) return;
  // A construction may be waiting for a click of the old problem: it ends
  // first, and the new problem starts clean.
  platform::run_after_waits(initial_all);
}

// The problem is reset only once a document has been read whole, so that
// a cancelled or refused open keeps the problem.
void open_clicked() {
  if (facts::prover_running()) return;
  if (!offer_to_save_changes()) return;
  platform::run_after_waits([] {
    const std::string path = platform::open_file_box("打开", document_filter);
    if (path.empty()) return;
    if (!load_problem(path)) return;
    shell.document_path = path;
    note_problem_saved();
  });
}

void save_clicked() {
  if (facts::prover_running()) return;
  if (!shell.document_path.empty()) {
    save_as_document(shell.document_path);
    return;
  }
  save_as_clicked();
}

void save_as_clicked() {
  if (facts::prover_running()) return;
  const std::string path = platform::save_file_box("另存为", document_filter);
  if (path.empty()) return;
  save_as_document(path);
}

}  // namespace app
