// Reading a typed expression row: a run of letter fields becomes signed
// terms, each a coefficient text and a term record (a segment, an angle, a
// trigonometric value of an angle, their product or ratio, a vector under
// the vector method, or a constant).
// A field the reader cannot take makes the whole reading unusable, so that
// the row is refused instead of read as something else.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "facts/data/terms_table.h"

namespace construct {

// Operator of a term that is a constant: its coefficient is its value.
constexpr char term_constant = 'F';

// The terms of a side (or of several), in order, with their coefficients.
struct expression_terms {
  std::vector<std::string> coefficients;
  std::vector<facts::term_layer_rec> terms;
  // A field no term or factor takes, a letter naming no point, a vector or
  // a power the terms cannot hold.
  bool unreadable = false;
  // Ratios AB : CD of equal powers AB^n/CD^n, each read as the unknown "k"
  // (its n-th power a constant): the four points of each.
  std::vector<std::array<int, 4>> ratio_unknowns;
};

// Reads the fields first..last of `row` and appends their terms, each
// coefficient multiplied by `sign` ("1" for a left side, "-1" for a right
// side). Gives the number of terms appended.
int read_expression_terms(int row, int first, int last, const std::string& sign, expression_terms& out);

// Reads one term of first..last into `term`. With `top` the coefficient
// starts as "1"; otherwise the one passed in is multiplied further. A ratio
// of equal powers of two segments is the constant k^n, its ratio appended
// to `ratio_unknowns` when given. False when the fields make no term.
bool read_term(int row, int first, int last, facts::term_layer_rec& term, std::string& coefficient, bool top,
               std::vector<std::array<int, 4>>* ratio_unknowns = nullptr);

// Reads one factor of first..last: a segment (two points), or an angle and
// the code of what is taken of it; `exponent` 1 or the digit after "^".
// False when the fields make no factor or more than one.
bool read_factor(int row, int first, int last, std::array<int, 2>& factor, int& exponent);

}  // namespace construct
