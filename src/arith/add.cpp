#include "arith/add.h"

#include "arith/detail.h"
#include "arith/divide.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/numeric.h"
#include "arith/parentheses.h"
#include "arith/sum_factors.h"
#include "arith/terms.h"
#include "arith/value_string.h"

namespace arith {

using namespace detail;

namespace {

// Places the term (c, t) into a term list at its sorted place, merging it
// into a like term and dropping that term when the coefficients cancel.
void place_term(term_list_rec& list, const std::string& c, const std::string& t, int simplify,
                int& approximate) {
  int i = 0;
  for (; i < list.count; ++i) {
    if (list.parts[i] > t) break;
    if (list.parts[i] != t) continue;
    std::string sum = add_coefficients(list.coefficients[i], c, simplify, approximate);
    if (sum == "0") {
      list.texts.erase(list.texts.begin() + i);
      list.parts.erase(list.parts.begin() + i);
      list.coefficients.erase(list.coefficients.begin() + i);
      --list.count;
    } else {
      list.coefficients[i] = std::move(sum);
    }
    return;
  }
  list.texts.insert(list.texts.begin() + i, std::string());
  list.parts.insert(list.parts.begin() + i, t);
  list.coefficients.insert(list.coefficients.begin() + i, c);
  ++list.count;
}

// Joins a merged term list. In a final result, a sum of several terms whose
// coefficients hold fractions is written as one fraction over their common
// denominator, as a fraction plus a sum is ("1/2" + "x" is "(1+2x)/2"):
// equal values must be equal texts, whichever road the terms came by. Inner
// steps (long division among them) keep the terms as they are.
std::string join_sum(term_list_rec& list, int simplify, int& approximate) {
  if (!simplify || list.count == 0) return join_term_products(list);
  // A multiple of pi keeps "\\" last ("1&2\\"); any other single term with a
  // fraction is written as the quotient is ("x/4").
  if (list.count == 1 && ends_with(list.parts[0], '\\')) return join_term_products(list);
  std::string multiple;
  if (!clear_coefficient_fractions(list, multiple)) return multiple == "F" ? "F" : join_term_products(list);
  if (multiple == "1") return join_term_products(list);
  return divide_value(join_term_products(list), multiple, simplify, approximate);
}

// Two sums: the terms of b are placed one by one into the term list of a,
// which is split once and joined once.
std::string add_sums(const std::string& a, const std::string& b, int simplify, int& approximate) {
  term_list_rec list;
  if (!split_sum_terms(a, list)) return "F";
  std::string rest = b, first, c, t, next;
  while (!rest.empty()) {
    // A fraction standing as a later term of a sum not written canonically is
    // added as a fraction.
    if (split_expression(rest, first, c, t, next) == kind_fraction)
      return add_value(join_sum(list, unsimplified, approximate), rest, simplify, approximate);
    // A cut that leaves the text as it was would never end.
    if (next.size() >= rest.size() || has(c, 'F')) return "F";
    place_term(list, c, t, simplify, approximate);
    rest.swap(next);
  }
  return join_sum(list, simplify, approximate);
}

std::string add_parts(const std::string& a, const std::string& b, int simplify, int& approximate) {
  if (a == b) {
    if (a == "P" || a == "N") return a;
    return multiply_value(a, "2", simplify, approximate);
  }
  // For a fraction the coefficient and symbolic outputs hold numerator and
  // denominator.
  std::string a_first, a_num, a_den, a_rest, b_first, b_num, b_den, b_rest;
  int a_kind = split_expression(a, a_first, a_num, a_den, a_rest);
  int b_kind = split_expression(b, b_first, b_num, b_den, b_rest);
  // Parentheses around a numerator or denominator would be passed through.
  for (std::string* part : {&a_num, &a_den, &b_num, &b_den})
    if (part->size() > 1) strip_outer_parentheses(*part);
  if (a_kind == kind_fraction && b_kind == kind_fraction) {
    if (a_den == b_den)
      return divide_value(add_value(a_num, b_num, unsimplified, approximate), a_den, simplify, approximate);
    std::string m, m_over_b_den, m_over_a_den;
    if (!common_multiple(a_den, b_den, m, m_over_b_den, m_over_a_den)) return "F";
    std::string left = multiply_value(a_num, m_over_a_den, unsimplified, approximate);
    std::string right = multiply_value(b_num, m_over_b_den, unsimplified, approximate);
    return divide_value(add_value(left, right, unsimplified, approximate), m, simplify, approximate);
  }
  if (a_kind == kind_fraction || b_kind == kind_fraction) {
    const std::string& n = a_kind == kind_fraction ? a_num : b_num;
    const std::string& d = a_kind == kind_fraction ? a_den : b_den;
    const std::string& s = a_kind == kind_fraction ? b : a;
    return divide_value(add_value(multiply_value(d, s, unsimplified, approximate), n, unsimplified, approximate), d,
                        simplify, approximate);
  }
  if (has(a, '.') || has(b, '.')) {
    // Exact and approximate operands meet as decimals.
    std::string da = decimal_value_text(a), db = decimal_value_text(b);
    if (da == "F" || db == "F") return "F";
    return add_sums(da, db, simplify, approximate);
  }
  return add_sums(a, b, simplify, approximate);
}

}  // namespace

namespace {

std::string add_value_fresh(const std::string& a, const std::string& b, int simplify, int& approximate) {
  if (has(a, '.') || has(b, '.')) approximate = -1;
  if (has(a, 'F') || has(b, 'F')) return "F";
  if (a.empty() || a == "0") return pass_through(b);
  if (b.empty() || b == "0") return pass_through(a);
  int64_t x = 0, y = 0;
  if (read_plain_integer(a, x) && read_plain_integer(b, y)) return fits_int32(x + y) ? std::to_string(x + y) : "F";
  op_guard guard;
  if (guard.exhausted()) return "F";
  std::string result = add_parts(a, b, simplify, approximate);
  return simplify ? normalize_value(result) : result;
}

}  // namespace

std::string add_value(const std::string& a, const std::string& b, int simplify, int& approximate) {
  int64_t x = 0, y = 0;
  if (read_written_integer(a, x) && read_written_integer(b, y)) return integer_text(x + y);
  if (a.empty() || a == "0" || b.empty() || b == "0" || both_plain_integers(a, b))
    return add_value_fresh(a, b, simplify, approximate);
  return remembered('+', {a, b}, simplify, approximate,
                    [&] { return add_value_fresh(a, b, simplify, approximate); });
}

namespace {

std::string subtract_value_fresh(const std::string& a, const std::string& b, int simplify, int& approximate) {
  // An undefined value minus itself is still undefined: an overflow in both
  // operands must not come out as 0.
  if (has(a, 'F') || has(b, 'F')) return "F";
  if (a == b) {
    if (has(a, '.')) approximate = -1;
    return "0";
  }
  return add_value(a, multiply_value("-1", b, unsimplified, approximate), simplify, approximate);
}

}  // namespace

std::string subtract_value(const std::string& a, const std::string& b, int simplify, int& approximate) {
  // Of two integers the product by -1 and the sum are answered at once; the
  // product already fails for the negated least integer.
  int64_t x = 0, y = 0;
  if (read_written_integer(a, x) && read_written_integer(b, y))
    return x == y ? "0" : fits_int32(-y) ? integer_text(x - y) : "F";
  if (a == b || both_plain_integers(a, b)) return subtract_value_fresh(a, b, simplify, approximate);
  return remembered('-', {a, b}, simplify, approximate,
                    [&] { return subtract_value_fresh(a, b, simplify, approximate); });
}

std::string cross_difference(const std::string& a, const std::string& b, const std::string& c,
                             const std::string& d) {
  int approximate = 0;
  return subtract_value(multiply_value(a, d, unsimplified, approximate),
                        multiply_value(b, c, unsimplified, approximate), simplified, approximate);
}

std::string add_coefficients(const std::string& a, const std::string& b, int simplify, int& approximate) {
  if (has(a, 'F') || has(b, 'F')) return "F";
  if (a.empty() || a == "0") return pass_through(b);
  if (b.empty() || b == "0") return pass_through(a);
  op_guard guard;
  if (guard.exhausted()) return "F";
  std::string a_first, a_k, a_r, a_rest, b_first, b_k, b_r, b_rest;
  int a_kind = split_fraction_parts(a, a_first, a_k, a_r, a_rest);
  int b_kind = split_fraction_parts(b, b_first, b_k, b_r, b_rest);
  std::string result;
  if (a_kind == kind_decimal || b_kind == kind_decimal) {
    if (approximate != -1) return "F";
    double x, y;
    if (!coefficients_as_numbers(a, b, x, y)) return "F";
    return format_number(x + y);
  }
  if (b_kind == kind_fraction) {
    std::string scaled = multiply_coefficients(a, b_r, unsimplified, approximate);
    result =
        divide_coefficients(add_coefficients(scaled, b_k, unsimplified, approximate), b_r, simplified, approximate);
  } else if (a_kind == kind_fraction) {
    result = add_coefficients(b, a, simplified, approximate);
  } else if (!a_rest.empty()) {
    result =
        add_coefficients(a_rest, add_coefficients(a_first, b, unsimplified, approximate), unsimplified, approximate);
  } else {
    double k = 0;
    if (!read_number(a_k, k) || has(a_k, 'F')) return "F";
    term_list_rec list;
    split_coefficient_terms(b, list);
    int i = 0;
    bool merged = false;
    for (; i < list.count; ++i) {
      if (list.parts[i] < a_r) break;
      if (list.parts[i] == a_r) {
        double other = 0;
        if (!read_number(list.coefficients[i], other)) return "F";
        std::string sum = format_number(k + other);
        if (sum == "F") return "F";
        if (sum == "0") {
          list.parts.erase(list.parts.begin() + i);
          list.coefficients.erase(list.coefficients.begin() + i);
          list.texts.erase(list.texts.begin() + i);
          --list.count;
        } else {
          list.coefficients[i] = sum;
        }
        merged = true;
        break;
      }
    }
    if (!merged) {
      list.parts.insert(list.parts.begin() + i, a_r);
      list.coefficients.insert(list.coefficients.begin() + i, a_k);
      list.texts.insert(list.texts.begin() + i, std::string());
      ++list.count;
    }
    result = join_root_terms(list);
  }
  return simplify ? coefficient_content(result) : result;
}

std::string subtract_coefficients(const std::string& a, const std::string& b, int simplify,
                                  int& approximate) {
  if (has(a, 'F') || has(b, 'F')) return "F";
  if (a == b) return "0";
  return add_coefficients(a, multiply_coefficients("@1", b, unsimplified, approximate), simplify, approximate);
}

}  // namespace arith
