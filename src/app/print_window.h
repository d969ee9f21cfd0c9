// The print window `Print_Form`: the page being edited (`Picture1`), the
// reduced preview sheet (`Picture2`), the page header and first page
// number, and printing. The handlers keep the window's state here and show
// it through the platform's names ("Print_Form.Picture1", ...).
#pragma once

#include <string>

#include "platform/canvas.h"

namespace app {

inline constexpr const char* print_form_name = "Print_Form";
inline constexpr const char* print_page_picture = "Print_Form.Picture1";
inline constexpr const char* print_sheet_picture = "Print_Form.Picture2";
// The window's own surface, which the two pictures cover where they lie.
inline constexpr const char* print_surface_picture = "Print_Form.surface";

constexpr int print_page_width = 12000;  // twips
constexpr int print_page_height = 50000;
constexpr int print_sheet_height = 30000;
constexpr int print_surface_width = 16000;
constexpr int print_surface_height = 12000;

struct print_window_rec {
  int preview_page = 1;
  // Resting places of the two pictures inside the window, twips.
  int picture1_left = 0;
  int picture1_top = 0;
  int picture2_left = 0;
  int picture2_top = 0;
  // Where the two pictures stand now, twips.
  int picture1_at_left = 0;
  int picture1_at_top = 0;
  int picture2_at_left = 0;
  int picture2_at_top = 0;
  int window_width = 14400;  // twips, as the window stands
  // A drag: the mouse point and the picture's place at the press.
  int press_x = 0;
  int press_y = 0;
  int press_left = 0;
  int press_top = 0;
  int moved_left = 0;  // the picture's place while it is dragged
  int moved_top = 0;
  // Where the next typed note character goes on the window's surface, twips.
  int typing_x = 0;
  int typing_y = 0;
};

extern print_window_rec print_window;

platform::canvas& print_page();   // Picture1
platform::canvas& print_sheet();  // Picture2
platform::canvas& print_surface();

// The file menu's and the toolbar's print command: opens the window.
void mprint_Click();

// The window's menus and buttons.
void preview_Click();
void print_Command1_Click();
void print_Command2_Click();
void page_note_Click();
void st_page_Click();
// A key typed in the header or page number box; only Enter (13) acts.
void print_Text1_KeyPress(int key);
void print1_Click();
void print_exit_Click();
void print_HScroll1_Change(int value);
void print_VScroll1_Change(int value);
// Dragging a picture with the left button; places in twips inside the picture.
void print_picture_mouse_down(const std::string& picture, int button, int x, int y);
void print_picture_mouse_move(const std::string& picture, int button, int x, int y);
void print_picture_mouse_up(const std::string& picture, int button, int x, int y);

// A character typed while the page has the focus: a note written on the
// window's surface at the typing point, the pictures moved out of its way.
void print_Picture1_KeyPress(const std::string& character);

// Draws preview page n (from 1) on the sheet.
void preview_(int page);
// Enables the page buttons for page n.
void set_command_box(int page);

}  // namespace app
