// The main window's toolbar and status bar. Buttons are found by key; their
// images are numbers of the toolbar's image list, and the image of "un_do"
// records whether there is anything to undo.
#pragma once

#include <string>

namespace app {

constexpr int toolbar_button_count = 21;
constexpr int first_tool_button = 7;  // "point" .. "name"
constexpr int last_tool_button = 16;
constexpr int postpone_button = 17;
constexpr int stop_button = 18;
constexpr int run_button = 19;

constexpr int projector_image_offset = 12;
constexpr int postpone_image = 15;
constexpr int paused_image = 18;
constexpr int projector_run_image = 29;
constexpr int projector_markpen_image = 30;
constexpr int markpen_image_after_projector = 31;
constexpr int markpen_image = 32;
constexpr int undo_offered_image = 33;
constexpr int undo_none_image = 34;

// Button 1..21: its key ("" for the two separators 1 and 6), tool tip and
// image at start (0 none).
std::string toolbar_key(int button);
std::string toolbar_tool_tip(int button);
int toolbar_start_image(int button);

// Gives every button its image at start.
void set_toolbar_images();

// A click on the button with that key.
void toolbar_button_click(const std::string& key);

// A right-button press on the status bar, x in twips from its left edge.
void status_bar_right_press(int x_twips);

// The status bar's place: its alignment value on "StatusBar1".
constexpr int status_bar_top = 1;
constexpr int status_bar_bottom = 2;

}  // namespace app
