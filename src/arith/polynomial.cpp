#include "arith/polynomial.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "arith/add.h"
#include "arith/common_factors.h"
#include "arith/detail.h"
#include "arith/divide.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/subexpressions.h"
#include "arith/sum_factors.h"
#include "arith/term_products.h"
#include "arith/terms.h"
#include "arith/value_string.h"

namespace arith {

using namespace detail;

namespace {

std::string product_of(const std::array<std::string, 4>& f) {
  int approximate = 0;
  std::string p = multiply_value(f[0], f[1], unsimplified, approximate);
  p = multiply_value(p, f[2], unsimplified, approximate);
  return multiply_value(p, f[3], simplified, approximate);
}

std::string nonempty(const std::string& text) { return text.empty() ? "0" : text; }

// Long division removes at least one term per step from sums that divide;
// sums that do not divide stop at the first quotient term of "0". The bound
// only guards text that does neither.
constexpr int kMostDivisionSteps = 64;
constexpr int kMostGcdRounds = 32;

// The degree of a term: how many letters its symbolic part multiplies.
int letter_degree(const std::string& term) {
  int degree = 0;
  for (char c : term) degree += c >= 'a' && c <= 'z' ? 1 : 0;
  return degree;
}

bool highest_degree(const std::string& value, int& degree) {
  degree = 0;
  term_list_rec list;
  if (!split_sum_terms(value, list)) return false;
  for (int i = 0; i < list.count; ++i) degree = std::max(degree, letter_degree(list.parts[i]));
  return true;
}

// The common factor in x is taken without a numeric factor: with whole
// coefficients that share no divisor. Euclid's remainders carry fractions and
// numbers picked up on the way; left in the factor they would give the
// cofactors fractional coefficients, and a sum of fractions over it would
// keep them in its numerator ("1/6x" + "1/xy" as "(1+1&6y)/xy").
std::string primitive_in_x(const std::string& value) {
  term_list_rec list;
  if (!split_sum_terms(value, list)) return value;
  if (list.count == 1) return list.parts[0];
  std::string multiple;
  if (!clear_coefficient_fractions(list, multiple)) return value;
  std::string content;
  if (!common_coefficient_factor(list, content)) return value;
  const std::string primitive = join_term_products(list);
  return has(primitive, 'F') ? value : primitive;
}

// The coefficients of a sum as a polynomial in x, its other letters set to
// fixed numbers of no special relation. False for a sum holding anything but
// numbers, pi and plain letters (roots of letters, references).
bool polynomial_at_fixed_letters(const std::string& value, std::vector<long double>& coefficients) {
  term_list_rec list;
  if (!split_sum_terms(value, list)) return false;
  coefficients.clear();
  for (int i = 0; i < list.count; ++i) {
    double k = 0;
    if (!numeric_value(list.coefficients[static_cast<size_t>(i)], k)) return false;
    long double term = k;
    size_t power = 0;
    for (char c : list.parts[static_cast<size_t>(i)]) {
      if (c == 'x') ++power;
      else if (c == '\\') term *= 3.14159265358979323846L;
      else if (c >= 'a' && c <= 'z') term *= 1.2718281828L + 0.1414213562L * (c - 'a');
      else if (c != '1') return false;
    }
    if (coefficients.size() <= power) coefficients.resize(power + 1, 0);
    coefficients[power] += term;
  }
  while (!coefficients.empty() && coefficients.back() == 0) coefficients.pop_back();
  return true;
}

// Whether two polynomials in x may share a factor in x: their resultant, the
// determinant of the Sylvester matrix, is then zero at any value of the other
// letters. Far from zero (against Hadamard's bound) it rules a common factor
// out, which spares the exact search its long divisions.
bool may_share_factor_in_x(const std::string& a, const std::string& b) {
  std::vector<long double> p, q;
  if (!polynomial_at_fixed_letters(a, p) || !polynomial_at_fixed_letters(b, q)) return true;
  if (p.size() < 2 || q.size() < 2) return false;
  const size_t m = p.size() - 1, n = q.size() - 1, size = m + n;
  std::vector<std::vector<long double>> rows(size, std::vector<long double>(size, 0));
  for (size_t r = 0; r < n; ++r)
    for (size_t k = 0; k <= m; ++k) rows[r][r + k] = p[m - k];
  for (size_t r = 0; r < m; ++r)
    for (size_t k = 0; k <= n; ++k) rows[n + r][r + k] = q[n - k];
  long double bound = 1;
  for (const auto& row : rows) {
    long double norm = 0;
    for (long double v : row) norm += v * v;
    bound *= std::sqrt(norm);
  }
  long double determinant = 1;
  for (size_t col = 0; col < size; ++col) {
    size_t pivot = col;
    for (size_t r = col + 1; r < size; ++r)
      if (std::fabs(rows[r][col]) > std::fabs(rows[pivot][col])) pivot = r;
    if (rows[pivot][col] == 0) return true;
    std::swap(rows[pivot], rows[col]);
    determinant *= rows[col][col];
    for (size_t r = col + 1; r < size; ++r) {
      const long double f = rows[r][col] / rows[col][col];
      for (size_t k = col; k < size; ++k) rows[r][k] -= f * rows[col][k];
    }
  }
  return !(std::fabs(determinant) > 1e-9L * bound);
}

}  // namespace

bool leading_term_quotient(const std::string& t1, const std::string& t2, std::string& q) {
  std::string k1, s1, k2, s2;
  split_term(t1, k1, s1);
  split_term(t2, k2, s2);
  int approximate = 0;
  const std::string k = divide_coefficients(k1, k2, simplified, approximate);
  if (has(k, 'F')) return false;
  std::string parts[2] = {s1, s2};
  std::string common;
  if (!cancel_common_symbolic_factor(parts, common)) return false;
  if (parts[1] != "1") {
    q = "0";
    return true;
  }
  q = nonempty(multiply_value(k, parts[0], simplified, approximate));
  return !has(q, 'F');
}

bool polynomial_division_step(const std::string& a, const std::string& b, std::string& q, std::string& r) {
  std::string a_first, a_coefficient, a_part, a_rest;
  std::string b_first, b_coefficient, b_part, b_rest;
  if (split_expression(a, a_first, a_coefficient, a_part, a_rest) == kind_fraction) return false;
  if (split_expression(b, b_first, b_coefficient, b_part, b_rest) == kind_fraction) return false;
  if (!leading_term_quotient(a_first, b_first, q)) return false;
  if (q == "0") {
    r = a;
    return true;
  }
  int approximate = 0;
  const std::string product = multiply_value(q, b, unsimplified, approximate);
  std::string p_first, p_coefficient, p_part, p_rest;
  split_expression(product, p_first, p_coefficient, p_part, p_rest);
  // Without the final normalisation the remainder stays a sum of terms, whose
  // fractional coefficients the next step divides term by term.
  r = subtract_value(nonempty(a_rest), nonempty(p_rest), unsimplified, approximate);
  return !has(r, 'F');
}

bool divide_polynomials(const std::string& a, const std::string& b, std::string& q, std::string& r) {
  // The first term in the written order is the constant one, so the division
  // runs from the lowest powers up. A dividend that b does not divide would
  // then give an endless series; a quotient term of higher degree than a
  // quotient can have (the degree of a less that of b) shows it, and the
  // division stops there with what is left as the remainder.
  int a_degree = 0, b_degree = 0;
  if (!highest_degree(a, a_degree) || !highest_degree(b, b_degree)) return false;
  const int quotient_degree = a_degree - b_degree;
  std::string quotient = "0";
  std::string dividend = a;
  for (int step = 0; step < kMostDivisionSteps; ++step) {
    std::string term, remainder;
    if (!polynomial_division_step(dividend, b, term, remainder)) return false;
    if (term == "0" || letter_degree(term) > quotient_degree) {
      q = quotient;
      r = dividend;
      return true;
    }
    int approximate = 0;
    quotient = add_value(quotient, term, unsimplified, approximate);
    if (remainder == "0") {
      q = quotient;
      r = "0";
      return true;
    }
    dividend = remainder;
  }
  return false;
}

bool polynomial_gcd_in_x(const std::string& a, const std::string& b, std::string& g, std::string& a_over_g,
                         std::string& b_over_g) {
  if (!has(a, 'x') || !has(b, 'x') || has(a, '[') || has(b, '[')) return false;
  if (!may_share_factor_in_x(a, b)) return false;
  std::string x = a, y = b;
  bool stalled = false;
  for (int round = 0; round < kMostGcdRounds; ++round) {
    std::string q, r;
    if (!divide_polynomials(x, y, q, r)) return false;
    if (r == "0" && q != "0") {
      // A divisor without x is a number: no common factor in x.
      if (!has(y, 'x')) return false;
      y = primitive_in_x(y);
      std::string rest_a, rest_b;
      if (!divide_polynomials(a, y, a_over_g, rest_a) || !divide_polynomials(b, y, b_over_g, rest_b)) return false;
      if (rest_a != "0" || rest_b != "0") return false;
      g = y;
      return true;
    }
    if (q == "0") {
      // Neither leading term divides the other: after trying both orders the
      // search ends.
      if (stalled) return false;
      stalled = true;
      r = x;
    } else {
      stalled = false;
    }
    x = y;
    y = r;
  }
  return false;
}

bool nth_root_of_letters(const std::string& letters, int n, std::string& root) {
  if (letters == "1") {
    root += "1";
    return true;
  }
  if (n <= 0 || letters.size() % static_cast<std::size_t>(n) != 0) return false;
  std::string found;
  for (std::size_t i = 0; i < letters.size();) {
    std::size_t run = 1;
    while (i + run < letters.size() && letters[i + run] == letters[i]) ++run;
    if (run % static_cast<std::size_t>(n) != 0) return false;
    found.append(run / static_cast<std::size_t>(n), letters[i]);
    i += run;
  }
  root += found;
  return true;
}

void cancel_common_factor(std::string& numerator, std::string& denominator, std::string& factor) {
  factor = "1";
  op_guard guard;
  if (guard.exhausted()) return;
  std::string g, a_over_g, b_over_g;
  if (polynomial_gcd_in_x(numerator, denominator, g, a_over_g, b_over_g)) {
    numerator = a_over_g;
    denominator = b_over_g;
    factor = g;
    return;
  }
  std::array<std::string, 4> n, d;
  int n_count = 0, d_count = 0;
  split_into_factors(numerator, n, n_count);
  split_into_factors(denominator, d, d_count);
  bool cancelled = false;
  std::string rest;
  int approximate = 0;
  for (int i = 0; i < 4; ++i) {
    if (n[i] == "1") continue;
    for (int j = i; j < 4; ++j) {
      if (d[j] == "1" || n[i] == "1") continue;
      bool reference = j == 0 && has(d[0], '[');
      if (!reference || n[i] == d[j]) {
        if (n[i] != d[j]) continue;
        factor = multiply_value(factor, n[i], simplified, approximate);
        n[i] = d[j] = "1";
        cancelled = true;
      } else if (radicands_of_term(d[0], rest) == n[i] && rest == "1") {
        // a / sqrt(a) = sqrt(a)
        factor = multiply_value(factor, d[0], simplified, approximate);
        n[i] = d[0];
        d[0] = "1";
        cancelled = true;
      }
    }
  }
  if (!cancelled) return;
  numerator = product_of(n);
  denominator = product_of(d);
}

}  // namespace arith
