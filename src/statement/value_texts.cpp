/*
 * Builds expression texts from the typed value slots of a row, and composes the display texts of
 * codes 6, 22, 67, -49, 38 and 50. slot_values_text reads slots until an end mark, and outside
 * codes 22 and 67 it lowers the case of letters in the row itself. Each composer returns a partial
 * text with "_" where typing is still due, marked as incomplete or complete. compose_special_value
 * returns false for every other code.
 */
#include "statement/value_texts.h"

#include <array>

#include "statement/characters.h"
#include "statement/composers.h"
#include "statement/sentences.h"
#include "statement/templates.h"

namespace statement {

namespace {

bool ends_value(char32_t c) { return c == enter_letter || c == blank_letter || c == closed_value_letter; }

// A repeat count typed after "^": a digit counts, anything else is 0.
int repeat_count(char32_t c) { return (c >= U'0' && c <= U'9') ? static_cast<int>(c - U'0') : 0; }

// Outside the entry of codes 22 and 67, a value's letters are lowered in the row as it is read.
bool keeps_case_while_entered() {
  return statement_data.entered_sentence_kind == 22 || statement_data.entered_sentence_kind == 67;
}

}  // namespace

// end is set only when reading stops at something other than a blank, so callers start end at 0
// and read 0 as "still being typed".
std::string slot_values_text(int row, int first, int last, int& end) {
  if (last > sentence_slot_count - 1) last = sentence_slot_count - 1;
  std::string text;
  int i = first;
  for (; i <= last; ++i) {
    const char32_t c = sentence_letter(row, i);
    if (ends_value(c)) break;
    // A base above 'A' is needed, so a digit base keeps its "^" for the parser. Example: "x^3"
    // reads first as "x^"; the '^' is then dropped and x is appended twice more, giving "xxx". A
    // count of 0 or 1 leaves just "x".
    if (i - 2 >= first && sentence_letter(row, i - 1) == U'^' && sentence_letter(row, i - 2) > U'A' &&
        !text.empty() && text.back() == '^') {
      // "x^3" is x times itself three times; the "^" already stands in the text.
      text.pop_back();
      const std::string base = letter_text(row, i - 2);
      for (int n = 1; n < repeat_count(c); ++n) text += base;
      continue;
    }
    // The root sign becomes an apostrophe and ':' becomes '/', the forms the arithmetic parser
    // reads.
    if (c == U'√') {
      text += '\'';
    } else if (c == U':') {
      text += '/';
    } else {
      char32_t shown = c;
      if (!keeps_case_while_entered()) {
        shown = lower_case(c);
        set_sentence_letter(row, i, shown);
      }
      append_character(text, shown);
    }
  }
  // When reading stops at a blank, "_" marks where the caret waits and end is left unchanged.
  if (i < sentence_slot_count && sentence_letter(row, i) == blank_letter) return text + "_";
  end = i;
  return text;
}

namespace {

// Code 6: the ratio in which a point divides a segment, shown as typed.
void compose_division_point(int row, composed_text& out) {
  reopen_empty_value(row, 3);
  // Up to three letters, only the point letters are filled in.
  const int k = typed_letter_count(row);
  const std::string l1 = letter_text(row, 0);
  if (k <= 3) {
    switch (k) {
      case 0: out.text = sentence_template(6); break;
      case 1: out.text = l1 + "是线段□□上分比为_的分点"; break;
      case 2: out.text = l1 + "是线段" + letter_text(row, 1) + "□上分比为_的分点"; break;
      default: out.text = l1 + "是线段" + letter_text(row, 1) + letter_text(row, 2) + "上分比为_的分点"; break;
    }
    out.result = compose_incomplete;
    return;
  }
  std::u32string ratio;
  int i = 3;
  for (; i < sentence_slot_count; ++i) {
    const char32_t c = sentence_letter(row, i);
    if (c == blank_letter || c == enter_letter) break;
    ratio += c;
  }
  const std::string head = l1 + "是线段" + letter_text(row, 1) + letter_text(row, 2) + "上分比为";
  // Until Enter closes the ratio, the text ends in "_".
  if (i >= sentence_slot_count || sentence_letter(row, i) != enter_letter) {
    out.text = head + text_of(ratio) + "_的分点";
    out.result = compose_incomplete;
    return;
  }
  // A ratio over 1 reads as the whole number.
  if (ratio.size() >= 2 && ratio.substr(ratio.size() - 2) == U"/1") ratio.resize(ratio.size() - 2);
  // Example of the trim just above: a ratio typed as "3/1" is shown as "3".
  out.text = head + text_of(ratio) + "的分点.";
  out.result = compose_complete;
}

// Code 22: the roots and the coefficients of a x^2 + b x + c, each closed by
// Enter.
void compose_quadratic_roots(int row, composed_text& out) {
  std::array<std::string, 5> parts;
  int j = 0;
  // Enter marks split the slots into the two roots and the coefficients a, b and c; j counts the
  // parts closed, up to 5.
  for (int i = 0; i < sentence_slot_count && j < 5; ++i) {
    const char32_t c = sentence_letter(row, i);
    if (c == blank_letter) break;
    if (c == enter_letter) {
      ++j;
      continue;
    }
    append_character(parts[j], c);
  }
  auto& [r1, r2, a, b, c] = parts;
  // Example: a = "1", b = "-5", c = "6" give "x^2-5x+6".
  if (j >= 3) {
    if (a == "1" || a == "+1") a.clear();
    else if (a == "-1") a = "-";
    if (b.empty() || b == "1" || b == "+1") b = "+";
    else if (b == "-1") b = "-";
    else if (b[0] != '-') b = "+" + b;
  }
  if (j >= 4) {
    if (c.empty()) c = "+";
    else if (c == "1") c = "+1";
    else if (c[0] != '-') c = "+" + c;
  }
  switch (j) {
    case 0: out.text = r1 + "_和_是一元二次方程_x^2+_x+_的两个根."; break;
    case 1: out.text = r1 + "和" + r2 + "_是一元二次方程_x^2+_x+_的两个根."; break;
    case 2: out.text = r1 + "和" + r2 + "是一元二次方程" + a + "_x^2+_x+_的两个根."; break;
    case 3: out.text = r1 + "和" + r2 + "是一元二次方程" + a + "x^2" + b + "_x+_的两个根."; break;
    case 4: out.text = r1 + "和" + r2 + "是一元二次方程" + a + "x^2" + b + "x" + c + "_的两个根."; break;
    default: out.text = r1 + "和" + r2 + "是一元二次方程" + a + "x^2" + b + "x" + c + "的两个根."; break;
  }
  // The sentence is complete only once all five parts are closed.
  out.result = j == 5 ? compose_complete : compose_incomplete;
}

// Code 67: the equation whose roots are typed.
void compose_equation_from_roots(int row, composed_text& out) {
  reopen_empty_value(row, 0);
  int end = 0;
  const std::string first = slot_values_text(row, 0, last_value_slot, end);
  if (end <= 0) {
    out.text = "求以" + first + "、_为根的一元二次方程.";
    out.result = compose_incomplete;
    return;
  }
  // The first root stays closed when the row is read again.
  set_sentence_letter(row, end, closed_value_letter);
  // With no slot left for the second root, the sentence stays incomplete.
  if (end + 1 >= sentence_slot_count) {
    out.text = "求以" + first + "、_为根的一元二次方程.";
    out.result = compose_incomplete;
    return;
  }
  reopen_empty_value(row, end + 1);
  int second_end = 0;
  const std::string second = slot_values_text(row, end + 1, last_value_slot, second_end);
  out.text = "求以" + first + "、" + second + "为根的一元二次方程.";
  out.result = second_end > 0 ? compose_complete : compose_incomplete;
}

// Codes -49, 38 and 50: a segment expression, taken as typed.
void compose_expression(int row, int code, composed_text& out) {
  reopen_empty_value(row, 0);
  std::string expression = letter_text(row, 0);
  int i = 1;
  for (; i < sentence_slot_count; ++i) {
    const char32_t c = sentence_letter(row, i);
    if (c == blank_letter || c == enter_letter) break;
    append_character(expression, c);
  }
  // The expression is closed only by an Enter; a blank leaves it open with "_".
  const bool closed = i < sentence_slot_count && sentence_letter(row, i) == enter_letter;
  if (!closed) expression += "_";
  out.text = code == 50 ? "求" + expression + "的值." : expression + ".";
  out.result = closed ? compose_complete : compose_incomplete;
}

}  // namespace

// A false result leaves the composing of any other code to the other composers.
bool compose_special_value(int row, int code, composed_text& out) {
  switch (code) {
    case 6: compose_division_point(row, out); return true;
    case 22: compose_quadratic_roots(row, out); return true;
    case 67: compose_equation_from_roots(row, out); return true;
    case -49:
    case 38:
    case 50: compose_expression(row, code, out); return true;
    default: return false;
  }
}

}  // namespace statement
