// Windows by name: recorded state, followed by the widgets bound to it.
#include "platform/tables_qt.h"
#include "platform/ui.h"

namespace platform {

namespace {

// The size a picture gets when picture() first makes it.
constexpr int default_picture_width = 640;
constexpr int default_picture_height = 480;

// Changes one item and tells the widget bound to it.
template <typename Change>
void change_item(const std::string& name, Change change) {
  auto& t = tables();
  ui_item& state = t.items[name];
  change(state);
  auto bound = t.item_bindings.find(name);
  if (bound == t.item_bindings.end() || !bound->second) return;
  auto apply = bound->second;  // a copy: the widget's code may bind again
  apply(ui_item(state));
}

}  // namespace

// operator[] inserts an empty slot, which is then filled with a fresh canvas. A canvas already
// made for the name is kept with whatever size its window gave it.
canvas& picture(const std::string& name) {
  canvas_ptr& slot = tables().pictures[name];
  if (!slot) slot = make_canvas(default_picture_width, default_picture_height);
  return *slot;
}

bool has_picture(const std::string& name) { return tables().pictures.count(name) > 0; }

void set_enabled(const std::string& name, bool enabled) {
  change_item(name, [&](ui_item& s) { s.enabled = enabled; });
}
void set_checked(const std::string& name, bool checked) {
  change_item(name, [&](ui_item& s) { s.checked = checked; });
}
void set_visible(const std::string& name, bool visible) {
  change_item(name, [&](ui_item& s) { s.visible = visible; });
}
void set_image(const std::string& name, int image) {
  change_item(name, [&](ui_item& s) { s.image = image; });
}
void set_caption(const std::string& name, const std::string& text) {
  change_item(name, [&](ui_item& s) { s.caption = text; });
}

// Both coordinates change in one step, so the bound widget is told once rather than twice.
void set_place(const std::string& name, int left, int top) {
  change_item(name, [&](ui_item& s) {
    s.left = left;
    s.top = top;
  });
}
void set_value(const std::string& name, int value) {
  change_item(name, [&](ui_item& s) { s.value = value; });
}
void set_maximum(const std::string& name, int maximum) {
  change_item(name, [&](ui_item& s) { s.maximum = maximum; });
}

// A lookup only: an unknown name gets ui_item defaults without inserting an entry. For example,
// is_enabled gives true and is_checked gives false for a name never set.
ui_item item(const std::string& name) {
  const auto& items = tables().items;
  auto found = items.find(name);
  return found == items.end() ? ui_item{} : found->second;
}
bool is_enabled(const std::string& name) { return item(name).enabled; }
bool is_checked(const std::string& name) { return item(name).checked; }
bool is_visible(const std::string& name) { return item(name).visible; }
int image_of(const std::string& name) { return item(name).image; }
std::string caption_of(const std::string& name) { return item(name).caption; }
int value_of(const std::string& name) { return item(name).value; }
int maximum_of(const std::string& name) { return item(name).maximum; }

namespace {

// table.at(name) relies on each caller having touched table[name] first, which every caller here
// does. The binding and the state are both copied before the call.
template <typename Table, typename Bindings>
void tell_bound(const std::string& name, const Table& table, const Bindings& bindings) {
  auto bound = bindings.find(name);
  if (bound == bindings.end() || !bound->second) return;
  auto apply = bound->second;  // a copy: the widget's code may bind again
  auto state = table.at(name);
  apply(state);
}

}  // namespace

void clear_list(const std::string& name) {
  auto& t = tables();
  t.lists[name].clear();
  tell_bound(name, t.lists, t.list_bindings);
}

void add_list_row(const std::string& name, const std::string& text) {
  auto& t = tables();
  t.lists[name].push_back(text);
  tell_bound(name, t.lists, t.list_bindings);
}

std::vector<std::string> list_rows(const std::string& name) {
  const auto& lists = tables().lists;
  auto found = lists.find(name);
  return found == lists.end() ? std::vector<std::string>{} : found->second;
}

// t.lists[name] makes an empty list if none exists, so tell_bound's at() finds it and the widget
// gets the current rows at once.
void bind_list(const std::string& name, std::function<void(const std::vector<std::string>&)> apply) {
  auto& t = tables();
  t.list_bindings[name] = std::move(apply);
  t.lists[name];
  tell_bound(name, t.lists, t.list_bindings);
}

void clear_tree(const std::string& name) {
  auto& t = tables();
  t.trees[name].clear();
  tell_bound(name, t.trees, t.tree_bindings);
}

// One pass both rejects a duplicate key and looks for the parent, so a parent must be added before
// its children. Starting from one top-level node "a", adding under "a" with key "b" returns 2,
// while adding under "c" returns 0. Keys are unique within one tree name only.
int add_tree_node(const std::string& name, const std::string& parent_key, const std::string& key,
                  const std::string& text) {
  auto& t = tables();
  auto& nodes = t.trees[name];
  bool parent_found = parent_key.empty();
  for (const auto& node : nodes) {
    if (node.key == key) return 0;
    if (node.key == parent_key) parent_found = true;
  }
  if (!parent_found) return 0;
  nodes.push_back({parent_key, key, text});
  const int index = int(nodes.size());
  tell_bound(name, t.trees, t.tree_bindings);
  return index;
}

std::vector<tree_node> tree_nodes(const std::string& name) {
  const auto& trees = tables().trees;
  auto found = trees.find(name);
  return found == trees.end() ? std::vector<tree_node>{} : found->second;
}

void bind_tree(const std::string& name, std::function<void(const std::vector<tree_node>&)> apply) {
  auto& t = tables();
  t.tree_bindings[name] = std::move(apply);
  t.trees[name];
  tell_bound(name, t.trees, t.tree_bindings);
}

// The panel number is stored as given with no range check. The binding is copied before it runs.
void set_status(int panel, const std::string& text) {
  auto& t = tables();
  t.status[panel] = text;
  if (!t.status_binding) return;
  auto apply = t.status_binding;
  apply(panel, text);
}

std::string status_text(int panel) {
  const auto& status = tables().status;
  auto found = status.find(panel);
  return found == status.end() ? std::string() : found->second;
}

// The binding is copied into the table, not moved, because it runs at once on item(name). For a
// name never set that call gives the defaults. An empty function is stored and change_item then
// skips it.
void bind_item(const std::string& name, std::function<void(const ui_item&)> apply) {
  auto& t = tables();
  t.item_bindings[name] = apply;
  if (apply) apply(item(name));
}

void bind_status(std::function<void(int panel, const std::string& text)> apply) {
  tables().status_binding = std::move(apply);
}

// Each call is appended to tables().popups, even when windows run. Only then is the menu shown,
// through the binding.
void popup_menu(const std::string& menu, const std::string& anchor, int x, int y) {
  auto& t = tables();
  popup_record shown{menu, anchor, x, y};
  t.popups.push_back(shown);
  // A pop-up waits for the user's choice, which no test can give.
  if (under_test() || !t.popup_binding) return;
  auto show = t.popup_binding;
  show(shown);
}

const std::vector<popup_record>& popups_shown() { return tables().popups; }

void bind_popup(std::function<void(const popup_record&)> show) {
  tables().popup_binding = std::move(show);
}

// The name is kept even with no binding, so focus_name() reads it back.
void set_focus(const std::string& name) {
  auto& t = tables();
  t.focus = name;
  if (!t.focus_binding) return;
  auto apply = t.focus_binding;
  apply(name);
}

std::string focus_name() { return tables().focus; }

void bind_focus(std::function<void(const std::string& name)> apply) {
  tables().focus_binding = std::move(apply);
}

}  // namespace platform
