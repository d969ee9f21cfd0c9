// Canonical scaling of coefficients: the four coefficients of a linear
// relation, and the coefficients of an equation freed of their common factor.
#pragma once

#include <string>

namespace arith {

// Frees four coefficients of their common integer and root factor, which is
// multiplied into the running multiplier ("" reads as "1"). Forms other than
// whole numbers and single root terms are left as they are.
bool normalize_four_coefficients(std::string& c1, std::string& c2, std::string& c3, std::string& c4,
                                 std::string& multiplier);

// Brings four coefficients to the one form the relation stores keep: no
// fractions, no common factor, the first not negative. factor is scaled so
// that factor*ci stays what it was for every i ("" reads as "1").
int normalize_coefficients(std::string& c1, std::string& c2, std::string& c3, std::string& c4,
                           std::string& factor, int simplify);

}  // namespace arith
