// Two squares of segments in one equation, with equal or opposite
// coefficients and a common end point, written shorter: along one line a
// difference of squares becomes products of the line's pieces; across a
// right angle a sum or difference becomes the square of the third side.
#pragma once

#include <string>

#include "facts/data/reason_records.h"

namespace combine {

// What replaces a pair of terms: first_coefficient·first_term +
// second_coefficient·second_term (second term 0 and "0" when one term
// replaces the pair), on `premises` (the right angle used, if any).
struct term_pair_rewrite {
  int first_term = 0;
  std::string first_coefficient = "0";
  int second_term = 0;
  std::string second_coefficient = "0";
  facts::reason_head_rec premises;
};

// p·term1 + q·term2 rewritten while the Pythagorean theorem is selected:
// 1 with `out` filled, 0 when the pair does not fit, or a result above 1
// from filing a new term.
int combine_equation_terms(int term1, const std::string& p, int term2, const std::string& q,
                           term_pair_rewrite& out);

}  // namespace combine
