/*
 * Keeps the theorem-choice window's lists, labels and captions in theorem_choice, while the choice
 * itself lives in resources::rule(r).selected as 1 or 0. The window has two modes, told apart only
 * by command1's caption. In progress mode list1 holds the textbook contents, and a double-click
 * sets the progress and reselects the taught rules. In theorem mode a double-click moves rules
 * between list1 (available) and list2 (selected) in rule order. Nothing reaches the prover until
 * choice_command3 copies each selection into statement::rule_flag.
 */
#include "app/theorem_choice.h"

#include <algorithm>

#include "facts/data/prover_state.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "resources/theorem_selection.h"
#include "statement/data/stored_settings.h"
#include "statement/sentences.h"

namespace app {

// The one record every handler here edits; the window shows whatever its fields hold.
theorem_choice_rec theorem_choice;

namespace {

constexpr int available_label = 100;
constexpr int items_suffix = 101;
constexpr int selected_label = 102;
constexpr int choose_rules_caption = 103;
constexpr int remove_all_caption = 104;
constexpr int theorem_mode_caption = 105;
constexpr int progress_mode_caption = 106;
constexpr int contents_label = 107;
constexpr int progress_text = 108;
constexpr int narrow_list = 2895;
constexpr int wide_list = 6000;
// A progress double-click recomputes the selection only for rules 1 to this number; higher rules
// keep their flag.
constexpr int last_taught_rule = 160;
// After this phase a run has ended and a changed selection may be solved again.
constexpr int phase_after_intake = 2;

std::string text(int number) { return resources::string_text(number); }

// The mode is read back from command1, so whatever sets command1 also switches the mode that the
// double-click handlers see.
bool theorem_mode() { return theorem_choice.command1 == text(remove_all_caption); }

choice_item rule_item(int r) { return {resources::rule(r).name, r}; }

// With 3 available and 5 selected items, label1 becomes the available text, then "3", then the
// suffix text.
void update_labels() {
  auto& w = theorem_choice;
  w.label1 = text(available_label) + std::to_string(w.list1.size()) + text(items_suffix);
  w.label2 = text(selected_label) + std::to_string(w.list2.size()) + text(items_suffix);
}

// Item numbers here are contents entries, not rules, which is how a progress-mode double-click
// finds its entry; list2 is hidden and emptied.
void show_contents() {
  auto& w = theorem_choice;
  w.list1.clear();
  w.list1_width = wide_list;
  for (int k = 1; k <= resources::textbook_contents_count; ++k)
    w.list1.push_back({resources::theorems.textbook_contents[k].text, k});
  w.list2.clear();
  w.list2_visible = false;
  w.label1 = text(contents_label);
  w.label2.clear();
}

// Only empties both lists and shows list2; callers fill them.
void show_theorem_lists() {
  auto& w = theorem_choice;
  w.list1.clear();
  w.list1_width = narrow_list;
  w.list2.clear();
  w.list2_visible = true;
  w.caption = text(theorem_mode_caption);
}

// Keeps the list in ascending rule order.
void insert_in_order(std::vector<choice_item>& list, const choice_item& item) {
  // The first item with a larger number marks the place: inserting 7 into 2, 5, 9 puts it before
  // 9, and an equal number goes after its twin.
  const auto place = std::find_if(list.begin(), list.end(), [&](const choice_item& i) { return i.number > item.number; });
  list.insert(place, item);
}

// First opening: a stored progress naming a contents entry opens in progress mode with that entry
// in text1; otherwise list2 shows the selected rules and list1 stays empty. Any selected value
// other than 1 is reset to 0.
void load_window() {
  auto& w = theorem_choice;
  w.loaded = true;
  w.command1 = text(choose_rules_caption);
  const int progress = statement::stored_settings.learning_progress;
  if (progress >= 1 && progress <= resources::textbook_entries) {
    show_contents();
    w.text1 = text(progress_text) + resources::theorems.textbook_contents[progress].text;
    return;
  }
  show_theorem_lists();
  for (int r = resources::first_rule; r <= resources::rules_count; ++r) {
    if (r == resources::rule_none) continue;
    if (resources::rule(r).selected == 1)
      w.list2.push_back(rule_item(r));
    else
      resources::rule(r).selected = 0;
  }
  // With nothing selected, every rule but rule_none is selected, so the window never opens on an
  // empty selection.
  if (!w.list2.empty()) return;
  for (int r = resources::first_rule; r <= resources::rules_count; ++r) {
    if (r == resources::rule_none) continue;
    resources::rule(r).selected = 1;
    w.list2.push_back(rule_item(r));
  }
}

}  // namespace

// Ignored while the prover runs; the window is built once, and later openings show the lists as
// they were left.
void choose_law_clicked() {
  if (facts::prover_running()) return;
  if (statement::statement_data.proof_display_mode == 5) {
    platform::set_enabled("method", true);
    platform::set_checked("method", true);
    platform::set_enabled("method2", true);
  }
  if (!theorem_choice.loaded) load_window();
  platform::set_visible("ch_ruler", true);
}

// In theorem mode this deselects rules 1 to rules_count and lists them all as available. Otherwise
// it enters theorem mode: a rule past the progress section is deselected and listed nowhere, a
// selected rule goes to list2, and an unselected rule with a name goes to list1.
void choice_command1() {
  auto& w = theorem_choice;
  const int progress = resources::theorems.progress_section_code;
  if (theorem_mode()) {
    w.list1.clear();
    w.list2.clear();
    for (int r = 1; r <= resources::rules_count; ++r) {
      resources::rule(r).selected = 0;
      w.list1.push_back(rule_item(r));
    }
  } else {
    w.command1 = text(remove_all_caption);
    w.command2_visible = true;
    show_theorem_lists();
    for (int r = resources::first_rule; r <= resources::rules_count; ++r) {
      if (r == resources::rule_none) continue;
      resources::rule_rec& t = resources::rule(r);
      if (t.section_code > progress)
        t.selected = 0;
      else if (t.selected == 1)
        w.list2.push_back(rule_item(r));
      else if (t.selected == 0 && !t.name.empty())
        w.list1.push_back(rule_item(r));
    }
  }
  update_labels();
}

// Selects every rule whose section is within the progress and lists only those.
void choice_command2() {
  auto& w = theorem_choice;
  w.list1.clear();
  w.list2.clear();
  for (int r = resources::first_rule; r <= resources::rules_count; ++r) {
    if (r == resources::rule_none || resources::rule(r).section_code > resources::theorems.progress_section_code)
      continue;
    resources::rule(r).selected = 1;
    w.list2.push_back(rule_item(r));
  }
  update_labels();
}

// A changed flag after the intake phase shows "run" and enables "solve" again; the flags are
// copied either way and the window hides.
void choice_command3() {
  for (int r = resources::first_rule; r <= resources::last_rule; ++r) {
    if (statement::rule_flag(r) != resources::rule(r).selected && facts::state.prover_phase > phase_after_intake) {
      platform::set_visible("run", true);
      platform::set_enabled("solve", true);
    }
    statement::rule_flag(r) = resources::rule(r).selected;
  }
  platform::set_visible("ch_ruler", false);
}

// Back to progress mode: the choose-rules caption on command1 makes theorem_mode() false.
void choice_command4() {
  auto& w = theorem_choice;
  w.command1 = text(choose_rules_caption);
  w.command2_visible = false;
  w.caption = text(progress_mode_caption);
  show_contents();
}

// An out-of-range index does nothing. In progress mode the entry's section code becomes the
// progress and is stored. The last entry only shows its text after a blank. Any other entry
// selects rules 1 to last_taught_rule whose section is at most the entry's: with code 303, a rule
// of 302 is selected and one of 304 is not.
void choice_list1_double_click(int index) {
  auto& w = theorem_choice;
  if (index < 0 || index >= static_cast<int>(w.list1.size())) return;
  const choice_item item = w.list1[index];
  if (theorem_mode()) {
    insert_in_order(w.list2, item);
    resources::rule(item.number).selected = 1;
    w.list1.erase(w.list1.begin() + index);
    update_labels();
    return;
  }
  const int k = item.number;
  const resources::textbook_entry_rec& entry = resources::theorems.textbook_contents[k];
  resources::theorems.progress_section_code = entry.section_code;
  statement::stored_settings.learning_progress = k;
  if (k >= resources::textbook_contents_count) {
    w.text1 = " " + entry.text;
    return;
  }
  w.text1 = text(progress_text) + entry.text;
  for (int r = 1; r <= last_taught_rule; ++r)
    resources::rule(r).selected = entry.section_code >= resources::rule(r).section_code ? 1 : 0;
}

// Acts only in theorem mode, moving the rule back to list1 in order and deselecting it.
void choice_list2_double_click(int index) {
  auto& w = theorem_choice;
  if (!theorem_mode() || index < 0 || index >= static_cast<int>(w.list2.size())) return;
  const choice_item item = w.list2[index];
  insert_in_order(w.list1, item);
  resources::rule(item.number).selected = 0;
  w.list2.erase(w.list2.begin() + index);
  update_labels();
}

}  // namespace app
