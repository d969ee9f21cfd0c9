/*
 * Shared helpers for the arithmetic: reading coefficient texts as doubles, checking for a trailing
 * parenthesised group, denesting a square root through a quadratic, and reducing integer pairs and
 * coefficient pairs by a common factor. The int-returning routines report success as -1 and
 * failure as 0, so a "!" test catches only failure.
 */
#include "arith/support.h"

#include <cmath>
#include <cstdlib>

#include "arith/add.h"
#include "arith/common_factors.h"
#include "arith/detail.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/numeric.h"
#include "arith/parentheses.h"
#include "arith/quadratic.h"
#include "arith/square_root.h"
#include "arith/value_string.h"

namespace arith {

using namespace detail;

int ends_in_parenthesised_group(const std::string& term, bool coefficient_level) {
  if (!ends_with(term, ')')) return 0;
  if (has(term, coefficient_level ? '&' : '/')) return -1;
  size_t g = term.find('(');
  // The first sign of the level is searched for after the opening character, so a leading sign
  // does not count. With no such sign, the result is -1.
  size_t s = term.find_first_of(coefficient_level ? "#@" : "+-", 1);
  if (s == std::string::npos) return -1;
  if (g == std::string::npos || s < g) return 0;
  // The result is -1 only when the first "(" comes before every such sign and its group closes at
  // the term's last character.
  return find_closing_parenthesis(term, static_cast<int>(g) + 2) == static_cast<int>(term.size()) ? -1
                                                                                                 : 0;
}

int coefficient_to_number(const std::string& text, double& value, bool empty_is_one) {
  if (text.empty()) {
    value = empty_is_one ? 1 : 0;
    return -1;
  }
  std::string t = text;
  for (char& c : t) {
    if (c == '#') c = '+';
    else if (c == '@') c = '-';
  }
  if (has(t, '(')) return 0;
  // The text is split at the first sign after position 0, and both halves are added recursively.
  // "2'3@1" becomes "2'3-1", giving about 3.464 - 1 = 2.464.
  size_t sign = t.find_first_of("+-", 1);
  if (sign != std::string::npos) {
    double a = 0, b = 0;
    if (!coefficient_to_number(t.substr(0, sign), a, empty_is_one) ||
        !coefficient_to_number(t.substr(sign), b, empty_is_one))
      return 0;
    value = a + b;
    return -1;
  }
  size_t root = t.find('\'');
  if (root == std::string::npos) return read_number(t, value) ? -1 : 0;
  double b = 0, a = 1;
  if (!read_number(t.substr(root + 1), b) || b < 0) return 0;
  std::string before = t.substr(0, root);
  // A sign alone before the root is read as -1 or 1, so "-'2" gives about -1.414.
  if (before == "-") a = -1;
  else if (!before.empty() && before != "+" && !read_number(before, a)) return 0;
  value = a * std::sqrt(b);
  return -1;
}

int root_term_to_number(const std::string& text, double& value) {
  size_t root = text.find('\'');
  if (root == std::string::npos) {
    // Any character after 'A' in character order, which includes lowercase letters, fails the
    // conversion.
    for (char c : text)
      if (static_cast<unsigned char>(c) > 'A') return 0;
    bool found = false;
    value = leading_number(text, found);
    return -1;
  }
  double a = 0, b = 0;
  if (!root_term_to_number(text.substr(0, root), a) || !root_term_to_number(text.substr(root + 1), b) ||
      b < 0)
    return 0;
  value = a * std::sqrt(b);
  return -1;
}

std::string denest_square_root(const std::string& s, const std::string& p, const std::string& sign) {
  std::string r1, r2;
  int approximate = 0;
  // For 3 + 2'2 (x = 3, y = 2, r = 2), s = -3 and p = 2, so the roots should be 1 and 2, and the
  // result is 1 + '2.
  if (!solve_quadratic_or_linear("1", s, p, r1, r2, approximate)) return "F";
  if (r1.empty() || r2.empty() || has(r1, '\'') || has(r2, '\'')) return "F";
  std::string f, r;
  std::string root1 = square_root_of_coefficient(r1, approximate, f, r);
  std::string root2 = square_root_of_coefficient(r2, approximate, f, r);
  if (root1.empty() || root2.empty()) return "";
  if (root1 == "F" || root2 == "F" || root1 == "I" || root2 == "I") return "F";
  // With "-", the root of the smaller number is negated, so the result stays positive: 3 - 2'2
  // gives '2 - 1.
  if (sign == "-") {
    std::string& smaller = value_to_double(r1) < value_to_double(r2) ? root1 : root2;
    smaller = multiply_coefficients(smaller, "@1", unsimplified, approximate);
  }
  return add_coefficients(root1, root2, simplified, approximate);
}

bool reduce_pair_by_gcd(int32_t& p, int32_t& q, int32_t& factor) {
  if (p == 0) return false;
  // The values are held in 64 bits so that negating INT32_MIN cannot overflow.
  int64_t np = p, nq = q;
  if (np < 0) {
    np = -np;
    nq = -nq;
  }
  if (nq > INT32_MAX || nq < INT32_MIN || np > INT32_MAX) return false;
  // When q is 0, nothing is divided, so factor is 1 or -1.
  if (nq != 0) {
    int64_t g = gcd_long(static_cast<int32_t>(np), static_cast<int32_t>(nq));
    if (g == 0) return false;
    np /= g;
    nq /= g;
  }
  // For p = -6 and q = 4, the results are p = 3, q = -2 and factor = -2.
  factor = static_cast<int32_t>(p / np);
  p = static_cast<int32_t>(np);
  q = static_cast<int32_t>(nq);
  return true;
}

bool common_factor_of_two_coefficients(std::string& a, std::string& b, std::string& factor) {
  std::string pair[2] = {a, b};
  // a and b change only when the cancellation succeeds.
  if (!cancel_common_coefficient_factor(pair, factor, simplified, 0)) return false;
  a = pair[0];
  b = pair[1];
  return true;
}

}  // namespace arith
