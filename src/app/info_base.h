// The information base: the window "inform" lists the facts of one
// category ("inform.List1"); choosing a row highlights its fact on the
// board and shows its reason tree ("inform.TreeView1") or its proof rows on
// "inform.Picture1". The menu "dbase" offers a category once it holds facts.
#pragma once

#include <string>
#include <vector>

#include "facts/data/reason_records.h"
#include "statement/sentences.h"

namespace app {

inline constexpr const char* inform_window_name = "inform";
inline constexpr const char* inform_list_name = "inform.List1";
inline constexpr const char* inform_scroll_name = "inform.VScroll1";
constexpr int info_row_height = 16;

struct info_state_rec {
  int info_category = 0;
  // The fact each row of the list stands for, in list order.
  std::vector<facts::premise_rec> listed_facts;
  std::vector<std::string> listed_texts;
  // The proof rows of the chosen fact.
  std::vector<statement::display_row_rec> info_display_rows;
  int view_height = 0;  // the visible height of "inform.Picture1", pixels
};

extern info_state_rec info_state;

// Enables the items, and their groups, of every category that holds facts
// it can show.
void enable_inform_menus();

// The menu item `item` of "dbase": shows the window with that category.
void show_inform_item(const std::string& item);
// The names of the category items.
std::vector<std::string> inform_items();

// A click on row `row` (from 0) of the list.
void info_row_clicked(int row);

// Draws proof row i of info_display_rows on "inform.Picture1".
void draw_info_row(int i);

// A press on "inform.Picture1".
void info_picture_clicked(int x, int y);

// The scroll bar beside the picture moved to `value` (0 to 100).
void info_scrolled(int value);

}  // namespace app
