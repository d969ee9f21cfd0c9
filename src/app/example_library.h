// The example library "example.qel" beside the program: loading an example
// from the list window by a double click, and deleting examples by clicks
// once a right press has asked for it.
#pragma once

namespace app {

inline constexpr const char* example_library_name = "example.qel";
inline constexpr const char* example_working_copy_name = "example.qe_";

// The board as the main window lays it out on the smallest screen the
// program is made for (1024 x 768), within the 800 x 600 board of the
// headless statement too: an example's figure lies inside it, letters and
// all, so that every example opens whole on any screen from there up.
inline constexpr int smallest_board_width = 500;
inline constexpr int smallest_board_height = 600;
inline constexpr int example_figure_margin = 24;

// Double click on entry `index` (0-based) of the list.
void example_list_double_click(int index);
// A press on the list: the right button asks to start deleting; the left
// one, while deleting, offers entry `index` for deletion.
void example_list_mouse_down(int button, int index);

}  // namespace app
