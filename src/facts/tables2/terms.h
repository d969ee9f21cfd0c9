// The prover's terms: products, ratios, sums and differences of base
// quantities (segments, angles, their trigonometric values, areas), each
// operand a quantity or another term.
#pragma once

#include <array>
#include <vector>

#include "figure/layers.h"

namespace facts {

// Second number of an operand whose first number is another term.
constexpr int operand_is_term = -7;

// Operator characters of a term.
constexpr char term_single = '~';
constexpr char term_product = '*';
constexpr char term_quotient = '/';

struct term_layer_rec {
  // Each operand two numbers: a segment's two points, an angle or triangle
  // and a negative code, or a term and operand_is_term.
  std::array<int, 2> factor1{};
  std::array<int, 2> factor2{};
  char operator_char = 0;

  bool operator==(const term_layer_rec&) const = default;
};

struct term_rec {
  std::array<term_layer_rec, figure::layer_count> layers{};

  bool operator==(const term_rec&) const = default;
};

// Record 0 unused; counted by `terms_count` of the table counts.
extern std::vector<term_rec> terms;

term_layer_rec& term_at(int term, int layer = 0);
bool valid_term(int term);

}  // namespace facts
