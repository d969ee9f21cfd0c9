// A working row of an equation while a term is replaced or eliminated:
// entries of a term number (0 for a number without a term) and its
// coefficient text.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "arith/plain_operations.h"
#include "rules/term_values.h"

namespace facts {
struct equation_operands;
}  // namespace facts

namespace combine {

struct equation_entry {
  int term = 0;
  std::string coefficient = "0";
};

inline bool zero_coefficient(const std::string& k) { return k.empty() || k == "0"; }

// Like terms added (the entries without a term are like terms of each
// other), the entries of coefficient 0 dropped and those without a term
// put behind those with one: entry 0 holds no term only when no term is
// left.
template <std::size_t N>
void merge_and_compact(std::array<equation_entry, N>& e) {
  for (std::size_t k = 0; k < N; ++k)
    for (std::size_t m = k + 1; m < N; ++m) {
      if (e[m].term != e[k].term || zero_coefficient(e[m].coefficient)) continue;
      e[k].coefficient =
          zero_coefficient(e[k].coefficient) ? e[m].coefficient : arith::add(e[k].coefficient, e[m].coefficient);
      e[m] = {};
      if (zero_coefficient(e[k].coefficient)) e[k] = {};
    }
  std::array<std::string, N> coefficients;
  std::array<int, N> terms{};
  for (std::size_t k = 0; k < N; ++k) {
    const bool zero = zero_coefficient(e[k].coefficient);
    coefficients[k] = zero ? "0" : e[k].coefficient;
    terms[k] = zero ? 0 : e[k].term;
  }
  int last = static_cast<int>(N) - 1;
  rules::drop_zero_terms(coefficients, terms, last);
  for (std::size_t k = 0; k < N; ++k) e[k] = {terms[k], coefficients[k]};
  std::stable_partition(e.begin(), e.end(), [](const equation_entry& x) { return x.term > 0; });
}

// The row's numbers without a term moved to the right side of an equation
// with constant `constant`.
template <std::size_t N>
void move_numbers_right(std::array<equation_entry, N>& e, std::string& constant) {
  for (equation_entry& x : e) {
    if (x.term != 0 || zero_coefficient(x.coefficient)) continue;
    constant = arith::subtract(constant, x.coefficient);
    x = {};
  }
}

// The first four entries of `e` as the equation store takes them.
facts::equation_operands equation_of(const equation_entry* e, const std::string& constant, int conclusion);

}  // namespace combine
