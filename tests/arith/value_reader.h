// Two readings of a value string as a number, for checking what the
// operations write. read_as_written follows the notation on its own, without
// the arithmetic's code: "+" and "-" part terms, "/" is the bar between the
// factors of a term, "&" puts all of a coefficient group before it over the
// group after it, "#" and "@" join root terms, and a term's leading sign
// belongs to its first number ("-'2#1" is 1 - sqrt 2). read_as_split reads
// the same text through the arithmetic's own splitters. A text both read
// alike, and as the right number, is written well.
#pragma once

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "arith/arith.h"

namespace arith::reading {

// Long double, so that a long text with cancelling terms reads within the
// checks' bounds.
using number = long double;

inline constexpr number not_read = std::numeric_limits<number>::quiet_NaN();
inline constexpr number pi = 3.14159265358979323846264338327950288L;

// A root of a negative number has no reading; it is told apart from text
// that does not parse, since a lettered radicand may be negative at the
// letters' chosen values.
inline bool& root_of_negative() {
  static bool seen = false;
  return seen;
}

inline number root(number r) {
  if (r < 0 && r > -1e-15L) return 0;
  if (r < 0) root_of_negative() = true;
  return std::sqrt(r);
}

// Fixed values for the letters; any value works as long as both readings use
// it and it keeps roots of letters real.
inline number letter_value(char c) {
  switch (c) {
    case 'a': return 1.37L;
    case 'b': return 2.11L;
    case 'x': return 1.657L;
    case 'y': return 0.731L;
    case '\\': return pi;
    default: return c >= 'a' && c <= 'z' ? 1.0L + 0.0731L * (c - 'a') : not_read;
  }
}

number read_as_written(const std::string& text);

// Root of sub-expression n, read the way its radicand is written.
inline number reference_value(int n) {
  const auto& entries = subexpression_tables.entries;
  if (n < 1 || static_cast<size_t>(n) > entries.size()) return not_read;
  return root(read_as_written(entries[static_cast<size_t>(n) - 1]));
}

class written_reader {
 public:
  explicit written_reader(const std::string& text) : s_(text) {}

  number whole() {
    number v = sum();
    return i_ == s_.size() ? v : not_read;
  }

 private:
  char peek() const { return i_ < s_.size() ? s_[i_] : '\0'; }
  static bool is_digit(char c) { return (c >= '0' && c <= '9') || c == '.'; }

  number sum() {
    number total = 0;
    bool first = true;
    while (true) {
      bool negative = false;
      if (peek() == '+' || peek() == '-') {
        negative = peek() == '-';
        ++i_;
      } else if (!first) {
        return total;
      }
      total += term(negative);
      first = false;
      if (peek() != '+' && peek() != '-') return total;
    }
  }

  number term(bool negative) {
    number v = product(negative);
    if (peek() != '/') return v;
    ++i_;
    number d = product(false);
    // A second bar in one term has no single reading.
    if (peek() == '/') return not_read;
    return v / d;
  }

  // Factors side by side multiply; the term's sign goes to the first number
  // when the term opens with a coefficient group, else to the first factor.
  number product(bool negative) {
    number v = 1;
    bool first = true;
    for (char c = peek(); c != '\0' && c != '+' && c != '-' && c != '/' && c != ')'; c = peek()) {
      if (c == '*') {
        ++i_;
        continue;
      }
      if (c == '&') {
        ++i_;
        v /= group(false, true);
        continue;
      }
      const bool sign_here = first && negative;
      number f = 0;
      if (is_digit(c) || c == '@' || (c == '\'' && is_digit(s_[i_ + 1 < s_.size() ? i_ + 1 : i_]))) {
        f = group(sign_here, false);
      } else {
        f = factor();
        if (sign_here) f = -f;
      }
      if (std::isnan(f)) return not_read;
      v *= f;
      first = false;
    }
    return first ? not_read : v;
  }

  number factor() {
    char c = peek();
    if (c == '(') {
      ++i_;
      number v = sum();
      if (peek() != ')') return not_read;
      ++i_;
      return v;
    }
    if (c == '[') {
      size_t close = s_.find(']', i_);
      if (close == std::string::npos) return not_read;
      int n = std::atoi(s_.substr(i_ + 1, close - i_ - 1).c_str());
      i_ = close + 1;
      return reference_value(n);
    }
    if (c == '\'') {
      ++i_;
      number v = letter_value(peek());
      ++i_;
      return root(v);
    }
    ++i_;
    return letter_value(c);
  }

  // Root terms joined by "#" and "@", over an "&" bar when one follows. A
  // denominator may open with "-" as well.
  number group(bool negative, bool denominator) {
    if (denominator && peek() == '-') {
      negative = !negative;
      ++i_;
    }
    number total = 0;
    bool first = true;
    while (true) {
      bool minus = first && negative;
      if (peek() == '@') {
        minus = !minus;
        ++i_;
      } else if (peek() == '#') {
        if (first) return not_read;
        ++i_;
      } else if (!first) {
        break;
      }
      number t = root_term();
      if (std::isnan(t)) return not_read;
      total += minus ? -t : t;
      first = false;
      if (peek() != '#' && peek() != '@') break;
    }
    if (!denominator && peek() == '&') {
      ++i_;
      return total / group(false, true);
    }
    return total;
  }

  number root_term() {
    number c = read_number();
    if (peek() != '\'' || i_ + 1 >= s_.size() || !is_digit(s_[i_ + 1])) return std::isnan(c) ? not_read : c;
    ++i_;
    number r = read_number();
    return (std::isnan(c) ? 1 : c) * root(r);
  }

  number read_number() {
    size_t from = i_;
    while (is_digit(peek())) ++i_;
    if (from == i_) return not_read;
    return std::strtold(s_.substr(from, i_ - from).c_str(), nullptr);
  }

  const std::string& s_;
  size_t i_ = 0;
};

inline number read_as_written(const std::string& text) {
  if (text.empty() || text.find_first_of("FPN") != std::string::npos) return not_read;
  return written_reader(text).whole();
}

inline std::string without_outer_parentheses(std::string t) {
  while (t.size() >= 2 && t.front() == '(' && is_one_parenthesised_group(t, 1, static_cast<int>(t.size())))
    t = t.substr(1, t.size() - 2);
  return t;
}

// A coefficient group cut by split_fraction_parts; a piece that is no plain
// number is read as written.
inline number read_group_as_split(const std::string& text, int depth) {
  const std::string g = without_outer_parentheses(text);
  if (depth > 400) return not_read;
  if (g.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\abcdefghijklmnopqrstuvwxyz") != std::string::npos)
    return read_as_written(g);
  std::string first, coefficient, radicand, rest;
  int kind = split_fraction_parts(g, first, coefficient, radicand, rest);
  auto plain = [](std::string n) {
    if (!n.empty() && n[0] == '@') n[0] = '-';
    if (n.empty() || n.find_first_not_of("-0123456789.") != std::string::npos) return not_read;
    return std::strtold(n.c_str(), nullptr);
  };
  if (kind == kind_fraction)
    return read_group_as_split(coefficient, depth + 1) / read_group_as_split(radicand, depth + 1);
  if (kind == kind_decimal) return plain(coefficient);
  number v = plain(coefficient) * root(plain(radicand));
  if (!rest.empty()) v += read_group_as_split(rest, depth + 1);
  return v;
}

// The value cut by split_expression into terms (or numerator and
// denominator), each term by split_term into coefficient and symbolic part.
inline number read_as_split(const std::string& text, int depth = 0) {
  if (text.empty() || text.find_first_of("FPN") != std::string::npos || depth > 400) return not_read;
  const std::string v = without_outer_parentheses(text);
  std::string first, coefficient, symbolic, rest;
  int kind = split_expression(v, first, coefficient, symbolic, rest);
  if (kind == kind_fraction) return read_as_split(coefficient, depth + 1) / read_as_split(symbolic, depth + 1);
  number term = read_group_as_split(coefficient, depth + 1);
  if (symbolic != "1") term *= read_as_written(symbolic);
  if (!rest.empty()) term += read_as_split(rest, depth + 1);
  return term;
}

}  // namespace arith::reading
