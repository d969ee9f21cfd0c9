/*
 * Turns the letters typed into a run of a sentence's fields into a value string.
 * split_condition_terms maps each letter through append_value_character, which writes a root sign
 * as "'". It splits the run at the first bar and divides with arith::divide_value. It then rejoins
 * root factors and removes product signs. A run of one field skips the end test, the division and
 * the product-sign removal.
 */
#include "construct/typed_value_reader.h"

#include "arith/display_text.h"
#include "arith/divide.h"
#include "arith/flags.h"
#include "statement/characters.h"
#include "statement/sentences.h"

namespace construct {

namespace {

bool ends_value(char32_t c) {
  return c == statement::blank_letter || c == statement::enter_letter || c == statement::closed_value_letter;
}

// The root sign may be typed as "√"; value strings write it "'".
void append_value_character(std::string& text, char32_t c) {
  if (c == U'√') {
    text += '\'';
    return;
  }
  statement::append_character(text, c);
}

std::string without_product_signs_after_unknowns(const std::string& text) {
  std::string out;
  for (const char c : text) {
    // Only a "*" directly after a lower-case letter goes, so "2a*b" becomes "2ab" while "2*a"
    // stays as typed.
    if (c == '*' && !out.empty() && out.back() >= 'a' && out.back() <= 'z') continue;
    out += c;
  }
  return out;
}

}  // namespace

std::string split_condition_terms(int row, int first, int last) {
  if (last < first) return "1";
  // A lone field is taken as it is, even a blank or a bar, and is never divided.
  if (first == last) {
    std::string one;
    append_value_character(one, statement::sentence_letter(row, first));
    return arith::rejoin_root_factors(one);
  }
  std::string numerator, denominator;
  bool below_bar = false;
  for (int i = first; i <= last; ++i) {
    const char32_t c = statement::sentence_letter(row, i);
    // The end letter itself is never appended; fields after it are not read.
    if (ends_value(c)) break;
    // Only the first bar splits; a later "/" or ":" is appended to the denominator text.
    if (!below_bar && (c == U'/' || c == U':')) {
      below_bar = true;
      continue;
    }
    append_value_character(below_bar ? denominator : numerator, c);
  }
  std::string value = numerator;
  // With no usable denominator the numerator alone is the value, so "3/" reads "3".
  if (!denominator.empty() && denominator != "0") {
    int approximate = 0;
    value = arith::divide_value(numerator, denominator, arith::simplified, approximate);
  }
  return without_product_signs_after_unknowns(arith::rejoin_root_factors(value));
}

}  // namespace construct
