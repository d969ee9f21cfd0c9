// Small routines shared by the arithmetic and the rest of the program.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace arith {

// The fact subsystem and the prover order numbers with these two.
inline void swap_int(int& a, int& b) { std::swap(a, b); }
inline uint8_t larger_byte(uint8_t a, uint8_t b) { return a > b ? a : b; }

// -1 when term ends with ")" closing a group opened before any inner sign of
// the level: coefficient level ("#", "@", bar "&") or outer level ("+", "-",
// bar "/").
int ends_in_parenthesised_group(const std::string& term, bool coefficient_level);
// Numeric value of a coefficient group of plain root terms; 0 when it holds a
// "(" or is no number.
int coefficient_to_number(const std::string& text, double& value, bool empty_is_one);
int root_term_to_number(const std::string& text, double& value);
// Root of x + y'r as 'r1 +- 'r2, given s = -x and p = y*y*r/4; "F" when the
// roots are not rational, "" on another failure.
std::string denest_square_root(const std::string& s, const std::string& p, const std::string& sign);
// Divides p and q by their gcd with p made positive; factor becomes the old p
// over the new p. False for p = 0 or a result beyond 32 bits.
bool reduce_pair_by_gcd(int32_t& p, int32_t& q, int32_t& factor);
bool common_factor_of_two_coefficients(std::string& a, std::string& b, std::string& factor);

}  // namespace arith
