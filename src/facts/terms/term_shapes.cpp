/*
 * Finds squares of segments among terms and equations. It also turns an equation that holds a
 * doubled product of two segments of one line, together with both their squares, into a multiple
 * of the third segment's square. term_is_segment_square is the shared test:
 * equation_has_segment_square applies it to each term slot, and rewrite_doubled_product_term
 * applies it to the other slots while matching the two squares.
 */
#include "facts/terms/term_shapes.h"

#include <array>

#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "facts/data/equations.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/terms/terms.h"
#include "figure/point_pair_lines.h"

namespace facts {

namespace {

// A zero point never matches, so callers pass 0, 0 for segments they do not ask about.
bool is_pair(int p, int q, int a, int b) { return a > 0 && b > 0 && figure::same_pair(p, q, a, b) != 0; }

}  // namespace

bool segment_of_square_term(const term_layer_rec& key, int& p, int& q) {
  if (key.operator_char != term_product || key.factor1 != key.factor2) return false;
  p = key.factor1[0];
  q = key.factor1[1];
  return true;
}

bool term_is_segment_square(int term, int a, int b, int c, int d, int e, int f) {
  if (term <= 0 || !valid_term(term)) return false;
  int p = 0, q = 0;
  // A product of a coded quantity with itself has a second number of 0 or below and is turned away
  // here.
  if (!segment_of_square_term(term_at(term), p, q) || q <= 0) return false;
  return is_pair(p, q, a, b) || is_pair(p, q, c, d) || is_pair(p, q, e, f);
}

bool equation_has_segment_square(int equation, int a, int b, int c, int d, int e, int f) {
  for (const int t : equations_table::live(equation).term_numbers)
    if (term_is_segment_square(t, a, b, c, d, e, f)) return true;
  return false;
}

bool rewrite_doubled_product_term(int equation, int& square_term, int& other_term, std::string& k,
                                  std::string& other_k) {
  const equation_layer_rec q = equations_table::live(equation);
  for (int i = 0; i < 4; ++i) {
    const std::string& ci = q.coefficients[i];
    const int ti = q.term_numbers[i];
    if ((ci != "2" && ci != "-2") || ti <= 0 || !valid_term(ti)) continue;
    const term_layer_rec t = term_at(ti);
    if (t.operator_char != term_product || t.lines[0] <= 0 || t.lines[0] != t.lines[1]) continue;
    const auto& pos = t.positions;
    // positions holds the line positions of factor1's points, then factor2's. A shared first or
    // last position is the AB² + AC² − 2·AB·AC = BC² case. factor1's end at factor2's start is the
    // AB² + BC² + 2·AB·BC = AC² case.
    const bool nested = pos[0] == pos[2] || pos[1] == pos[3];
    const bool adjacent = !nested && pos[1] == pos[2];
    if (!nested && !adjacent) continue;

    bool first_cancelled = false, second_cancelled = false;
    int other = -1;
    for (int j = 0; j < 4; ++j) {
      if (j == i || q.term_numbers[j] <= 0 || q.coefficients[j] == "0") continue;
      const std::string product = arith::multiply(q.coefficients[j], ci, arith::simplified);
      // A square matches when its coefficient times ci gives −2 (nested) or 2 (adjacent), so with
      // ci = −2 the squares stand at 1. Every other slot becomes the other term, and the last such
      // slot wins.
      const bool matching = product == (nested ? "-2" : "2");
      const int tj = q.term_numbers[j];
      const std::array<int, 2>& f1 = t.factor1;
      const std::array<int, 2>& f2 = t.factor2;
      if (matching && !first_cancelled && term_is_segment_square(tj, f1[0], f1[1], 0, 0, 0, 0)) {
        first_cancelled = true;
      } else if (matching && !second_cancelled && term_is_segment_square(tj, f2[0], f2[1], 0, 0, 0, 0)) {
        second_cancelled = true;
      } else {
        other = j;
      }
    }
    if (!first_cancelled || !second_cancelled) return false;
    other_term = other >= 0 ? q.term_numbers[other] : 0;
    other_k = other >= 0 ? q.coefficients[other] : "0";
    std::array<int, 2> rest{};
    if (nested) {
      k = arith::divide(ci, "-2", arith::simplified);
      // Example: AB·AC with A, B, C at positions 0, 2, 5 gives positions {0, 2, 0, 5}. With
      // coefficients 1, 1, −2 this makes rest B, C and k = −2 / −2 = 1.
      rest = pos[0] == pos[2] ? std::array{t.factor1[1], t.factor2[1]} : std::array{t.factor1[0], t.factor2[0]};
    } else {
      k = arith::divide(ci, "2", arith::simplified);
      // For adjacent segments `third` already holds the segment the two make together.
      rest = t.third;
    }
    char op = term_product;
    std::string factor;
    square_term = 0;
    add_equation_of_terms(rest[0], rest[1], rest[0], rest[1], op, {}, 0, 0, "1", "1", factor, square_term);
    return square_term > 0;
  }
  return false;
}

}  // namespace facts
