#include "arith/typed_expression.h"

#include <cctype>

#include "arith/arith.h"
#include "arith/detail.h"
#include "arith/flags.h"

namespace arith {

namespace {

// Longer texts are not typed by hand; refusing them keeps the recursion shallow.
constexpr std::size_t kLongestTypedText = 255;
// A power is written out as a product of that many factors.
constexpr int kLargestExponent = 32;

bool is_operator(char c) { return c == '+' || c == '-' || c == '*' || c == '/' || c == '^'; }

// Checks the shape that the reading below relies on: balanced parentheses, no
// empty group, no operator without its operands. A sign may open an operand:
// at the start, after "(" and after "*", "/" or "^" ("2*-3").
bool is_well_formed(const std::string& t) {
  int depth = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (static_cast<unsigned char>(c) >= 0x80) return false;
    const char before = i > 0 ? t[i - 1] : '\0';
    const char after = i + 1 < t.size() ? t[i + 1] : '\0';
    // A root sign roots the number, letter or group right after it.
    if (c == '\'' && !std::isalnum(static_cast<unsigned char>(after)) && after != '(' && after != '.') {
      return false;
    }
    if (c == '(') {
      ++depth;
      if (after == ')') return false;
    } else if (c == ')') {
      if (--depth < 0) return false;
    }
    if (!is_operator(c)) continue;
    if (after == '\0' || after == ')') return false;
    if (c == '+' || c == '-') {
      if (before == '+' || before == '-') return false;
    } else if (i == 0 || before == '(' || is_operator(before)) {
      return false;
    }
  }
  return depth == 0;
}

// Position of the first character of the kind asked for outside parentheses,
// from the second character on; npos when there is none.
template <typename Pred>
std::size_t find_outside_parentheses(const std::string& t, Pred wanted, bool last) {
  std::size_t found = std::string::npos;
  int depth = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '(') ++depth;
    if (t[i] == ')') --depth;
    if (depth != 0 || i == 0 || !wanted(t, i)) continue;
    found = i;
    if (!last) break;
  }
  return found;
}

// A value longer than a typed text could be (a power or product of sums
// multiplied out) is no value a pupil means, and computing on with it would
// take long: it is refused.
std::string bounded(std::string value) { return value.size() > kLongestTypedText ? "F" : value; }

std::string multiply(const std::string& a, const std::string& b) {
  int approximate = 0;
  return bounded(multiply_value(a, b, simplified, approximate));
}

// Reads the whole-number exponent after the "^" at `caret`; sets `next` to the
// first character after it. 0 or more than the notation can hold is -1.
int read_exponent(const std::string& t, std::size_t caret, std::size_t& next) {
  std::size_t i = caret + 1;
  int exponent = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
    exponent = exponent * 10 + (t[i] - '0');
    if (exponent > kLargestExponent) return -1;
    ++i;
  }
  next = i;
  if (i == caret + 1 || exponent == 0) return -1;
  // A tower such as x^2^3 is not written in a value.
  if (i < t.size() && t[i] == '^') return -1;
  return exponent;
}

// base^exponent, or "F" when the exponent cannot be read.
std::string raise(const std::string& base, const std::string& t, std::size_t caret, std::size_t& next) {
  const int exponent = read_exponent(t, caret, next);
  if (exponent < 0) return "F";
  std::string power = base;
  for (int k = 1; k < exponent && power != "F"; ++k) {
    power = multiply(power, base);
  }
  return power;
}

std::string parse(std::string t);

bool is_plain_number(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789.") == std::string::npos &&
         text.find('.') == text.rfind('.');
}

// A typed number in the written form of the operations: .5 is 0.5, and a
// root such as '8 or 3'12 comes out of the root as far as it can (2'2, 6'3),
// so that a typed value equals the same value computed.
std::string canonical_number(std::string number) {
  // A typed number beyond the 32-bit range is more than a value can hold.
  for (std::size_t from = 0; from < number.size();) {
    std::size_t to = number.find('\'', from);
    if (to == std::string::npos) to = number.size();
    double piece = 0;
    if (detail::read_number(std::string_view(number).substr(from, to - from), piece) && !detail::fits_int32(piece)) {
      return "F";
    }
    from = to + 1;
  }
  const std::size_t point = number.find('.');
  if (point != std::string::npos && (point == 0 || !std::isdigit(static_cast<unsigned char>(number[point - 1])))) {
    number.insert(point, "0");
  }
  const std::size_t root = number.find('\'');
  if (root == std::string::npos || !is_plain_number(number.substr(root + 1))) return number;
  std::string coefficient = number.substr(0, root);
  if (coefficient.empty()) coefficient = "1";
  if (coefficient == "-") coefficient = "-1";
  int approximate = 0;
  return multiply(coefficient, square_root_value(number.substr(root + 1), simplified, approximate));
}

// The rest of a term after its first factor; nothing left counts as 1.
std::string parse_rest(const std::string& t, std::size_t from) {
  if (from >= t.size()) return "1";
  return parse(t.substr(from));
}

std::string parse(std::string t) {
  if (t.empty()) return "0";
  if (t.size() == 1) return t;
  strip_outer_parentheses(t);
  if (t.empty()) return "F";

  // A sum: cut before the first sign outside parentheses that is not the sign
  // of an operand; the sign stays with the right part.
  const std::size_t sign = find_outside_parentheses(
      t, [](const std::string& s, std::size_t i) {
        return (s[i] == '+' || s[i] == '-') && s[i - 1] != '*' && s[i - 1] != '/' && s[i - 1] != '^';
      },
      false);
  if (sign != std::string::npos) {
    int approximate = 0;
    return bounded(add_value(parse(t.substr(0, sign)), parse(t.substr(sign)), simplified, approximate));
  }

  // Products and quotients go from left to right: cut at the last operator,
  // so that 8/2*2 is (8/2)*2 and a/b/c is (a/b)/c.
  const std::size_t op = find_outside_parentheses(
      t, [](const std::string& s, std::size_t i) { return s[i] == '*' || s[i] == '/'; }, true);
  if (op != std::string::npos) {
    const std::string left = parse(t.substr(0, op));
    const std::string right = parse(t.substr(op + 1));
    int approximate = 0;
    if (t[op] == '*') return multiply(left, right);
    return bounded(divide_value(left, right, simplified, approximate));
  }

  if (t.size() == 1) return t;

  const std::size_t open = t.find('(');
  if (open == std::string::npos) {
    const auto below_a = [](char c) { return static_cast<unsigned char>(c) < 'A'; };
    std::size_t i = 0;
    if (below_a(t[0])) {
      // A number part such as 3, -2, 2'3 or 1.5 stands first; its sign belongs
      // to it, so -3^2 is (-3)^2.
      while (i < t.size() && below_a(t[i])) ++i;
      std::string number = t.substr(0, i);
      std::string root_letter;
      if (number.back() == '\'' && i < t.size() && std::isalpha(static_cast<unsigned char>(t[i]))) {
        // A root sign right before a letter roots the letter: 2'x is 2 times 'x.
        number.pop_back();
        root_letter = "'" + t.substr(i, 1);
        ++i;
      }
      // A plus sign in front of a number is only the sign of the term.
      if (!number.empty() && number[0] == '+') number.erase(0, 1);
      if (number.empty()) number = "1";
      if (number == "-") number = "-1";
      number = canonical_number(number);
      if (!root_letter.empty()) number = multiply(number, root_letter);
      if (i < t.size() && t[i] == '^') number = raise(number, t, i, i);
      return multiply(number, parse_rest(t, i));
    }
    std::string factor = t.substr(0, 1);
    i = 1;
    if (t[1] == '^') factor = raise(factor, t, 1, i);
    return multiply(factor, parse_rest(t, i));
  }

  std::string prefix = t.substr(0, open);
  // A root sign before the group roots the whole group: '(a+b), 2'(1+x).
  const bool rooted = !prefix.empty() && prefix.back() == '\'';
  if (rooted) prefix.pop_back();
  if (prefix.empty() || prefix == "+") {
    prefix = "1";
  } else if (prefix == "-") {
    prefix = "-1";
  } else {
    prefix = parse(prefix);
  }
  const int close = find_closing_parenthesis(t, static_cast<int>(open) + 2);
  if (close == 0) return "F";
  const std::size_t close_at = static_cast<std::size_t>(close) - 1;
  std::string group = parse(t.substr(open + 1, close_at - open - 1));
  if (rooted) {
    int approximate = 0;
    group = bounded(square_root_value(group, simplified, approximate));
  }
  std::size_t next = close_at + 1;
  if (next < t.size() && t[next] == '^') group = raise(group, t, next, next);
  const std::string product = multiply(prefix, group);
  if (next >= t.size()) return product;
  return multiply(product, parse_rest(t, next));
}

}  // namespace

std::string parse_typed_expression(const std::string& text) {
  std::string t;
  t.reserve(text.size());
  for (char c : text) {
    if (c != ' ') t += c;
  }
  if (t.size() <= 1) return parse(t);
  if (t.size() > kLongestTypedText || !is_well_formed(t)) return "F";
  return parse(t);
}

}  // namespace arith
