/*
 * Typesets a formula's display text by recursive descent over its characters. draw_formula strips
 * a trailing caret marker and hands the rest to draw_body. draw_body splits at the first outer
 * sign, then at the first outer slash, and leaves what remains to draw_product. Products send
 * roots to draw_root and letter runs to draw_letter_product, and bracketed insides go back through
 * draw_body or draw_formula. Every piece is printed at the canvas's print position and moves it,
 * so each piece starts where the last ended. The caret's place and the root nesting depth live in
 * the shared entry state.
 */
#include "statement/formula.h"

#include "platform/timers.h"
#include "resources/string_table.h"
#include "statement/characters.h"
#include "statement/entry_state.h"
#include "statement/problem_rows.h"

namespace statement {

using platform::palette_colour;

namespace {

constexpr int root_sign_string = 772;
constexpr std::size_t none = std::u32string::npos;

// Any mode other than draw_normal and draw_grey falls through to the erase colour.
platform::colour colour_of(int mode, platform::colour colour) {
  if (mode == draw_normal) return colour;
  if (mode == draw_grey) return palette_colour(grey_colour);
  return palette_colour(erase_colour);
}

void print_in(platform::canvas& target, const std::string& text, platform::colour colour, int mode) {
  platform::set_fore_colour(target, colour_of(mode, colour));
  platform::print_text(target, text);
}

// The ")" that closes the "(" at `open`; npos when the text ends first.
std::size_t closing_of(const std::u32string& text, std::size_t open) {
  // Depth counts from the opening bracket itself, so it returns to 0 exactly at its partner: in
  // "(a(b))c" from 0 the result is 5.
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == U'(') ++depth;
    if (text[i] == U')' && --depth == 0) return i;
  }
  return none;
}

bool one_group(const std::u32string& text) {
  // True only when the first bracket closes at the last character: "(a+b)" is one group, while
  // "(a)+(b)" is not, because index 0 closes at 2.
  return text.size() >= 2 && text.front() == U'(' && closing_of(text, 0) == text.size() - 1;
}

// The first character c outside parentheses at or after `from`.
std::size_t find_outside(const std::u32string& text, char32_t c, std::size_t from) {
  int depth = 0;
  // Depth is tracked from the start of the text even when `from` is later, so a c inside brackets
  // opened before `from` is still skipped: for "(a+b)+c" with from 1 the result is 5.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'(') ++depth;
    if (text[i] == U')') --depth;
    if (depth == 0 && i >= from && text[i] == c) return i;
  }
  return none;
}

// The end of the operand that a root sign at `at` covers: a parenthesised
// group, or the digits and letters that follow.
std::size_t radicand_end(const std::u32string& text, std::size_t at) {
  std::size_t i = at + 1;
  if (i < text.size() && text[i] == U'(') {
    const std::size_t close = closing_of(text, i);
    return close == none ? text.size() : close + 1;
  }
  // Without brackets the radicand stops at the next sign, slash, bracket or root sign: for "√3a+1"
  // at 0 it ends at 3, covering "3a".
  while (i < text.size() && text[i] != U'+' && text[i] != U'-' && text[i] != U'/' && text[i] != U'(' &&
         text[i] != U')' && text[i] != U'√')
    ++i;
  return i;
}

bool is_letter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

// Draws a product such as 2ab√3: numbers as they are, letters through the
// letter product, roots with their bars.
void draw_product(platform::canvas& target, const std::u32string& text, platform::colour colour, int mode) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == U'√') {
      const std::size_t end = radicand_end(text, i);
      // The radicand passed here keeps any brackets but not the root sign; draw_root drops one
      // enclosing group.
      draw_root(target, text_of(text.substr(i + 1, end - i - 1)), colour, mode);
      i = end;
    } else if (text[i] == U'(') {
      const std::size_t close = closing_of(text, i);
      const std::size_t end = close == none ? text.size() : close + 1;
      // A bracketed factor goes back through draw_formula, so its inside is parsed again as a
      // whole formula.
      draw_formula(target, text_of(text.substr(i, end - i)), colour, 1, mode);
      i = end;
    } else if (is_letter(text[i]) || text[i] == U'^') {
      std::size_t end = i;
      // The run also takes each character right after a '^', so an exponent digit stays with its
      // letters: "a^2b" from 0 ends at 4.
      while (end < text.size() && (is_letter(text[end]) || text[end] == U'^' ||
                                   (end > 0 && text[end - 1] == U'^')))
        ++end;
      draw_letter_product(target, text_of(text.substr(i, end - i)), colour, mode);
      i = end;
    } else {
      // Digits and any other character are printed one at a time.
      print_in(target, character_text(text[i]), colour, mode);
      ++i;
    }
  }
}

void draw_body(platform::canvas& target, const std::u32string& text, platform::colour colour, int nested, int mode) {
  if (text.empty()) return;
  if (text == U"1") {
    print_in(target, "1", colour, mode);
    return;
  }
  if (one_group(text)) {
    print_in(target, "(", colour, mode);
    draw_body(target, text.substr(1, text.size() - 2), colour, 1, mode);
    print_in(target, ")", colour, mode);
    return;
  }
  // A sum: its terms one after another, each sign printed between them.
  for (std::size_t i = 1; i < text.size(); ++i) {
    // The search starts at 1, so a leading sign stays with the first term, and the loop body
    // always returns or breaks, so only the first outer sign splits: for "a-b+c" minus is 1 and
    // plus 3, giving "a", "-", then "b+c" by recursion.
    const std::size_t plus = find_outside(text, U'+', i);
    const std::size_t minus = find_outside(text, U'-', i);
    // npos is the largest size_t, so a missing sign never wins the comparison.
    const std::size_t sign = plus < minus ? plus : minus;
    if (sign == none) break;
    if (sign == text.size() - 1) {
      // A trailing sign is printed after the rest.
      draw_body(target, text.substr(0, sign), colour, nested, mode);
      print_in(target, character_text(text[sign]), colour, mode);
      return;
    }
    draw_body(target, text.substr(0, sign), colour, nested, mode);
    print_in(target, character_text(text[sign]), colour, mode);
    draw_body(target, text.substr(sign + 1), colour, 1, mode);
    return;
  }
  // Sums are split before fractions, so "a/b+c" draws as "a/b" followed by "+c".
  const std::size_t bar = find_outside(text, U'/', 0);
  if (bar != none) {
    draw_body(target, text.substr(0, bar), colour, 1, mode);
    print_in(target, "/", colour, mode);
    draw_body(target, text.substr(bar + 1), colour, 1, mode);
    return;
  }
  // What is left has no outer sign or slash, so it is drawn as a product.
  draw_product(target, text, colour, mode);
}

}  // namespace

void draw_formula(platform::canvas& target, const std::string& text, platform::colour colour, int nested,
                  int mode) {
  std::u32string chars = characters_of(text);
  if (chars.empty()) return;
  bool caret = false;
  int caret_kind = 0;
  // A trailing "_" marks the open slot; "^_" marks an open exponent slot and sets caret kind 1, so
  // "2a^_" draws "2a" and then the caret in the exponent font.
  if (chars.back() == U'_') {
    caret = true;
    chars.pop_back();
    if (!chars.empty() && chars.back() == U'^') {
      chars.pop_back();
      caret_kind = 1;
    }
  }
  draw_body(target, chars, colour, nested, mode);
  if (!caret) return;
  // The caret's place is taken after the body, at the print position the body left, and the caret
  // timer is enabled only when a slot was found.
  entry.caret_x = platform::current_x(target);
  entry.caret_y = platform::current_y(target);
  entry.caret_char = "_";
  entry.caret_font_kind = caret_kind;
  platform::set_fore_colour(target, colour_of(mode, colour));
  draw_formula_piece(target, "_", caret_kind, mode);
  platform::set_timer_enabled(caret_timer_name, true);
}

void draw_root(platform::canvas& target, const std::string& radicand, platform::colour colour, int mode) {
  // An empty or unit radicand draws nothing, not even the sign.
  if (radicand.empty() || radicand == "1") return;
  // The level is raised before root_y and lowered only after the body, so roots nested in this
  // radicand compute their height from the deeper level.
  entry.root_nesting_level += 1;
  const int x = platform::current_x(target);
  const int y = platform::current_y(target);
  // The outermost root sits 2 pixels higher, each nested one 2 lower.
  const int root_y = y + 2 * entry.root_nesting_level - 4;
  platform::set_position(target, x, root_y);
  print_in(target, resources::string_text(root_sign_string), colour, mode);
  std::u32string inside = characters_of(radicand);
  // One enclosing group is dropped, so √(a+b) gets a bar over a+b and no brackets.
  if (one_group(inside)) inside = inside.substr(1, inside.size() - 2);
  const int start = platform::current_x(target);
  platform::set_position(target, start, root_y + 1);
  draw_body(target, inside, colour, 1, mode);
  const int end = platform::current_x(target);
  const platform::colour bar = mode == draw_normal ? colour
                               : mode == draw_grey ? palette_colour(grey_colour)
                                                   : palette_colour(erase_colour);
  // The bar runs at root_y+2, from 2 pixels left of the radicand's start to 2 pixels left of its
  // end.
  platform::draw_line(target, start - 2, root_y + 2, end - 2, root_y + 2, bar);
  // The print position returns to the original baseline after the radicand, whatever height it was
  // drawn at.
  platform::set_position(target, end, y);
  entry.root_nesting_level -= 1;
}

void draw_letter_product(platform::canvas& target, const std::string& text, platform::colour colour, int mode) {
  if (text.empty() || text == "1") return;
  const std::u32string chars = characters_of(text);
  // run counts repeats of the last printed letter; previous is 0 when the next character may not
  // merge with it.
  int run = 0;
  char32_t previous = 0;
  // A run of equal letters is printed once with its count as an exponent.
  auto end_run = [&] {
    if (run <= 1) return;
    const int x = platform::current_x(target);
    const int y = platform::current_y(target);
    platform::set_position(target, x, y - exponent_rise);
    platform::set_font_size(target, script_font_size);
    print_in(target, std::to_string(run), colour, mode);
    platform::set_font_size(target, row_font_size);
    platform::set_position(target, platform::current_x(target), y);
  };
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const char32_t c = chars[i];
    // Only characters from 'A' up merge, so "11" prints in full, while "aab" prints a, then 2 as
    // an exponent when b arrives, then b.
    if (c == previous && c >= U'A' && c != U'^') {
      ++run;
      continue;
    }
    if (c == U'^') {
      // A digit after '^' replaces the run and is skipped, so "a^3" prints a with exponent 3;
      // without a digit the run is kept, but the next character is still skipped.
      if (i + 1 < chars.size()) run = chars[i + 1] >= U'0' && chars[i + 1] <= U'9' ? int(chars[i + 1] - U'0') : run;
      ++i;
      previous = 0;
      continue;
    }
    end_run();
    // An open slot inside the product takes the caret in the normal font and ends any run.
    if (c == U'_') {
      entry.caret_x = platform::current_x(target);
      entry.caret_y = platform::current_y(target);
      entry.caret_char = "_";
      draw_formula_piece(target, "_", 0, mode);
      platform::set_timer_enabled(caret_timer_name, true);
      run = 0;
      previous = 0;
      continue;
    }
    print_in(target, character_text(c), colour, mode);
    run = 1;
    previous = c;
  }
  // A run still open at the end gets its exponent here.
  end_run();
}

}  // namespace statement
