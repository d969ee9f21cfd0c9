/*
 * Reduces p : q to lowest terms in place, moving a minus sign from p onto q.
 */
#include "figure/fractions.h"

#include <numeric>

namespace figure {

void reduce_fraction(int& p, int& q) {
  if (p < 0) {
    p = -p;
    q = -q;
  }
  if (p == 0 || q == 0) return;
  const int divisor = std::gcd(p, q);
  p /= divisor;
  q /= divisor;
}

}  // namespace figure
