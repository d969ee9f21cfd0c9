// The program's windows by name, for code outside the window code: pictures
// ("Draw_form.Picture1"), menu items ("edit"), toolbar buttons by key
// ("run", "un_do"), labels and captions ("Draw_form.Label2"), the status
// bar's panels. The state is kept here; a window binds its widgets to the
// names it shows and follows every change. Without windows (tests) the
// calls just record the state, which tests read back.
#pragma once
#include <functional>
#include <string>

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
  std::string caption;
  int left = 0;   // a label's or picture's place inside its window, pixels
  int top = 0;
  int value = 0;  // a scroll bar's position
};

void set_enabled(const std::string& name, bool enabled);
void set_checked(const std::string& name, bool checked);
void set_visible(const std::string& name, bool visible);
void set_image(const std::string& name, int image);
void set_caption(const std::string& name, const std::string& text);
void set_place(const std::string& name, int left, int top);
void set_value(const std::string& name, int value);
// The recorded state (defaults for a name never set).
ui_item item(const std::string& name);
bool is_enabled(const std::string& name);
bool is_checked(const std::string& name);
bool is_visible(const std::string& name);
int image_of(const std::string& name);
std::string caption_of(const std::string& name);
int value_of(const std::string& name);

// Panels counted from 1.
void set_status(int panel, const std::string& text);
std::string status_text(int panel);

// A window's widget follows the item: `apply` runs now and on every change.
void bind_item(const std::string& name, std::function<void(const ui_item&)> apply);
void bind_status(std::function<void(int panel, const std::string& text)> apply);

}  // namespace platform
