/*
 * Turns value strings apart and back together. split_expression cuts the first term off a value
 * (or sees the whole value as one fraction), split_term divides a term into coefficient and
 * symbolic part, and split_fraction_parts does the same for a coefficient group and its root
 * terms. The join and make routines rebuild text from such pieces, parenthesising compound
 * coefficients. normalize_value and coefficient_decimal_text rewrite or evaluate a finished group,
 * and the integer helpers reduce radicands.
 */
#include "arith/value_string.h"

#include <cmath>

#include "arith/add.h"
#include "arith/detail.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/numeric.h"
#include "arith/parentheses.h"
#include "arith/support.h"
#include "arith/term_products.h"
#include "arith/terms.h"

namespace arith {

using namespace detail;

namespace {

// Maps a bare sign, or nothing, to an explicit unit so that callers can always read the
// coefficient as a number.
void unit_coefficient(std::string& c) {
  if (c.empty() || c == "+" || c == "#") c = "1";
  else if (c == "-" || c == "@") c = "-1";
}

// Splits a value that holds a "/" at index p (step 4 of split_expression).
int split_at_bar(const std::string& v, size_t p, std::string& first, std::string& coefficient,
                 std::string& symbolic, std::string& rest) {
  // Ends the fraction at the sign s, so the fraction and any terms before s form the first term,
  // with symbolic part "1". A "+" is dropped from the rest and a "-" is kept.
  auto cut_before = [&](size_t s) {
    first = v.substr(0, s);
    coefficient = first;
    symbolic = "1";
    rest = v[s] == '+' ? v.substr(s + 1) : v.substr(s);
    return kind_sum;
  };
  // Example "1/2+x" with p = 1: s = 3 and there is no "(" after the bar, so the first term is
  // "1/2", its coefficient is "1/2", and the rest is "x".
  size_t s = v.find_first_of("+-", p + 1);
  int open = 0, close = 0;
  find_parenthesis_from(v, static_cast<int>(p) + 2, open, close);
  // find_parenthesis_from reports 1-based positions, and 0 means none, so l becomes npos when
  // there is no "(".
  size_t l = open ? static_cast<size_t>(open - 1) : std::string::npos;
  if (s != std::string::npos && s < l) return cut_before(s);
  // A sign that sits inside the parenthesised denominator does not end the fraction. Only a sign
  // after its ")" and before the next "(" does.
  if (s != std::string::npos && close != 0) {
    size_t r = static_cast<size_t>(close - 1);
    size_t l2 = v.find('(', r + 1);
    size_t d = v.find_first_of("+-", r + 1);
    if (d != std::string::npos && d < l2) return cut_before(d);
  }
  // No sign ends the fraction, so the whole value is one fraction. The numerator goes to the
  // coefficient and the denominator to the symbolic part.
  first = v;
  coefficient = v.substr(0, p);
  symbolic = v.substr(p + 1);
  rest.clear();
  return kind_fraction;
}

}  // namespace

int split_expression(const std::string& value, std::string& first_text, std::string& coefficient,
                     std::string& symbolic, std::string& rest) {
  // An empty value reads as zero, with "0" in every part.
  if (value.empty() || value == "0") {
    first_text = coefficient = symbolic = "0";
    rest.clear();
    return kind_sum;
  }
  // Only a text ending in a parenthesised group can hold a product to expand;
  // the others are read in place.
  std::string expanded;
  if (ends_with(value, ')')) {
    expanded = value;
    expand_factor_over_sum(expanded);
  }
  const std::string& v = ends_with(value, ')') ? expanded : value;
  int kind = kind_sum;
  // A "/" inside parentheses belongs to a coefficient such as "(1/3)\"; the
  // bar of the whole value stands outside them.
  size_t p = std::string::npos;
  int depth = 0;
  // Stops at the first "/" at depth 0.
  for (size_t i = 0; i < v.size() && p == std::string::npos; ++i) {
    if (v[i] == '(') ++depth;
    else if (v[i] == ')') --depth;
    else if (v[i] == '/' && depth == 0) p = i;
  }
  if (p == std::string::npos) {
    split_first_term(v, first_text, rest);
    split_term(first_text, coefficient, symbolic);
    // Pieces of one coefficient group ("'2", "#1") share the symbolic part and
    // are merged back into one term here.
    int approximate = has(v, '.') ? -1 : 0;
    std::string term, next_rest, c, s;
    // The cap bounds the merging if a splitter gives back odd text. The next_rest check ends it as
    // soon as no progress is made.
    for (int merged = 0; !rest.empty() && merged < 32767; ++merged) {
      split_first_term(rest, term, next_rest);
      if (next_rest == rest) break;
      split_term(term, c, s);
      // The merge stops at the first term with a different symbolic part. Equal parts further on
      // stay in the rest.
      if (s != symbolic || c.empty()) break;
      coefficient = add_coefficients(coefficient, c, unsimplified, approximate);
      // A term with no sign of its own gets a "+" so that first_text stays a readable sum.
      if (!is_sign(term[0])) first_text += '+';
      first_text += term;
      rest.swap(next_rest);
    }
  } else {
    kind = split_at_bar(v, p, first_text, coefficient, symbolic, rest);
  }
  unit_coefficient(coefficient);
  if (symbolic.empty()) symbolic = "1";
  return kind;
}

// Example "3*x" gives coefficient "3" and symbolic part "x". A leading "-" before a "*" is stored
// as the unary "@".
void split_term(const std::string& term, std::string& coefficient, std::string& symbolic) {
  size_t star = term.find('*');
  if (star != std::string::npos) {
    coefficient = term.substr(0, star);
    if (starts_with(coefficient, '-')) coefficient[0] = '@';
    symbolic = term.substr(star + 1);
    return;
  }
  size_t run = 0;
  while (run < term.size() && (!is_symbolic(term[run]) || term[run] == '|')) ++run;
  // When the run ends in a root mark "'", that mark belongs to the symbolic part. So a root of a
  // symbolic part stays whole, and "3'x" gives "3" and "'x".
  if (run > 0 && run < term.size() && term[run - 1] == '\'') --run;
  coefficient = term.substr(0, run);
  symbolic = run == term.size() ? "1" : term.substr(run);
  // Unit coefficients are brought to "1" or "@1". Unlike unit_coefficient, this writes a negative
  // unit with "@".
  if (coefficient.empty() || coefficient == "+1" || coefficient == "#1" || coefficient == "+" ||
      coefficient == "#")
    coefficient = "1";
  else if (coefficient == "-" || coefficient == "@" || coefficient == "-1")
    coefficient = "@1";
}

int split_fraction_parts(const std::string& group, std::string& first_root_term,
                         std::string& coefficient, std::string& radicand, std::string& rest) {
  // Like split_expression, an empty group reads as zero.
  if (group.empty() || group == "0") {
    first_root_term = coefficient = radicand = "0";
    rest.clear();
    return kind_sum;
  }
  // A group in parentheses is the same group; cut inside them, "((1#'2)&3)"
  // would lose its bar to the first "(".
  if (group.size() > 2 && group.front() == '(' &&
      is_one_parenthesised_group(group, 1, static_cast<int>(group.size())))
    return split_fraction_parts(group.substr(1, group.size() - 2), first_root_term, coefficient, radicand, rest);
  // Only a group ending in a parenthesised group has a product to expand.
  std::string g = ends_with(group, ')') ? expand_coefficient_product(group) : group;
  // The "&" bar of a coefficient group is looked for first, and a "/" only when there is none.
  size_t bar = g.find('&');
  if (bar == std::string::npos) bar = g.find('/');
  if (bar != std::string::npos) {
    first_root_term = g;
    coefficient = g.substr(0, bar);
    radicand = g.substr(bar + 1);
    rest.clear();
    return kind_fraction;
  }
  // A "." that is the last character does not make the group decimal.
  size_t point = g.find('.');
  if (point != std::string::npos && point + 1 < g.size()) {
    first_root_term = coefficient = g;
    radicand = "1";
    rest.clear();
    return kind_decimal;
  }
  // Searching from index 1 lets a leading sign stay with the first root term. A "#" separator is
  // dropped from the rest, while "+", "@" and "-" stay.
  size_t sign = g.find_first_of("#+@-", 1);
  if (sign == std::string::npos) {
    first_root_term = g;
    rest.clear();
  } else {
    first_root_term = g.substr(0, sign);
    rest = g[sign] == '#' ? g.substr(sign + 1) : g.substr(sign);
  }
  size_t root = first_root_term.find('\'');
  if (root == std::string::npos) {
    coefficient = first_root_term;
    radicand = "1";
    return kind_sum;
  }
  coefficient = first_root_term.substr(0, root);
  if (coefficient.empty() || coefficient == "#" || coefficient == "+") coefficient = "1";
  else if (coefficient == "@" || coefficient == "-") coefficient = "@1";
  radicand = first_root_term.substr(root + 1);
  int32_t n = 0;
  // Only a whole-number radicand is reduced. Symbolic or compound radicands are kept as they are.
  if (!radicand.empty() && radicand.find_first_not_of("0123456789") == std::string::npos) {
    if (!read_int32(radicand, n)) {
      coefficient = "F";  // beyond 32 bits: the calling operation gives "F"
    } else if (n > 1) {
      // Example "2'12": 12 = 2*2*3, so q = 2 and r = 3, and the term becomes "4'3".
      int32_t q = 1, r = n;
      largest_square_factor(n, q, r);
      if (q > 1) {
        double k = 0;
        // A coefficient that cannot be read as a number cannot take the factor, so the group turns
        // undefined.
        coefficient = read_number(coefficient, k) ? format_number(k * q) : "F";
        radicand = std::to_string(r);
      }
    }
  }
  return rest.empty() ? kind_root_term : kind_sum;
}

// "F" in either part wins, and an empty or "0" side leaves the other side as it is.
std::string join_terms(const std::string& sum, const std::string& term, join_mode mode) {
  if (has(sum, 'F') || has(term, 'F')) return "F";
  if (sum.empty() || sum == "0") return term;
  if (term.empty() || term == "0") return sum;
  // In string mode a term that starts with "-" is appended as it is, and any other term gets "+".
  if (mode == join_mode::string) return term[0] == '-' ? sum + term : sum + "+" + term;
  // In para mode the binary signs of a coefficient group are "#" and "@": a "-" becomes "@", a "+"
  // becomes "#", and an unsigned term gets "#".
  char c = term[0];
  if (c == '@' || c == '#') return sum + term;
  if (c == '-') return sum + "@" + term.substr(1);
  if (c == '+') return sum + "#" + term.substr(1);
  return sum + "#" + term;
}

std::string join_root_terms(const term_list_rec& list) {
  if (list.count == 0) return "0";
  std::string result;
  for (int i = 0; i < list.count; ++i)
    result = join_terms(result, make_root_term(list.coefficients[i], list.parts[i]), join_mode::para);
  return result;
}

std::string join_term_products(const term_list_rec& list) {
  if (list.count == 0) return "0";
  std::string result;
  for (int i = 0; i < list.count; ++i) {
    // The approximate flag is reset for each product and is not passed back to the caller.
    int approximate = 0;
    result = join_terms(result, multiply_value(list.coefficients[i], list.parts[i], simplified, approximate),
                        join_mode::string);
  }
  return result;
}

// Example: coefficient "1#'2" with radicand "3" becomes "(1#'2)'3", while coefficient "1" gives
// "'3".
std::string make_root_term(const std::string& coefficient, const std::string& radicand) {
  if (has(coefficient, 'F') || has(radicand, 'F')) return "F";
  if (coefficient.empty() || coefficient == "0" || radicand == "0") return "0";
  if (radicand == "1" || radicand.empty()) return coefficient;
  std::string c = parenthesize_compound(coefficient);
  if (c == "1") return "'" + radicand;
  if (c == "-1" || c == "@1") return "@'" + radicand;
  return c + "'" + radicand;
}

std::string parenthesize_compound(const std::string& text) {
  // Texts of two characters or fewer, such as "-2" or "@1", need no parentheses.
  if (text.size() <= 2) return text;
  int n = static_cast<int>(text.size());
  if (text.front() == '(' && text.back() == ')' && is_one_parenthesised_group(text, 1, n)) return text;
  size_t open = text.find('(');
  if (open == std::string::npos) {
    // Without parentheses, any sign after the first character makes the text compound.
    if (!has_any_from(text, "#@+-", 1)) return text;
    return "(" + text + ")";
  }
  size_t plus = text.find('+', 1), minus = text.find('-', 1);
  if (plus == std::string::npos && minus == std::string::npos) return text;
  // When both signs come only after the first "(", the text stays unwrapped if no "+" or "-"
  // follows the matching ")".
  if (plus != std::string::npos && minus != std::string::npos && plus >= open && minus >= open) {
    int o = 0, c = 0;
    find_parenthesis_pair(text, static_cast<int>(open) + 1, o, c);
    if (c != 0 && !has_any_from(text, "+-", static_cast<size_t>(c))) return text;
  }
  return "(" + text + ")";
}

// Example "(a)(b)" with first 1 and last 6: both ends match, but depth falls below 0 at the inner
// ")", so it is two groups.
bool is_one_parenthesised_group(const std::string& text, int first, int last) {
  if (first < 1 || last > static_cast<int>(text.size()) || first >= last) return false;
  if (text[first - 1] != '(' || text[last - 1] != ')') return false;
  int depth = 0;
  for (int i = first; i < last - 1; ++i) {
    if (text[i] == '(') ++depth;
    else if (text[i] == ')' && --depth < 0) return false;
  }
  return depth == 0;
}

// "F" anywhere makes the whole value "F", and an approximate value is returned unchanged.
std::string normalize_value(const std::string& value) {
  if (has(value, 'F')) return "F";
  if (has(value, '.')) return value;
  // Some values that end in ")" are returned as they are: one with a "/", one with no sign after
  // its first character, or one whose first sign comes after a "(" that closes at the very end.
  if (ends_with(value, ')')) {
    if (has(value, '/')) return value;
    size_t plus = value.find('+', 1), minus = value.find('-', 1);
    if (plus == std::string::npos && minus == std::string::npos) return value;
    if (minus != std::string::npos) {
      size_t sign = plus < minus ? plus : minus;
      size_t open = value.find('(');
      if (open != std::string::npos && sign > open &&
          find_closing_parenthesis(value, static_cast<int>(open) + 2) == static_cast<int>(value.size()))
        return value;
    }
  }
  // Only a purely numeric value is rewritten below.
  if (has_symbolic(value)) return value;
  std::string v = value;
  // A group bar "&" becomes the value bar "/" so that it can be read as one fraction.
  for (char& c : v)
    if (c == '&') c = '/';
  strip_outer_parentheses(v);
  // One group over one number is written as a fraction with a compound
  // numerator in parentheses and the sign above the bar; "-'6#9'2/2" would
  // read to the term splitter as -'6 plus 9'2/2.
  const size_t bar = v.find('/');
  if (bar == std::string::npos || has_from(v, '/', bar + 1)) return v;
  // Only a compound numerator or a signed denominator needs rewriting.
  if (!has_any_from(v, "#@-", 1)) return v;
  std::string numerator = v.substr(0, bar), denominator = v.substr(bar + 1);
  // The rewrite is made only when each side is a single group, with no "+" or "-" after its first
  // character.
  if (has_any_from(numerator, "+-", 1) || has_any_from(denominator, "+-", 1)) return v;
  strip_outer_parentheses(numerator);
  strip_outer_parentheses(denominator);
  return join_fraction(pass_through(numerator), denominator);
}

namespace {

// The value of a coefficient read as a number; "@" and "#" are signs.
bool coefficient_number(const std::string& text, double& v) { return read_number(text, v); }

// Evaluates a nested group recursively through coefficient_decimal_text and fails when that gives
// "F".
bool group_value(const std::string& group, double& v) {
  std::string text = coefficient_decimal_text(group);
  return text != "F" && read_number(text, v);
}

}  // namespace

// Evaluates a numeric coefficient group to decimal text. Example "2#'9": the first root term is
// "2" and the rest is "'9", which reduces to the coefficient 3 with radicand 1, so the result is
// the text of 5.
std::string coefficient_decimal_text(const std::string& group) {
  if (group == "0") return "0";
  op_guard guard;
  // While the guard reports its budget used up, the result is "F". This also bounds the recursion
  // through group_value.
  if (guard.exhausted()) return "F";
  std::string g = group;
  strip_outer_parentheses(g);
  std::string first, coefficient, radicand, rest;
  int kind = split_fraction_parts(g, first, coefficient, radicand, rest);
  if (kind == kind_decimal) {
    std::string d = pass_through(g);
    double v = 0;
    return read_number(d, v) ? d : "F";
  }
  double c = 0, r = 0, rv = 0;
  // Numerator and denominator are evaluated as groups of their own. A zero denominator gives "F".
  if (kind == kind_fraction) {
    std::string n = coefficient, d = radicand;
    strip_outer_parentheses(n);
    strip_outer_parentheses(d);
    double nv = 0, dv = 0;
    if (!group_value(n, nv) || !group_value(d, dv) || dv == 0) return "F";
    return format_number(nv / dv);
  }
  // A negative radicand has no real root, so it gives "F".
  if (kind == kind_root_term) {
    if (!coefficient_number(coefficient, c) || !read_number(radicand, r) || r < 0) return "F";
    return format_number(std::sqrt(r) * c);
  }
  // A group that still holds a symbolic character has no numeric value.
  for (char ch : g)
    if (is_symbolic(ch)) return "F";
  if (!coefficient_number(coefficient, c)) return "F";
  // The rest is evaluated recursively and added to the value of the first root term.
  if (!rest.empty() && !group_value(rest, rv)) return "F";
  if (!radicand.empty() && radicand != "1") {
    if (!read_number(radicand, r) || r < 0) return "F";
    return format_number(rv + std::sqrt(r) * c);
  }
  return format_number(c + rv);
}

int32_t gcd_long(int32_t a, int32_t b) {
  // The magnitudes are held in 64 bits, so the negation of INT32_MIN does not overflow. gcd(0, 0)
  // returns 0.
  int64_t x = a < 0 ? -int64_t{a} : a, y = b < 0 ? -int64_t{b} : b;
  while (y != 0) {
    int64_t t = x % y;
    x = y;
    y = t;
  }
  // gcd(INT32_MIN, 0) does not fit; the callers treat a 0 divisor as failure.
  return x > INT32_MAX ? 0 : static_cast<int32_t>(x);
}

// A value of n that is 1 or less, negatives included, leaves q = 1 and r = n.
void largest_square_factor(int32_t n, int32_t& q, int32_t& r) {
  q = 1;
  r = n;
  if (n <= 1) return;
  // Searching down from the root finds the largest square divisor first.
  for (int64_t k = std::llround(std::sqrt(static_cast<double>(n))); k > 1; --k) {
    // k*k is formed in 64 bits. Example n = 72: the search starts at k = 8, fails for 8 and 7, and
    // then 36 divides 72, giving q = 6 and r = 2.
    if (n % (k * k) == 0) {
      q = static_cast<int32_t>(k);
      r = static_cast<int32_t>(n / (k * k));
      return;
    }
  }
}

// A leading minus sign settles the sign at once. Otherwise the value must convert to a number and
// that number must be below zero.
bool negative_value(const std::string& value) {
  if (begins_negative(value)) return true;
  double number = 0;
  return value_to_number(value, number) != 0 && number < 0;
}

}  // namespace arith
