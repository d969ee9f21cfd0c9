// Long division of sums, their greatest common divisor in x, the
// cancellation of the common factor of a numerator and a denominator, and the
// n-th root of a product of letters.
#pragma once

#include <string>

namespace arith {

// Both texts are replaced by their reduced forms: by their cofactors when
// they have a greatest common divisor in x, else with their equal factors
// cancelled. factor receives what was cancelled ("1" when nothing was).
void cancel_common_factor(std::string& numerator, std::string& denominator, std::string& factor);

// q = t1 / t2 for two single terms when the symbolic part of t2 divides that
// of t1, else "0"; false when an operation fails.
bool leading_term_quotient(const std::string& t1, const std::string& t2, std::string& q);

// One step of long division: the quotient term q of the first terms and the
// remainder r = a - q*b.
bool polynomial_division_step(const std::string& a, const std::string& b, std::string& q, std::string& r);

// Long division of a by b: quotient q and remainder r.
bool divide_polynomials(const std::string& a, const std::string& b, std::string& q, std::string& r);

// Greatest common divisor in x of two sums, and the two cofactors.
bool polynomial_gcd_in_x(const std::string& a, const std::string& b, std::string& g, std::string& a_over_g,
                         std::string& b_over_g);

// Appends to root the n-th root of a product of letters: each run of equal
// letters must be a multiple of n long. False when the root is not exact.
bool nth_root_of_letters(const std::string& letters, int n, std::string& root);

}  // namespace arith
