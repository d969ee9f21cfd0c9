/*
 * Keeps a shared table of radicand texts, each numbered from 1 and written in values as a
 * reference such as "[3]". root_term_of_expression adds or reuses an entry, and get_subexpression
 * reads a reference back. The other functions use these two to search a value and its radicands
 * for a text, split a term into coefficient and radicand, gather a term's radicands, and merge two
 * references in one term. A reference means something only while the table still holds the entry
 * it numbers.
 */
#include "arith/subexpressions.h"

#include "arith/detail.h"
#include "arith/flags.h"
#include "arith/multiply.h"

namespace arith {

using namespace detail;

// entries lists radicands in the order they were added; numbers maps each radicand text to its
// position plus one, so an equal radicand always gets the same reference.
subexpression_table subexpression_tables;

namespace {
// The count is 16-bit.
constexpr size_t max_entries = 32767;

// References are 1-based, so n selects entries[n-1]; zero, negative or too large numbers give the
// empty text, which callers read as no radicand.
std::string entry(int32_t n) {
  if (n < 1 || static_cast<size_t>(n) > subexpression_tables.entries.size()) return {};
  return subexpression_tables.entries[static_cast<size_t>(n - 1)];
}
}  // namespace

std::string root_term_of_expression(const std::string& radicand) {
  if (has(radicand, 'F')) return "F";
  std::string r = radicand;
  while (r.size() >= 2 && r.front() == '(' && r.back() == ')') r = r.substr(1, r.size() - 2);
  // All enclosing parentheses have been peeled by now, so "((ab))" is looked up as "ab".
  if (r == "1") return "1";
  // A single letter needs no table entry: its root is written directly, as "'a".
  if (r.size() == 1 && r[0] >= 'a' && r[0] <= 'z') return "'" + r;
  if (has(r, '[')) return "F";
  // An empty or zero radicand has no reference: its root is 0 (or undefined).
  if (r.empty()) return "F";
  if (r == "0") return "0";
  auto& table = subexpression_tables.entries;
  // An equal radicand reuses its number. A new one is appended and numbered by the new table size:
  // the first entry gives "[1]".
  auto known = subexpression_tables.numbers.find(r);
  if (known != subexpression_tables.numbers.end()) return "[" + std::to_string(known->second) + "]";
  if (table.size() >= max_entries) return "F";
  table.push_back(r);
  subexpression_tables.numbers.emplace(r, static_cast<int>(table.size()));
  return "[" + std::to_string(table.size()) + "]";
}

// start is the 1-based position of "[" and end becomes that of "]". For "2[5]x" with start 2,
// close is index 3, end is 4, bracket is "[5]", and the digits read are "5".
std::string get_subexpression(const std::string& value, int start, int& end, std::string& bracket) {
  end = 0;
  bracket.clear();
  if (start < 1 || start > static_cast<int>(value.size())) return {};
  size_t close = value.find(']', static_cast<size_t>(start - 1));
  if (close == std::string::npos) return {};
  end = static_cast<int>(close) + 1;
  bracket = value.substr(static_cast<size_t>(start - 1), close - static_cast<size_t>(start - 1) + 1);
  int32_t n = 0;
  if (!read_int32(std::string_view(value).substr(static_cast<size_t>(start), close - start), n)) return {};
  return entry(n);
}

// Gives -1 when text occurs in value from start on, or in the radicand of any reference met there,
// and 0 otherwise.
int value_contains_text(const std::string& value, const std::string& text, int start) {
  if (start < 1) start = 1;
  // Radicands never hold a reference, so the recursion is one level deep.
  while (start <= static_cast<int>(value.size())) {
    if (value.find(text, static_cast<size_t>(start - 1)) != std::string::npos) return -1;
    size_t open = value.find('[', static_cast<size_t>(start - 1));
    if (open == std::string::npos) return 0;
    int end = 0;
    std::string bracket;
    std::string radicand = get_subexpression(value, static_cast<int>(open) + 1, end, bracket);
    if (!radicand.empty() && !has(radicand, '[') && value_contains_text(radicand, text, 1)) return -1;
    // An unclosed reference, or one that ends the value, ends the scan.
    if (end == 0 || end >= static_cast<int>(value.size())) return 0;
    start = end + 1;
  }
  return 0;
}

// Three forms: with a reference, the coefficient is the term with "[n]" cut out; with a "'" root,
// the radicand runs to the next "'" or through the next ")" ("3'2x" gives 3 and "2x"); with
// neither, the whole term is the coefficient and the radicand is "1". Every path returns 0.
int split_radical_term(const std::string& term, int& start, std::string& coefficient,
                       std::string& radicand, std::string& bracket) {
  size_t from = start < 1 ? 0 : static_cast<size_t>(start - 1);
  size_t open = from < term.size() ? term.find('[', from) : std::string::npos;
  if (open != std::string::npos) {
    start = static_cast<int>(open) + 1;
    int end = 0;
    radicand = get_subexpression(term, start, end, bracket);
    if (end == 0) {
      bracket = "[0]";
      end = static_cast<int>(term.size());
    }
    int32_t n = 0;
    // A reference numbered 0, including the "[0]" set for an unclosed one, stands for radicand
    // "1".
    if (read_int32(std::string_view(bracket).substr(1, bracket.size() - 2), n) && n == 0) radicand = "1";
    coefficient = term.substr(0, open) + term.substr(static_cast<size_t>(end));
    if (coefficient.empty() || coefficient == "+1" || coefficient == "#1") coefficient = "1";
    else if (coefficient == "-" || coefficient == "@") coefficient = "-1";
    return 0;
  }
  size_t root = from < term.size() ? term.find('\'', from) : std::string::npos;
  bracket = "[0]";
  if (root == std::string::npos) {
    start = 0;
    coefficient = term;
    radicand = "1";
    return 0;
  }
  start = static_cast<int>(root) + 1;
  coefficient = term.substr(0, root);
  size_t stop = term.find_first_of("')", root + 1);
  size_t after = stop == std::string::npos ? term.size() : (term[stop] == ')' ? stop + 1 : stop);
  radicand = term.substr(root + 1, after - root - 1);
  coefficient += term.substr(after);
  if (radicand.empty()) radicand = "1";
  if (coefficient.empty() || coefficient == "+" || coefficient == "#") coefficient = "1";
  else if (coefficient == "-" || coefficient == "@") coefficient = "@1";
  return 0;
}

// For "2[1][2]" with entries "a" and "b-c" the product is "a(b-c)" and rest is "2". A radicand
// with a sign after its first character gets parentheses so the product keeps its meaning.
std::string radicands_of_term(const std::string& term, std::string& rest) {
  std::string product;
  rest.clear();
  for (size_t i = 0; i < term.size(); ++i) {
    if (term[i] != '[') {
      rest += term[i];
      continue;
    }
    int end = 0;
    std::string bracket;
    std::string r = get_subexpression(term, static_cast<int>(i) + 1, end, bracket);
    if (end == 0) {
      rest += term.substr(i);
      break;
    }
    if (has_any_from(r, "+#", 1) || r.find_first_of("-@") != std::string::npos) r = "(" + r + ")";
    product += r;
    i = static_cast<size_t>(end - 1);
  }
  if (product.empty()) product = "1";
  if (rest.empty()) rest = "1";
  return product;
}

// Merges the first two references of a term and recurses on what is left. Equal radicands give the
// radicand itself, so "[1][1]" with entry "a" gives "a". Different radicands give one reference to
// their product.
std::string multiply_radicals_in_term(const std::string& term) {
  if (term.empty()) return "1";
  if (term.size() == 1) return term;
  op_guard guard;
  if (guard.exhausted()) return "F";
  size_t i_open = term.find('[');
  if (i_open == std::string::npos) return term;
  int i_end = 0;
  std::string i_bracket;
  std::string ri = get_subexpression(term, static_cast<int>(i_open) + 1, i_end, i_bracket);
  if (i_end == 0) return term;
  size_t j_open = term.find('[', static_cast<size_t>(i_end));
  if (j_open == std::string::npos) return term;
  int j_end = 0;
  std::string j_bracket;
  std::string rj = get_subexpression(term, static_cast<int>(j_open) + 1, j_end, j_bracket);
  if (j_end == 0 || ri == "1" || rj == "1" || ri.empty() || rj.empty()) return term;
  std::string rest = term.substr(0, i_open) + term.substr(static_cast<size_t>(i_end), j_open - i_end) +
                     term.substr(static_cast<size_t>(j_end));
  int approximate = 0;
  if (ri == rj) {
    if (rest.empty() || rest == "1") return ri;
    return multiply_value(multiply_radicals_in_term(rest), ri, simplified, approximate);
  }
  std::string p = root_term_of_expression(multiply_value(ri, rj, simplified, approximate));
  if (rest.empty()) return p;
  return multiply_value(multiply_radicals_in_term(rest), p, simplified, approximate);
}

}  // namespace arith
