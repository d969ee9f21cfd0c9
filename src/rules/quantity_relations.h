// Linear relations between quantities of terms turned into the facts they
// mean: a length, a sum or relation of segments, a ratio, an angle
// relation, or an equation over the quantities' own terms.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "facts/data/reason_records.h"
#include "facts/terms/terms.h"

namespace rules {

// Quantity `selector` (0 first, 1 second) of term `term`; term 0 is none.
struct quantity_ref {
  int term = 0;
  int selector = 0;
};

// Puts segments `s` into a store's operands as its ends, places and lines,
// one segment after another.
template <typename Operands, std::size_t N>
void put_segments(Operands& operands, const std::array<facts::quantity_rec, N>& s) {
  for (std::size_t i = 0; i < N; ++i) {
    operands.points[2 * i] = s[i].a;
    operands.points[2 * i + 1] = s[i].code;
    operands.positions[2 * i] = s[i].pos_a;
    operands.positions[2 * i + 1] = s[i].pos_b;
    operands.lines[i] = s[i].line;
  }
}

// Stores k[0]·A + k[1]·B + k[2]·C = constant for the quantities A, B, C
// (absent ones last) on `reason`; a quantity that is another term's sum or
// difference stands for its two parts. Nothing when the kinds of
// quantity meet in no fact. A result byte.
int store_quantity_relation(std::array<quantity_ref, 3> q, std::array<std::string, 3> k, const std::string& constant,
                            const facts::reason_rec& reason);

// The relation between the two quantities of term `term` that its value
// just set means: a sum or difference equals it, a ratio is it. A result
// byte.
int term_value_to_quantity_relation(int term);

// cA·X + cB·Y = 0 for two quantities of terms, at least one no plain
// segment: two segments give their ratio, a segment and a sum or
// difference term a segment relation. A result byte.
int store_two_quantity_zero_relation(const std::array<int, 2>& x, const std::array<int, 2>& y, const std::string& c_a,
                                     const std::string& c_b, const facts::reason_rec& reason);

// The answer of `reduce_square_product_equation` when nothing was derived.
constexpr int not_reduced = 255;

// cS·x² + cP·u·v = k for the square term `square` (x·x) and the product
// term `product` (u·v) on one line, where u or v is x: a known piece z
// between them turns u·v into x² ± d·x, stored as an equation in x² and x,
// or as x's length when the squares cancel. `not_reduced` when the segments
// lie otherwise or no piece is known; else a result byte.
int reduce_square_product_equation(int square, int product, const std::string& c_s, const std::string& c_p,
                                   const std::string& k, const facts::reason_rec& reason);

}  // namespace rules
