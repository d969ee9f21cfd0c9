/*
 * Turns values into decimal texts and doubles, and writes doubles back as text. format_number is
 * the single writer: it accepts only finite numbers within the 32-bit range and writes at most
 * four cut decimals with no exponent, giving "F" otherwise. decimal_value_text and value_to_number
 * walk a value recursively through split_expression (a fraction, a first term plus rest, or a
 * single term), and both give up under an exhausted op_guard. value_to_double reads the leading
 * number of the decimal text, and value_less_than compares via coefficients_as_numbers.
 */
#include "arith/numeric.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "arith/detail.h"
#include "arith/support.h"
#include "arith/value_string.h"

namespace arith {

using namespace detail;

std::string format_number(double number) {
  if (!std::isfinite(number)) return "F";
  if (number == 0) return "0";
  // Every number a value holds must read back as a 32-bit integer where an
  // integer step needs it; a larger one is a number too large to write.
  if (!fits_int32(number)) return "F";
  // Whole numbers are the common case and need no general formatting.
  if (number == std::trunc(number)) return std::to_string(static_cast<int64_t>(number));
  char buffer[40];
  // Fifteen significant digits leave a 32-bit-range value's first four decimals intact for the
  // cut. An exponent appears only for magnitudes below 0.0001, which therefore give "F" rather
  // than "0".
  std::snprintf(buffer, sizeof buffer, "%.15g", number);
  std::string text(buffer);
  if (has(text, 'e') || has(text, 'E')) return "F";
  size_t point = text.find('.');
  if (point == std::string::npos) return text;
  // Decimals are cut, never rounded.
  if (text.size() > point + 5) text.resize(point + 5);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  if (text == "-0") return "0";
  return text;
}

std::string format_number(std::string_view number_text) {
  // Blanks on both sides are ignored; an empty or all-blank text is "F".
  size_t b = number_text.find_first_not_of(' ');
  if (b == std::string_view::npos) return "F";
  size_t e = number_text.find_last_not_of(' ');
  double v = 0;
  if (!read_number(number_text.substr(b, e - b + 1), v)) return "F";
  return format_number(v);
}

namespace {

// The leading number of a decimal text, read as value_to_double reads it.
double leading_value(const std::string& text) {
  std::string t = pass_through(text);
  bool found = false;
  return leading_number(t, found);
}

}  // namespace

std::string decimal_value_text(const std::string& value) {
  op_guard guard;
  if (guard.exhausted() || has(value, 'F')) return "F";
  std::string first, coefficient, symbolic, rest;
  int kind = split_expression(value, first, coefficient, symbolic, rest);
  // A fraction's numerator and denominator are each reduced to decimal text and divided; a zero
  // denominator gives "F".
  if (kind == kind_fraction) {
    double d = leading_value(decimal_value_text(symbolic));
    if (d == 0) return "F";
    return format_number(leading_value(decimal_value_text(coefficient)) / d);
  }
  std::string number = coefficient_decimal_text(coefficient);
  if (number == "F") return "F";
  // Only the term right after the first is checked. When its symbolic part matches, the two
  // numbers are added into one term and that term is skipped, so 1.5 and 2.25 with the same
  // symbolic part become 3.75.
  if (!rest.empty()) {
    std::string rest_first, rest_coefficient, rest_symbolic, rest_rest;
    if (split_expression(rest, rest_first, rest_coefficient, rest_symbolic, rest_rest) == kind_sum &&
        rest_symbolic == symbolic) {
      std::string other = coefficient_decimal_text(rest_coefficient);
      if (other == "F") return "F";
      number = format_number(leading_value(number) + leading_value(other));
      rest = rest_rest;
    }
  }
  // A term whose symbolic part is "1" is just its number; others write the number before the
  // symbolic part, and later terms are joined with "+".
  std::string term = symbolic == "1" ? number : number + symbolic;
  if (rest.empty()) return term;
  std::string rest_text = decimal_value_text(rest);
  if (rest_text == "F") return "F";
  return term + "+" + rest_text;
}

double value_to_double(const std::string& value) {
  return leading_value(decimal_value_text(pass_through(value)));
}

// Returns -1 when a is less than b, and 0 otherwise, including when either cannot be read as a
// number.
int value_less_than(const std::string& a, const std::string& b) {
  double x, y;
  if (!coefficients_as_numbers(a, b, x, y)) return 0;
  return x < y ? -1 : 0;
}

// Returns -1 on success and 0 on failure; number is written only on success.
int value_to_number(const std::string& value, double& number) {
  op_guard guard;
  if (guard.exhausted() || value.empty() || has(value, 'F')) return 0;
  std::string first, coefficient, symbolic, rest;
  int kind = split_expression(value, first, coefficient, symbolic, rest);
  double a = 0, b = 0;
  if (kind == kind_fraction) {
    // A zero denominator fails rather than giving an infinite quotient.
    if (!value_to_number(coefficient, a) || !value_to_number(symbolic, b) || b == 0) return 0;
    number = a / b;
    return -1;
  }
  if (!rest.empty()) {
    if (!value_to_number(first, a) || !value_to_number(rest, b)) return 0;
    number = a + b;
    return -1;
  }
  std::string c = coefficient;
  // One pair of enclosing parentheses around the coefficient is removed before it is read.
  if (c.size() >= 2 && c.front() == '(' && c.back() == ')') c = c.substr(1, c.size() - 2);
  if (!coefficient_to_number(c, a, true) || !root_term_to_number(symbolic, b)) return 0;
  number = a * b;
  return -1;
}

}  // namespace arith
