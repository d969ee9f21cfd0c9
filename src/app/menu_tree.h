// The main window's menu bar as data: every title, submenu and item with
// its name and caption, in menu order, and the sentence items with the
// template each one starts. The window builds its menus from it; "&" marks
// the access key.
#pragma once

#include <span>
#include <string>

namespace app {

struct menu_entry_rec {
  const char* name;
  const char* parent;  // "" for a title of the menu bar
  const char* caption;
};

// What a sentence item does besides starting its sentence.
enum sentence_item_also {
  also_nothing,
  also_clear_choice,      // the problem is no multiple-choice problem any more
  also_mark_computation,  // a first conclusion asking for a value heads the solution "解:"
  also_focus_first,       // while typing or waiting for a board click, only the focus moves
};

constexpr int condition_sentence = 1;
constexpr int conclusion_sentence = 2;

struct sentence_menu_rec {
  const char* name;
  const char* parent;
  const char* caption;
  int kind;  // condition_sentence or conclusion_sentence
  int code;  // the sentence template
  sentence_item_also also;
};

// Every entry in menu order, the sentence items within their submenus.
std::span<const menu_entry_rec> menu_tree();
std::span<const sentence_menu_rec> sentence_menu_items();
// The sentence item of that name; nullptr for any other name.
const sentence_menu_rec* find_sentence_item(const std::string& name);
// True when some entry has `name` as its parent.
bool is_menu(const std::string& name);

}  // namespace app
