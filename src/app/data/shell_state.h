// State words of the application shell: the main window's measures taken
// at start-up, the information window's view, the reasoning depth, the
// document, and the counters of the main window's timers.
#pragma once

#include <string>
#include <vector>

namespace app {

// windows_platform: 0 the system reports no version; 2 the platform whose
// text display prints a placeholder in another font.
constexpr int platform_multi_user = 2;

struct shell_state_rec {
  int main_window_width = 9420;  // twips, as the window stood while loading
  int main_window_height = 6432;
  int windows_platform = 0;
  std::string command_line_document;
  int info_list_visible = -1;
  int info_tree_visible = 0;
  int depth_per_step = 3;
  int depth_setting = 3;
  int toolbar_offset = 0;  // twips the child windows gain without the toolbar
  std::string problem_window_title;
  int results_unsaved = 0;
  std::string document_path;
  // The problem as it was begun, opened or last saved, to tell whether it
  // changed since.
  std::string saved_problem;
  int timer2_ticks = 0;  // ticks while solving was asked for with the prover idle
  std::vector<std::string> example_titles;  // of the example library, in file order
  std::vector<int> example_record_numbers;  // the library record of each listed title
  int next_example_record = 1;
  bool example_delete_mode = false;  // clicks on the example list delete
};

extern shell_state_rec shell;

}  // namespace app
