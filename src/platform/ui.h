// The program's windows by name, for code outside the window code: pictures
// ("Draw_form.Picture1"), menu items ("edit"), toolbar buttons by key
// ("run", "un_do"), labels and captions ("Draw_form.Label2"), the status
// bar's panels. The state is kept here; a window binds its widgets to the
// names it shows and follows every change. Without windows (tests) the
// calls just record the state, which tests read back.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/timers.h"

namespace platform {

// The picture of that name; made white, 640 x 480, on first use. The
// window showing it resizes it.
canvas& picture(const std::string& name);
bool has_picture(const std::string& name);

struct ui_item {
  bool enabled = true;
  bool checked = false;
  bool visible = true;
  int image = 0;  // a toolbar button's image number; 0 none
  // A scroll bar's position, a tab control's page, the status bar's
  // alignment (1 top, 2 bottom).
  int value = 0;
  int maximum = 0;  // a scroll bar's largest value; 0 keeps the window's own
  std::string caption;
  int left = 0;   // a label's or picture's place inside its window, pixels
  int top = 0;
};

void set_enabled(const std::string& name, bool enabled);
void set_checked(const std::string& name, bool checked);
void set_visible(const std::string& name, bool visible);
void set_image(const std::string& name, int image);
void set_caption(const std::string& name, const std::string& text);
void set_place(const std::string& name, int left, int top);
void set_value(const std::string& name, int value);
void set_maximum(const std::string& name, int maximum);
// The recorded state (defaults for a name never set).
ui_item item(const std::string& name);
bool is_enabled(const std::string& name);
bool is_checked(const std::string& name);
bool is_visible(const std::string& name);
int image_of(const std::string& name);
std::string caption_of(const std::string& name);
int value_of(const std::string& name);
int maximum_of(const std::string& name);

// Panels counted from 1.
void set_status(int panel, const std::string& text);
std::string status_text(int panel);

// A window's widget follows the item: `apply` runs now and on every change.
void bind_item(const std::string& name, std::function<void(const ui_item&)> apply);
void bind_status(std::function<void(int panel, const std::string& text)> apply);

// Window measures given in twips: 15 to a pixel.
constexpr int twips_per_pixel = 15;
constexpr int twips_to_pixels(int twips) { return twips / twips_per_pixel; }
constexpr int pixels_to_twips(int pixels) { return pixels * twips_per_pixel; }

// A pop-up menu: the menu `menu` opens with its top-left corner at (x, y)
// pixels from the top-left of the widget named `anchor`. The window binds
// the showing; under tests the pop-up is only recorded.
struct popup_record {
  std::string menu;
  std::string anchor;
  int x = 0;
  int y = 0;
};
void popup_menu(const std::string& menu, const std::string& anchor, int x, int y);
const std::vector<popup_record>& popups_shown();
void bind_popup(std::function<void(const popup_record&)> show);

// List boxes by name ("inform.List1"): rows of text in order of adding.
void clear_list(const std::string& name);
void add_list_row(const std::string& name, const std::string& text);
std::vector<std::string> list_rows(const std::string& name);
void bind_list(const std::string& name, std::function<void(const std::vector<std::string>&)> apply);

// Tree views by name ("Wenti_form.TreeView1"): nodes in order of adding,
// each under the node of its parent key ("" the top level). A node's index
// counts from 1 in that order.
struct tree_node {
  std::string parent_key;
  std::string key;
  std::string text;
};
void clear_tree(const std::string& name);
// The new node's index; 0, and nothing added, when the key is in use or
// the parent key names no node.
int add_tree_node(const std::string& name, const std::string& parent_key, const std::string& key,
                  const std::string& text);
std::vector<tree_node> tree_nodes(const std::string& name);
void bind_tree(const std::string& name, std::function<void(const std::vector<tree_node>&)> apply);

// The keyboard focus, by the name of the widget that takes it.
void set_focus(const std::string& name);
std::string focus_name();
void bind_focus(std::function<void(const std::string& name)> apply);

}  // namespace platform
