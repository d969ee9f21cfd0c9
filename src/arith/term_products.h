// Products of terms: the coefficient written before a symbolic part, products
// of symbolic parts, and a term seen as up to four factors.
#pragma once

#include <array>
#include <string>

namespace arith {

std::string multiply_coefficient_into_term(const std::string& coefficient, const std::string& symbolic,
                                           int simplify);
// "" when a part holds "/", "F" on a failure.
std::string multiply_symbolic_parts(const std::string& a, const std::string& b);
// Multiplies a leading signed factor into a final parenthesised sum:
// -(a+b) becomes -a-b.
void expand_factor_over_sum(std::string& text);
bool split_into_factors(const std::string& term, std::array<std::string, 4>& factors, int& count);
// y'x gives the root factor 'x and the part times it, yx.
void split_at_root_factor(const std::string& part, std::string& root_factor, std::string& product);

}  // namespace arith
