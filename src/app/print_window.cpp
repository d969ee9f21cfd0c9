/*
 * Runs the print window. Opening it resets the print settings and lays out page 0 of the problem
 * on the page picture, choosing a place for each point's letter; later redraws and printing reuse
 * those places. The preview draws a chosen page on the page picture and copies it, reduced, onto a
 * framed sheet, and two buttons step through the pages. One text box edits either the page header
 * or the first page number, and Enter stores the value and redraws. The handlers share
 * print_window for picture places, drags and the typing point, and print_state for what
 * print_problem lays out.
 */
#include "app/print_window.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "app/guardian_password.h"
#include "app/print_layout.h"
#include "facts/data/prover_state.h"
#include "figure/data/registry.h"
#include "figure/data/table_counts.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "statement/sentences.h"

namespace app {

print_window_rec print_window;

namespace {

constexpr int header_string = 722;
constexpr int header_label_string = 761;
constexpr int preview_string = 762;
constexpr int close_preview_string = 763;
constexpr int printer_font_string = 764;
constexpr int printer_not_ready_string = 765;
constexpr int first_page_label_string = 766;
constexpr int sheet_label_start = 767;
constexpr int sheet_label_end = 768;

const std::string label1 = "Print_Form.Label1";
const std::string text1 = "Print_Form.Text1";
const std::string command1 = "Print_Form.Command1";
const std::string command2 = "Print_Form.Command2";
const std::string preview_item = "Print_Form.preview";
const std::string print_item = "Print_Form.print1";

// The size is given in twips but compared in pixels. The canvas is resized, and set back to twips
// scale, only when its pixel size differs, so later calls return it as it stands.
platform::canvas& twips_picture(const char* name, int width, int height) {
  platform::canvas& c = platform::picture(name);
  const int w = platform::twips_to_pixels(width), h = platform::twips_to_pixels(height);
  if (platform::canvas_width(c) != w || platform::canvas_height(c) != h) {
    platform::resize_canvas(c, w, h);
    platform::set_scale_mode(c, platform::scale_mode::twips);
  }
  return c;
}

// A number that is not negative gets a leading space in place of a sign, so 5 gives " 5" and -3
// gives "-3".
std::string number_text(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

// The number a text begins with, 0 when it begins with none.
double leading_number(const std::string& text) {
  // Leading blanks and tabs are skipped, then one sign, digits and at most one point are gathered:
  // "  12.5cm" gives 12.5 and "1.2.3" gives 1.2.
  size_t i = text.find_first_not_of(" \t");
  if (i == std::string::npos) return 0;
  std::string number;
  if (text[i] == '+' || text[i] == '-') number += text[i++];
  bool point = false;
  for (; i < text.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(text[i]))) number += text[i];
    else if (text[i] == '.' && !point) number += text[i], point = true;
    else break;
  }
  // A sign or point with no digit, as in "-" or ".", gives 0 rather than being handed to
  // std::stod.
  return number.find_first_of("0123456789") == std::string::npos ? 0 : std::stod(number);
}

bool is_page_picture(const std::string& picture) { return picture == print_page_picture; }

// Sets only the current place (the "at" fields) and moves the control to the same place in pixels;
// the resting places stay as they were.
void place_picture(const char* name, int left, int top) {
  (is_page_picture(name) ? print_window.picture1_at_left : print_window.picture2_at_left) = left;
  (is_page_picture(name) ? print_window.picture1_at_top : print_window.picture2_at_top) = top;
  platform::set_place(name, platform::twips_to_pixels(left), platform::twips_to_pixels(top));
}

// Both read the current place, which a drag or scroll may have moved away from the resting place.
int left_of(const std::string& picture) {
  return is_page_picture(picture) ? print_window.picture1_at_left : print_window.picture2_at_left;
}
int top_of(const std::string& picture) {
  return is_page_picture(picture) ? print_window.picture1_at_top : print_window.picture2_at_top;
}

// The window as it opens: the page in view, the preview closed, no box.
void show_edit_view() {
  // The window width survives the reset because it describes the window, not the view. Every other
  // field returns to its default, so the preview page is 1 and both pictures rest at 0, 0.
  const int width = print_window.window_width;
  print_window = {};
  print_window.window_width = width;
  // Clearing the surface wipes any notes typed on it.
  platform::clear_canvas(print_surface());
  platform::set_visible(print_page_picture, true);
  platform::set_visible(print_sheet_picture, false);
  platform::set_caption(preview_item, resources::string_text(preview_string));
  platform::set_visible(label1, false);
  platform::set_visible(text1, false);
  place_picture(print_page_picture, 0, 0);
  place_picture(print_sheet_picture, 0, 0);
  platform::set_value("Print_Form.HScroll1", 0);
  platform::set_value("Print_Form.VScroll1", 0);
}

// A picture moves 500 twips down, and rests there.
void lower_picture(const char* picture) {
  // Both the current top and the resting top move, so a later scroll or drag starts from the
  // lowered place.
  place_picture(picture, left_of(picture), top_of(picture) + 500);
  (is_page_picture(picture) ? print_window.picture1_top : print_window.picture2_top) += 500;
}

void draw_caret(platform::colour colour) {
  // The caret is a 200-twip stroke 300 twips below the typing point. It is drawn in one colour to
  // show it and drawn over in another to hide it.
  const int y = print_window.typing_y + 300;
  platform::draw_line(print_surface(), print_window.typing_x, y, print_window.typing_x + 200, y, colour);
}

// A new problem closes the window and numbers pages from 1 again.
void reset_printing() {
  print_state = {};
  const int width = print_window.window_width;
  print_window = {};
  print_window.window_width = width;
  platform::set_visible(print_form_name, false);
}

// Initialising this constant registers reset_printing with the figure tables at program start; the
// value itself is never read.
const bool registered =
    figure::register_table({"printing", nullptr, nullptr, reset_printing, figure::holds_no_elements});

}  // namespace

platform::canvas& print_page() { return twips_picture(print_page_picture, print_page_width, print_page_height); }
platform::canvas& print_sheet() { return twips_picture(print_sheet_picture, print_page_width, print_sheet_height); }
platform::canvas& print_surface() { return twips_picture(print_surface_picture, print_surface_width, print_surface_height); }

void mprint_Click() {
  // Nothing opens while the guardian lock is closed or the prover is running.
  if (guardian_lock_closed() || facts::prover_running()) return;
  // Only a hidden window is reset, so reopening a window already shown keeps its picture places
  // and typed notes.
  if (!platform::is_visible(print_form_name)) show_edit_view();
  platform::set_visible(print_form_name, true);
  platform::set_enabled(print_item, true);
  platform::set_focus(print_page_picture);
  platform::cancel_printer_document();

  print_state.figure_origin_x = 2000;
  print_state.figure_origin_y = 2000;
  print_state.first_text_y = 5500;
  // The header goes back to the resource text at every opening, so a header typed earlier is lost.
  print_state.print_header_text = resources::string_text(header_string);
  // Letter places are zeroed for each point the figure holds, up to max_points, before this layout
  // chooses them again.
  for (int p = 1; p <= figure::table_counts.points_count && p <= figure::max_points; ++p)
    print_state.label_positions[p] = 0;
  print_state.print_page_count = print_pages_for_rows(figure::table_counts.problem_rows_count);

  platform::canvas& page = print_page();
  platform::set_fore_colour(page, platform::palette_colour(9));
  // Page 0 chooses the letter places; later redraws and the printout keep them through
  // label_mode::reuse.
  print_problem(page, print_mode::one_page, label_mode::choose, 0);
}

// Page numbers here start at 1, print_problem's at 0.
void preview_(int page) {
  print_problem(print_page(), print_mode::one_page, label_mode::choose, page - 1);
  platform::canvas& sheet = print_sheet();
  platform::set_pen_width(sheet, 1);
  // The frame of the reduced page; three lines on the right and four along the bottom give it a
  // shadow.
  platform::draw_rectangle(sheet, 2000, 500, 5200, 5300, platform::palette_colour(0));
  const platform::colour shadow = platform::palette_colour(7);
  for (int x : {5216, 5232, 5248}) platform::draw_line(sheet, x, 520, x, 5340, shadow);
  for (int y : {5310, 5320, 5330, 5340}) platform::draw_line(sheet, 2020, y, 5248, y, shadow);
  platform::set_position(sheet, 3200, 5500);
  platform::print_text(sheet, resources::string_text(sheet_label_start));
  // The label shows the number as it will be printed: with start_page_offset 4, preview page 2
  // reads " 6".
  platform::print_text(sheet, number_text(print_state.start_page_offset + page));
  platform::print_text(sheet, resources::string_text(sheet_label_end));
  // The page picture is copied, reduced, into the frame with an AND of source and sheet pixels, so
  // white parts of the page leave the sheet as it was and ink darkens it.
  platform::stretch_block(sheet, 151, 58, 210, 315, print_page(), 0, 0, 640, 1000, platform::raster_op::source_and);
}

// Command1 steps back and Command2 steps forward. With one page both are off; with three pages, on
// page 1 only Command2 is on.
void set_command_box(int page) {
  const int pages = print_state.print_page_count;
  platform::set_enabled(command1, pages > 1 && page != 1);
  platform::set_enabled(command2, pages > 1 && page != pages);
}

void preview_Click() {
  // The caption tells whether the preview is shut. When there are no pages to show, the click only
  // restores the page view.
  if (platform::caption_of(preview_item) == resources::string_text(preview_string) &&
      print_state.print_page_count > 0) {
    platform::set_visible(print_page_picture, false);
    platform::set_visible(print_sheet_picture, true);
    // A sheet left from an earlier preview would show through the AND copy.
    platform::clear_canvas(print_sheet());
    print_window.preview_page = 1;
    preview_(1);
    platform::set_caption(preview_item, resources::string_text(close_preview_string));
    set_command_box(1);
    return;
  }
  platform::set_visible(print_page_picture, true);
  platform::set_visible(print_sheet_picture, false);
  platform::set_caption(preview_item, resources::string_text(preview_string));
}

void print_Command1_Click() {
  // A click past the first or last page is ignored; otherwise the sheet is cleared before the next
  // page is copied onto it.
  if (print_window.preview_page <= 1) return;
  platform::clear_canvas(print_sheet());
  --print_window.preview_page;
  preview_(print_window.preview_page);
  set_command_box(print_window.preview_page);
}

void print_Command2_Click() {
  if (print_window.preview_page >= print_state.print_page_count) return;
  platform::clear_canvas(print_sheet());
  ++print_window.preview_page;
  preview_(print_window.preview_page);
  set_command_box(print_window.preview_page);
}

void page_note_Click() {
  // Enter later reads this caption to decide whether the typed text is the header or the first
  // page number.
  platform::set_caption(label1, resources::string_text(header_label_string));
  platform::set_visible(label1, true);
  platform::set_visible(text1, true);
  platform::clear_canvas(print_page());
  platform::set_caption(text1, print_state.print_header_text);
}

void st_page_Click() {
  platform::set_caption(label1, resources::string_text(first_page_label_string));
  platform::set_visible(label1, true);
  platform::set_visible(text1, true);
  platform::clear_canvas(print_page());
  platform::set_caption(text1, number_text(print_state.start_page_offset + 1));
}

void print_Text1_KeyPress(int key) {
  // Only Enter (key 13) stores the value; any other key leaves the box open.
  if (key != 13) return;
  platform::set_visible(label1, false);
  platform::set_visible(text1, false);
  const std::string typed = platform::caption_of(text1);
  if (platform::caption_of(label1) == resources::string_text(header_label_string)) {
    print_state.print_header_text = typed;
  } else {
    // The offset is a 16-bit number: a page number past its range is held at its ends.
    const double offset = std::nearbyint(leading_number(typed) - 1);
    print_state.start_page_offset = int(std::clamp(offset, double(std::numeric_limits<std::int16_t>::min()),
                                                   double(std::numeric_limits<std::int16_t>::max())));
  }
  platform::clear_canvas(print_page());
  // The redraw reuses the letter places chosen when the window opened.
  print_problem(print_page(), print_mode::one_page, label_mode::reuse, 0);
}

void print1_Click() {
  // Every page goes to the printer in the printer font, with the letter places chosen before.
  // print_problem leaves the document open; it is ended here, and that is where a failure shows.
  platform::canvas& page = platform::printer_page();
  platform::set_font_name(page, resources::string_text(printer_font_string));
  print_problem(page, print_mode::printer, label_mode::reuse, 0);
  if (platform::end_printer_document() == platform::print_outcome::failed)
    platform::message_box(resources::string_text(printer_not_ready_string));
}

void print_Picture1_KeyPress(const std::string& character) {
  const int y = print_window.typing_y;
  const int top1 = top_of(print_page_picture), top2 = top_of(print_sheet_picture);
  // If the typing line lies above both pictures and within 500 twips of either one, both pictures
  // move down, even when only one is that close. Otherwise a picture whose top is at or below the
  // line, and less than 500 twips below it, moves alone.
  if (y < top1 && y < top2 && (top1 - y < 500 || top2 - y < 500)) {
    lower_picture(print_page_picture);
    lower_picture(print_sheet_picture);
  } else if (top1 >= y && top1 - y < 500) {
    lower_picture(print_page_picture);
  } else if (top2 >= y && top2 - y < 500) {
    lower_picture(print_sheet_picture);
  }
  platform::canvas& surface = print_surface();
  // The old caret is drawn over before the character is written.
  draw_caret(platform::palette_colour(15));
  platform::set_font_size(surface, 14);
  platform::set_position(surface, print_window.typing_x, print_window.typing_y);
  platform::print_text(surface, character);
  // Past 7000 twips the next character starts a new line, 300 twips lower at the left edge;
  // otherwise it goes where the text just ended.
  if (print_window.typing_x > 7000) {
    print_window.typing_x = 0;
    print_window.typing_y += 300;
  } else {
    print_window.typing_x = platform::current_x(surface);
  }
  draw_caret(platform::palette_colour(12));
}

void print_exit_Click() { platform::set_visible(print_form_name, false); }

void print_HScroll1_Change(int value) {
  // The scroll value, 0 to 100, spreads over the width the window has beyond 14400 twips. A
  // 16400-twip window at 50 shifts the page 1000 twips from its resting place; a 14400-twip window
  // does not move it.
  const int left = print_window.picture1_left +
                   int(std::nearbyint(double(value) * (print_window.window_width - 14400) / 100.0));
  place_picture(print_page_picture, left, print_window.picture1_top);
}

void print_VScroll1_Change(int value) {
  // At 50 the page is raised by half its 50000-twip height, 25000 twips above its resting top.
  const int top = print_window.picture1_top - int(std::nearbyint(double(value) * print_page_height / 100.0));
  place_picture(print_page_picture, print_window.picture1_left, top);
}

void print_picture_mouse_down(const std::string& picture, int button, int x, int y) {
  // Only the left button (1) starts a drag; the press point is in the picture's own twips.
  if (button != 1) return;
  print_window.press_x = x;
  print_window.press_y = y;
  print_window.press_left = left_of(picture);
  print_window.press_top = top_of(picture);
  print_window.moved_left = print_window.press_left;
  print_window.moved_top = print_window.press_top;
}

// The place is inside the picture, which moves with the mouse: the press
// point stays under it.
void print_picture_mouse_move(const std::string& picture, int button, int x, int y) {
  if (button != 1) return;
  // The mouse place is measured inside the picture, which has already moved in earlier steps, so
  // each step's offset from the press point is added to the running place.
  print_window.moved_left += x - print_window.press_x;
  print_window.moved_top += y - print_window.press_y;
  place_picture(picture.c_str(), print_window.moved_left, print_window.moved_top);
}

void print_picture_mouse_up(const std::string& picture, int button, int, int) {
  // On release the dragged picture's resting place shifts by the whole drag, so later scrolling
  // starts from where the picture was dropped.
  if (button != 1) return;
  const int dx = print_window.moved_left - print_window.press_left;
  const int dy = print_window.moved_top - print_window.press_top;
  if (is_page_picture(picture)) {
    print_window.picture1_left += dx;
    print_window.picture1_top += dy;
  } else {
    print_window.picture2_left += dx;
    print_window.picture2_top += dy;
  }
}

}  // namespace app
