/*
 * Shared private helpers for the arithmetic: a per-thread budget that bounds one outermost
 * operation, a per-thread store of finished answers, strict number readers, and a double-precision
 * evaluation of values. Each op_guard adds to the same depth and call counters, and the counters
 * restart only when a guard is made with no other guard alive. The remembered template in the
 * header uses ask, kept_answer and keep_answer only at depth zero, and skips keeping an answer
 * that called answer_asks_figure. The store grows until it holds most_answers_kept records and is
 * then emptied whole.
 */
#include "arith/detail.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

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
  // A guard made at depth zero starts a new outer call, so its call count restarts; nested guards
  // share and add to it.
  if (depth == 0) calls = 0;
  ++depth;
  ++calls;
  // Depth rises even for an exhausted guard, and the destructor always lowers it, so depth stays
  // balanced. Example: the 121st nested guard sees depth 121 > 120 and is exhausted.
  exhausted_ = depth > max_depth || calls > max_calls;
}

op_guard::~op_guard() { --depth; }

namespace {

// Bounded: past this many the store starts afresh. The slots are twice as
// many, so a look-up meets few others on its way.
constexpr std::size_t most_answers_kept = std::size_t{1} << 16;
// A power of two, so a hash masked by slot_count - 1 picks a slot. The store is cleared before
// records reach half the slots, so an empty slot always remains and the probe loop in slot_of
// ends.
constexpr std::size_t slot_count = most_answers_kept * 2;
// The operations ask with at most this many operands; a record marks the
// places it does not use.
constexpr std::size_t most_operands = 3;
// Marks the sizes entries of a record that holds fewer than three operands.
constexpr std::uint32_t no_operand = UINT32_MAX;

// Holds its own copy of the operands, joined end to end, because a question only points at the
// caller's texts.
struct kept_rec {
  char name;
  int simplify;
  int approximate;
  std::uint32_t sizes[most_operands];
  std::string operands;  // one after the other, sizes[i] long
  std::pair<std::string, int> answer;
};

// A look-up reads the compact slots first (the question's hash and where its
// record is) and a record only when the hashes agree.
struct slot_rec {
  // ask never returns 0, so 0 can mean an empty slot.
  std::uint64_t hash = 0;  // 0: empty
  std::uint32_t record = 0;
};

struct answer_store {
  std::vector<slot_rec> slots;
  std::vector<kept_rec> records;
};

// Each thread has its own store, mark and budget, so no locking is needed.
thread_local answer_store kept_answers;
thread_local bool figure_asked = false;

// XORs in the word, multiplies by an odd constant and folds the high bits down, so every input bit
// changes the result.
std::uint64_t mix(std::uint64_t h, std::uint64_t word) {
  h ^= word;
  h *= 0x9E3779B97F4A7C15ULL;
  return h ^ (h >> 29);
}

bool asks(const kept_rec& kept, const answer_question& question) {
  if (kept.name != question.name || kept.simplify != question.simplify ||
      kept.approximate != question.approximate || question.operands.size() > most_operands)
    return false;
  std::size_t i = 0, at = 0;
  for (const std::string_view operand : question.operands) {
    if (kept.sizes[i] != operand.size()) return false;
    if (operand.compare(0, operand.size(), kept.operands.data() + at, operand.size()) != 0) return false;
    at += operand.size();
    ++i;
  }
  // The operand counts must also agree. A question with two operands matches a record only if the
  // record's third size is no_operand.
  return i == most_operands || kept.sizes[i] == no_operand;
}

// The slot that holds the question's record, or the empty slot where it
// would go.
slot_rec& slot_of(answer_store& store, const answer_question& question) {
  // The slots are allocated on the first look-up.
  if (store.slots.empty()) store.slots.resize(slot_count);
  std::size_t at = question.hash & (slot_count - 1);
  for (;; at = (at + 1) & (slot_count - 1)) {
    slot_rec& slot = store.slots[at];
    // Linear probing stops at the first empty slot. Records are never removed one at a time, only
    // all together, so no chain is ever broken.
    if (slot.hash == 0 || (slot.hash == question.hash && asks(store.records[slot.record], question))) return slot;
  }
}

}  // namespace

void answer_asks_figure() { figure_asked = true; }

// Reads the mark and clears it in one step. remembered calls it once before fresh() to drop a mark
// left by an earlier call.
bool answer_asked_figure() { return std::exchange(figure_asked, false); }

bool outside_every_operation() { return depth == 0; }

answer_question ask(char name, std::initializer_list<std::string_view> operands, int simplify, int approximate) {
  // The hash is seeded with the name and with both flags packed into one word.
  std::uint64_t h = mix(static_cast<unsigned char>(name),
                        (std::uint64_t(std::uint32_t(simplify)) << 32) | std::uint32_t(approximate));
  for (const std::string_view operand : operands) {
    std::size_t i = 0;
    // Full 8-byte words are copied with memcpy, which avoids unaligned reads.
    for (; i + 8 <= operand.size(); i += 8) {
      std::uint64_t word;
      std::memcpy(&word, operand.data() + i, 8);
      h = mix(h, word);
    }
    std::uint64_t tail = 0;
    if (i < operand.size()) std::memcpy(&tail, operand.data() + i, operand.size() - i);
    // The zero-padded tail is tagged with the operand's length. Texts of different lengths
    // therefore hash differently, even when their operand boundaries fall in different places.
    h = mix(h, tail ^ (std::uint64_t(operand.size()) << 56));
  }
  // Every bit of the text reaches the low bits that choose the slot.
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDULL;
  h ^= h >> 33;
  // 0 is kept free for empty slots.
  return {name, operands, simplify, approximate, h == 0 ? 1 : h};
}

const std::pair<std::string, int>* kept_answer(const answer_question& question) {
  const slot_rec& slot = slot_of(kept_answers, question);
  return slot.hash == 0 ? nullptr : &kept_answers.records[slot.record].answer;
}

void keep_answer(const answer_question& question, const std::string& value, int approximate) {
  // A fourth operand would not fit in sizes, so such an answer is not kept.
  if (question.operands.size() > most_operands) return;
  answer_store& store = kept_answers;
  // A full store is emptied rather than evicted piece by piece. This keeps the load at most half
  // and the probe chains whole.
  if (store.records.size() >= most_answers_kept) {
    store.records.clear();
    std::fill(store.slots.begin(), store.slots.end(), slot_rec{});
  }
  slot_rec& slot = slot_of(store, question);
  // The same question is already kept; the first answer stays.
  if (slot.hash != 0) return;
  kept_rec kept{question.name, question.simplify, question.approximate, {no_operand, no_operand, no_operand},
                {}, {value, approximate}};
  std::size_t i = 0;
  for (const std::string_view operand : question.operands) {
    kept.sizes[i++] = static_cast<std::uint32_t>(operand.size());
    kept.operands.append(operand);
  }
  // The record index is the size of records before the push, which is the place the new record
  // takes.
  slot = {question.hash, static_cast<std::uint32_t>(store.records.size())};
  store.records.push_back(std::move(kept));
}

bool both_plain_integers(const std::string& a, const std::string& b) {
  int64_t x = 0, y = 0;
  return read_plain_integer(a, x) && read_plain_integer(b, y);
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
      // Digits are summed without regard to the point. For "12.5" v becomes 125, and the strtod
      // line below replaces it with 12.5.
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
  // A run of digits too long for a double becomes infinite and is refused.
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
    // The bound allows the magnitude of INT32_MIN and stops the growth before int64 could
    // overflow. "-2147483648" is read; "2147483648" fails the range test below.
    if (v > 2147483648LL) return false;
  }
  if (negative) v = -v;
  if (v > INT32_MAX || v < INT32_MIN) return false;
  value = static_cast<int32_t>(v);
  return true;
}

bool reduce_integer_fraction(int64_t& x, int64_t& y) {
  int64_t g = gcd_long(static_cast<int32_t>(x), static_cast<int32_t>(y));
  if (g == 0) return false;
  // The gcd takes the divisor's sign, so y comes out positive. Example: x=4, y=-6 gives g=-2,
  // x=-2, y=3.
  if (y < 0) g = -g;
  x /= g;
  y /= g;
  // -2147483648 over a negative number changes sign out of range.
  return fits_int32(x) && fits_int32(y);
}

bool read_plain_integer(const std::string& s, int64_t& value) {
  size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
  size_t digits = s.size() - i;
  // Fifteen digits keep v far inside int64. Leading zeros and "-0" are accepted here, unlike
  // read_written_integer.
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
  // Only "+" and "-" are read as signs here, not "#" or "@". Example: " -3.5x" gives -3.5.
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
  // An infinite number yields 0 with found still true.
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
  // coefficient_decimal_text gives "F" for a group that has no numeric value.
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
  // A term is its coefficient times the square root of its radicand; a decimal has no radicand.
  // Example: coefficient 3 and radicand 2 give about 4.243. A negative radicand fails.
  if (!read_number(k, c) || (kind != kind_decimal && !read_number(r, q)) || q < 0) return false;
  // The remaining terms of the group are summed recursively. A depth above 40 fails.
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
  // numeric_value lets only "\" through among symbolic characters, so each character of the
  // symbolic part is one factor of pi. Two of them give pi squared.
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
