/*
 * Finds factors shared by the terms of a sum or by a pair of values, and builds common multiples
 * and root-clearing factors, all on the library's value strings. common_factor_of_sum splits a sum
 * into terms. It takes the integer content of the coefficients from common_coefficient_factor and
 * the letters shared by every part from common_letter_factor, then rejoins the reduced terms. Both
 * helpers rewrite the term list in place. common_multiple covers numeric, symbolic and mixed pairs
 * through try_common_factor and recursion. rationalizing_factor gives the factor that clears roots
 * from a coefficient. "F" in a result marks failure.
 */
#include "arith/sum_factors.h"

#include <vector>

#include "arith/add.h"
#include "arith/common_factors.h"
#include "arith/detail.h"
#include "arith/display_text.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/numeric.h"
#include "arith/parentheses.h"
#include "arith/polynomial.h"
#include "arith/support.h"
#include "arith/terms.h"
#include "arith/value_string.h"

namespace arith {

using namespace detail;

std::string common_factor_of_sum(std::string& value, std::string& factor) {
  factor = "1";
  if (has(value, 'F')) {
    value = "F";
    return value;
  }
  if (value.empty()) return value;
  term_list_rec list;
  // Factoring applies only to a real sum of two or more terms; a single term falls through to the
  // sign handling below.
  if (split_sum_terms(value, list) && list.count >= 2) {
    std::string g, l;
    if (!common_coefficient_factor(list, g)) {
      value = "F";
      return value;
    }
    common_letter_factor(list, l);
    if (g == "1" && l == "1") return value;
    // The two factors are joined with "*" only when both differ from 1; for example, g "2" and l
    // "x" give "2*x".
    factor = g == "1" ? l : l == "1" ? g : g + "*" + l;
    std::string joined;
    int approximate = 0;
    // Each reduced term is rebuilt as coefficient times part, with "+" put in front of every later
    // term that does not already start with "-".
    for (int i = 0; i < list.count; ++i) {
      std::string term = multiply_value(list.coefficients[i], list.parts[i], simplified, approximate);
      if (i > 0 && !starts_with(term, '-')) joined += '+';
      joined += term;
    }
    value = joined;
    return value;
  }
  if (begins_negative(value)) {
    // The sign of "-'2#1" belongs to its first root term only (1 - sqrt 2),
    // so the whole value is negated, not its first character dropped.
    const std::string negative = value;
    // The caller receives the original negative text as the return value, while value now holds
    // its negation and factor holds "@1".
    factor = "@1";
    value = multiply("-1", value, unsimplified);
    return pass_through(negative);
  }
  if (starts_with(value, '+') || starts_with(value, '#')) value = value.substr(1);
  return value;
}

bool common_coefficient_factor(term_list_rec& list, std::string& factor) {
  factor = "1";
  if (list.count <= 1) return true;
  for (int i = 0; i < list.count; ++i) {
    // A coefficient of exactly 1 leaves nothing to share, so factor stays 1 and the list is left
    // untouched.
    if (list.coefficients[i] == "1") return true;
    if (!has_any_from(list.coefficients[i], "&/.", 0)) continue;
    // A fraction or a decimal has no integer content to share; read as
    // integers, a fraction's denominator would pass for a radicand.
    std::string first, k, r, rest;
    const int kind = split_fraction_parts(list.coefficients[i], first, k, r, rest);
    if (kind == kind_fraction || kind == kind_decimal) return true;
  }
  // Each coefficient is split into root terms. k collects their integer multipliers and q their
  // integer radicands, and any entry that is not a 32-bit integer aborts the search.
  std::vector<term_list_rec> roots(static_cast<size_t>(list.count));
  int32_t g = 0, r = 0;
  for (int i = 0; i < list.count; ++i) {
    term_list_rec& group = roots[static_cast<size_t>(i)];
    split_coefficient_terms(list.coefficients[i], group);
    std::vector<int32_t> k(static_cast<size_t>(group.count)), q(static_cast<size_t>(group.count));
    for (int j = 0; j < group.count; ++j)
      if (!read_int32(group.coefficients[j], k[j]) || !read_int32(group.parts[j], q[j])) return false;
    int32_t gk = 0, gq = 0;
    if (!integer_list_content(k, gk) || !integer_list_content(q, gq)) return false;
    // The first coefficient's content seeds g (multipliers) and r (radicands).
    if (i == 0) {
      g = gk;
      r = gq;
      continue;
    }
    int32_t f = 0;
    // reduce_pair_by_gcd leaves in f the gcd carrying g's sign: g = 6 and gk = 4 give f = 2, and g
    // = -6 and gk = 4 give f = -2.
    if (!reduce_pair_by_gcd(g, gk, f)) return false;
    g = f;
    if (!reduce_pair_by_gcd(r, gq, f)) return false;
    r = f;
  }
  if (g == 0 || r == 0) return false;
  // Since 'a times 'b equals the root of ab, radicands divide by r just as multipliers divide by
  // g. For root terms 6'2 and 4'8, g = 2 and r = 2, leaving 3 with radicand 1 and 2 with radicand
  // 4, and the factor is built from 2 and 2.
  for (int i = 0; i < list.count; ++i) {
    term_list_rec& group = roots[static_cast<size_t>(i)];
    for (int j = 0; j < group.count; ++j) {
      double c = 0, q = 0;
      read_number(group.coefficients[j], c);
      read_number(group.parts[j], q);
      group.coefficients[j] = format_number(c / g);
      group.parts[j] = format_number(q / r);
    }
    list.coefficients[i] = join_root_terms(group);
  }
  factor = make_root_term(std::to_string(g), std::to_string(r));
  return true;
}

bool integer_list_content(std::span<int32_t> integers, int32_t& divisor) {
  // An empty list leaves divisor untouched. A single entry becomes the divisor itself, and that
  // entry is set to 1.
  if (integers.empty()) return true;
  if (integers.size() == 1) {
    divisor = integers[0];
    integers[0] = 1;
    return true;
  }
  return divide_by_signed_gcd(integers, divisor);
}

void common_letter_factor(term_list_rec& list, std::string& factor) {
  factor = "1";
  if (list.count <= 1) return;
  for (int i = 0; i < list.count; ++i) {
    const std::string& p = list.parts[i];
    // A part equal to 1, or holding a root or a reference, stops the search and leaves factor as
    // 1.
    if (p == "1" || has(p, '\'') || has(p, '[')) return;
  }
  const std::string old_first = list.parts[0];
  std::string& first = list.parts[0];
  // pos advances only when nothing is removed, so the next character slides into pos. Removing one
  // occurrence from every part respects repeats. For "xxy" and "xy", an x and the y are removed,
  // leaving "x" and "", and the empty part becomes "1".
  for (size_t pos = 0; pos < first.size();) {
    char c = first[pos];
    bool all = true;
    for (int i = 1; i < list.count && all; ++i) all = has(list.parts[i], c);
    if (!all) {
      ++pos;
      continue;
    }
    first.erase(pos, 1);
    for (int i = 1; i < list.count; ++i) list.parts[i].erase(list.parts[i].find(c), 1);
  }
  for (auto& p : list.parts)
    if (p.empty()) p = "1";
  std::string a_left, b_left;
  // The factor is the first part divided by what remains of it.
  factor = divide_symbolic_parts(old_first, list.parts[0], a_left, b_left);
}

bool try_common_factor(const std::string& a, const std::string& b, std::string& factor,
                       std::string& a_reduced, std::string& b_reduced) {
  a_reduced = a;
  b_reduced = b;
  cancel_common_factor(a_reduced, b_reduced, factor);
  // A factor is accepted only if it differs from 1 and no F appears anywhere. Otherwise both
  // inputs are restored and false is returned.
  if (factor != "1" && !has(factor, 'F') && !has(a_reduced, 'F') && !has(b_reduced, 'F')) return true;
  factor = "1";
  a_reduced = a;
  b_reduced = b;
  return false;
}

namespace {
bool is_digits(const std::string& s) {
  // No sign, point or letter is allowed, so "-4" fails.
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}
}  // namespace

bool common_multiple(const std::string& a, const std::string& b, std::string& multiple,
                     std::string& multiple_over_b, std::string& multiple_over_a) {
  int approximate = 0;
  if (is_digits(a) && is_digits(b)) {
    int32_t x = 0, y = 0;
    if (!read_int32(a, x) || !read_int32(b, y)) return false;
    int32_t g = gcd_long(x, y);
    if (g == 0) return false;
    // The least common multiple is computed in 64 bits before the 32-bit check. For 4 and 6, g = 2
    // and m = 12, with multiple_over_b = 2 (12/6) and multiple_over_a = 3 (12/4).
    int64_t m = int64_t{x / g} * g * (y / g);
    if (m > INT32_MAX) return false;
    multiple = std::to_string(m);
    multiple_over_b = std::to_string(x / g);
    multiple_over_a = std::to_string(y / g);
    return true;
  }
  if (!is_digits(a) && !is_digits(b)) {
    std::string g, a_reduced, b_reduced;
    if (try_common_factor(a, b, g, a_reduced, b_reduced)) {
      // With common factor g, a = g*a_reduced and b = g*b_reduced, so the multiple is
      // g*a_reduced*b_reduced, and dividing it by b leaves a_reduced.
      multiple =
          multiply_value(multiply_value(g, a_reduced, unsimplified, approximate), b_reduced, simplified, approximate);
      multiple_over_b = a_reduced;
      multiple_over_a = b_reduced;
    } else {
      multiple = multiply_value(a, b, simplified, approximate);
      multiple_over_b = a;
      multiple_over_a = b;
    }
    return !has(multiple, 'F');
  }
  // A symbolic a with a numeric b swaps the pair, and swaps the output slots with it.
  if (!is_digits(a)) return common_multiple(b, a, multiple, multiple_over_a, multiple_over_b);
  // a numeric, b not: the integer prefix of b meets a, its group is kept.
  // Dangling signs and factors of 1 at its ends would hide that prefix.
  const std::string tidy = trim_expression_signs(b);
  // p is the integer text before the first "(" found after the opening character, and q is the
  // group. A b without "(" counts as 1 times itself.
  size_t open = tidy.find('(', 1);
  std::string p = open == std::string::npos ? "1" : tidy.substr(0, open);
  std::string q = open == std::string::npos ? tidy : tidy.substr(open);
  // A group multiplied by 1 is passed through; it stands for the sum inside.
  strip_outer_parentheses(q);
  if (!is_digits(p)) return false;
  std::string m, a_over_g, p_over_g;
  if (!common_multiple(a, p, m, a_over_g, p_over_g)) return false;
  multiple_over_b = a_over_g;
  multiple_over_a = multiply_value(q, p_over_g, simplified, approximate);
  std::string g_text;
  int32_t x = 0, y = 0;
  read_int32(a, x);
  read_int32(a_over_g, y);
  // g_text recovers the gcd as a divided by a over gcd. For a = 4 and b = "6(x+1)", the results
  // are 12 times the group, 2, and 3 times the group.
  g_text = y == 0 ? "1" : std::to_string(x / y);
  multiple = multiply_value(multiply_value(a_over_g, multiple_over_a, unsimplified, approximate), g_text, simplified,
                            approximate);
  return !has(multiple, 'F');
}

bool rationalizing_factor(const std::string& value, std::string& factor, std::string& product) {
  std::string first, k, r, rest;
  int kind = split_fraction_parts(value, first, k, r, rest);
  int approximate = 0;
  if (has(k, 'F')) return false;
  if (kind == kind_decimal) {
    factor = "1";
    product = value;
    return false;
  }
  if (kind == kind_fraction) {
    std::string fn, pn;
    if (!rationalizing_factor(k, fn, pn)) return false;
    // For k over r, multiplying by fn*r leaves k*fn = pn. Both are reduced by any factor they
    // share.
    std::string pair[2] = {multiply_coefficients(fn, r, unsimplified, approximate), pn};
    std::string common;
    if (cancel_common_coefficient_factor(pair, common, simplified, 0)) {
      factor = pair[0];
      product = pair[1];
    } else {
      factor = multiply_coefficients(fn, r, unsimplified, approximate);
      product = pn;
    }
    return true;
  }
  if (rest.empty() && r == "1") {
    factor = "1";
    product = value;
    return true;
  }
  if (rest.empty()) {
    double c = 0, q = 0;
    // A single root term k'r is cleared by 'r: 3'2 gives factor '2 and product 6.
    if (!read_number(k, c) || !read_number(r, q)) return false;
    factor = "'" + r;
    product = format_number(c * q);
  } else {
    std::string second_first, k2, r2, rest2;
    split_fraction_parts(rest, second_first, k2, r2, rest2);
    if (!rest2.empty() || has(k2, 'F')) return false;
    std::string common;
    // Any factor the two multipliers share is kept in common, and k and k2 are reduced in place.
    if (!common_factor_of_two_coefficients(k, k2, common)) return false;
    std::string t1 = make_root_term(k, r), t2 = make_root_term(k2, r2);
    if (t1 == "-1") t1 = "@1";
    if (t2 == "-1") t2 = "@1";
    // Multiplying by the conjugate t1 - t2 gives t1*t1 - t2*t2. For 2'3#2'5, common is 2 and the
    // squares give 3 - 5 = -2, so the product is -4 before the sign fix below.
    factor = subtract_coefficients(t1, t2, unsimplified, approximate);
    std::string squares =
        subtract_coefficients(multiply_coefficients(t1, t1, unsimplified, approximate),
                              multiply_coefficients(t2, t2, unsimplified, approximate), unsimplified, approximate);
    product = multiply_coefficients(squares, common, unsimplified, approximate);
  }
  // Both are negated together, so the product does not begin with a minus sign.
  if (begins_negative(product)) {
    factor = multiply_coefficients(factor, "-1", unsimplified, approximate);
    product = multiply_coefficients(product, "-1", unsimplified, approximate);
  }
  return !has(factor, 'F') && !has(product, 'F');
}

}  // namespace arith
