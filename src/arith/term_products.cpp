/*
 * Multiplies terms written as value strings and takes them apart again. It puts a coefficient in
 * front of a symbolic part, multiplies two symbolic parts, spreads a leading factor over a
 * parenthesised sum, and splits a term into up to four factors or into its root factor and the
 * rest. The products call each other and leave the numeric work to multiply_value,
 * multiply_coefficients and square_root_value. split_into_factors recurses into its groups and
 * remainders, and hands two- and three-term sums to factor_two_or_three_terms. Each public routine
 * except split_at_root_factor takes an op_guard and stops once it is exhausted: the two products
 * then give "F" and split_into_factors gives false.
 */
#include "arith/term_products.h"

#include <algorithm>

#include "arith/detail.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/parentheses.h"
#include "arith/square_root.h"
#include "arith/subexpressions.h"
#include "arith/term_factoring.h"
#include "arith/terms.h"
#include "arith/value_string.h"

namespace arith {

using namespace detail;

namespace {

// The first inner sign from position 2: "#", else "+", else "@", else "-".
bool has_inner_sign(const std::string& s) { return has_any_from(s, "#+@-", 1); }

// Turns an empty text or a lone sign into 1 or -1, so a part cut down to its sign still reads as a
// factor.
void unit(std::string& s) {
  if (s.empty() || s == "+" || s == "#") s = "1";
  else if (s == "-" || s == "@") s = "-1";
}

}  // namespace

// Works through cases from the cheapest. Two parts without inner signs are simply written side by
// side. A symbolic sum goes to multiply_value. Otherwise the root references in brackets are
// worked on, and the recursive calls pass only the letters left beside those brackets.
std::string multiply_coefficient_into_term(const std::string& coefficient, const std::string& symbolic,
                                           int simplify) {
  if (has(coefficient, 'F') || has(symbolic, 'F') || coefficient.empty() || symbolic.empty()) return "F";
  if (coefficient == "0") return "0";
  op_guard guard;
  if (guard.exhausted()) return "F";
  // With simplify set, a common factor of the coefficient group is first drawn out by
  // coefficient_content.
  std::string c = simplify ? coefficient_content(coefficient) : coefficient;
  if (symbolic == "1") return pass_through(c);
  if (c == "1" || c == "+1" || c == "#1") return symbolic;
  if (c == "-1" || c == "@1") return "-" + symbolic;
  bool c_inner = has_inner_sign(c), t_inner = has_inner_sign(symbolic);
  if (!c_inner && !t_inner) return pass_through(c) + symbolic;
  int approximate = 0;
  // A symbolic sum needs each of its terms multiplied, so the whole product is handed to
  // multiply_value.
  if (t_inner) return multiply_value(c, symbolic, simplify, approximate);
  // A compound group before a simple part (a root "'x" included) is
  // parenthesised; handing a rooted part back to the product would only
  // come back here.
  if (!has(symbolic, '[')) return pass_through(parenthesize_compound(c)) + symbolic;
  int start = 1;
  std::string letters, u, bracket;
  // The part is taken apart into letters, radicand u and the bracket of its first root. With a
  // bracket of "[0]", the coefficient is only parenthesised in front.
  split_radical_term(symbolic, start, letters, u, bracket);
  if (bracket == "[0]") return parenthesize_compound(c) + symbolic;
  // Positions here count from 1, so start - 1 is an index. A second '[' after the first ']' means
  // two root references, and the second is read from the remaining letters.
  size_t after = symbolic.find(']', static_cast<size_t>(start - 1));
  std::string v = "1", second = "[0]";
  if (after != std::string::npos && symbolic.find('[', after) != std::string::npos) {
    int second_start = static_cast<int>(after) + 2;
    std::string rest_letters;
    split_radical_term(letters, second_start, rest_letters, v, second);
    if (second != "[0]") letters = rest_letters;
  }
  // Two different references: their radicands are multiplied under one root, and the coefficient
  // goes into the letters left over.
  if (second != "[0]" && second != bracket) {
    std::string root = square_root_value(multiply_value(u, v, simplified, approximate), simplified, approximate);
    return multiply_coefficient_into_term(c, letters, simplify) + root;
  }
  // The same reference twice is a root times itself, so its radicand u becomes an ordinary factor
  // beside the coefficient.
  if (second != "[0]")
    return multiply_value(multiply_value(c, u, simplified, approximate), letters, simplified, approximate);
  if (letters != "1") return multiply_coefficient_into_term(c, letters, simplify) + bracket;
  // Only the bracket is left. The coefficient is wrapped in parentheses unless it is already
  // exactly one parenthesised group, which would otherwise be wrapped twice.
  std::string group = c;
  if (!(starts_with(c, '(') && ends_with(c, ')') && is_one_parenthesised_group(c, 1, static_cast<int>(c.size()))))
    group = "(" + c + ")";
  return group + symbolic;
}

std::string multiply_symbolic_parts(const std::string& a, const std::string& b) {
  if (has(a, 'F') || has(b, 'F')) return "F";
  if (a == "1") return b;
  if (b == "1") return a;
  op_guard guard;
  if (guard.exhausted()) return "F";
  std::string x = a, y = b;
  strip_outer_parentheses(x);
  strip_outer_parentheses(y);
  if (has(x, '/') || has(y, '/')) return "";
  int x_start = 1, y_start = 1;
  std::string x_letters, x_radicand, x_ref, y_letters, y_radicand, y_ref;
  split_radical_term(x, x_start, x_letters, x_radicand, x_ref);
  split_radical_term(y, y_start, y_letters, y_radicand, y_ref);
  // split_radical_term leaves start at 0 when it finds no root; that is how a plain part is told
  // from a rooted one.
  bool x_root = x_start != 0, y_root = y_start != 0;
  int approximate = 0;
  if (x_root && y_root) {
    // Different radicands combine under one root, for example 'a times 'b as the root of ab. When
    // that root is a sum without references, multiply_value spreads the letter product over it.
    if (x_radicand != y_radicand) {
      std::string root =
          square_root_value(multiply_value(x_radicand, y_radicand, simplified, approximate), simplified, approximate);
      if (has(root, 'F')) return "F";
      if (has_any_from(root, "+-#@", 1) && !has(root, '['))
        return multiply_value(multiply_symbolic_parts(x_letters, y_letters), root, simplified, approximate);
      std::string l = multiply_symbolic_parts(x_letters, y_letters);
      if (l == "1") return root;
      if (l == "-1") return "-" + root;
      return multiply_symbolic_parts(l, root);
    }
    // Equal radicands: 'x times 'x is x, so the radicand joins the letter product as an ordinary
    // factor.
    std::string l = multiply_value(x_letters, y_letters, simplified, approximate);
    if (has_any_from(x_radicand, "+-#@", 1)) return multiply_value(l, x_radicand, simplified, approximate);
    if (l == "1") return x_radicand;
    if (l == "-1") return "-" + x_radicand;
    return multiply_symbolic_parts(l, x_radicand);
  }
  if (x_root || y_root) {
    const std::string& letters = x_root ? x_letters : y_letters;
    const std::string& other = x_root ? y : x;
    const std::string& ref = x_root ? x_ref : y_ref;
    const std::string& radicand = x_root ? x_radicand : y_radicand;
    std::string l = multiply_symbolic_parts(letters, other);
    if (has(l, 'F') || l.empty()) return l.empty() ? "" : "F";
    // Only one side is rooted. The other side is multiplied into the root's letters. A bracketed
    // reference is placed before or after that product by text order, so the result does not
    // depend on which argument held the root.
    if (ref != "[0]") {
      if (l == "1") return ref;
      if (l == "-1") return "-" + ref;
      return l < ref ? l + ref : ref + l;
    }
    if (l == "1") return "'" + radicand;
    return l + "'" + radicand;
  }
  // Neither side is rooted. For example "ba" and "a" join as "aba" and sort to "aab". Putting the
  // smaller text first keeps blanks in the same places whichever argument held them.
  std::string joined = x < y ? x + y : y + x;
  // Blanks keep their places; the other characters are sorted so that equal
  // letters stand together.
  std::string letters;
  for (char ch : joined)
    if (ch != ' ') letters += ch;
  std::sort(letters.begin(), letters.end());
  size_t k = 0;
  for (char& ch : joined)
    if (ch != ' ') ch = letters[k++];
  return multiply_radicals_in_term(joined);
}

// Gets its result in one of two ways. A numeric group, or a group with nothing before it, goes to
// expand_coefficient_product; otherwise each term of the group is multiplied by the prefix. Outer
// parentheses are stripped first, so an early return can still leave the text without them.
void expand_factor_over_sum(std::string& text) {
  if (has(text, '/')) return;
  if (!ends_with(text, ')')) return;
  strip_outer_parentheses(text);
  if (text.empty() || !ends_with(text, ')')) return;
  // find_opening_parenthesis counts from 1 and gives 0 when there is none, so o is the index of
  // the '('.
  int open = find_opening_parenthesis(text, static_cast<int>(text.size()) - 1);
  if (open == 0) return;
  size_t o = static_cast<size_t>(open - 1);
  // A group right after a root sign is a radicand and is not multiplied out.
  if (o > 0 && text[o - 1] == '\'') return;
  std::string prefix = text.substr(0, o);
  size_t sign = prefix.find_last_of("+-");
  const std::string group = text.substr(o + 1, text.size() - o - 2);
  // A numeric group is multiplied out inside the coefficient; a group with
  // letters is a sum whose every term takes the factor, signed or not:
  // 3(a+b) is 3a+3b (read as one term it would split into nonsense).
  if (sign == std::string::npos && (prefix.empty() || !has_symbolic(group))) {
    text = expand_coefficient_product(text);
    return;
  }
  // A sign inside the prefix, not at its start, makes the prefix a sum whose last term alone
  // touches the group, so nothing is expanded.
  if (sign != std::string::npos && sign != 0) return;
  op_guard guard;
  if (guard.exhausted()) return;
  std::string factor = prefix == "-" ? "-1" : prefix == "+" ? "1" : prefix;
  term_list_rec list;
  if (!split_sum_terms(group, list)) return;
  std::string result;
  int approximate = 0;
  for (int i = 0; i < list.count; ++i) {
    std::string term;
    // A symbolic factor multiplies the finished term. A numeric factor is first multiplied with
    // the term's coefficient, and the symbolic part is attached afterwards.
    if (has_symbolic(factor)) {
      term = multiply_value(factor, multiply_value(list.coefficients[i], list.parts[i], unsimplified, approximate),
                            unsimplified, approximate);
    } else {
      std::string c = multiply_coefficients(list.coefficients[i], factor, unsimplified, approximate);
      term = multiply_value(c, list.parts[i], unsimplified, approximate);
    }
    if (i > 0 && !starts_with(term, '-')) result += '+';
    result += term;
  }
  text = result;
}

namespace {

// Moves the factors after the first one that are "1" out of the way,
// lowering the count for each.
void squeeze(std::array<std::string, 4>& f, int& count, int from) {
  // Example with from = 1: {"2","1","x","1"} becomes {"2","x","1","1"} with count 2. The first
  // from entries are kept even when they are "1", and count never falls below 1.
  std::array<std::string, 4> kept;
  int k = 0;
  for (int i = 0; i < from; ++i) kept[k++] = f[i];
  for (int i = from; i < 4; ++i)
    if (f[i] != "1") kept[k++] = f[i];
  count = k == 0 ? 1 : k;
  for (; k < 4; ++k) kept[k] = "1";
  f = kept;
}

// A negative leading number hands its sign to the last factor that is not "1": {-2, x-3, 1, 1}
// becomes 2 and the negated x-3. "@1" is taken as -1 here, as multiply_coefficient_into_term also
// reads it.
void move_sign_to_last(std::array<std::string, 4>& f) {
  if (!begins_negative(f[0])) return;
  int last = f[3] != "1" ? 3 : f[2] != "1" ? 2 : f[1] != "1" ? 1 : 0;
  if (last == 0) return;
  int approximate = 0;
  f[0] = multiply_coefficients(f[0], "@1", unsimplified, approximate);
  f[last] = multiply_value(f[last], "-1", unsimplified, approximate);
}

}  // namespace

// factors always holds four entries, with unused slots set to "1". True means a split was found; a
// term with a reference bracket also gives true but stays whole. A sum of more than three terms
// sits last with count 4, and a sum that cannot be factored sits second.
bool split_into_factors(const std::string& term, std::array<std::string, 4>& factors, int& count) {
  factors = {term, "1", "1", "1"};
  count = 1;
  if (has(term, '[')) return true;
  if (has(term, '/')) return false;
  op_guard guard;
  if (guard.exhausted()) return false;
  size_t open = term.find('(', 1);
  // The whole term is a prefix times one final group, as in 3(x+1) or -(a-b). It splits only when
  // the prefix has no root and no inner sign, and the group is a sum.
  if (open != std::string::npos && ends_with(term, ')') &&
      find_closing_parenthesis(term, static_cast<int>(open) + 2) == static_cast<int>(term.size())) {
    std::string prefix = term.substr(0, open);
    std::string group = term.substr(open + 1, term.size() - open - 2);
    if (!has(prefix, '\'') && !has_any_from(prefix, "+-#@", 1) && has_any_from(group, "+-#@", 1)) {
      std::string first = prefix == "-" ? "-1" : prefix == "+" ? "1" : prefix;
      std::array<std::string, 4> inner;
      int inner_count = 0;
      split_into_factors(group, inner, inner_count);
      // The group's own split may begin with a numeric factor of "1".
      factors = {first, inner[0], inner[1], inner[2]};
      // Squeezing from 1 keeps the prefix in the first slot even when it is "1".
      squeeze(factors, count, 1);
      return true;
    }
  }
  if (has_any_from(term, "+-", 1)) {
    term_list_rec list;
    split_sum_terms(term, list);
    if (list.count > 3) {
      factors = {"1", "1", "1", term};
      count = 4;
      return false;
    }
    // Sums of two or three terms are factored, so that division can cancel
    // whole factors such as x-3 in (xx-9)/(x-3).
    if (list.count >= 2) {
      std::string c[4] = {"0", "0", "0", "0"}, t[4] = {"0", "0", "0", "0"};
      for (int i = 0; i < list.count; ++i) {
        c[i] = list.coefficients[i];
        t[i] = list.parts[i];
      }
      std::array<std::string, 4> parts;
      if (factor_two_or_three_terms(c[0], c[1], c[2], c[3], t[0], t[1], t[2], t[3], list.count, parts[0], parts[1],
                                    parts[2], parts[3])) {
        factors = parts;
        move_sign_to_last(factors);
        squeeze(factors, count, 1);
        return true;
      }
    }
    factors = {"1", term, "1", "1"};
    count = 1;
    return false;
  }
  // Scans a single product. The first byte of 0x80 or above starts the first factor, and what
  // comes before it becomes the second, with no further splitting.
  for (size_t i = 0; i < term.size(); ++i) {
    unsigned char ch = static_cast<unsigned char>(term[i]);
    if (ch >= 0x80) {
      factors = {term.substr(i), term.substr(0, i), "1", "1"};
      count = 2;
      squeeze(factors, count, 0);
      return false;
    }
    if (ch != '\'') continue;
    // A rooted group '(...) is one factor. close counts from 1, so it is also the index just past
    // the ')'. The rest after it recurses, and its first two factors fill the last slots.
    if (i + 1 < term.size() && term[i + 1] == '(') {
      int close = find_closing_parenthesis(term, static_cast<int>(i) + 3);
      if (close == 0) break;
      std::array<std::string, 4> rest;
      int rest_count = 0;
      split_into_factors(term.substr(static_cast<size_t>(close)), rest, rest_count);
      factors = {term.substr(0, i), term.substr(i, static_cast<size_t>(close) - i), rest[0], rest[1]};
      for (auto& f : factors)
        if (f.empty()) f = "1";
      squeeze(factors, count, 0);
      return true;
    }
    // A root over a number: the first factor runs to the first character that is_symbolic accepts
    // after the root sign, and the remainder recurses.
    size_t end = i + 1;
    while (end < term.size() && !is_symbolic(term[end])) ++end;
    // A root with nothing symbolic after it ends the scan, and the term stays whole.
    if (end >= term.size()) break;
    std::array<std::string, 4> rest;
    int rest_count = 0;
    split_into_factors(term.substr(end), rest, rest_count);
    factors = {term.substr(0, end), rest[0], rest[1], rest[2]};
    squeeze(factors, count, 0);
    return true;
  }
  move_sign_to_last(factors);
  squeeze(factors, count, 1);
  return false;
}

// Cuts out the first root sign. The root factor runs from the sign to the end, or to the ')' of a
// rooted group, and product is the part with just the sign removed: "y'(x+1)" gives "'(x+1)" and
// "y(x+1)".
void split_at_root_factor(const std::string& part, std::string& root_factor, std::string& product) {
  size_t root = part.find('\'');
  if (root == std::string::npos) {
    root_factor = "1";
    product = part;
  } else if (root + 1 < part.size() && part[root + 1] == '(') {
    // An unclosed group, shown by close being 0, takes the root factor to the end of the text.
    int close = find_closing_parenthesis(part, static_cast<int>(root) + 3);
    size_t end = close == 0 ? part.size() : static_cast<size_t>(close);
    root_factor = part.substr(root, end - root);
    product = part.substr(0, root) + part.substr(root + 1);
  } else {
    root_factor = part.substr(root);
    product = part.substr(0, root) + part.substr(root + 1);
  }
  unit(root_factor);
  unit(product);
}

}  // namespace arith
