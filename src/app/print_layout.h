// Laying the problem out on printed pages: a header with the page number
// and a framed text area on every page, the figure on the first page, and
// the problem window's rows with their formulas typeset for print. The
// same layout draws one page onto a picture of the print window or every
// page onto the printer. All measures are twips.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "figure/data/tables.h"
#include "platform/canvas.h"

namespace app {

struct print_point_rec {
  std::string name;
  int x = 0;  // page twips from the figure's origin
  int y = 0;
};

struct print_state_rec {
  std::string print_header_text;
  int start_page_offset = 0;  // first page number - 1
  int print_page_count = 0;
  // The place (0 to 15) chosen for each point's letter, by point number.
  std::array<std::uint8_t, figure::max_points + 1> label_positions{};
  int extra_line_count = 0;  // lines added on this page by wrapping rows
  // By point number; entry 0 unused.
  std::vector<print_point_rec> print_points;
  std::vector<std::pair<int, int>> print_lines;
  std::vector<std::pair<int, int>> print_dotted_segments;  // the registered point pairs
  std::vector<figure::circle_layer_rec> print_circles;
  int figure_origin_x = 2000;
  int figure_origin_y = 2000;
  int first_text_y = 5500;
};

extern print_state_rec print_state;

// Where print_problem draws: one page onto a picture, or every page onto
// the printer. Letters: at each point's lower right, at a free place chosen
// now, or at the places chosen before.
enum class print_mode { one_page = 0, printer = 1 };
enum class label_mode { lower_right = 0, choose = 1, reuse = 2 };

constexpr int first_page_rows = 21;
constexpr int further_page_rows = 37;
constexpr int page_top = 1400;
constexpr int page_bottom = 13800;

// The number of preview pages `rows` rows fill.
int print_pages_for_rows(int rows);

// Lays out and draws the problem: page `page` (0 the first) onto a cleared
// picture, or the whole problem onto the printer page by page (the printer
// document is left open for the caller to end).
void print_problem(platform::canvas& target, print_mode mode, label_mode labels, int page);

void print_page_frame(platform::canvas& target, print_mode mode, int top, int bottom, int page);
void print_problem_row(platform::canvas& target, int row, int x0, int y0, int page_base);

// The formula typesetter.
void print_value_expression(platform::canvas& target, const std::string& text);
void print_value_term(platform::canvas& target, const std::string& text);
void print_symbol_part(platform::canvas& target, const std::string& text);
void print_square_root(platform::canvas& target, const std::string& text);
// Script state 1 superscript, -1 subscript, 0 on the line.
void print_scripted_char(platform::canvas& target, const std::string& character, int script_state);

// The figure at (x0, y0): scaled to 2880 twips, points with their letters,
// lines, the registered point pairs dotted, and circles.
void print_figure(platform::canvas& target, int x0, int y0, print_mode mode, label_mode labels);
void scale_figure_for_print();
// -1, 0 or 1: the side of the line through a and b on which p lies.
int orientation_of_three_points(int px, int py, int ax, int ay, int bx, int by);

}  // namespace app
