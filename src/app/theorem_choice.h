// The theorem-choice window "ch_ruler": the pupil picks a progress in the
// textbook's contents, which selects the theorems taught so far, or moves
// single theorems between the available and the selected list. The lists
// live here, each item with its number (a rule, or a contents entry); the
// window shows them.
#pragma once

#include <string>
#include <vector>

namespace app {

struct choice_item {
  std::string text;
  int number = 0;
};

struct theorem_choice_rec {
  bool loaded = false;
  std::vector<choice_item> list1;  // available theorems, or the contents
  std::vector<choice_item> list2;  // selected theorems
  bool list2_visible = true;
  int list1_width = 2895;  // twips
  std::string caption;
  std::string label1;
  std::string label2;
  std::string text1;
  std::string command1;  // "选择规则" in progress mode and the first view, "全部删除" in theorem mode
  bool command2_visible = false;
};

extern theorem_choice_rec theorem_choice;

// The solve menu's "选择推理规则": loads the window the first time and shows it.
void choose_law_clicked();
void choice_command1();  // "全部删除" or "选择规则"
void choice_command2();  // "全部选取"
void choice_command3();  // "确定/退出"
void choice_command4();  // "选择进度"
void choice_list1_double_click(int index);
void choice_list2_double_click(int index);

}  // namespace app
