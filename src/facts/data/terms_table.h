// The term table: products, ratios, sums and differences of base
// quantities (segments, angles, their trigonometric values, areas), each
// operand a quantity or another term.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "facts/data/reason_records.h"
#include "figure/data/layers.h"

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
// The first number is another term (the same code as `operand_is_term`).
constexpr int quantity_other_term = operand_is_term;
// The first number is an equation whose left side is taken as one quantity.
constexpr int quantity_equation_left = -8;
// The first number is a line vector of the vector method, taken from its
// first point to its second.
constexpr int quantity_vector = -10;

// `progress_mark` of a term: a new product, ratio or single quantity, and
// one whose value has been passed on to the facts it means.
constexpr int progress_new = 255;
constexpr int progress_passed_on = 2;

// The term that holds it equals `factor` · `other_term` (+ `second_factor`
// · `second_term` when there is a second term), on `premises`.
struct term_alternative_rec {
  reason_head_rec premises;  // only its premises are kept
  int other_term = 0;
  int second_term = 0;
  std::string factor;
  std::string second_factor;

  bool operator==(const term_alternative_rec&) const = default;
};

// Sort orders of the term table: by the three quantities read from the
// first, the second or the third onwards, then the operator.
constexpr int term_orders = 3;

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
  reason_head_rec value_premises;  // only its premises are kept
  int progress_mark = 0;
  // The root mark: -1 on the single quantity of the shorter of two pieces
  // of a known whole whose product is known, the smaller root of the
  // quadratic in it.
  int lengths_substituted = 0;
  std::vector<term_alternative_rec> alternatives;
  // -1 once the term has been through the term combiners.
  int combined = 0;
  // -1 once a known value of the term was turned into the length of a
  // factor: no combiner rewrites it again.
  int resolved = 0;
  // The conclusion (1 to 4) an area-method trial introduced the term for.
  int conclusion_number = 0;
  std::array<int, term_orders> sort_slots{};

  bool operator==(const term_layer_rec&) const = default;
};

struct term_rec {
  std::array<term_layer_rec, figure::layer_count> layers{};

  bool operator==(const term_rec&) const = default;
};

// Record 0 unused; counted by `terms_count` of the table counts.
extern std::vector<term_rec> terms;

}  // namespace facts
