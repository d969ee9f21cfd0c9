// Equations in one unknown: linear equations in any named unknown, quadratic
// equations given by their coefficients or as a value in "x", and the counts
// the callers use to choose a solver.
#pragma once

#include <string>

namespace arith {

// Roots of a*t*t + b*t + c = 0 with the root of the discriminant added first;
// 0 when the discriminant is negative or a root cannot be formed, else -1.
int solve_quadratic(const std::string& a, const std::string& b, const std::string& c, std::string& root1,
                    std::string& root2, int& approximate);

// The value of the unknown that makes a - b = 0, read as linear in it.
std::string solve_linear_for_unknown(const std::string& a, const std::string& b, const std::string& unknown);

// Splits a sum into the coefficient of the unknown (the terms holding it,
// divided by it) and the constant (the other terms).
void collect_terms_in_unknown(const std::string& sum, const std::string& unknown, std::string& coefficient,
                              std::string& constant);

// The value of the unknown that makes a = b, fractions cleared first.
std::string solve_equation_for_unknown(const std::string& a, const std::string& b, const std::string& unknown);

// The coefficients of x*x, x and 1 of the equation value = 0; false when the
// value is not of that form.
bool quadratic_coefficients_in_x(const std::string& value, std::string& a, std::string& b, std::string& c);

// Solves value = 0 as a quadratic (or linear) equation in x.
int solve_quadratic_in_x(const std::string& value, std::string& root1, std::string& root2);

// The number of "x" in a symbolic part; factor receives the product of the
// other pieces of the part.
int power_of_unknown(const std::string& part, std::string& factor);

// 1 when a term holds "x" (looking into the radicands of its references), 2
// when its radicands hold it squared, 0 otherwise.
int count_unknown_in_term(const std::string& term);

// 1 when the value is linear in x as far as its first two terms show, else 0.
int count_unknown_in_value(const std::string& value);

}  // namespace arith
