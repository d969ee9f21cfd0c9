#include "arith/detail.h"

#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <utility>

#include "arith/add.h"
#include "arith/divide.h"
#include "arith/multiply.h"
#include "arith/numeric.h"
#include "arith/parentheses.h"
#include "arith/value_string.h"

namespace arith::detail {

namespace {
// Generous for any value the prover writes (a few dozen nested calls), small
// enough that hostile text ends within milliseconds.
constexpr int max_depth = 120;
constexpr long max_calls = 200000;
thread_local int depth = 0;
thread_local long calls = 0;
}  // namespace

op_guard::op_guard() {
  if (depth == 0) calls = 0;
  ++depth;
  ++calls;
  exhausted_ = depth > max_depth || calls > max_calls;
}

op_guard::~op_guard() { --depth; }

namespace {

// Bounded: past this many the store starts afresh.
constexpr std::size_t most_answers_kept = std::size_t{1} << 16;
thread_local std::unordered_map<std::string, std::pair<std::string, int>> kept_answers;
thread_local bool figure_asked = false;

}  // namespace

void answer_asks_figure() { figure_asked = true; }

bool answer_asked_figure() { return std::exchange(figure_asked, false); }

bool outside_every_operation() { return depth == 0; }

std::string answer_key(char name, std::initializer_list<std::string_view> operands, int simplify, int approximate) {
  std::string key(1, name);
  key.append(std::to_string(simplify)).append(1, ',').append(std::to_string(approximate));
  for (const std::string_view operand : operands) key.append(1, '\0').append(operand);
  return key;
}

const std::pair<std::string, int>* kept_answer(const std::string& key) {
  const auto kept = kept_answers.find(key);
  return kept == kept_answers.end() ? nullptr : &kept->second;
}

void keep_answer(std::string key, const std::string& value, int approximate) {
  if (kept_answers.size() >= most_answers_kept) kept_answers.clear();
  kept_answers.emplace(std::move(key), std::pair(value, approximate));
}

bool read_number(std::string_view s, double& value) {
  size_t start = !s.empty() && is_sign(s[0]) ? 1 : 0;
  bool negative = start == 1 && (s[0] == '-' || s[0] == '@');
  double v = 0;
  bool digit = false, point = false;
  for (size_t i = start; i < s.size(); ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      digit = true;
      v = v * 10 + (c - '0');
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  if (!digit) return false;
  // Whole numbers are summed digit by digit; decimals need the library's
  // correctly rounded conversion.
  if (point) v = std::strtod(std::string(s.substr(start)).c_str(), nullptr);
  if (!std::isfinite(v)) return false;
  value = negative ? -v : v;
  return true;
}

bool read_int32(std::string_view s, int32_t& value) {
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && is_sign(s[i])) {
    negative = s[i] == '-' || s[i] == '@';
    ++i;
  }
  if (i == s.size()) return false;
  int64_t v = 0;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    if (v > 2147483648LL) return false;
  }
  if (negative) v = -v;
  if (v > INT32_MAX || v < INT32_MIN) return false;
  value = static_cast<int32_t>(v);
  return true;
}

bool read_plain_integer(const std::string& s, int64_t& value) {
  size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
  size_t digits = s.size() - i;
  if (digits == 0 || digits > 15) return false;
  int64_t v = 0;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  value = s[0] == '-' ? -v : v;
  return true;
}

double leading_number(std::string_view s, bool& found) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  size_t start = i;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  bool point = false, digit = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  found = digit;
  if (!digit) return 0;
  std::string text(s.substr(start, i - start));
  double v = std::strtod(text.c_str(), nullptr);
  return std::isfinite(v) ? v : 0;
}

std::string pass_through(const std::string& s) {
  if (starts_with(s, '#')) return s.substr(1);
  if (starts_with(s, '@')) return "-" + s.substr(1);
  return s;
}

split_parts split_value(const std::string& value) {
  split_parts s;
  s.kind = split_expression(value, s.first, s.coefficient, s.part, s.rest);
  return s;
}

bool coefficients_as_numbers(const std::string& a, const std::string& b, double& x, double& y) {
  const std::string da = coefficient_decimal_text(a), db = coefficient_decimal_text(b);
  if (da == "F" || db == "F") return false;
  x = value_to_double(da);
  y = value_to_double(db);
  return true;
}

namespace {

constexpr double pi = 3.14159265358979323846;

bool group_number(std::string group, double& number, int depth) {
  strip_outer_parentheses(group);
  if (depth > 40 || group.empty()) return false;
  std::string first, k, r, rest;
  const int kind = split_fraction_parts(group, first, k, r, rest);
  if (kind == kind_fraction) {
    double n = 0, d = 0;
    if (!group_number(k, n, depth + 1) || !group_number(r, d, depth + 1) || d == 0) return false;
    number = n / d;
    return true;
  }
  double c = 0, q = 1, more = 0;
  if (!read_number(k, c) || (kind != kind_decimal && !read_number(r, q)) || q < 0) return false;
  if (!rest.empty() && !group_number(rest, more, depth + 1)) return false;
  number = c * std::sqrt(q) + more;
  return true;
}

bool value_number(std::string value, double& number, int depth) {
  strip_outer_parentheses(value);
  if (depth > 40 || value.empty()) return false;
  std::string first, c, t, rest;
  if (split_expression(value, first, c, t, rest) == kind_fraction) {
    double n = 0, d = 0;
    if (!value_number(c, n, depth + 1) || !value_number(t, d, depth + 1) || d == 0) return false;
    number = n / d;
    return true;
  }
  double k = 0, more = 0;
  if (!group_number(c, k, depth + 1)) return false;
  if (t != "1") k *= std::pow(pi, static_cast<double>(t.size()));
  if (!rest.empty() && !value_number(rest, more, depth + 1)) return false;
  number = k + more;
  return true;
}

}  // namespace

bool numeric_value(const std::string& value, double& number) {
  for (char c : value)
    if (is_symbolic(c) && c != '\\') return false;
  return value_number(value, number, 0);
}

}  // namespace arith::detail
