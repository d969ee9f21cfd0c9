/*
 * Draws the problem's statement rows, and the pieces of the information window, onto their
 * canvases. draw_sentences places a row and hands its text to draw_marked_line, which splits the
 * text at its "!", "~" or "{" markers into part, formula and rest. It then draws the part piece by
 * piece: measure_formula_piece picks each piece's font kind and draw_formula_piece prints it.
 * Along the way it records the caret, a clicked slot and the current slot in the shared entry and
 * statement_data state. A rest that is a rule reference "(n)" is boxed, and the box is kept for
 * hit_problem_box; any other rest is drawn by a nested call. The top-level call finally writes the
 * row's text back with its markers put in one fixed form.
 */
#include "statement/problem_rows.h"

#include <algorithm>

#include "arith/display_text.h"
#include "facts/data/prover_state.h"
#include "figure/data/settings.h"
#include "platform/timers.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "statement/characters.h"
#include "statement/data/stored_settings.h"
#include "statement/entry_state.h"
#include "statement/formula.h"
#include "statement/rows.h"
#include "statement/sentences.h"
#include "statement/slot_positions.h"

namespace statement {

using platform::palette_colour;

namespace {

// Palette indices passed to palette_colour for row numbers, letters and rule boxes.
constexpr int cyan = 3;
constexpr int light_blue = 9;
constexpr int dark_yellow = 6;
constexpr int placeholder_font_string = 113;
constexpr int proof_end_string = 845;
constexpr int degree_sign_string = 856;
// Letter colours used when colour_letters is 1. A letter takes the current entry, and an operator
// coming after a letter moves on to the next entry. In "AB=CD", A and B take 13, "=" is light blue
// and moves the cycle on, and C and D take 10. After 2 the cycle wraps back to 13.
const std::array<int, 4> highlight_cycle = {13, 10, 11, 2};

bool prover_runs() { return facts::state.prover_phase != 0; }
bool statement_fixed() { return stored_settings.keep_statement_fixed != 0; }

// The colour that a draw mode gives a part whose normal colour is `normal`.
platform::colour mode_colour(int mode, platform::colour normal) {
  if (mode == draw_normal) return normal;
  if (mode == draw_grey) return palette_colour(grey_colour);
  return palette_colour(erase_colour);
}

bool is_placeholder(const std::string& piece) { return piece == "□" || piece == "_"; }

// Characters that the markup draws as signs.
std::string sign_of(char32_t c) {
  switch (c) {
    case U',': return resources::string_text(137);
    case U'$': return resources::string_text(850);
    case U'&': return resources::string_text(851);
    case U'`': return resources::string_text(852);
    case U'\\': return resources::string_text(853);
    case U'\'': return resources::string_text(772);
    case U'@': return "-";
    case U'#': return "+";
    default: return character_text(c);
  }
}

bool is_chinese(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }

bool is_highlight_operator(const std::string& piece) {
  return piece == "=" || piece == "/" || piece == "+" || piece == "-" || piece == "≌" || piece == "∽";
}

// At or above "A" as the row's letters are: every non-ASCII character
// counts, the degree sign aside.
bool at_or_above_a(const std::string& piece) {
  // Only the first byte is tested, so any UTF-8 lead byte (0x80 and above) passes, as does an
  // ASCII letter.
  if (piece.empty() || piece == "°") return false;
  return static_cast<unsigned char>(piece[0]) >= 'A';
}

// A rest that is one "(" n ")" group: the rule reference of a proof row.
bool is_rule_reference(const std::u32string& rest) {
  if (rest.size() < 2 || rest.front() != U'(' || rest.back() != U')') return false;
  // "(12)" passes, but "(1)(2)" fails because it holds two "(".
  return std::count(rest.begin(), rest.end(), U'(') == 1;
}

struct split_text {
  std::u32string part;
  std::u32string formula;
  std::u32string rest;
  bool has_formula = false;
  bool has_rest = false;
};

// Part, formula and rest at the first "!" and the next "~", or part and
// rest at the first "{". A proof row written without a marker still has its
// trailing "(n)" taken as the rule reference.
split_text split_marked(const std::u32string& text) {
  split_text out;
  const auto bang = text.find(U'!');
  if (bang != std::u32string::npos) {
    out.part = text.substr(0, bang);
    const auto tilde = text.find(U'~', bang + 1);
    out.has_formula = true;
    // Without a "~", the formula runs to the end of the text and there is no rest.
    out.formula = text.substr(bang + 1, tilde == std::u32string::npos ? std::u32string::npos : tilde - bang - 1);
    // A "~" that ends the text leaves has_rest false, so "AB!3~" has formula "3" and no rest.
    if (tilde != std::u32string::npos && tilde + 1 < text.size()) {
      out.rest = text.substr(tilde + 1);
      out.has_rest = true;
    }
    return out;
  }
  const auto brace = text.find(U'{');
  if (brace != std::u32string::npos) {
    out.part = text.substr(0, brace);
    out.rest = text.substr(brace + 1);
    // A "{" with nothing after it yields no rest.
    out.has_rest = !out.rest.empty();
    return out;
  }
  out.part = text;
  const auto open = text.rfind(U'(');
  // At least one character must sit between "(" and ")", and all of them must be digits.
  // "AB=CD(12)" gives part "AB=CD" and rest "(12)", while "AB(x)" stays whole.
  if (open != std::u32string::npos && text.back() == U')' && open + 2 < text.size() &&
      std::all_of(text.begin() + open + 1, text.end() - 1, [](char32_t c) { return c >= U'0' && c <= U'9'; })) {
    out.part = text.substr(0, open);
    out.rest = text.substr(open);
    out.has_rest = true;
  }
  return out;
}

void count_semicolons(int row) {
  // Counts only the slots up to the current one that hold closed_value_letter, and the count is
  // capped at sentence_slot_count.
  entry.semicolons_typed = 0;
  for (int slot = 0; slot <= statement_data.current_slot && slot < sentence_slot_count; ++slot)
    if (sentence_letter(row, slot) == closed_value_letter) ++entry.semicolons_typed;
}

int first_blank_slot(int row) {
  int slot = 0;
  while (slot < sentence_slot_count && sentence_letter(row, slot) != blank_letter) ++slot;
  return slot;
}

void start_caret_timer() { platform::set_timer_enabled(caret_timer_name, true); }

// The row number at the start of a row: "1." and on.
void print_row_number(platform::canvas& target, int mode, int row, int x, int y) {
  // The number is printed left of the text start, at -x, and 2 pixels above the baseline. The "."
  // is pulled back 6 pixels and the pen moves 6 pixels on after it, so the text begins where the
  // number ended.
  platform::set_position(target, -x, y - 2);
  platform::set_fore_colour(target, mode_colour(mode, palette_colour(cyan)));
  platform::print_text(target, std::to_string(row + 1));
  platform::set_position(target, platform::current_x(target) - 6, y - 2);
  platform::print_text(target, ".");
  platform::set_position(target, platform::current_x(target) + 6, y);
}

}  // namespace

platform::canvas& problem_picture() { return platform::picture(problem_picture_name); }

// Gives the y of a row's top. A condition row below the first conclusion row is an auxiliary
// construction and lies 60 below its row slot, leaving room for the solution header. Other
// condition rows lie 20 below, and to-prove or to-find rows lie 40 below. Conditions ignore
// scrolling while the prover runs with the statement fixed, and to-prove and to-find rows ignore
// it whenever the statement is fixed. For example, row 2 as a plain condition with scroll 0 starts
// at 2*row_height+20.
int row_top(int row) {
  const int kind = display_row(row).row_kind;
  const int first = statement_data.first_conclusion_row;
  const int scroll = entry.problem_scroll_y;
  if (kind == row_condition) {
    if (first > 0 && first < row) return row * row_height + 60 - scroll;
    return row * row_height + 20 - (prover_runs() && statement_fixed() ? 0 : scroll);
  }
  if (kind == row_to_prove || kind == row_to_find)
    return row * row_height + 40 - (statement_fixed() ? 0 : scroll);
  return row * row_height + 60 - scroll;
}

bool row_is_drawn(int row) {
  if (row < 0) return false;
  // The proof-end row is never cut off by the row count. Other rows stop at problem_rows_count:
  // that row itself is still drawn while the prover is idle, but not while it runs.
  if (display_row(row).text != resources::string_text(proof_end_string)) {
    if (!prover_runs() && row > figure::table_counts.problem_rows_count) return false;
    if (prover_runs() && row >= figure::table_counts.problem_rows_count) return false;
  }
  if (!(prover_runs() && statement_fixed())) return true;
  const int fixed_rows = statement_data.first_conclusion_row + figure::table_counts.conclusions_count;
  if (row < fixed_rows) return true;
  // With a fixed statement, a scrolled row is drawn only once its top lies below the fixed rows
  // plus three row heights, so it never covers the fixed part.
  return row_top(row) >= (fixed_rows + 3) * row_height;
}

void draw_sentences(platform::canvas& target, int mode, int row, int click_x, int rule_boxes,
                    int colour_letters) {
  if (!row_is_drawn(row)) return;
  const display_row_rec& shown = display_row(row);
  const int first = statement_data.first_conclusion_row;
  if (shown.row_kind == row_condition && first > 0 && first < row) {
    // An auxiliary construction goes under the solution's header.
    const int scroll = prover_runs() && statement_fixed() ? 0 : entry.problem_scroll_y;
    platform::set_font_size(target, row_font_size);
    platform::set_position(target, -entry.problem_scroll_x, first * row_height + 60 - scroll);
    platform::set_fore_colour(target, mode_colour(mode, palette_colour(0)));
    platform::print_text(target, solution_header_text());
  }
  draw_marked_line(target, mode, row, shown.text, click_x, entry.problem_scroll_x, row_top(row), rule_boxes,
                   colour_letters, true);
}

void draw_marked_line(platform::canvas& target, int mode, int row, const std::string& text, int click_x,
                      int x, int y, int rule_boxes, int colour_letters, bool top_level) {
  const display_row_rec& shown = display_row(row);
  const int code = shown.sentence_kind;
  platform::colour base = palette_colour(light_blue);
  // Conclusion, to-prove and to-find rows take the conclusion colour, except when letters are
  // coloured one by one.
  if (colour_letters != 1 && (shown.conclusion != 0 || shown.row_kind == row_to_prove || shown.row_kind == row_to_find))
    base = palette_colour(figure::settings.conclusion_colour);

  const split_text pieces = split_marked(characters_of(text));
  platform::set_font_size(target, row_font_size);
  if (top_level) {
    print_row_number(target, mode, row, x, y);
    const bool expression = (code == 38 || code == 50) && row < 30;
    // An expression row whose first slot is still blank is skipped on the problem picture in grey
    // or erase drawing, so that no bare row number is left behind.
    if (expression && mode >= draw_grey && sentence_letter(row, 0) == blank_letter && &target == &problem_picture())
      return;
    // semicolons_typed must be counted before the pieces are drawn, because the slot reckoning
    // done during drawing can depend on it.
    count_semicolons(row);
  }
  // Each call starts in the normal font. The exponent flag carried in entry is left untouched
  // here.
  entry.piece_font_kind = 0;

  bool caret_placed = false;
  std::size_t cycle = 0;
  bool after_letter = false;
  const bool vectors = figure::settings.proof_method == figure::proof_method_vector;
  // With no formula, a final "." is dropped when the rest starts with reasons. For example, part
  // "AB=CD." with rest "(3)" draws as "AB=CD".
  const std::u32string part =
      pieces.formula.empty() ? characters_of(part_shown_before(text_of(pieces.part), text_of(pieces.rest))) : pieces.part;
  for (std::size_t p = 0; p < part.size(); ++p) {
    const std::size_t start = p;
    std::string piece = sign_of(part[p]);
    platform::colour colour = base;
    // Chinese text and "_" keep colour 0 even when letters are coloured.
    if (is_chinese(part[p]) || part[p] == U'_') {
      colour = palette_colour(0);
    } else if (const auto end = part.find(part[p] == U'?' ? U'}' : U'|', p + 1);
               vectors && (part[p] == U'?' || part[p] == U'|') && end != std::u32string::npos) {
      // A vector still being typed has no end yet: its mark stands alone,
      // so that the caret is still found after it.
      piece = text_of(part.substr(p, end - p + 1));
      p = end;
    } else if (colour_letters == 1) {
      if (is_highlight_operator(piece)) {
        colour = palette_colour(light_blue);
        // Only the first operator after a run of letters moves the cycle on, so "A=-B" advances
        // once.
        if (after_letter) cycle = (cycle + 1) % highlight_cycle.size();
        after_letter = false;
      } else if (at_or_above_a(piece)) {
        colour = palette_colour(highlight_cycle[cycle]);
        after_letter = true;
      }
    }
    // Sets entry.piece_font_kind from the row's stored text at this position, before the piece is
    // placed.
    measure_formula_piece(piece, static_cast<int>(start), row);

    const int piece_x = platform::current_x(target);
    // The first placeholder drawn takes the caret. This does not happen when erasing, or while a
    // clicked slot or a clash message is being shown. The slot under it becomes the current slot,
    // and the caret starts blinking.
    if (is_placeholder(piece) && !caret_placed && mode != draw_erase && entry.input_mode != mode_slot_clicked &&
        entry.input_mode != mode_clash_shown) {
      caret_placed = true;
      entry.caret_x = piece_x;
      entry.caret_y = y;
      entry.caret_font_kind = entry.piece_font_kind;
      entry.caret_char = piece;
      entry.caret_text_position = static_cast<int>(start);
      statement_data.current_slot = slot_of_position(row, code, static_cast<int>(start));
      start_caret_timer();
    }
    // The colour has to be set before drawing, because draw_formula_piece reads only the mode and
    // takes its colour from the canvas, except for vector arrows.
    platform::set_fore_colour(target, mode_colour(mode, colour));
    draw_formula_piece(target, piece, entry.piece_font_kind, mode);
    // Pieces drawn raised or shifted can leave the pen off the baseline. Resetting y and the font
    // keeps the following pieces in line.
    platform::set_position(target, platform::current_x(target), y);
    platform::set_font_size(target, row_font_size);

    // A click can land only on one ASCII byte other than a parenthesis, or on a placeholder.
    // Multi-byte signs and vector groups take no clicks.
    const bool single_byte = piece.size() == 1 && piece != "(" && piece != ")";
    if (click_x > 0 && piece_x <= click_x && click_x < platform::current_x(target) &&
        (single_byte || is_placeholder(piece))) {
      entry.clicked_piece_x = piece_x;
      entry.clicked_piece_y = y;
      entry.clicked_piece_font_kind = entry.piece_font_kind;
      entry.clicked_piece_char = piece;
      platform::set_timer_enabled(caret_timer_name, false);
      entry.caret_text_position = static_cast<int>(start);
      statement_data.current_slot = slot_of_position(row, code, static_cast<int>(start));
      entry.input_mode = mode_slot_clicked;
      // Clicking the slot that is already selected again returns to typing and clears the
      // selection. Clicking any other slot selects it and stops the caret timer.
      if (statement_data.current_slot == entry.clicked_slot) {
        entry.clicked_slot = -1;
        entry.input_mode = mode_typing;
      } else {
        entry.clicked_slot = statement_data.current_slot;
      }
    }
  }

  if (pieces.has_formula && !pieces.formula.empty()) {
    const std::string formula = text_of(pieces.formula);
    // A "_" left in the value marks it as unfinished.
    const bool open = formula.find('_') != std::string::npos;
    // A value still being typed is shown as typed; a finished one in the
    // signs a pupil reads.
    draw_formula(target, open ? formula : arith::value_to_display_text(formula), base, 0, mode);
    // The value's next character goes to the first blank slot: the slot
    // after the characters typed so far, however often the row is drawn.
    if (open && mode != draw_erase) statement_data.current_slot = first_blank_slot(row);
    // For sentence kinds -5 and 52, a finished value is followed by the degree sign.
    if ((code == -5 || code == 52) && !open) {
      platform::set_fore_colour(target, mode_colour(mode, base));
      platform::print_text(target, resources::string_text(degree_sign_string));
    }
  }
  if (pieces.has_rest) {
    // A nested call continues from the current pen position, because x is only used for the row
    // number. It is not top-level, so it neither writes text back nor counts semicolons.
    if (!is_rule_reference(pieces.rest))
      draw_marked_line(target, mode, row, text_of(pieces.rest), click_x, 0, y, rule_boxes, colour_letters, false);
    else if (rule_boxes != 0)
      draw_rule_box(target, mode, text_of(pieces.rest), row);
  }
  // Restores colour 0, so later prints on the canvas do not inherit a piece's colour.
  platform::set_fore_colour(target, palette_colour(0));
  // Only the top-level call rewrites the stored text, so a nested rest is never written on its
  // own.
  if (!top_level) return;

  // The markers are rebuilt so that any rest always follows "~". For example, "AB{xy" becomes
  // "AB!~xy", "AB=CD(3)" becomes "AB=CD!~(3)", and "AB!3" becomes "AB!3~".
  std::string written = text_of(pieces.part);
  if (pieces.has_formula) written += "!" + text_of(pieces.formula) + (pieces.has_rest ? "" : "~");
  if (pieces.has_rest) written += (pieces.has_formula ? "~" : "!~") + text_of(pieces.rest);
  display_row(row).text = written;
  // Once the row's text is complete, typing ends.
  if (entry.input_mode == mode_typing && display_text_complete(row)) entry.input_mode = mode_idle;
}

void draw_formula_piece(platform::canvas& target, const std::string& piece, int font_kind, int mode) {
  // "^", "!" and ";" are markup and print nothing. "^" only marks the next piece as an exponent.
  if (piece.empty() || piece == "^" || piece == "!" || piece == ";") return;
  const int x = platform::current_x(target);
  const int y = platform::current_y(target);
  if (font_kind != 0) {
    // Font kind 1 is printed raised by exponent_rise, and any other nonzero kind is dropped by
    // small_letter_drop, both in the script size.
    const int shift = font_kind == 1 ? -exponent_rise : small_letter_drop;
    platform::set_position(target, x, y + shift);
    platform::set_font_size(target, script_font_size);
    platform::print_text(target, piece);
    platform::set_position(target, platform::current_x(target), y);
    platform::set_font_size(target, row_font_size);
    return;
  }
  const std::u32string chars = characters_of(piece);
  // A "?...}" group is a vector. Its name is printed, and an arrow is drawn 3 pixels under it,
  // with a head line rising 2 pixels over the last 8 pixels.
  if (chars.size() > 1 && chars.front() == U'?' && chars.back() == U'}') {
    const std::string inner = text_of(chars.substr(1, chars.size() - 2));
    platform::set_font_size(target, row_font_size);
    platform::print_text(target, inner);
    const int end = platform::current_x(target);
    const platform::colour arrow = mode == draw_erase ? palette_colour(erase_colour)
                                   : mode == draw_normal ? palette_colour(light_blue)
                                                         : palette_colour(grey_colour);
    platform::draw_line(target, x, y + 3, end, y + 3, arrow);
    platform::draw_line(target, end - 8, y + 1, end, y + 3, arrow);
    return;
  }
  // A "|...|" group is the length of a vector. Its bars are raised 3 pixels, and the vector
  // between them is drawn by the case above.
  if (chars.size() > 2 && chars.front() == U'|' && chars.back() == U'|') {
    platform::set_position(target, x, y - 3);
    platform::print_text(target, "|");
    platform::set_position(target, platform::current_x(target), y);
    draw_formula_piece(target, "?" + text_of(chars.substr(1, chars.size() - 2)) + "}", 0, mode);
    platform::set_position(target, platform::current_x(target), y - 3);
    platform::print_text(target, "|");
    platform::set_position(target, platform::current_x(target), y);
    return;
  }
  std::string shown = piece;
  // A lone "?" mark loses its "?", and if nothing is left, nothing is printed.
  if (chars.front() == U'?') shown = text_of(chars.substr(1));
  if (shown.empty()) return;
  // Pieces of several bytes are non-ASCII signs and are printed where the pen stands.
  if (shown.size() > 1) {
    if (shown != "□") {
      platform::print_text(target, shown);
      return;
    }
    // The placeholder reads better in its own font; the CJK font stands in
    // where that font is missing.
    const std::string font = platform::font_name(target);
    platform::set_font_name(target, resources::string_text(placeholder_font_string));
    platform::print_text(target, shown);
    platform::set_font_name(target, font);
    return;
  }
  // A single ASCII byte is shifted 2 pixels right and 2 up. A "_" also gets 2 extra pixels after
  // it.
  platform::set_position(target, x + 2, y - 2);
  platform::print_text(target, shown);
  platform::set_position(target, platform::current_x(target) + (shown == "_" ? 2 : 0), y);
}

namespace {

// The font kind of the next piece of a marked-up text: an exponent after
// "^", small letters for a circle's name after "⊙", normal otherwise. The
// rows read a letter as part of "⊙O(A)" only right after its "(", the
// information window already two places after "⊙".
void set_piece_font_kind(const std::string& piece, int p, const std::u32string& text, bool& exponent_pending,
                         bool circle_letter_needs_parenthesis) {
  // The piece after "^" gets kind 1. For example, in "x^2" the "^" sets the flag and "2" is then
  // raised. The "^" itself leaves the font kind as it was.
  if (exponent_pending) {
    entry.piece_font_kind = 1;
    exponent_pending = false;
    return;
  }
  if (piece == "^") {
    exponent_pending = true;
    return;
  }
  // A "?" vector mark keeps the font kind of the piece before it.
  if (!piece.empty() && piece[0] == '?') return;
  auto at = [&](int i) { return i >= 0 && i < static_cast<int>(text.size()) ? text[i] : U'\0'; };
  const char32_t c = first_character(piece);
  // In "⊙O(A)", "⊙" is at 0, "(" at 2, "A" at 3 and ")" at 4. So "(", "A" and ")" each find "⊙" at
  // their offset and go small, while "O" stays normal.
  if (piece.size() == 1 && ((c >= U'A' && c <= U'Z') || c == U'_'))
    entry.piece_font_kind =
        (p > 2 && at(p - 3) == U'⊙' && (!circle_letter_needs_parenthesis || at(p - 1) == U'(')) ? -1 : 0;
  else if (piece == "(")
    entry.piece_font_kind = (p > 1 && at(p - 2) == U'⊙') ? -1 : 0;
  else if (piece == ")")
    entry.piece_font_kind = (p > 3 && at(p - 4) == U'⊙') ? -1 : 0;
  else
    entry.piece_font_kind = 0;
}

}  // namespace

void measure_formula_piece(const std::string& piece, int p, int row) {
  // Row pieces need "(" right before a circle's letter and keep their exponent flag in
  // entry.exponent_pending.
  set_piece_font_kind(piece, p, characters_of(display_row(row).text), entry.exponent_pending, true);
}

namespace {

// Prints "(n)" one character at a time, opening a box at "(" and closing
// it 10 pixels after ")".
void print_box(platform::canvas& target, const std::string& text, int rule, int row,
               std::vector<rule_mark_rec>& marks) {
  for (char32_t c : characters_of(text)) {
    if (c == U'(') marks.push_back({rule, row, platform::current_x(target), 0, platform::current_y(target), 0});
    platform::print_text(target, character_text(c));
    // A ")" with no box opened before it closes nothing. A box is one row_height tall from where
    // "(" was printed.
    if (c == U')' && !marks.empty()) {
      marks.back().right = platform::current_x(target) + 10;
      marks.back().bottom = marks.back().top + row_height;
    }
  }
}

int hit_box(const std::vector<rule_mark_rec>& marks, int x, int y) {
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const rule_mark_rec& m = marks[i];
    // The edges are excluded. The result is 1-based, so 0 means no box was hit, and where boxes
    // overlap the earliest one wins.
    if (m.left < x && x < m.right && m.top < y && y < m.bottom) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace

void draw_rule_box(platform::canvas& target, int mode, const std::string& text, int row) {
  const display_row_rec& shown = display_row(row);
  // Rule boxes in sentence kind 22 are light blue, and all others are dark yellow. The pen goes
  // back to light blue afterwards for the row's text.
  platform::set_fore_colour(target, mode_colour(mode, palette_colour(shown.sentence_kind == 22 ? light_blue : dark_yellow)));
  print_box(target, text, shown.rule, row, entry.proof_rule_marks);
  platform::set_fore_colour(target, mode_colour(mode, palette_colour(light_blue)));
}

int hit_problem_box(int x, int y) { return hit_box(entry.proof_rule_marks, x, y); }
int hit_inform_box(int x, int y) { return hit_box(entry.info_rule_marks, x, y); }

void erase_conclusion_header() {
  platform::canvas& target = problem_picture();
  // The header is reprinted in the erase colour at the place it was drawn, just under the last
  // problem row, which wipes it out. The previous colour is then restored.
  const platform::colour before = platform::fore_colour(target);
  platform::set_font_size(target, row_font_size);
  platform::set_position(target, -entry.problem_scroll_x,
                         figure::table_counts.problem_rows_count * row_height - entry.problem_scroll_y + 20);
  platform::set_fore_colour(target, palette_colour(erase_colour));
  platform::print_text(target, statement_data.conclusion_header_text);
  platform::set_fore_colour(target, before);
  // No header is shown now; the next conclusion row drawn prints it again.
  statement_data.conclusion_header_text.clear();
}

// Splits like the drawing split, but over bytes. A "~" keeps even an empty tail, and with no
// marker the text splits at the first "(" whatever follows it. For example, "AB=CD(3)" gives
// "AB=CD" and "(3)", and text without "(" stays whole.
row_parts split_row_text(const std::string& text) {
  row_parts parts;
  const size_t bang = text.find('!');
  if (bang != std::string::npos) {
    parts.body = text.substr(0, bang);
    const size_t tilde = text.find('~', bang + 1);
    parts.formula = text.substr(bang + 1, tilde == std::string::npos ? std::string::npos : tilde - bang - 1);
    if (tilde != std::string::npos) parts.tail = text.substr(tilde + 1);
    return parts;
  }
  if (const size_t brace = text.find('{'); brace != std::string::npos) {
    parts.body = text.substr(0, brace);
    parts.tail = text.substr(brace + 1);
    return parts;
  }
  const size_t open = text.find('(');
  parts.body = text.substr(0, open);
  if (open != std::string::npos) parts.tail = text.substr(open);
  return parts;
}

std::string part_shown_before(const std::string& part, const std::string& following) {
  // Reasons may open with an ASCII or a full-width parenthesis.
  const bool reasons = following.starts_with("(") || following.starts_with("（");
  return reasons && part.ends_with(".") ? part.substr(0, part.size() - 1) : part;
}

std::string expression_to_display(const std::string& text, int fact_kind) {
  std::string out;
  for (char c : text) {
    if (c == '~' || c == '!' || c == '}') continue;
    // A tree node is plain text: a vector is named in words.
    if (c == '?') {
      out += "向量";
      continue;
    }
    out += c == '@' ? '-' : c == '#' ? '+' : c;
  }
  // Fact kind 254 is turned into an equation with zero. "=a-b" becomes "a-b=0", "a=" becomes
  // "a=0", and "a=b" stays as it is.
  if (fact_kind != 254) return out;
  if (!out.empty() && out[0] == '=') out.erase(0, 1);
  if (!out.empty() && out.back() == '=') return out + "0";
  if (out.find('=') == std::string::npos) return out + "=0";
  return out;
}

void inform_piece_state(const std::string& piece, int p, const std::string& text) {
  // In the information window a circle's letter needs no "(" before it, and the exponent flag is
  // kept separately in info_exponent_pending.
  set_piece_font_kind(piece, p, characters_of(text), entry.info_exponent_pending, false);
}

void inform_draw_piece(const std::string& piece, int font_kind) {
  if (piece.empty() || piece == "^" || piece == "!") return;
  platform::canvas& target = platform::picture(inform_picture_name);
  const int x = platform::current_x(target);
  const int y = platform::current_y(target);
  if (font_kind != 0) {
    platform::set_position(target, x, y + (font_kind == 1 ? -exponent_rise : small_letter_drop));
    platform::set_font_size(target, script_font_size);
    platform::print_text(target, piece);
    platform::set_position(target, platform::current_x(target), y);
  } else if (static_cast<unsigned char>(piece[0]) >= 0x80) {
    platform::print_text(target, piece);
  } else {
    platform::set_position(target, x + 2, y - 2);
    platform::print_text(target, piece);
    platform::set_position(target, platform::current_x(target) + (piece == "_" ? 2 : 0), y);
  }
  platform::set_font_size(target, row_font_size);
}

void inform_draw_clickable(const std::string& text, int rule, int row) {
  platform::canvas& target = platform::picture(inform_picture_name);
  platform::set_fore_colour(target, palette_colour(0));
  // Its boxes go to info_rule_marks, where hit_inform_box finds them.
  print_box(target, text, rule, row, entry.info_rule_marks);
}

}  // namespace statement
