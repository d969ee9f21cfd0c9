// The prover's terms: products, ratios, sums and differences of base
// quantities (segments, angles, their trigonometric values, areas), each
// operand a quantity or another term.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "figure/data/layers.h"
#include "prover/data/reason_records.h"

namespace facts {

// Second number of an operand whose first number is another term.
constexpr int operand_is_term = -7;

// Operator characters of a term.
constexpr char term_single = '~';
constexpr char term_product = '*';
constexpr char term_quotient = '/';
constexpr char term_sum = '+';
constexpr char term_difference = '-';

// Second number of a quantity that is no segment.
constexpr int quantity_sine = -1;
constexpr int quantity_cosine = -2;
constexpr int quantity_tangent = -3;
constexpr int quantity_cotangent = -4;
constexpr int quantity_triangle_area = -5;
constexpr int quantity_angle = -6;

struct term_layer_rec {
  // Each operand two numbers: a segment's two points, an angle or triangle
  // and a negative code, or a term and operand_is_term.
  std::array<int, 2> factor1{};
  std::array<int, 2> factor2{};
  char operator_char = 0;
  // "1" and "1" but in a sum, where they are what is left once a common
  // factor was taken out.
  std::array<std::string, 2> coefficients;
  // Two segments on one line: the segment they make together, or the piece
  // by which one exceeds the other; with the code of how they lie.
  std::array<int, 2> third{};
  int line_relation = 0;
  std::array<int, 6> positions{};  // of the ends of factor1, factor2, third
  std::array<int, 3> lines{};      // of factor1, factor2, third
  std::string value;  // empty while unknown
  prover::reason_head_rec value_premises;  // only its premises are kept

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

// The number of the stored term with the same operator and quantities as
// `key` (coefficients, places and value aside); 0 when there is none.
int find_term(const term_layer_rec& key);

// Files `key` as the last term; gives its number.
int append_term(const term_layer_rec& key);

}  // namespace facts
