#include "facts/terms/equations_of_terms.h"

#include <cstdlib>

#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "arith/square_root.h"
#include "arith/unknown_equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/judgements/line_judgements.h"
#include "facts/lines/line_vectors.h"
#include "facts/judgements/segment_judgements.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/stores/segment_stores.h"
#include "facts/stores/equation_store.h"
#include "facts/stores/new_fact_report.h"
#include "facts/terms/term_builder.h"
#include "facts/stores/term_steps.h"
#include "figure/geometry.h"
#include "figure/points.h"

namespace facts {

namespace {

bool undefined(const std::string& value) { return value.find('F') != std::string::npos; }

bool is_segment(const std::array<int, 2>& part) { return part[0] > 0 && part[1] > 0; }

// The values of part 1 and part 2 when u is the value of quantity p and w
// that of quantity q, the third segment read by how the parts lie.
bool part_values(int p, int q, const std::string& u, const std::string& w, int code, std::string& v0,
                 std::string& v1) {
  using arith::add;
  using arith::subtract;
  const bool joined = code == 3 || code == 5;         // the third is their union
  const bool first_longer = code == 4 || code == 8;   // the third is the first less the second
  const bool second_longer = code == 6 || code == 7;  // the third is the second less the first
  const bool through_third = p == 2 || q == 2;
  if (through_third && !joined && !first_longer && !second_longer) return false;
  if (p == 0 && q == 1) {
    v0 = u;
    v1 = w;
  } else if (p == 1 && q == 0) {
    v0 = w;
    v1 = u;
  } else if (p == 0 && q == 2) {
    v0 = u;
    v1 = joined ? subtract(w, u) : first_longer ? subtract(u, w) : add(u, w);
  } else if (p == 1 && q == 2) {
    v0 = joined ? subtract(w, u) : first_longer ? add(u, w) : subtract(u, w);
    v1 = u;
  } else if (p == 2 && q == 0) {
    v0 = w;
    v1 = joined ? subtract(u, w) : first_longer ? subtract(w, u) : add(u, w);
  } else if (p == 2 && q == 1) {
    v0 = joined ? subtract(u, w) : first_longer ? add(w, u) : subtract(w, u);
    v1 = w;
  } else {
    return false;
  }
  return true;
}

// Quantity i of the term (0 part 1, 1 part 2, 2 the third segment) as a
// segment with its places.
struct segment_of_term {
  int a = 0, b = 0, pos_a = 0, pos_b = 0, line = 0;
};

segment_of_term segment(const term_layer_rec& t, int i) {
  const std::array<int, 2>& points = i == 0 ? t.factor1 : i == 1 ? t.factor2 : t.third;
  return {points[0], points[1], t.positions[2 * i], t.positions[2 * i + 1], t.lines[i]};
}

int store_length(const segment_of_term& s, const std::string& value, const reason_rec& reason) {
  if (value.empty() || undefined(value)) return result_nothing;
  return add_segment_length({s.a, s.b, value, s.pos_a, s.pos_b, s.line}, reason, budget_store_only).result;
}

// Both lengths of a product of two segments whose third segment has a
// known length v: adjoining segments (code 3) are the roots of
// x² − v·x + value = 0, the larger on the segment drawn longer; segments
// from one end (codes 4 and 7, v the excess) are the root of
// x² + v·x − value = 0 and that root plus v, the larger on the segment
// that holds the other.
int lengths_from_third(const term_layer_rec& t, const std::string& v, const std::string& value,
                       const reason_rec& reason) {
  const int code = t.line_relation;
  if (code != 3 && code != 4 && code != 7) return result_nothing;
  const segment_of_term s0 = segment(t, 0), s1 = segment(t, 1);
  std::string larger, smaller;
  int approximate = 0;
  bool first_longer = false;
  if (code == 3) {
    if (arith::solve_quadratic("1", arith::multiply("-1", v), value, larger, smaller, approximate) == 0)
      return result_nothing;
    first_longer = figure::squared_distance(figure::place_of(s0.a), figure::place_of(s0.b)) >
                   figure::squared_distance(figure::place_of(s1.a), figure::place_of(s1.b));
  } else {
    std::string negative;
    if (arith::solve_quadratic("1", v, arith::multiply("-1", value), smaller, negative, approximate) == 0)
      return result_nothing;
    larger = arith::add(smaller, v);
    first_longer = std::abs(s0.pos_b - s0.pos_a) > std::abs(s1.pos_b - s1.pos_a);
  }
  const int result = store_length(first_longer ? s0 : s1, larger, reason);
  if (result > result_stored) return result;
  return store_length(first_longer ? s1 : s0, smaller, reason);
}

// The facts term t's new value means.
int facts_of_value(const term_layer_rec& t, const std::string& value, reason_rec& reason) {
  switch (t.operator_char) {
    case term_single: {
      if (is_segment(t.factor1)) return store_length(segment(t, 0), value, reason);
      if (t.factor1[1] == quantity_angle) return add_angle_value(t.factor1[0], value, reason, budget_store_only).result;
      if (t.factor1[1] == quantity_vector) {
        const int vector = t.factor1[0];
        if (vector < 1 || vector > figure::table_counts.line_vectors_count) return result_nothing;
        const auto& points = line_vectors[vector].layers[figure::live_layer].points;
        return term_rules.add_vector_value(points[0], points[1], value, reason, budget_store_only).result;
      }
      return term_rules.add_one_trig_value(t.factor1[0], t.factor1[1], value, reason, budget_store_only);
    }
    case term_quotient: {
      if (!is_segment(t.factor1) || !is_segment(t.factor2)) return result_nothing;
      const auto& p = t.positions;
      return add_segment_ratio({t.factor1[0], t.factor1[1], t.factor2[0], t.factor2[1], value, {p[0], p[1], p[2], p[3]},
                                {t.lines[0], t.lines[1]}},
                               reason, budget_store_only)
          .result;
    }
    case term_product: {
      if (!is_segment(t.factor1) || !is_segment(t.factor2)) return result_nothing;
      int approximate = 0;
      if (t.factor1 == t.factor2)
        return store_length(segment(t, 0), arith::square_root_value(value, arith::simplified, approximate), reason);
      std::string known;
      for (int i : {0, 1}) {
        const segment_of_term s = segment(t, i);
        const int record = known_segment_length(s.a, s.b, known);
        if (record == 0) continue;
        add_premise(kind_segment_lengths, record, 0, 0, reason.head);
        return store_length(segment(t, 1 - i), arith::divide(value, known), reason);
      }
      if (!is_segment(t.third)) return result_nothing;
      const int record = known_segment_length(t.third[0], t.third[1], known);
      if (record == 0) return result_nothing;
      add_premise(kind_segment_lengths, record, 0, 0, reason.head);
      return lengths_from_third(t, known, value, reason);
    }
    default: return result_nothing;
  }
}

}  // namespace

int add_equation_of_terms(int a, int b, int c, int d, char& op, const std::array<int, 4>& positions, int line1,
                          int line2, const std::string& k1, const std::string& k2, std::string& factor, int& term,
                          const term_hand_over& with) {
  const term_layer_rec built =
      build_term(a, b, c, d, op, positions[0], positions[1], positions[2], positions[3], line1, line2, k1, k2, factor);
  // The term handed over is the built one times the factor it gave back.
  const std::string multiplier = factor.empty() ? with.multiplier : arith::multiply(with.multiplier, factor);
  const store_result filed =
      combine_new_term({built, multiplier, with.value, with.conclusion_number, with.equal_term}, with.reason);
  term = filed.record;
  return filed.result;
}

int store_pending_term(term_layer_rec& pending) {
  if (pending.factor1 == std::array<int, 2>{} && pending.factor2 == std::array<int, 2>{}) return 0;
  std::string factor;
  int term = 0;
  add_equation_of_terms(pending.factor1[0], pending.factor1[1], pending.factor2[0], pending.factor2[1],
                        pending.operator_char, {}, 0, 0, pending.coefficients[0], pending.coefficients[1], factor,
                        term);
  return term;
}

int length_to_quantities(int t, int p, int q, const std::string& u, const std::string& w, std::string& value,
                         int take_product, const reason_head_rec& premises) {
  if (!valid_term(t) || undefined(u) || undefined(w) || undefined(value)) return result_nothing;
  term_layer_rec& term = term_at(t);
  if (!term.value.empty()) return result_nothing;
  reason_rec reason;
  merge_premises(premises, reason.head);
  // The facts the value means cite the theorem that gave it (the root of a
  // quadratic cites the formula).
  reason.head.rule = premises.rule;

  if (value.empty()) {
    if (u.empty() || w.empty()) return result_nothing;
    std::string v0, v1;
    const char op = term.operator_char;
    if (op == term_single && take_product == 1) {
      value = u;
    } else if ((op == term_product || op == term_quotient) && part_values(p, q, u, w, term.line_relation, v0, v1)) {
      if (op == term_quotient) value = arith::divide(v0, v1);
      if (op == term_product && take_product == 1) value = arith::multiply(v0, v1);
    }
    if (value.empty() || undefined(value)) return result_nothing;
    term.value = value;
    term.value_premises = reason.head;
    return term_combinations.put_value_into_equations(t);
  }
  term.value = value;
  term.value_premises = reason.head;
  // The stores may grow the table the term lies in: work on a copy.
  const term_layer_rec copy = term;
  const int result = facts_of_value(copy, value, reason);
  if (result > result_stored) return result;
  const int put_in = term_combinations.put_value_into_equations(t);
  return put_in == result_nothing ? result : put_in;
}

int add_term_equation(const std::array<int, 8>& points, const std::array<int, 8>& positions,
                      const std::array<int, 4>& lines, const std::string& k1, const std::string& k2,
                      const reason_rec& reason, int budget) {
  const auto& s = points;
  const auto& p = positions;
  char op1 = term_product, op2 = term_product;
  std::string factor;
  int first = 0, second = 0;
  add_equation_of_terms(s[0], s[1], s[6], s[7], op1, {p[0], p[1], p[6], p[7]}, lines[0], lines[3], "1", "1", factor,
                        first);
  add_equation_of_terms(s[2], s[3], s[4], s[5], op2, {p[2], p[3], p[4], p[5]}, lines[1], lines[2], "1", "1", factor,
                        second);
  // A product that could not be made leaves nothing to relate.
  if (first == 0 || second == 0) return result_nothing;
  if (k1 == k2 && op1 == term_product && op2 == term_product)
    return add_proportional_segments({points, positions, lines}, reason, budget).result;
  return add_equation({{first, second, 0, 0}, {k1, arith::multiply(k2, "-1"), "0", "0"}, "0"}, reason, budget).result;
}

}  // namespace facts
