// Terms read as one fraction of base quantities, and an expression in the
// unknown "x" made ready for the equation solver.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "facts/data/reason_records.h"

namespace facts {

// An operand of a term: its two numbers (a quantity's value and kind).
using term_factor = std::array<int, 2>;

// Appends the factors of term `term` to the two lists: what multiplies to
// `numerator`, what divides to `denominator`, sub-terms read the same way
// (plain operands before sub-terms, left before right). 1 when the term is
// a product or quotient (or one quantity) all the way down; 0 otherwise,
// and for a number naming no term, the lists then possibly holding part of
// the factors.
int simplify_term_operands(int term, std::vector<term_factor>& numerator, std::vector<term_factor>& denominator);

// Prepares expression = 0 for the solver: of a product the first factor is
// made ready here and each further one holding x is solved and recorded
// (the last such result byte is given); a root of an expression in x
// standing in the first of two terms is removed by squaring (T + S = 0
// becomes T·T - S·S = 0). Gives 0
// with `result_text` the expression to solve (or left as it was when the
// root stands in the second term), 1 with `result_text` empty when the
// expression is too complex (more roots of x, or more terms).
int solve_expression_in_x(const std::string& expression, const reason_rec& reason, std::string& result_text);

}  // namespace facts
