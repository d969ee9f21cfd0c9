#include "arith/polynomial.h"

#include <array>

#include "arith/detail.h"
#include "arith/multiply.h"
#include "arith/subexpressions.h"
#include "arith/term_products.h"

namespace arith {

using namespace detail;

namespace {

std::string product_of(const std::array<std::string, 4>& f) {
  int approximate = 0;
  std::string p = multiply_value(f[0], f[1], 0, approximate);
  p = multiply_value(p, f[2], 0, approximate);
  return multiply_value(p, f[3], -1, approximate);
}

}  // namespace

void cancel_common_factor(std::string& numerator, std::string& denominator, std::string& factor) {
  factor = "1";
  op_guard guard;
  if (guard.exhausted()) return;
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
        factor = multiply_value(factor, n[i], -1, approximate);
        n[i] = d[j] = "1";
        cancelled = true;
      } else if (radicands_of_term(d[0], rest) == n[i] && rest == "1") {
        // a / sqrt(a) = sqrt(a)
        factor = multiply_value(factor, d[0], -1, approximate);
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
