/*
 * Typesets the problem for printing or for a one-page preview. print_problem draws the page
 * frames, the figure and each row. print_problem_row places a row by its kind, prints any header,
 * its number, its body, its value formula and its tail with any cited rule. Formulas go through a
 * recursive chain: print_value_expression splits off fractions and sums, print_sum walks the
 * terms, print_value_term prints coefficients and roots, and print_symbol_part prints runs of
 * letters. Every step positions by the canvas's current point. print_state.extra_line_count
 * carries wrapped lines into the rows that follow, and each page frame resets it to zero. Stored
 * '@' and '#' print as '-' and '+'.
 */
#include "app/print_layout.h"

#include <algorithm>

#include "arith/term_products.h"
#include "arith/value_string.h"
#include "platform/printer.h"
#include "resources/string_table.h"
#include "resources/theorem_selection.h"
#include "statement/characters.h"
#include "statement/entry_state.h"
#include "statement/problem_rows.h"
#include "statement/rows.h"
#include "statement/sentences.h"

namespace app {

// Shared with the figure printing: the scaled figure, the label places, the header, the page
// offset and the wrapped-line count.
print_state_rec print_state;

namespace {

constexpr int header_string = 722;
constexpr int given_string = 1134;
constexpr int to_prove_string = 1044;
constexpr int to_find_string = 1135;
constexpr int degree_string = 856;
constexpr int likewise_string = 1136;
constexpr int root_string = 772;

constexpr int row_font_size = 14;
constexpr int header_font_size = 8;
constexpr int small_font_size = 6;
// One printed line is 300 twips high; row positions are multiples of it.
constexpr int line_step = 300;
// Text past x 9200 continues on the next line at x 2600.
constexpr int wrap_x = 9200;
constexpr int wrapped_x = 2600;
constexpr int later_page_text_y = 1100;
constexpr int frame_left = 2000;
constexpr int frame_right = 9500;
constexpr int page_number_x = 8500;
constexpr int text_x = 2000;
constexpr int letter_space = 45;
// Sentences of this kind get the degree text after their formula.
constexpr int angle_by_value_kind = -5;

// The typesetter's state while one formula prints.
struct formula_state_rec {
  bool inside_fraction = false;
  bool sum_parenthesis_open = false;
};
// A single state shared by the whole recursion. A fraction restores inside_fraction on its way
// out, and a sum closes its own parenthesis.
formula_state_rec formula;

// A whole number as printed with its leading blank when not negative.
std::string number_text(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

void print_at(platform::canvas& target, int x, int y, const std::string& text) {
  platform::set_position(target, x, y);
  platform::print_text(target, text);
}

void move_by(platform::canvas& target, int dx, int dy) {
  platform::set_position(target, platform::current_x(target) + dx, platform::current_y(target) + dy);
}

// The line a row prints on moves down when the text runs past the right.
void wrap_check(platform::canvas& target, int& line_y) {
  // Past x 9200, the row drops 300 twips and returns to x 2600. The extra line is counted so that
  // later rows on the page start lower.
  if (platform::current_x(target) <= wrap_x) return;
  line_y += line_step;
  platform::set_position(target, wrapped_x, line_y);
  ++print_state.extra_line_count;
}

// Any code point above ASCII is wide and prints without the letter space before it.
bool is_wide(char32_t c) { return c > 0x7F; }

// A character of a coefficient, symbolic part or radicand; "_" sits a
// little right and up.
void print_formula_char(platform::canvas& target, char32_t c, int underscore_rise, int sink_after) {
  if (c != U'_') {
    print_scripted_char(target, statement::character_text(c), 0);
    return;
  }
  // The underscore moves right and up by underscore_rise, then down by sink_after. With 45 and 45
  // the y returns to where it was; with 45 and 2 it ends 43 twips higher.
  move_by(target, letter_space, -underscore_rise);
  print_scripted_char(target, "_", 0);
  move_by(target, 0, sink_after);
}

void print_formula_text(platform::canvas& target, const std::string& text, int underscore_rise = 45,
                        int sink_after = 2) {
  for (char32_t c : statement::characters_of(text)) {
    // Stored '@' and '#' print as the minus and plus signs.
    if (c == U'@') c = U'-';
    if (c == U'#') c = U'+';
    print_formula_char(target, c, underscore_rise, sink_after);
  }
}

bool starts_with_minus(const std::string& text) { return !text.empty() && (text[0] == '-' || text[0] == '@'); }

// The rest of a sum, term after term, each after its sign.
void print_sum(platform::canvas& target, const std::string& text, bool first) {
  std::string term, coefficient, symbolic, rest;
  // Text that does not split as a sum prints nothing.
  if (arith::split_expression(text, term, coefficient, symbolic, rest) != arith::kind_sum) return;
  // Inside a fraction, a sum holding an '@' is parenthesised from its first term, once, and the
  // parenthesis closes after its last term.
  if (first && formula.inside_fraction && text.find('@') != std::string::npos && !formula.sum_parenthesis_open) {
    print_scripted_char(target, "(", 0);
    formula.sum_parenthesis_open = true;
  }
  // Only later terms get '+', and never before a negative coefficient; a coefficient of "1" is not
  // printed.
  if (!first && !starts_with_minus(coefficient)) print_scripted_char(target, "+", 0);
  if (coefficient != "1") print_value_term(target, coefficient);
  print_symbol_part(target, symbolic);
  // The recursion continues while rest is nonempty and differs from the text, so a split that
  // makes no progress ends the sum.
  if (!rest.empty() && rest != text) {
    print_sum(target, rest, false);
    return;
  }
  if (formula.sum_parenthesis_open) {
    print_scripted_char(target, ")", 0);
    formula.sum_parenthesis_open = false;
  }
}

// A row citing a rule names it in its tail.
std::string tail_with_rule(const std::string& tail, int rule_number) {
  if (rule_number == resources::rule_none) return tail;
  const std::string& name = resources::rule(rule_number).name;
  if (tail.empty()) return "(" + name + ")";
  const std::u32string chars = statement::characters_of(tail);
  const std::u32string likewise = statement::characters_of(resources::string_text(likewise_string));
  if (chars.size() >= 3 && chars.substr(1, 2) == likewise) return tail;
  std::string kept;
  for (size_t i = 0; i + 1 < chars.size(); ++i) kept += statement::character_text(chars[i]);
  return kept + ";" + name + statement::character_text(chars.back());
}

// Out-of-range rows, including row -1 for the first row, give kind 0, which matches no header
// test.
int row_kind_of(int row) {
  const auto& rows = statement::statement_data.display_rows;
  return row >= 0 && row < int(rows.size()) ? rows[row].row_kind : 0;
}

}  // namespace

// The first page holds first_page_rows and each later page further_page_rows, rounded up. For
// example, first_page_rows + further_page_rows + 1 rows need 3 pages.
int print_pages_for_rows(int rows) {
  if (rows <= 0) return 0;
  if (rows <= first_page_rows) return 1;
  return 1 + (rows - first_page_rows + further_page_rows - 1) / further_page_rows;
}

// The header and the page number (start_page_offset + page + 1) print 200 twips above the top
// rule. The wrapped-line count restarts for the new page, and text resumes at the later-page y.
void print_page_frame(platform::canvas& target, print_mode mode, int top, int bottom, int page) {
  platform::set_pen_width(target, mode == print_mode::printer ? 2 : 1);
  platform::set_font_size(target, header_font_size);
  print_at(target, frame_left, top - 200, print_state.print_header_text);
  print_at(target, page_number_x, top - 200, number_text(print_state.start_page_offset + page + 1));
  const platform::colour rule_colour = platform::palette_colour(9);
  platform::draw_line(target, frame_left, top, frame_right, top, rule_colour);
  platform::draw_line(target, frame_left, bottom, frame_right, bottom, rule_colour);
  print_state.extra_line_count = 0;
  platform::set_font_size(target, row_font_size);
  platform::set_position(target, platform::current_x(target), later_page_text_y);
}

void print_problem_row(platform::canvas& target, int row, int x0, int y0, int page_base) {
  const auto& data = statement::statement_data;
  if (row < 0 || row >= int(data.display_rows.size())) return;
  const statement::display_row_rec& shown = data.display_rows[row];
  platform::set_font_size(target, row_font_size);
  const statement::row_parts parts = statement::split_row_text(shown.text);

  int y = platform::current_y(target);
  // Lines wrapped earlier on the page push this row down.
  const int lines = row + print_state.extra_line_count;
  // A later page lists its rows from its own top. The first page places
  // the statement under its headers by row kind, also before any proof
  // has been written (no statement rows counted yet): the headers then
  // take lines of their own instead of printing over a condition.
  if (page_base > 0) {
    // On a later page, rows count from page_base. For example, base 20, row 23 and no wraps give
    // y0 + 4·300.
    y = (lines - page_base + 1) * line_step + y0;
  } else if (shown.row_kind == statement::row_condition) {
    // On the first page, conditions sit one line under "given", conclusions two and other rows
    // three, leaving one line for each header above them. A row of any other kind keeps the
    // current y.
    y = (lines + 1) * line_step + y0;
  } else if (shown.row_kind == statement::row_to_prove || shown.row_kind == statement::row_to_find) {
    y = (lines + 2) * line_step + y0;
  } else if (shown.row_kind == statement::row_other) {
    y = (lines + 3) * line_step + y0;
  }

  const int previous = row_kind_of(row - 1);
  // The first row always prints the "given" header at y0.
  if (row == 0) {
    print_at(target, x0, y0, resources::string_text(given_string));
  } else if ((shown.row_kind == statement::row_to_prove || shown.row_kind == statement::row_to_find) &&
             previous == statement::row_condition) {
    const int header = shown.row_kind == statement::row_to_prove ? to_prove_string : to_find_string;
    print_at(target, x0, y - line_step, resources::string_text(header));
  } else if (shown.row_kind == statement::row_other &&
             (previous == statement::row_to_prove || previous == statement::row_to_find)) {
    // The same header as on the screen: a computation is solved.
    print_at(target, x0, y - line_step, statement::solution_header_text());
  }

  // The row number is followed by a dot moved 90 twips left; the position then moves back.
  print_at(target, x0, y, number_text(row + 1));
  move_by(target, -90, 0);
  platform::print_text(target, ".");
  move_by(target, 90, 0);

  // Resets the entry state that measure_formula_piece reads and sets for each character.
  statement::entry.exponent_pending = false;
  statement::entry.piece_font_kind = 0;
  int line_y = y;
  int position = 0;
  const std::string tail = tail_with_rule(parts.tail, shown.rule);
  const std::string body = parts.formula.empty() ? statement::part_shown_before(parts.body, tail) : parts.body;
  for (char32_t c : statement::characters_of(body)) {
    wrap_check(target, line_y);
    std::string piece = statement::character_text(c);
    // Measuring can change the piece and its font kind. After each character, y returns to the row
    // line and the font back to row size, so scripts never shift what follows.
    statement::measure_formula_piece(piece, position++, row);
    if (piece == "@") piece = "-";
    if (piece == "#") piece = "+";
    print_scripted_char(target, piece, statement::entry.piece_font_kind);
    platform::set_position(target, platform::current_x(target), line_y);
    platform::set_font_size(target, row_font_size);
  }

  if (!parts.formula.empty()) {
    print_value_expression(target, parts.formula);
    // Sentence data is read only for rows inside both the capacity and the counted statement rows.
    const bool statement_row = row < statement::sentence_row_capacity && row < figure::table_counts.statement_rows_count;
    if (statement_row && data.sentences[row].kind == angle_by_value_kind)
      platform::print_text(target, resources::string_text(degree_string));
  }

  // The tail prints plainly, with wrap checks but no letter spacing.
  for (char32_t c : statement::characters_of(tail)) {
    wrap_check(target, line_y);
    platform::print_text(target, statement::character_text(c));
  }
}

void print_scripted_char(platform::canvas& target, const std::string& character, int script_state) {
  // '^' and '!' only mark scripts and print nothing.
  if (character == "^" || character == "!") return;
  // A superscript (1) prints 50 twips up and a subscript (-1) 135 down, in the small font. The
  // position and font then return, so the next character stays on the line.
  if (script_state == 1 || script_state == -1) {
    const int shift = script_state == 1 ? -50 : 135;
    platform::set_font_size(target, small_font_size);
    move_by(target, 0, shift);
    platform::print_text(target, character);
    move_by(target, 0, -shift);
    platform::set_font_size(target, row_font_size);
    return;
  }
  if (is_wide(statement::first_character(character))) {
    platform::print_text(target, character);
    return;
  }
  // Narrow characters get the letter space before them, and '_' gets it after as well.
  move_by(target, letter_space, 0);
  platform::print_text(target, character);
  if (character == "_") move_by(target, letter_space, 0);
}

void print_value_expression(platform::canvas& target, const std::string& text) {
  if (text.size() >= 2 && text.front() == '(' && text.back() == ')' &&
      arith::is_one_parenthesised_group(text, 1, int(text.size()))) {
    print_scripted_char(target, "(", 0);
    print_value_expression(target, text.substr(1, text.size() - 2));
    print_scripted_char(target, ")", 0);
    return;
  }
  if (text == "1") {
    print_scripted_char(target, "1", 0);
    return;
  }
  std::string expanded = text;
  // Expanding a factor over a sum comes before the split, so the sum's terms print one by one.
  arith::expand_factor_over_sum(expanded);
  std::string first, numerator, denominator, rest;
  const int kind = arith::split_expression(expanded, first, numerator, denominator, rest);
  if (kind == arith::kind_fraction) {
    // The outer flag is saved and restored, so leaving a nested fraction does not reset an
    // enclosing one.
    const bool was_inside = formula.inside_fraction;
    formula.inside_fraction = true;
    print_value_expression(target, numerator);
    print_scripted_char(target, "/", 0);
    print_value_expression(target, denominator);
    formula.inside_fraction = was_inside;
    return;
  }
  // Kinds other than fraction and sum print nothing here.
  if (kind == arith::kind_sum) print_sum(target, expanded, true);
}

void print_value_term(platform::canvas& target, const std::string& text) {
  std::string inner = text;
  // One leading '(' is removed, and a trailing ')' is removed only when it is the first ')' in
  // what remains.
  const bool opened = !inner.empty() && inner.front() == '(';
  if (opened) inner.erase(0, 1);
  const bool closed = !inner.empty() && inner.find(')') == inner.size() - 1;
  if (closed) inner.pop_back();
  if (opened) print_scripted_char(target, "(", 0);

  std::string first, coefficient, radicand, rest;
  if (arith::split_fraction_parts(inner, first, coefficient, radicand, rest) == arith::kind_fraction) {
    print_value_term(target, coefficient);
    print_scripted_char(target, "/", 0);
    print_value_term(target, radicand);
  } else {
    bool printed = false;
    for (std::string part = inner; !part.empty(); part = rest) {
      arith::split_fraction_parts(part, first, coefficient, radicand, rest);
      // A part has a root when its radicand is neither empty nor "1", or when its first piece
      // holds an apostrophe.
      const bool has_root = !(radicand.empty() || radicand == "1") || first.find('\'') != std::string::npos;
      // '+' goes between parts only when the coefficient is not negative and the part has a root
      // or a coefficient other than 1.
      if (printed && !starts_with_minus(coefficient) && (has_root || coefficient != "1"))
        print_scripted_char(target, "+", 0);
      if (!has_root) {
        // A coefficient of 1 prints only inside an open sum parenthesis or after an earlier part.
        if (coefficient != "1" || formula.sum_parenthesis_open || printed) print_formula_text(target, coefficient, 45, 2);
      } else if (radicand.empty() || radicand == "1") {
        print_formula_text(target, coefficient, 2, 2);
      } else {
        // A coefficient of -1 before a root prints only its minus sign.
        if (coefficient == "-1" || coefficient == "@1")
          print_scripted_char(target, "-", 0);
        else if (coefficient != "1")
          print_formula_text(target, coefficient, 2, 2);
        print_square_root(target, radicand);
      }
      printed = true;
      // A split that returns the same part ends the loop.
      if (rest == part) break;
    }
  }
  if (closed) print_scripted_char(target, ")", 0);
}

void print_symbol_part(platform::canvas& target, const std::string& text) {
  if (text.empty() || text == "1") return;
  const std::u32string chars = statement::characters_of(text);
  // Each run of equal characters prints once, followed by its length in the small font: "aab"
  // prints a, 2, b.
  for (size_t i = 0; i < chars.size();) {
    size_t run = 1;
    while (i + run < chars.size() && chars[i + run] == chars[i]) ++run;
    print_formula_char(target, chars[i], 45, 2);
    if (run > 1) {
      platform::set_font_size(target, small_font_size);
      platform::print_text(target, std::to_string(run));
      platform::set_font_size(target, row_font_size);
    }
    i += run;
  }
}

void print_square_root(platform::canvas& target, const std::string& text) {
  if (text.empty() || text == "1") return;
  // The overline is drawn relative to the y at the start of the root.
  const int line_y = platform::current_y(target);
  platform::print_text(target, resources::string_text(root_string));
  move_by(target, 0, 23);
  const int start = platform::current_x(target);
  // Rise and sink are both 45, so underscores inside the radicand come back to the same line.
  print_formula_text(target, text, 45, 45);
  const int end = platform::current_x(target);
  platform::set_position(target, end, line_y);
  // The bar runs over the radicand 45 twips below the start y, both ends shifted left by the
  // letter space, and the current point ends after the radicand on the original line.
  platform::draw_line(target, start - letter_space, line_y + 45, end - letter_space, line_y + 45,
                      platform::fore_colour(target));
  platform::set_position(target, end, line_y);
}

void print_problem(platform::canvas& target, print_mode mode, label_mode labels, int page) {
  const int rows = figure::table_counts.problem_rows_count;
  const int origin_x = print_state.figure_origin_x, origin_y = print_state.figure_origin_y;
  // Only the one-page preview clears its canvas before the frame.
  if (mode == print_mode::one_page) platform::clear_canvas(target);
  print_page_frame(target, mode, page_top, page_bottom, page);

  if (mode == print_mode::one_page) {
    if (page == 0) {
      // Page 0 shows at most first_page_rows rows under the headers, then the figure.
      for (int b = 0; b <= std::min(first_page_rows - 1, rows - 1); ++b)
        print_problem_row(target, b, text_x, print_state.first_text_y, 0);
      print_figure(target, origin_x, origin_y, mode, labels);
      return;
    }
    // A later preview page lists the rows from base + 1 up to further_page_rows·page + 20, each
    // placed relative to base.
    const int base = further_page_rows * page - 17;
    for (int b = base + 1; b <= std::min(further_page_rows * page + 20, rows - 1); ++b)
      print_problem_row(target, b, text_x, later_page_text_y, base);
    return;
  }

  // Each new printer page is a canvas of its own, in the same font.
  platform::canvas* sheet = &target;
  // The font is taken from the first page so that each new printer page can be given the same one.
  const std::string font = platform::font_name(target);
  print_figure(*sheet, origin_x, origin_y, mode, labels);
  int base = 0;
  int y0 = print_state.first_text_y;
  for (int b = 0; b < rows; ++b) {
    print_problem_row(*sheet, b, text_x, y0, base);
    // Every page gets its frame, also past the pages the preview counted; no
    // page starts after the last row.
    if (platform::current_y(*sheet) <= page_bottom - 800 || b == rows - 1) continue;
    platform::new_printer_page();
    sheet = &platform::printer_page();
    platform::set_font_name(*sheet, font);
    ++page;
    // The row that filled the page becomes the base, so the next rows are placed from the top of
    // the new page.
    base = b;
    print_page_frame(*sheet, mode, page_top, page_bottom, page);
    y0 = later_page_text_y;
  }
}

}  // namespace app
