#include "arith/conjugate.h"

#include "arith/add.h"
#include "arith/detail.h"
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
    std::string second, c2, s2, rest2;
    split_expression(rest, second, c2, s2, rest2);
    if (!rest2.empty()) return 0;
    // Only a root in a symbolic part leaves with the conjugate; numeric roots
    // stand in the coefficient groups of single terms.
    if (!has(symbolic, '\'') && !has(s2, '\'')) return 0;
    multiplier = subtract_value(first, second, -1, approximate);
    product = subtract_value(multiply_value(first, first, 0, approximate),
                             multiply_value(second, second, 0, approximate), -1, approximate);
  } else {
    std::string mk, pk, ms, ps;
    if (!rationalizing_factor(coefficient, mk, pk)) return 0;
    split_at_root_factor(symbolic, ms, ps);
    multiplier = multiply_value(mk, ms, -1, approximate);
    product = multiply_value(pk, ps, -1, approximate);
  }
  if (starts_with(product, '-')) {
    multiplier = multiply_value(multiplier, "-1", -1, approximate);
    product = multiply_value(product, "-1", -1, approximate);
  }
  return has(multiplier, 'F') || has(product, 'F') ? 0 : -1;
}

}  // namespace arith
