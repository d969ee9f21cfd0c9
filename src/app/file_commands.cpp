#include "app/file_commands.h"

#include "app/reset.h"
#include "app/shell_state.h"
#include "platform/dialogs.h"
#include "prover/prover_state.h"
#include "resources/string_table.h"
#include "statement/problem_document.h"

namespace app {

namespace {

constexpr int save_question = 250;
constexpr int save_question_end = 251;
constexpr int overwrite_question = 728;
const std::string document_filter = "问题文件 (*.tvk);;所有文件 (*)";
const std::string save_failed_message = "未能保存问题文件：";

// Writes the problem under the name derived from `path`, asking first when
// that file exists. The file written becomes the document.
void save_as_document(const std::string& path) {
  const std::string name = statement::document_file_name(path);
  if (statement::file_exists(name) &&
      platform::message_box(name + resources::string_text(overwrite_question), platform::box_buttons::yes_no) !=
          platform::box_reply::yes)
    return;
  switch (statement::save_problem(name)) {
    case statement::save_outcome::written:
      shell.document_path = name;
      shell.results_unsaved = 0;
      return;
    case statement::save_outcome::failed:
      platform::message_box(save_failed_message + name);
      return;
    case statement::save_outcome::value_too_wide:
      return;
  }
}

// Before the problem is replaced: results not yet saved in the named
// document (or the one named on the command line) may be saved first.
void offer_to_save() {
  if (shell.results_unsaved != 1) return;
  std::string path = shell.document_path;
  std::string shown = path;
  if (path.empty()) {
    path = shell.command_line_document;
    shown = path.substr(path.find_last_of("/\\") + 1);
  }
  if (path.empty()) return;
  const std::string question =
      resources::string_text(save_question) + shown + resources::string_text(save_question_end);
  if (platform::message_box(question, platform::box_buttons::yes_no) != platform::box_reply::yes) return;
  if (statement::save_problem(path) == statement::save_outcome::failed)
    platform::message_box(save_failed_message + path);
}

}  // namespace

void new_clicked() {
  if (prover::prover_running()) return;
  offer_to_save();
  initial_all();
}

// The problem is reset only once a document has been read whole, so that
// a cancelled or refused open keeps the problem.
void open_clicked() {
  if (prover::prover_running()) return;
  offer_to_save();
  const std::string path = platform::open_file_box("打开", document_filter);
  if (path.empty()) return;
  if (statement::load_problem(path)) shell.document_path = path;
}

void save_clicked() {
  if (prover::prover_running()) return;
  if (!shell.document_path.empty()) {
    save_as_document(shell.document_path);
    return;
  }
  save_as_clicked();
}

void save_as_clicked() {
  if (prover::prover_running()) return;
  const std::string path = platform::save_file_box("另存为", document_filter);
  if (path.empty()) return;
  save_as_document(path);
}

}  // namespace app

namespace app {

bool offer_to_save_at_exit() {
  if (shell.document_path.empty() || shell.results_unsaved != 1) return true;
  const std::string& path = shell.document_path;
  const std::string question =
      resources::string_text(save_question) + path + resources::string_text(save_question_end);
  if (platform::message_box(question, platform::box_buttons::yes_no) != platform::box_reply::yes) return true;
  switch (statement::save_problem(path)) {
    case statement::save_outcome::written:
      shell.results_unsaved = 0;
      return true;
    case statement::save_outcome::failed:
      platform::message_box(save_failed_message + path);
      return false;
    case statement::save_outcome::value_too_wide:
      return false;
  }
  return false;
}

}  // namespace app
