/*
 * Turns known values into consequences of a stored proportion, read as a0/a1 = a2/a3 under some
 * arrangement. A known length of a0 is divided by a second known length to give a ratio, which
 * substitute_into_proportion carries into a length or a ratio on the other side. When only |a3| or
 * no other length is known, the proportion is rewritten through the cross products a0·a3 = a1·a2,
 * as a product value or a relation of products, and is then marked consumed. The form-1 step and
 * the new-length step reuse the same product helpers.
 */
#include "combine/proportion_known_values.h"

#include "arith/plain_operations.h"
#include "arith/square_root.h"
#include "combine/combination_protocol.h"
#include "combine/segment_partners.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/stores/equation_store.h"
#include "facts/terms/equations_of_terms.h"
#include "resources/theorem_list.h"

namespace combine {

namespace {

using facts::kind_proportional_segments;
using facts::kind_segment_lengths;

// The record goes in as a premise of kind segment lengths, with both extra fields 0, so the
// derived fact cites the length it used.
void add_length_premise(int length, facts::reason_rec& reason) {
  facts::add_premise(kind_segment_lengths, length, 0, 0, reason.head);
}

// Sets the consumed flag in the tail record of the proportions' table, once the proportion's
// content is held by a product fact.
void mark_consumed(int proportion) {
  facts::set_fact_status(facts::proportional_segments_table::kind.tail(proportion).status,
                         facts::status_flag::consumed);
}

// Files the product x·y as a term; its number (0 when none) in `term` and
// the factor f with x·y = f·term in `factor`.
int product_term(const segment_rec& x, const segment_rec& y, const facts::reason_rec& reason, int& term,
                 std::string& factor) {
  char op = facts::term_product;
  facts::term_hand_over with;
  with.reason = reason;
  factor.clear();
  const int result = facts::add_equation_of_terms(x.p, x.q, y.p, y.q, op, {x.pos_p, x.pos_q, y.pos_p, y.pos_q}, x.line,
                                                   y.line, "1", "1", factor, term, with);
  // An empty factor means the store gave none, so the product equals its term with factor 1.
  if (factor.empty()) factor = "1";
  return result;
}

// x·y = value, through the term of the product.
int store_product_value(const segment_rec& x, const segment_rec& y, const std::string& value,
                        const facts::reason_rec& term_reason, const facts::reason_rec& reason, int& term) {
  std::string factor;
  const int result = product_term(x, y, term_reason, term, factor);
  // A failing store, or a product that got no term, leaves nothing to equate.
  if (result > facts::result_stored || term == 0) return result;
  facts::equation_operands equation;
  equation.term_numbers = {term, 0, 0, 0};
  // Only the first slot is used, giving factor·term = value; the other three coefficients are 0.
  equation.coefficients = {factor, "0", "0", "0"};
  equation.constant = value;
  return facts::add_equation(equation, reason, facts::budget_store_only).result;
}

// k·a3 = a1·a2 as a relation of products.
int store_product_relation(const segment_rec& a1, const segment_rec& a2, const segment_rec& a3, const std::string& k,
                           const facts::reason_rec& reason, int budget) {
  // The first point pair and the first line are left 0, and a1, a2, a3 fill the remaining places,
  // with k and 1 as the coefficients.
  return facts::add_term_equation({0, 0, a1.p, a1.q, a2.p, a2.q, a3.p, a3.q},
                                  {0, 0, a1.pos_p, a1.pos_q, a2.pos_p, a2.pos_q, a3.pos_p, a3.pos_q},
                                  {0, a1.line, a2.line, a3.line}, k, "1", reason, budget);
}

}  // namespace

int substitute_into_proportion(int proportion, const arrangement& a, const std::string& v,
                               const facts::reason_rec& reason) {
  const segment_rec sc = proportion_segment(proportion, a[2]);
  const segment_rec sd = proportion_segment(proportion, a[3]);
  std::string c_value, d_value;
  facts::reason_rec derived = reason;
  // Cross-multiplying a0/a1 = a2/a3 = v with |a2| = c known gives |a3| = c / v; for example v = 2
  // and c = 6 give |a3| = 3.
  if (const int c_length = known_length(sc, c_value)) {
    add_length_premise(c_length, derived);
    return store_length(sd, arith::divide(c_value, v), derived, facts::budget_store_only);
  }
  const int d_length = known_length(sd, d_value);
  // When neither length is known, only the ratio a2 : a3 = v can be stored.
  if (d_length == 0) return store_ratio(sc, sd, v, derived, facts::budget_store_only);
  add_length_premise(d_length, derived);
  // With |a3| = d known, |a2| = d·v.
  return store_length(sc, arith::multiply(d_value, v), derived, facts::budget_store_only);
}

int combine_proportion_term(int length, int proportion, const arrangement& a, int budget) {
  facts::reason_rec reason = pair_reason(kind_proportional_segments, proportion, kind_segment_lengths, length);
  std::array<segment_rec, 4> s;
  for (int k = 0; k < 4; ++k) s[k] = proportion_segment(proportion, a[k]);
  // v0 is |a0|, the stored length that started this step.
  const std::string v0 = facts::segment_lengths_table::live(length).value;
  std::string v;
  // With |a1| known, a0/a1 = v0 / v, and that value is substituted into the other side.
  if (const int l1 = known_length(s[1], v)) {
    add_length_premise(l1, reason);
    return substitute_into_proportion(proportion, a, arith::divide(v0, v), reason);
  }
  if (const int l2 = known_length(s[2], v)) {
    add_length_premise(l2, reason);
    // With |a2| known, swapping the middle terms reads the proportion as a0/a2 = a1/a3, so v0 / v
    // is again a first ratio.
    return substitute_into_proportion(proportion, {a[0], a[2], a[1], a[3]}, arith::divide(v0, v), reason);
  }
  int result = facts::result_nothing;
  // Otherwise the cross products a0·a3 = a1·a2 are used: with |a3| known, a1·a2 = v0·v; for
  // example v0 = 4 and v = 3 give a1·a2 = 12.
  if (const int l3 = known_length(s[3], v)) {
    add_length_premise(l3, reason);
    int term = 0;
    result = store_product_value(s[1], s[2], arith::multiply(v0, v), reason, reason, term);
    if (result > facts::result_stored) return result;
  } else {
    // With no other length known, v0·a3 = a1·a2 is filed as a relation of products.
    result = store_product_relation(s[1], s[2], s[3], v0, reason, facts::budget_store_only);
  }
  // Reached only from the two product branches, and from the first only when its store did not
  // fail.
  mark_consumed(proportion);
  return result;
}

int apply_form1_proportion_ratio(const std::string& t, int proportion, const arrangement& a,
                                 const facts::reason_rec& reason) {
  // Only proportions stored in form 1 qualify, and only when a0 and a1 are segments 0 and 2, or 1
  // and 3, in either order.
  if (facts::proportional_segments_table::live(proportion).form != 1) return facts::result_nothing;
  const auto pair_is = [&a](int x, int y) { return (a[0] == x && a[1] == y) || (a[0] == y && a[1] == x); };
  if (!pair_is(0, 2) && !pair_is(1, 3)) return facts::result_nothing;
  arrangement b = a;
  std::string value = t;
  // The reading 2, 0 is turned into 0, 2 by exchanging both pairs, which inverts the known value.
  if (a[0] == 2 && a[1] == 0) {
    b = {a[1], a[0], a[3], a[2]};
    value = arith::divide("1", t);
  }
  // The stored ratio is b2 : b3 = (1 − value) / (1 + value); for example, value = 1/3 gives (2/3)
  // / (4/3) = 1/2.
  const std::string ratio = arith::divide(arith::subtract("1", value), arith::add("1", value));
  return store_ratio(proportion_segment(proportion, b[2]), proportion_segment(proportion, b[3]), ratio, reason,
                     facts::budget_store_only);
}

int combine_segment_length_with_proportion(int length, int budget) {
  const facts::segment_length_layer_rec x = facts::segment_lengths_table::live(length);
  // own is the length's segment, with its positions and line, matched against the proportions'
  // columns.
  const segment_rec own{x.points[0], x.points[1], x.positions[0], x.positions[1], x.line};
  facts::reason_rec base;
  facts::add_premise(kind_segment_lengths, length, 0, 0, base.head);
  // Every fact derived here carries the substitution rule.
  base.head.rule = resources::rule_substitution;
  struct candidate {
    int proportion;
    arrangement a;
  };
  std::vector<candidate> list_a, list_b;
  for (int column = 0; column < 4; ++column) {
    const arrangement a = arrangement_led_by(column);
    // Only the order own.p, own.q is looked up in each column.
    for (int p : usable_partners(proportions_leading_with(own.p, own.q, column), kind_proportional_segments, 0)) {
      // list_a holds proportions where own is a0 but not a3. list_b holds those where own is both
      // a0 and a3 (X/a1 = a2/X). Such a proportion appears under two columns (0 and 3, or 1 and
      // 2), and column ≤ 1 keeps just one of them.
      if (!same_segment_either_way(proportion_segment(p, a[3]), own))
        list_a.push_back({p, a});
      else if (column <= 1)
        list_b.push_back({p, a});
    }
  }
  int result = facts::result_nothing;
  // All list_a relations X·a3 = a1·a2 are filed with the caller's budget before any list_b
  // product, and each proportion is consumed after its relation.
  for (const candidate& c : list_a) {
    facts::reason_rec reason = base;
    facts::add_premise(kind_proportional_segments, c.proportion, 0, 0, reason.head);
    result = store_product_relation(proportion_segment(c.proportion, c.a[1]), proportion_segment(c.proportion, c.a[2]),
                                    proportion_segment(c.proportion, c.a[3]), x.value, reason, budget);
    mark_consumed(c.proportion);
    if (result > facts::result_stored) return result;
  }
  for (const candidate& c : list_b) {
    // X/a1 = a2/X: a1·a2 = X², carried as the product's equation.
    facts::reason_rec reason = base;
    facts::add_premise(kind_proportional_segments, c.proportion, 0, 0, reason.head);
    int term = 0;
    result = store_product_value(proportion_segment(c.proportion, c.a[1]), proportion_segment(c.proportion, c.a[2]),
                                 arith::multiply(x.value, x.value), {}, reason, term);
    if (result > facts::result_stored) return result;
    std::string known;
    // The proportion is consumed only when the product got a term and own's length can be found
    // stored.
    if (term != 0 && known_length(own, known) != 0) mark_consumed(c.proportion);
  }
  return result;
}

}  // namespace combine
