#include "arith/divide.h"

#include <array>

#include "arith/add.h"
#include "arith/coefficient_normalization.h"
#include "arith/common_factors.h"
#include "arith/conjugate.h"
#include "arith/detail.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/numeric.h"
#include "arith/parentheses.h"
#include "arith/polynomial.h"
#include "arith/subexpressions.h"
#include "arith/sum_factors.h"
#include "arith/support.h"
#include "arith/term_products.h"
#include "arith/terms.h"
#include "arith/value_string.h"

namespace arith {

using namespace detail;

namespace {

bool is_compound(const std::string& s) { return has_any_from(s, "-+#@", 1); }

// Replaces x and y by their cofactors when they share a factor.
void cancel_pair(std::string& x, std::string& y) {
  std::string factor, x_reduced, y_reduced;
  if (try_common_factor(x, y, factor, x_reduced, y_reduced)) {
    x.swap(x_reduced);
    y.swap(y_reduced);
  }
}

// Numerator and denominator joined with the parentheses a compound part
// needs; a denominator of "1" leaves the numerator alone.
std::string fraction_text(const std::string& n, const std::string& d) {
  if (d == "1") return n;
  std::string den = parenthesize_compound(d);
  if (n == "1") return "1/" + den;
  return parenthesize_compound(n) + "/" + den;
}

std::string product_of(const std::array<std::string, 4>& f, int simplify, int& approximate) {
  std::string p = multiply_value(f[0], f[1], unsimplified, approximate);
  p = multiply_value(p, f[2], unsimplified, approximate);
  return multiply_value(p, f[3], simplify, approximate);
}

// A divisor whose symbolic part holds a reference (or both signs): equal
// factors of dividend and divisor cancel, a reference's radicand in the
// dividend leaves the root, and otherwise the root is moved up.
std::string divide_by_factors(const std::string& a, const std::string& b, const std::string& c_b,
                              const std::string& t_b, int& approximate) {
  std::array<std::string, 4> n;
  int n_count = 0;
  split_into_factors(a, n, n_count);
  if (has(t_b, '[')) {
    std::string letters;
    std::string radicand = radicands_of_term(t_b, letters);
    std::string references;
    for (size_t i = 0; i < t_b.size(); ++i) {
      if (t_b[i] != '[') continue;
      size_t close = t_b.find(']', i);
      if (close == std::string::npos) break;
      references += t_b.substr(i, close - i + 1);
      i = close;
    }
    std::string denominator = multiply_value(c_b, letters, unsimplified, approximate);
    for (auto& f : n) {
      if (f == b) {
        f = "1";
        return product_of(n, simplified, approximate);
      }
      if (f == radicand) {
        f = references;  // R / sqrt(R) = sqrt(R)
        return divide_value(product_of(n, unsimplified, approximate), denominator, simplified, approximate);
      }
    }
    std::string numerator =
        multiply_value(product_of(n, unsimplified, approximate), references, unsimplified, approximate);
    return divide_value(numerator, multiply_value(denominator, radicand, unsimplified, approximate), simplified,
                        approximate);
  }
  std::array<std::string, 4> d;
  int d_count = 0;
  split_into_factors(b, d, d_count);
  for (auto& x : n)
    for (auto& y : d)
      if (x != "1" && x == y) x = y = "1";
  std::string result = product_of(n, simplified, approximate);
  for (const auto& y : d)
    if (y != "1") result = divide_value(result, y, simplified, approximate);
  return result;
}

std::string divide_fractions(int a_kind, int b_kind, const std::string& a, const std::string& b,
                             std::string a_num, std::string a_den, std::string b_num, std::string b_den,
                             int& approximate) {
  if (b_kind != kind_fraction) {
    // A/B divided by the sum s.
    if (b == a_num) return divide_value("1", a_den, unsimplified, approximate);
    std::string s = b;
    cancel_pair(a_num, s);
    return divide_value(a_num, multiply_value(s, a_den, unsimplified, approximate), unsimplified, approximate);
  }
  if (a_kind != kind_fraction) {
    // s divided by C/D.
    if (a == b_num) {
      strip_outer_parentheses(b_den);
      return b_den;
    }
    std::string s = a, factor;
    cancel_pair(s, b_num);
    cancel_common_factor(b_den, b_num, factor);
    return divide_value(multiply_value(b_den, s, unsimplified, approximate), b_num, unsimplified, approximate);
  }
  if (a_num == b_num) return divide_value(b_den, a_den, unsimplified, approximate);
  if (a_den == b_den) return divide_value(a_num, b_num, unsimplified, approximate);
  cancel_pair(a_num, b_num);
  cancel_pair(a_den, b_den);
  return divide_value(multiply_value(a_num, b_den, unsimplified, approximate),
                      multiply_value(a_den, b_num, unsimplified, approximate), unsimplified, approximate);
}

// The dividend a (a sum of several terms) over the single term c_b t_b.
std::string divide_sum_by_term(const std::string& a, std::string c_b, std::string t_b, int simplify,
                               int& approximate) {
  term_list_rec list;
  if (!split_sum_terms(a, list)) return "F";
  std::string numerator;
  if (list.count == 1) {
    std::string k = list.coefficients[0], u = list.parts[0];
    if (!has(c_b, '.') && !has(k, '.')) {
      std::string groups[2] = {c_b, k}, parts[2] = {t_b, u}, factor;
      if (!cancel_common_coefficient_factor(groups, factor, simplified, 0)) return "F";
      if (!cancel_common_symbolic_factor(parts, factor)) return "F";
      c_b = groups[0];
      k = groups[1];
      t_b = parts[0];
      u = parts[1];
    } else {
      k = divide_coefficients(k, c_b, simplified, approximate);
      c_b = "1";
    }
    numerator = multiply_value(k, u, simplified, approximate);
  } else {
    // Fractions among the coefficients are cleared into the divisor first:
    // a numerator of whole coefficients is the written form of a quotient.
    std::string g, h, factor, multiple;
    if (clear_coefficient_fractions(list, multiple) && multiple != "1")
      c_b = multiply_coefficients(c_b, multiple, simplified, approximate);
    if (!common_coefficient_factor(list, g)) return "F";
    common_letter_factor(list, h);
    std::string groups[2] = {c_b, g}, parts[2] = {t_b, h};
    if (!cancel_common_coefficient_factor(groups, factor, simplified, 0)) return "F";
    if (h != "1" && t_b != "1" && !cancel_common_symbolic_factor(parts, factor)) return "F";
    c_b = groups[0];
    t_b = parts[0];
    std::string f = multiply_value(groups[1], parts[1], simplified, approximate);
    for (int i = 0; i < list.count; ++i) {
      std::string term = multiply_value(multiply_value(list.coefficients[i], list.parts[i], simplified, approximate), f,
                                        simplified, approximate);
      if (i == 0 || term.empty() || term[0] == '-' || term[0] == '@' || term[0] == '#') numerator += term;
      else numerator += "+" + term;
    }
  }
  std::string e = multiply_value(c_b, t_b, simplified, approximate);
  if (e == "1") return numerator;
  if (list.count == 1) return join_fraction(numerator, e);
  return "(" + numerator + ")/" + e;
}

std::string divide_terms(std::string c_a, std::string t_a, std::string c_b, std::string t_b,
                         int& approximate) {
  std::string parts[2] = {t_b, t_a}, groups[2] = {c_b, c_a}, factor;
  if (t_a != "1" && t_b != "1") cancel_common_symbolic_factor(parts, factor);
  if (!cancel_common_coefficient_factor(groups, factor, simplified, approximate)) return "F";
  std::string e = multiply_coefficient_into_term(groups[0], parts[0], simplified);
  std::string n = multiply_coefficient_into_term(groups[1], parts[1], simplified);
  if (has(e, 'F') || has(n, 'F')) return "F";
  // A number is written with "/": "&" belongs inside a term before its
  // letters, and a group read as a whole value reads only its last root
  // term over the bar.
  if (e == "1") return parts[1] == "1" && has(n, '&') ? normalize_value(n) : n;
  // A multiple of pi over a number keeps "\\" last, as the sums of such
  // multiples write it: pi over 2 is "1&2\\", whether halved or summed.
  if (parts[0] == "1" && ends_with(parts[1], '\\')) {
    const std::string c = divide_coefficients(groups[1], groups[0], simplified, approximate);
    if (!has(c, 'F')) return multiply_coefficient_into_term(c, parts[1], simplified);
  }
  std::string num = is_compound(n) ? "(" + n + ")" : n;
  std::string den = is_compound(e) ? "(" + e + ")" : e;
  return num + "/" + den;
}

bool is_single_term(const std::string& value) {
  const split_parts s = split_value(value);
  return s.kind != kind_fraction && s.rest.empty();
}

std::string divide_sums(std::string a, std::string b, int simplify, int& approximate) {
  std::string f_a, f_b;
  common_factor_of_sum(a, f_a);
  common_factor_of_sum(b, f_b);
  if (has(a, 'F') || has(b, 'F')) return "F";
  // A dividend of one term is all common factor; kept whole, its numbers and
  // letters would never meet the divisor's ("2" over "4+4x" must reduce as
  // "1" over "2+2x" does).
  std::string first, c, t, rest;
  if (split_expression(a, first, c, t, rest) != kind_fraction && rest.empty()) {
    f_a = multiply_value(f_a, a, unsimplified, approximate);
    a = "1";
  }
  if (f_a == f_b && f_a != "1") f_a = f_b = "1";
  if (a == b) a = b = "1";
  std::string factor;
  cancel_common_factor(a, b, factor);
  if (f_a != "1" && f_b != "1") {
    std::string terms[2] = {f_b, f_a};
    if (cancel_common_term_factor(terms, factor, simplified, approximate)) {
      f_b = terms[0];
      f_a = terms[1];
    }
  }
  a = multiply_value(a, f_a, unsimplified, approximate);
  b = multiply_value(b, f_b, unsimplified, approximate);
  std::array<std::string, 4> n, d;
  int n_count = 0, d_count = 0;
  if (split_into_factors(a, n, n_count) && split_into_factors(b, d, d_count)) {
    for (auto& x : n)
      for (auto& y : d)
        if (x != "1" && x == y) x = y = "1";
    // The numeric coefficients stand first; their quotient is reduced to
    // numerator over denominator.
    // Only numbers are reduced here; a factor that stayed a whole sum (one
    // with references has no letters to split off) would send the quotient
    // back into this division until the call budget ran out.
    if ((n[0] != "1" || d[0] != "1") && is_single_term(n[0]) && is_single_term(d[0])) {
      std::string c1 = d[0], c2 = n[0], none1 = "0", none2 = "0", scale;
      if (normalize_coefficients(c1, c2, none1, none2, scale, unsimplified)) {
        d[0] = c1;
        n[0] = c2;
      }
    }
    a = product_of(n, simplify, approximate);
    b = product_of(d, simplify, approximate);
    if (b == "1") return a;
  }
  if (has(a, 'F') || has(b, 'F')) return "F";
  // A divisor left as a single term (a root such as '3 among them) is divided
  // as one, which reduces the numbers and clears the root from it.
  if (split_expression(b, first, c, t, rest) != kind_fraction && rest.empty())
    return divide_value(a, b, simplify, approximate);
  return fraction_text(a, b);
}

}  // namespace

namespace {

std::string integer_quotient(int64_t x, int64_t y) {
  if (!reduce_integer_fraction(x, y)) return "F";
  return y == 1 ? std::to_string(x) : std::to_string(x) + "/" + std::to_string(y);
}

std::string divide_value_fresh(const std::string& a, const std::string& b, int simplify, int& approximate) {
  if (has(a, '.') || has(b, '.')) approximate = -1;
  if (has(a, 'F') || has(b, 'F') || b == "0") return "F";
  if (a.empty() || a == "0") return "0";
  if (b == "1") return a;
  if (b == "-1" || b == "@1") return multiply_value(a, "-1", simplify, approximate);
  if (a == b) return "1";
  if (b == "P" || b == "N") {
    if (a == "P" || a == "N") return a == b ? "1" : "N";
    bool found = false;
    double v = leading_number(decimal_value_text(a), found);
    if (!found || v == 0) return "F";
    return (v > 0) == (b == "P") ? "P" : "N";
  }
  if (b.empty()) return "F";
  int64_t x = 0, y = 0;
  if (read_plain_integer(a, x) && read_plain_integer(b, y) && fits_int32(x) && fits_int32(y))
    return integer_quotient(x, y);
  op_guard guard;
  if (guard.exhausted()) return "F";
  // For a fraction the coefficient and symbolic outputs hold numerator and
  // denominator.
  std::string a_first, c_a, t_a, a_rest, b_first, c_b, t_b, b_rest;
  int a_kind = split_expression(a, a_first, c_a, t_a, a_rest);
  int b_kind = split_expression(b, b_first, c_b, t_b, b_rest);
  std::string result;
  if (a_kind == kind_fraction || b_kind == kind_fraction) {
    // Parentheses around a numerator or denominator would be passed through.
    if (a_kind == kind_fraction) {
      strip_outer_parentheses(c_a);
      strip_outer_parentheses(t_a);
    }
    if (b_kind == kind_fraction) {
      strip_outer_parentheses(c_b);
      strip_outer_parentheses(t_b);
    }
    result = divide_fractions(a_kind, b_kind, a, b, c_a, t_a, c_b, t_b, approximate);
  } else if (!b_rest.empty()) {
    return divide_sums(a, b, simplify, approximate);
  } else if (has(t_b, '[') || (has_from(t_b, '+', 1) && has_from(t_b, '-', 1))) {
    return divide_by_factors(a, b, c_b, t_b, approximate);
  } else if (has(b_first, '\'')) {
    std::string m, product;
    if (!conjugate_factor(b, m, product) || product == b) return join_fraction(a, b);
    return divide_value(multiply_value(a, m, unsimplified, approximate), product, simplified, approximate);
  } else if (!a_rest.empty()) {
    result = divide_sum_by_term(a, c_b, t_b, simplify, approximate);
  } else {
    result = divide_terms(c_a, t_a, c_b, t_b, approximate);
  }
  return simplify ? normalize_value(result) : result;
}

}  // namespace

std::string divide_value(const std::string& a, const std::string& b, int simplify, int& approximate) {
  // The first lines of the whole operation for two integers: a zero divisor
  // fails, and a zero or an equal dividend (the least integer among them,
  // whose gcd with itself does not fit) is answered before any gcd.
  int64_t x = 0, y = 0;
  if (read_written_integer(a, x) && read_written_integer(b, y))
    return y == 0 ? "F" : x == 0 ? "0" : x == y ? "1" : integer_quotient(x, y);
  if (a.empty() || a == "0" || b == "0" || b == "1" || a == b || both_plain_integers(a, b))
    return divide_value_fresh(a, b, simplify, approximate);
  return remembered('/', {a, b}, simplify, approximate,
                    [&] { return divide_value_fresh(a, b, simplify, approximate); });
}

namespace {

// Reduces numerator k and denominator d by their gcd with d made positive.
bool reduce_fraction(int32_t& k, int32_t& d) {
  int32_t factor = 0;
  return reduce_pair_by_gcd(d, k, factor);
}

std::string over(const std::string& numerator, int32_t d) {
  if (d == 1) return numerator;
  return numerator + "&" + std::to_string(d);
}

std::string rationalise(const std::string& a, const std::string& b, int& approximate, bool& ok) {
  std::string m, p;
  ok = rationalizing_factor(b, m, p) && !has(p, '\'') && p != b;
  if (!ok) return "F";
  return divide_coefficients(multiply_coefficients(a, m, unsimplified, approximate), p, unsimplified, approximate);
}

std::string decimal_quotient(const std::string& a, const std::string& b) {
  double x, y;
  if (!coefficients_as_numbers(a, b, x, y) || y == 0) return "F";
  return format_number(x / y);
}

std::string divide_coefficient_parts(const std::string& a, const std::string& b, int& approximate) {
  std::string a_first, a_k, a_r, a_rest, b_first, b_k, b_r, b_rest;
  int a_kind = split_fraction_parts(a, a_first, a_k, a_r, a_rest);
  int b_kind = split_fraction_parts(b, b_first, b_k, b_r, b_rest);
  if (has(a_k, 'F') || has(b_k, 'F')) return "F";
  if (a_kind == kind_decimal || b_kind == kind_decimal) return decimal_quotient(a, b);
  bool ok = false;
  if (b_kind == kind_root_term) {
    std::string r = rationalise(a, b, approximate, ok);
    return ok ? r : decimal_quotient(a, b);
  }
  if (a_kind == kind_fraction && b_kind == kind_fraction)
    return divide_coefficients(multiply_value(b_r, a_k, unsimplified, approximate),
                               multiply_coefficients(a_r, b_k, unsimplified, approximate), unsimplified, approximate);
  if (a_kind == kind_fraction)
    return divide_coefficients(a_k, multiply_coefficients(a_r, b, unsimplified, approximate), unsimplified,
                               approximate);
  if (b_kind == kind_fraction)
    return divide_coefficients(multiply_value(b_r, a, unsimplified, approximate), b_k, unsimplified, approximate);
  // A divisor with roots is made rational first.
  if (!b_rest.empty() || b_r != "1") {
    std::string r = rationalise(a, b, approximate, ok);
    return ok ? r : decimal_quotient(a, b);
  }
  int32_t d = 0;
  if (!read_int32(b_k, d) || d == 0 || d == INT32_MIN) return "F";
  // The sign goes above the bar: a bar followed by "-" would cut the group
  // in two as a term sign.
  if (d < 0) {
    return divide_coefficient_parts(multiply_coefficients(a, "@1", unsimplified, approximate), std::to_string(-d),
                                    approximate);
  }
  if (a_kind == kind_root_term) {
    int32_t k = 0;
    if (!read_int32(a_k, k) || !reduce_fraction(k, d)) return "F";
    return over(make_root_term(std::to_string(k), a_r), d);
  }
  if (!a_rest.empty()) {
    // A group whose root terms share a whole number is written as that
    // number times its primitive group, so that the number meets the
    // divisor: 42'3#18 over 6 is 7'3#3, not a fraction that was never reduced.
    std::string grouped = a;
    if (!has(a, '(')) {
      std::string content = coefficient_content(a);
      int32_t whole = 0;
      size_t at = content.find('(');
      if (at != std::string::npos && read_int32(std::string_view(content).substr(0, at), whole)) grouped = content;
    }
    size_t open = grouped.find('(');
    if (open == std::string::npos) {
      bool both = has(a, '@') && has(a, '#');
      return (both ? a : "(" + a + ")") + "&" + std::to_string(d);
    }
    std::string prefix = grouped.substr(0, open);
    int32_t f = 0;
    if (prefix.empty()) f = 1;
    else if (prefix == "-" || prefix == "@") f = -1;
    else if (!read_int32(prefix, f)) return "F";
    if (f == 0) return grouped + "&" + std::to_string(d);
    int32_t factor = 0;
    if (!reduce_pair_by_gcd(d, f, factor)) return "F";
    std::string group = grouped.substr(open);
    return over((f == 1 ? "" : f == -1 ? "-" : std::to_string(f)) + group, d);
  }
  int32_t k = 0;
  if (!read_int32(a_k, k) || !reduce_fraction(k, d)) return "F";
  return over(std::to_string(k), d);
}

}  // namespace

std::string divide_coefficients(const std::string& a, const std::string& b, int simplify,
                                int& approximate) {
  if (a == b) return "1";
  if (a == "0") return "0";
  if (has(a, 'F') || a.empty() || b == "0" || b.empty() || has(b, 'F')) return "F";
  if (b == "1") return a;
  if (b == "-1" || b == "@1") return multiply_coefficients("-1", a, simplify, approximate);
  op_guard guard;
  if (guard.exhausted()) return "F";
  std::string result = divide_coefficient_parts(a, b, approximate);
  return simplify ? coefficient_content(result) : result;
}

}  // namespace arith
