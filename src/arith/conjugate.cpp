#include "arith/conjugate.h"

#include "arith/add.h"
#include "arith/coefficient_normalization.h"
#include "arith/detail.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "arith/sum_factors.h"
#include "arith/term_products.h"
#include "arith/value_string.h"

namespace arith {

using namespace detail;

int conjugate_factor(const std::string& value, std::string& multiplier, std::string& product) {
  std::string first, coefficient, symbolic, rest;
  if (split_expression(value, first, coefficient, symbolic, rest) == kind_fraction) return 0;
  int approximate = 0;
  if (!rest.empty()) {
    std::string t1, t2, c2, s2, rest2;
    split_expression(rest, t2, c2, s2, rest2);
    if (!rest2.empty()) return 0;
    // The pair is first freed of its common factor f (value = f(t1 + t2)), so
    // that the multiplier stays as small as the value allows.
    t1 = first;
    std::string none1, none2, f;
    if (!normalize_coefficients(t1, t2, none1, none2, f, unsimplified)) return 0;
    std::string c1, p1;
    split_term(t1, c1, p1);
    split_term(t2, c2, s2);
    const bool root_in_letters = has(p1, '\'') || has(s2, '\'');
    if (!root_in_letters || has(f, '\'')) {
      // Numeric roots stand in the coefficient groups; only a root in the
      // common factor can then be cleared, by the factor's own multiplier.
      std::string m_f, p_f;
      if (!has(f, '\'') || !conjugate_factor(f, m_f, p_f) || m_f == "1") return 0;
      multiplier = m_f;
      product = multiply_value(p_f, add_value(t1, t2, unsimplified, approximate), simplified, approximate);
    } else {
      multiplier = subtract_value(t1, t2, simplified, approximate);
      std::string squares = subtract_value(multiply_value(t1, t1, unsimplified, approximate),
                                           multiply_value(t2, t2, unsimplified, approximate), simplified, approximate);
      product = multiply_value(f, squares, simplified, approximate);
    }
  } else {
    std::string mk, pk, ms, ps;
    if (!rationalizing_factor(coefficient, mk, pk)) return 0;
    split_at_root_factor(symbolic, ms, ps);
    multiplier = multiply_value(mk, ms, simplified, approximate);
    product = multiply_value(pk, ps, simplified, approximate);
  }
  if (starts_with(product, '-')) {
    multiplier = multiply_value(multiplier, "-1", simplified, approximate);
    product = multiply_value(product, "-1", simplified, approximate);
  }
  return has(multiplier, 'F') || has(product, 'F') ? 0 : -1;
}

}  // namespace arith
