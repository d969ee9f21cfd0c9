// Private helpers shared by the arithmetic's source files: character tests,
// strict number reading, and the budget that bounds every operation.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "arith/plain_operations.h"

namespace arith::detail {

inline bool has(const std::string& s, char c) { return s.find(c) != std::string::npos; }
inline bool has_from(const std::string& s, char c, size_t from) {
  return s.size() > from && s.find(c, from) != std::string::npos;
}
inline bool has_any_from(const std::string& s, std::string_view chars, size_t from) {
  return s.size() > from && s.find_first_of(chars, from) != std::string::npos;
}
inline bool starts_with(const std::string& s, char c) { return !s.empty() && s.front() == c; }
inline bool ends_with(const std::string& s, char c) { return !s.empty() && s.back() == c; }
inline bool is_sign(char c) { return c == '+' || c == '-' || c == '#' || c == '@'; }
inline bool begins_negative(const std::string& s) {
  return !s.empty() && (s[0] == '-' || s[0] == '@');
}
// A character at or above "A" starts the symbolic part of a term.
inline bool is_symbolic(char c) { return static_cast<unsigned char>(c) >= 'A'; }
inline bool has_symbolic(const std::string& s) {
  for (char c : s)
    if (is_symbolic(c)) return true;
  return false;
}

// Reads a whole text as one number: an optional sign ("+", "-", "#", "@"),
// digits and at most one point. Anything else fails.
bool read_number(std::string_view s, double& value);
// The same for a whole 32-bit integer; a number beyond 32 bits fails.
bool read_int32(std::string_view s, int32_t& value);
// A plain integer as the operations write it: an optional "-" and up to 15
// digits. The operations take a short road for two of them.
bool read_plain_integer(const std::string& s, int64_t& value);
// Whether a number lies in the 32-bit integer range, the range of every
// number a value may hold.
inline bool fits_int32(double v) { return v >= -2147483648.0 && v <= 2147483647.0; }
inline bool fits_int32(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }
// An integer in the one form the operations write it: an optional "-", no
// leading zero (so no "-0"), within the 32-bit range. For two of them every
// first line of an operation gives the answer the numbers give, so the
// operations work it out from the numbers before looking at the text again.
inline bool read_written_integer(const std::string& s, int64_t& value) {
  const size_t n = s.size();
  const size_t start = n != 0 && s[0] == '-' ? 1 : 0;
  if (n == start || n > 11 || s[start] == '0') {
    value = 0;
    return n == 1 && s[0] == '0';
  }
  int64_t v = 0;
  for (size_t i = start; i < n; ++i) {
    const unsigned digit = static_cast<unsigned char>(s[i]) - unsigned{'0'};
    if (digit > 9) return false;
    v = v * 10 + digit;
  }
  value = start == 1 ? -v : v;
  return fits_int32(value);
}
// An integer answer as the operations write it: "F" beyond the 32-bit range.
inline std::string integer_text(int64_t v) { return fits_int32(v) ? std::to_string(v) : "F"; }
// Reduces the fraction x/y of two integers in the 32-bit range by their gcd,
// the sign in the numerator; false when a part leaves that range.
bool reduce_integer_fraction(int64_t& x, int64_t& y);
// Reads the number at the start of a text and stops at the first character
// that cannot continue it; found is false when the text starts with no number.
double leading_number(std::string_view s, bool& found);

// Both coefficient groups read as decimal numbers; false when either has no
// numeric value.
bool coefficients_as_numbers(const std::string& a, const std::string& b, double& x, double& y);

// The number a value stands for in double precision, when it holds no
// letter, reference or special value (pi is a number); false otherwise. Signs
// of exact values are decided by it, so it does not cut decimals.
bool numeric_value(const std::string& value, double& number);

// A value cut at its first term, as split_expression gives it: kind, the
// first term's text, its coefficient (or the numerator), its symbolic part
// (or the denominator) and the rest.
struct split_parts {
  int kind = 0;
  std::string first, coefficient, part, rest;
};
split_parts split_value(const std::string& value);

// The operations as inner steps call them.
using arith::add;
using arith::divide;
using arith::multiply;
using arith::subtract;

// An operand handed through as a result loses a leading "#" and has a
// leading "@" written as "-".
std::string pass_through(const std::string& s);

// Every public operation enters a guard. Malformed text can make the mutual
// recursion of addition, multiplication and division run away; the guard
// bounds both the depth and the total number of nested calls of one outer
// call, after which the operation gives "F".
class op_guard {
 public:
  op_guard();
  ~op_guard();
  op_guard(const op_guard&) = delete;
  op_guard& operator=(const op_guard&) = delete;
  bool exhausted() const { return exhausted_; }

 private:
  bool exhausted_;
};

// An operation begun outside every other one starts with the whole budget,
// so its answer is fixed by its operands; the prover asks the same few over
// and over while it pairs its facts, and such an answer is kept. `name`
// tells the operations apart; `fresh()` works the answer out, writing
// `approximate` as the operation does.
bool outside_every_operation();

// One question as the store of answers knows it. The operands are looked at,
// not copied, so asking costs no text unless the answer is kept.
struct answer_question {
  char name;
  std::initializer_list<std::string_view> operands;
  int simplify;
  int approximate;
  std::uint64_t hash;
};
answer_question ask(char name, std::initializer_list<std::string_view> operands, int simplify, int approximate);
const std::pair<std::string, int>* kept_answer(const answer_question& question);
void keep_answer(const answer_question& question, const std::string& value, int approximate);

// An answer that asked the figure (the sign of a root in the unknown x)
// holds for that figure only and is not kept: asking marks it, and
// answer_asked_figure tells whether it was marked since it last told.
void answer_asks_figure();
bool answer_asked_figure();

template <typename Fresh>
std::string remembered(char name, std::initializer_list<std::string_view> operands, int simplify, int& approximate,
                       Fresh fresh) {
  if (!outside_every_operation()) return fresh();
  const answer_question question = ask(name, operands, simplify, approximate);
  if (const auto* kept = kept_answer(question)) {
    approximate = kept->second;
    return kept->first;
  }
  answer_asked_figure();
  std::string value = fresh();
  if (!answer_asked_figure()) keep_answer(question, value, approximate);
  return value;
}

// Whether both operands are plain integers (read_plain_integer): the
// operations answer two of them in their first lines, sooner than the answer
// could be looked up, and so do not look it up.
bool both_plain_integers(const std::string& a, const std::string& b);

}  // namespace arith::detail
