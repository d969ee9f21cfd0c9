#include "combine/squared_segments.h"

#include <array>

#include "arith/plain_operations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/store_protocol.h"
#include "facts/judgements/line_judgements.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/terms/terms.h"
#include "figure/lines.h"
#include "resources/theorem_list.h"
#include "resources/theorem_selection.h"

namespace combine {

namespace {

bool zero(const std::string& k) { return k.empty() || k == "0"; }

// A segment of a square term: its ends in the order of their line.
struct end_points {
  int a = 0, b = 0, pos_a = 0, pos_b = 0, line = 0;
};

bool square_of_segment(int term, end_points& s) {
  if (!facts::valid_term(term)) return false;
  const facts::term_layer_rec& t = facts::term_at(term);
  if (t.operator_char != facts::term_product || t.factor1 != t.factor2) return false;
  if (t.factor1[0] <= 0 || t.factor1[1] <= 0) return false;
  s = {t.factor1[0], t.factor1[1], t.positions[0], t.positions[1], t.lines[0]};
  if (s.line == 0 || s.pos_a == 0 || s.pos_b == 0) s.line = figure::line_of_two_points(s.a, s.b, s.pos_a, s.pos_b);
  if (s.pos_b < s.pos_a) {
    std::swap(s.a, s.b);
    std::swap(s.pos_a, s.pos_b);
  }
  return s.line > 0;
}

// A point with its position on the line of a difference.
struct placed {
  int point = 0, position = 0;
};

// Files the product x·y of two pieces of one line; `coefficient` takes the
// factor the canonical term asks for.
int product_term(const placed& x1, const placed& x2, const placed& y1, const placed& y2, int line,
                 std::string& coefficient, int& term) {
  char op = facts::term_product;
  std::string factor;
  const int result = facts::add_equation_of_terms(x1.point, x2.point, y1.point, y2.point, op,
                                                  {x1.position, x2.position, y1.position, y2.position}, line, line,
                                                  "1", "1", factor, term);
  if (!factor.empty()) coefficient = arith::multiply(coefficient, factor);
  return result;
}

// Fills `out` with first·(x·y) coefficient k1 and second·(u·v) coefficient
// k2; a result above 1 or no term stops.
int two_products(const std::array<placed, 4>& first, const std::string& k1, const std::array<placed, 4>& second,
                 const std::string& k2, int line, term_pair_rewrite& out) {
  out.first_coefficient = k1;
  int result = product_term(first[0], first[1], first[2], first[3], line, out.first_coefficient, out.first_term);
  if (result > facts::result_stored || out.first_term == 0) return result > facts::result_stored ? result : 0;
  out.second_coefficient = k2;
  result = product_term(second[0], second[1], second[2], second[3], line, out.second_coefficient, out.second_term);
  if (result > facts::result_stored || out.second_term == 0) return result > facts::result_stored ? result : 0;
  return 1;
}

// p·S1² − p·S2² for two segments of one line that share an end: the
// identity of the three points they span.
int difference_on_a_line(const end_points& s1, const std::string& p, const end_points& s2, const std::string& q,
                         term_pair_rewrite& out) {
  const placed a{s1.a, s1.pos_a}, b{s1.b, s1.pos_b};
  const int line = s1.line;
  const std::string twice_p = arith::multiply("2", p), twice_q = arith::multiply("2", q);
  if (s1.a == s2.a) {  // AB and AC
    const placed c{s2.b, s2.pos_b};
    if (c.position > b.position) return two_products({b, c, b, c}, q, {a, b, b, c}, twice_q, line, out);
    return two_products({c, b, c, b}, p, {a, c, c, b}, twice_p, line, out);
  }
  if (s1.a == s2.b) {  // AB and CA, C before A
    const placed c{s2.a, s2.pos_a};
    return two_products({a, b, c, b}, p, {c, a, c, b}, q, line, out);
  }
  if (s1.b == s2.a) {  // AB and BC
    const placed c{s2.b, s2.pos_b};
    return two_products({a, b, a, c}, p, {b, c, a, c}, q, line, out);
  }
  if (s1.b == s2.b) {  // AB and CB
    const placed c{s2.a, s2.pos_a};
    if (c.position < a.position) return two_products({c, a, c, a}, q, {a, b, c, a}, twice_q, line, out);
    return two_products({a, c, a, c}, p, {c, b, a, c}, twice_p, line, out);
  }
  return 0;
}

// The common end P of the two segments, and their other ends Q and R.
bool common_end(const end_points& s1, const end_points& s2, int& p, int& q, int& r) {
  for (int i : {0, 1})
    for (int j : {0, 1}) {
      const int x = i == 0 ? s1.a : s1.b, y = j == 0 ? s2.a : s2.b;
      if (x != y) continue;
      p = x;
      q = i == 0 ? s1.b : s1.a;
      r = j == 0 ? s2.b : s2.a;
      return q != r;
    }
  return false;
}

bool perpendicular(int line1, int line2, int& record) {
  return line1 > 0 && line2 > 0 && facts::lines_known_perpendicular(line1, line2, record) != 0 && record > 0;
}

// The pair becomes k·QR² across the right angle of `record`.
int square_of_third_side(int q, int r, const std::string& k, int record, term_pair_rewrite& out) {
  char op = facts::term_product;
  std::string factor;
  int pos_q = 0, pos_r = 0;
  const int line = figure::line_of_two_points(q, r, pos_q, pos_r);
  const int result = facts::add_equation_of_terms(q, r, q, r, op, {pos_q, pos_r, pos_q, pos_r}, line, line, "1",
                                                  "1", factor, out.first_term);
  if (result > facts::result_stored) return result;
  if (out.first_term == 0) return 0;
  out.first_coefficient = factor.empty() ? k : arith::multiply(k, factor);
  facts::add_premise(facts::kind_perpendicular_lines, record, 0, 0, out.premises);
  return 1;
}

}  // namespace

int combine_equation_terms(int term1, const std::string& p, int term2, const std::string& q,
                           term_pair_rewrite& out) {
  out = {};
  if (!resources::rule_selected(resources::rule_pythagoras)) return 0;
  end_points s1, s2;
  if (!square_of_segment(term1, s1) || !square_of_segment(term2, s2)) return 0;
  const bool sum = zero(arith::subtract(p, q));
  const bool difference = !sum && zero(arith::add(p, q));
  if (!sum && !difference) return 0;
  if (difference && s1.line == s2.line) {
    const int result = difference_on_a_line(s1, p, s2, q, out);
    if (result != 1) out = {};
    return result;
  }
  int a = 0, b = 0, c = 0;  // P, Q, R
  if (!common_end(s1, s2, a, b, c) || s1.line == s2.line) return 0;
  const int third = figure::line_through(b, c);
  int record = 0;
  if (difference && perpendicular(s1.line, third, record)) return square_of_third_side(b, c, q, record, out);
  if (difference && perpendicular(s2.line, third, record)) return square_of_third_side(b, c, p, record, out);
  if (sum && perpendicular(s1.line, s2.line, record)) return square_of_third_side(b, c, p, record, out);
  return 0;
}

}  // namespace combine
