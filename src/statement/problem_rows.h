// Drawing the rows of the problem window from their marked-up display texts:
// sign codes, an embedded formula between "!" and "~", exponents, small
// circle points, vectors and the clickable "(n)" rule box of a proof row.
// Drawing the row being typed also places the caret on its first
// placeholder and picks the slot under a click. The information window's
// rows are drawn by the twins at the end.
#pragma once

#include <string>

#include "platform/canvas.h"

namespace statement {

inline constexpr const char* problem_picture_name = "Wenti_form.Picture1";
inline constexpr const char* clash_label_name = "Wenti_form.Label1";
inline constexpr const char* palette_name = "Wenti_form.Picture4";
inline constexpr const char* inform_picture_name = "inform.Picture1";
inline constexpr const char* caret_timer_name = "MDIForm1.Timer1";

constexpr int row_height = 20;
constexpr int row_font_size = 12;
constexpr int erase_colour = 15;
constexpr int grey_colour = 7;

// The picture the problem's rows are drawn on.
platform::canvas& problem_picture();

// Top of the row's text on the problem window as draw_sentences places it,
// the scroll offsets and a fixed statement taken into account.
int row_top(int row);
// Whether draw_sentences draws the row at all.
bool row_is_drawn(int row);

// Draws one row of display_rows. click_x (0: none) picks the piece under
// it; rule_boxes draws a trailing "(n)" as a box; colour_letters draws the
// letters in the highlight colours.
void draw_sentences(platform::canvas& target, int mode, int row, int click_x, int rule_boxes,
                    int colour_letters);

// Draws text at (-x, y) (top level) or at the print position (a rest).
// The top level prints the row number and writes the row's text back.
void draw_marked_line(platform::canvas& target, int mode, int row, const std::string& text, int click_x,
                      int x, int y, int rule_boxes, int colour_letters, bool top_level);

void draw_formula_piece(platform::canvas& target, const std::string& piece, int font_kind, int mode);
// Sets piece_font_kind for the piece at character position p of the row's
// display text.
void measure_formula_piece(const std::string& piece, int p, int row);

// Draws "(n)" and records its box in proof_rule_marks.
void draw_rule_box(platform::canvas& target, int mode, const std::string& text, int row);

// The number (from 1) of the first box holding (x, y) strictly inside; 0
// when none.
int hit_problem_box(int x, int y);
int hit_inform_box(int x, int y);

// Prints the conclusion header in white where it was printed, so that
// undoing the conclusions takes it off.
void erase_conclusion_header();

// An expression as the reason tree shows it, a vector "?AB}" as "向量AB".
std::string expression_to_display(const std::string& text, int fact_kind);

// A row's text as printed and listed: the body, the formula between "!"
// and "~", and the tail after it; without a formula, the tail follows a
// "{" (a row the window has not drawn yet) or starts at the first "(".
struct row_parts {
  std::string body;
  std::string formula;
  std::string tail;
};
row_parts split_row_text(const std::string& text);

// The part of a proof row shown before what follows it: a sentence's
// closing full stop is left out before the reasons in parentheses that
// follow it.
std::string part_shown_before(const std::string& part, const std::string& following);

// The information window's pieces, drawn on its picture: as the problem
// window's, without vectors and the placeholder font. The font kind of a
// piece at character position p of the row's text goes to piece_font_kind;
// a "(n)" of the row of `rule` is recorded in info_rule_marks.
void inform_piece_state(const std::string& piece, int p, const std::string& text);
void inform_draw_piece(const std::string& piece, int font_kind);
void inform_draw_clickable(const std::string& text, int rule, int row);

}  // namespace statement
