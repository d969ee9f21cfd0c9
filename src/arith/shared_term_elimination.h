// Two linear relations over the same terms, c1·T1 + c2·T2 + c3·T3 + c4·T4 = v
// and a stored one with other values: the first term is eliminated so that
// what the two say together can be stored as a shorter relation.
#pragma once

#include <array>
#include <string>

namespace arith {

// Coefficients c1 to c4, then the value.
using relation_values = std::array<std::string, 5>;

// The relation left once T1 is eliminated from `fresh` and `stored`:
// left[i] = c1·s(i+1) - s1·c(i+1) for the coefficients of T2, T3, T4 and
// left[3] = c1·sv - s1·v for the value. Coefficients and value may hold
// the unknown "x": the relation left holds for x as it stands. False when
// no term is left and the value holds x: then the two relations say what
// x is, left[3] = 0.
bool eliminate_shared_term(const relation_values& fresh, const relation_values& stored,
                           std::array<std::string, 4>& left);

}  // namespace arith
