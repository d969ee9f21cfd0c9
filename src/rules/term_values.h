// What it means that one quantity of a term has a value, and the
// compaction of the coefficient and term lists equations are built from.
#pragma once

#include <array>
#include <string>

#include "facts/data/reason_records.h"

namespace rules {

// Quantity `selector` (0 the first, 1 the second) of term `term` has
// `value`: a segment's length (stored at budget 0 whatever `budget` says),
// an angle's value, a triangle's area, or another term's value. Nothing
// for an undefined value or a quantity no store keeps. A result byte.
int solve_term_value(int term, int selector, const std::string& value, const facts::reason_rec& reason, int budget);

// Removes the entries 0..count whose coefficient is "0", moving the later
// ones down and filling the end with "0" and term 0; `count` becomes the
// index of the last entry before the first without a term (-1 when entry 0
// has none).
template <std::size_t N>
void drop_zero_terms(std::array<std::string, N>& coefficients, std::array<int, N>& term_numbers, int& count) {
  const auto zero = [](const std::string& k) { return k.empty() || k == "0"; };
  for (int n = count - 1; n >= 0; --n) {
    if (coefficients[n] != "0") continue;
    for (int m = n + 1; m <= count; ++m) {
      coefficients[m - 1] = zero(coefficients[m]) ? "0" : coefficients[m];
      term_numbers[m - 1] = zero(coefficients[m]) ? 0 : term_numbers[m];
    }
    coefficients[count] = "0";
    term_numbers[count] = 0;
  }
  for (int i = 0; i <= count; ++i) {
    if (term_numbers[i] != 0) continue;
    count = i - 1;
    return;
  }
}

}  // namespace rules
