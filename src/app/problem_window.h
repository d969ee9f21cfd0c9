// What the problem window does with its scroll bars, keys, clicks, palette
// and tabs. The window code calls these handlers; they reach the window only
// through its names: pictures "Wenti_form.Picture1" (rows), "…Picture2"
// (conclusions), "…Picture3" (measures), the palette "Wenti_form.Picture4",
// the label "Wenti_form.Label1" and the bars "Wenti_form.VScroll1" and
// "Wenti_form.HScroll1".
#pragma once

namespace app {

inline constexpr const char* conclusions_picture_name = "Wenti_form.Picture2";
inline constexpr const char* measures_picture_name = "Wenti_form.Picture3";
inline constexpr const char* vertical_bar_name = "Wenti_form.VScroll1";
inline constexpr const char* horizontal_bar_name = "Wenti_form.HScroll1";

constexpr int vertical_bar_maximum = 150;
constexpr int horizontal_bar_maximum = 50;

struct problem_window_rec {
  int highlighted_problem_row = 0;  // 0 also means none
  int selected_problem_row = 0;
  int last_key_code = 0;            // the step display waits for 13 in it
  int enter_pressed = 0;            // -1 once Enter was pressed
  int conclusions_bottom = 0;       // below the conclusions of tab 1
};

extern problem_window_rec problem_window;

void reset_problem_window();

// Scrolls the rows to value x 10 (0 to 150) or value x 5 (0 to 50)
// pixels; flag 1 first moves the bar.
void V_change(int value, int flag);
void H_change(int value, int flag);

// A character typed into Picture1.
void problem_key_press(int key);
// A key pressed on Picture1: the guardian lock's entry, or last_key_code.
void problem_key_down(int key);
// A mouse button pressed on Picture1 (button 1 left, 2 right).
void problem_mouse_down(int button, int x, int y);
// What a click on row `row` of the rows shows: the rule of the "(n)" box
// under (x, y) in the status bar, and the row highlighted.
void point_at_problem_row(int button, int x, int y, int row);
// A click on the symbol palette.
void palette_mouse_down(int button, int x, int y);
// A tab of the window was chosen (0 to 2).
void problem_tab_click(int tab);

}  // namespace app
