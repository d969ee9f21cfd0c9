/*
 * Cuts sums into term lists and computes from those lists. split_sum_terms and split_first_term
 * read the terms of a value, and split_coefficient_terms reads the root terms of a numeric group.
 * A list keeps texts, coefficients and parts side by side with count entries, and max_terms caps
 * count. expand_coefficient_product and split_coefficient_terms call each other: one on the group
 * inside its parentheses, the other on its whole group before cutting it. coefficient_content and
 * clear_coefficient_fractions read the list's numbers as 32-bit integers and give up when one does
 * not fit.
 */
#include "arith/terms.h"

#include <algorithm>

#include <numeric>

#include "arith/add.h"
#include "arith/detail.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/numeric.h"
#include "arith/parentheses.h"
#include "arith/square_root.h"
#include "arith/support.h"
#include "arith/term_products.h"

namespace arith {

using namespace detail;

namespace {
// Term-list counts are 16-bit.
constexpr int max_terms = 32767;
}  // namespace

// Cuts the value term by term with split_expression until nothing is left. A fraction, a failed
// coefficient, the max_terms limit or a cut that makes no progress each give false, and the terms
// read so far stay in list.
bool split_sum_terms(const std::string& value, term_list_rec& list) {
  if (value.empty() || has(value, 'F')) return false;
  op_guard guard;
  if (guard.exhausted()) return false;
  std::string rest = value, first, coefficient, symbolic, next;
  while (!rest.empty()) {
    if (split_expression(rest, first, coefficient, symbolic, next) == kind_fraction) return false;
    if (list.count >= max_terms || has(coefficient, 'F')) return false;
    // A cut that leaves the text as it was would never end.
    if (next == rest) return false;
    list.texts.push_back(first);
    list.coefficients.push_back(coefficient);
    list.parts.push_back(symbolic);
    ++list.count;
    rest.swap(next);
  }
  return true;
}

// Unlike split_sum_terms, this starts from an empty list, expands a leading factor first and
// leaves texts empty. It stops at max_terms or when a cut makes no progress, and that last term is
// still counted.
void split_coefficient_terms(const std::string& group, term_list_rec& list) {
  list = term_list_rec{};
  std::string rest = expand_coefficient_product(group), first, coefficient, radicand, next;
  while (!rest.empty() && list.count < max_terms) {
    split_fraction_parts(rest, first, coefficient, radicand, next);
    list.texts.emplace_back();
    list.coefficients.push_back(coefficient);
    list.parts.push_back(radicand);
    ++list.count;
    if (next == rest) break;
    rest.swap(next);
  }
}

// Cuts before the first outer sign that ends the first term. A '+' is dropped with the cut; any
// other sign stays with the rest. "a+b" gives "a" and "b". "2'3#4-x" has '#' at 3 before '-' at 5,
// so it gives "2'3" and "#4-x".
void split_first_term(const std::string& value, std::string& first, std::string& rest) {
  // Only a text ending in a parenthesised group can hold a product to expand;
  // the others are read in place.
  std::string expanded;
  if (ends_with(value, ')')) {
    expanded = value;
    expand_factor_over_sum(expanded);
  }
  const std::string& v = ends_with(value, ')') ? expanded : value;
  // First sign of each kind after position 1, outside parenthesised groups.
  size_t plus = std::string::npos, minus = plus, hash = plus, at = plus, bar = plus;
  int depth = 0;
  // Past the first outer "+" or "-" no sign can move the cut, so the scan of
  // a long sum stops there.
  for (size_t i = 0; i < v.size() && plus == std::string::npos && minus == std::string::npos; ++i) {
    char c = v[i];
    if (c == '(') ++depth;
    else if (c == ')') --depth;
    else if (i > 0 && depth == 0) {
      // Only the first sign of each kind is kept. The depth and i > 0 checks leave signs inside
      // groups, and a leading sign, with their term.
      size_t* slot = c == '+'   ? &plus
                     : c == '-' ? &minus
                     : c == '#' ? &hash
                     : c == '@' ? &at
                     : c == '&' ? &bar
                                : nullptr;
      if (slot && *slot == std::string::npos) *slot = i;
    }
  }
  const size_t none = std::string::npos;
  // A group over an "&" bar is one number, all of it over the bar
  // ("-'6#9'2&2" is (9'2 - '6)/2), so it is not cut at its root terms.
  if (bar != none && bar < std::min(plus, minus)) hash = at = none;
  size_t cut = none;
  // A '+' found before any '-' wins. Otherwise, when there is no '-' or a '#' comes before it, the
  // earlier of '@' and '#' is taken. Otherwise the cut is at the '-'.
  if (plus != none && (minus == none || minus > plus)) {
    cut = plus;
  } else if (minus == none || (hash != none && hash < minus)) {
    cut = (at != none && (hash == none || at < hash)) ? at : hash;
  } else {
    cut = minus;
  }
  if (cut == none) {
    first = v;
    rest.clear();
    return;
  }
  first = v.substr(0, cut);
  rest = v[cut] == '+' ? v.substr(cut + 1) : v.substr(cut);
}

// Returns the group without its outer parentheses, unexpanded, whenever the factor or any term is
// not plain numbers or a root cannot be taken. A group holding an '&' bar is returned whole.
std::string expand_coefficient_product(const std::string& group) {
  if (has(group, '&')) return group;
  std::string g = group;
  strip_outer_parentheses(g);
  if (!ends_with(g, ')')) return g;
  int open = find_opening_parenthesis(g, static_cast<int>(g.size()) - 1);
  if (open == 0) return g;
  size_t o = static_cast<size_t>(open - 1);
  size_t sign = g.find_first_of("#@", 1);
  if (sign != std::string::npos && sign < o) {
    // A sum whose last root term holds the product: expand that term alone.
    return join_terms(g.substr(0, sign), expand_coefficient_product(g.substr(sign)), join_mode::para);
  }
  // The factor is split at its root sign into a number and a radicand. A lone "-" or "@" becomes
  // "@1", an empty factor becomes 1, and "3'2" gives 3 and 2.
  std::string factor = g.substr(0, o);
  if (factor == "-" || factor == "@") factor = "@1";
  else if (factor.empty()) factor = "1";
  std::string factor_coefficient = factor, factor_radicand = "1";
  size_t root = factor.find('\'');
  if (root != std::string::npos) {
    factor_coefficient = factor.substr(0, root);
    if (factor_coefficient.empty()) factor_coefficient = "1";
    else if (factor_coefficient == "#") factor_coefficient = "#1";
    else if (factor_coefficient == "@") factor_coefficient = "@1";
    factor_radicand = factor.substr(root + 1);
  }
  double fc = 0, fr = 0;
  // Only numeric groups are multiplied out.
  if (!read_number(factor_coefficient, fc) || !read_number(factor_radicand, fr)) return g;
  term_list_rec list;
  split_coefficient_terms(g.substr(o + 1, g.size() - o - 2), list);
  std::string result = "0";
  int approximate = 0;
  for (int i = 0; i < list.count; ++i) {
    double c = 0, r = 0;
    if (!read_number(list.coefficients[i], c) || !read_number(list.parts[i], r)) return g;
    std::string out, stays;
    // Each term's radicand is multiplied by the factor's radicand and passed to
    // square_root_of_coefficient. Its out number joins the coefficient product, and stays remains
    // under the root.
    std::string root_text = square_root_of_coefficient(format_number(r * fr), approximate, out, stays);
    double o_value = 0;
    if (root_text == "F" || root_text.empty() || !read_number(out, o_value)) return g;
    // Adding the products one by one keeps the canonical order of radicands:
    // '2('2#1) gives '2#2.
    result =
        add_coefficients(result, make_root_term(format_number(c * o_value * fc), stays), unsimplified, approximate);
  }
  return result;
}

// The content is the gcd of the coefficients times the root of the gcd of the radicands. '6#'10
// has coefficients 1 and 1 and radicands 6 and 10, so its content is the root of 2 and its
// primitive group has radicands 3 and 5.
std::string coefficient_content(const std::string& group) {
  if (has(group, 'F')) return "F";
  if (group == "0" || group == "#0" || group == "@0" || group == "+0" || group == "-0") return "0";
  // Decimals and groups ending in parentheses come back unchanged, as do fractions and single
  // terms, which have no content to draw out.
  if (has(group, '.') || ends_in_parenthesised_group(group, true)) return group;
  std::string first, coefficient, radicand, rest;
  int kind = split_fraction_parts(group, first, coefficient, radicand, rest);
  if (kind == kind_fraction || rest.empty()) return group;
  term_list_rec list;
  split_coefficient_terms(group, list);
  int32_t g = 0, r = 0;
  std::vector<int32_t> k(list.count), q(list.count);
  for (int i = 0; i < list.count; ++i) {
    // A coefficient or radicand beyond 32 bits makes the whole result "F", not the unchanged
    // group.
    if (!read_int32(list.coefficients[i], k[i]) || !read_int32(list.parts[i], q[i])) return "F";
    g = gcd_long(g, k[i]);
    r = gcd_long(r, q[i]);
  }
  // A g or r of 0 leaves the group as it is, which keeps the divisions below from dividing by
  // zero.
  if (g == 0 || r == 0) return group;
  for (int i = 0; i < list.count; ++i) {
    list.coefficients[i] = std::to_string(k[i] / g);
    list.parts[i] = std::to_string(q[i] / r);
  }
  std::string primitive = join_root_terms(list);
  std::string content = make_root_term(std::to_string(g), std::to_string(r));
  if (content == "1") return primitive;
  return content + parenthesize_compound(primitive);
}

// Example: 3 over -4 turns into -3 over 4. Compound parts are parenthesised so the bar divides
// whole groups, and a denominator of 1 leaves only the numerator.
std::string join_fraction(const std::string& numerator, const std::string& denominator) {
  if (has(numerator, 'F') || has(denominator, 'F')) return "F";
  std::string n = numerator, d = denominator;
  // The sign of a fraction stands above the bar.
  if (begins_negative(d)) {
    int approximate = 0;
    d = multiply_value(d, "-1", simplified, approximate);
    n = multiply_value(n, "-1", simplified, approximate);
  }
  n = parenthesize_compound(n);
  d = parenthesize_compound(d);
  if (d == "1") return n;
  return n + "/" + d;
}

// Only coefficients holding '&' or '/' that split as a fraction add to the multiple. For
// denominators 4 and 6, m goes 1, then 4, then 4/gcd(4,6)*6 = 12. Dividing before multiplying
// keeps m at the lcm, which the int64 holds while fits_int32 is checked.
bool clear_coefficient_fractions(term_list_rec& list, std::string& multiple) {
  multiple = "1";
  int64_t m = 1;
  for (int i = 0; i < list.count; ++i) {
    if (!has_any_from(list.coefficients[i], "&/", 0)) continue;
    // A compound group before a letter stands in parentheses: "((1#'3)&2)y".
    std::string group = list.coefficients[i];
    strip_outer_parentheses(group);
    std::string first, numerator, denominator, rest;
    if (split_fraction_parts(group, first, numerator, denominator, rest) != kind_fraction) continue;
    strip_outer_parentheses(denominator);
    int32_t d = 0;
    if (!read_int32(denominator, d) || d <= 0) return false;
    m = m / std::gcd(m, int64_t{d}) * d;
    if (!fits_int32(m)) {
      multiple = "F";
      return false;
    }
  }
  if (m == 1) return true;
  multiple = std::to_string(m);
  int approximate = 0;
  // Every coefficient, with or without a fraction, is multiplied by the multiple once its outer
  // parentheses are removed.
  for (int i = 0; i < list.count; ++i) {
    std::string group = list.coefficients[i];
    strip_outer_parentheses(group);
    list.coefficients[i] = multiply_coefficients(group, multiple, simplified, approximate);
  }
  return true;
}

}  // namespace arith
