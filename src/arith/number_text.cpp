#include "arith/number_text.h"

#include <cmath>
#include <cstdio>

namespace arith {

// Seven significant digits, no trailing zeros, an upper-case exponent, a
// sign position in front and no 0 before the point.
std::string single_text(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
  std::string digits = buffer;
  if (digits == "-0") digits = "0";
  const bool negative = !digits.empty() && digits[0] == '-';
  if (negative) digits.erase(0, 1);
  if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
  return (negative ? "-" : " ") + digits;
}

std::string number_text(float value) {
  std::string text = single_text(value);
  const auto point = text.find('.');
  if (point == std::string::npos) return text;
  const auto end = text.find_first_not_of("0123456789", point + 1);
  const auto digits_after = (end == std::string::npos ? text.size() : end) - point - 1;
  if (digits_after <= 2) return text;
  // Cut, not rounded: the digits after the second decimal are dropped (an
  // exponent, which only very large or small values carry, goes with them).
  return text.substr(0, point + 3);
}

}  // namespace arith
