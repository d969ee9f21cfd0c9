/*
 * Rewrites product and quotient terms through stored segment proportions that share one of the
 * term's two factors. The core reorders the proportion so the shared segment is s0, compares the
 * term's other factor with s1, s2 or s3, and registers the matching form on the proportion. One
 * walk starts from a proportion and finds the terms over each of its four segments; the other
 * starts from a term and finds the proportions over its factors.
 */
#include "combine/terms_with_proportions.h"

#include <array>
#include <vector>

#include "combine/combination_protocol.h"
#include "combine/proportion_readings.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/term_judgement.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/terms/terms.h"

namespace combine {

namespace {

using facts::kind_proportional_segments;

// Registers x `op` y as a form of `term`, on the proportion.
int register_form(int term, const segment_rec& x, char op, const segment_rec& y, int proportion) {
  facts::term_hand_over with;
  // The proportion is the only premise, and both quantities go in with coefficient 1.
  facts::add_premise(kind_proportional_segments, proportion, 0, 0, with.reason.head);
  with.equal_term = term;
  std::string factor;
  int made = 0;
  return facts::add_equation_of_terms(x.p, x.q, y.p, y.q, op, {x.pos_p, x.pos_q, y.pos_p, y.pos_q}, x.line, y.line,
                                      "1", "1", factor, made, with);
}

// Term `term`, its factor `slot` the proportion's segment `shared`.
int combine_term_with_proportion_core(int term, int proportion, int slot, int shared) {
  // Only the two factor slots take part.
  if (slot >= 2) return facts::result_nothing;
  const arrangement a = arrangement_led_by(shared);
  std::array<segment_rec, 4> s;
  // After the reordering the forms below fit s0 : s1 = s2 : s3, so s0·s3 = s1·s2.
  for (int k = 0; k < 4; ++k) s[k] = proportion_segment(proportion, a[k]);
  const facts::quantity_rec other_factor = facts::term_quantity(term, 1 - slot);
  if (!other_factor.segment()) return facts::result_nothing;
  // Only the points of the other factor are carried; its places and line stay 0.
  const segment_rec y{other_factor.a, other_factor.code, 0, 0, 0};
  const char op = facts::term_at(term).operator_char;
  // A product s0·Y with Y = s3 becomes s1·s2.
  if (op == facts::term_product)
    return same_segment_either_way(y, s[3]) ? register_form(term, s[1], facts::term_product, s[2], proportion)
                                 : facts::result_nothing;
  if (op != facts::term_quotient) return facts::result_nothing;
  if (slot == 0) {
    // s0 / Y.
    if (same_segment_either_way(y, s[1])) return register_form(term, s[2], facts::term_quotient, s[3], proportion);
    if (same_segment_either_way(y, s[2])) return register_form(term, s[1], facts::term_quotient, s[3], proportion);
    return facts::result_nothing;
  }
  // X / s0.
  if (same_segment_either_way(y, s[1])) return register_form(term, s[3], facts::term_quotient, s[2], proportion);
  if (same_segment_either_way(y, s[2])) return register_form(term, s[3], facts::term_quotient, s[1], proportion);
  return facts::result_nothing;
}

}  // namespace

int combine_proportion_with_terms(int proportion, int) {
  int result = facts::result_nothing;
  for (int shared = 0; shared < 4; ++shared) {
    const segment_rec s = proportion_segment(proportion, shared);
    for (int slot = 0; slot < 2; ++slot) {
      // Finds the terms that hold the segment in the factor slot, in both point orders.
      std::vector<int> found = facts::find_in_terms({s.p, s.q}, slot);
      for (int t : facts::find_in_terms({s.q, s.p}, slot)) found.push_back(t);
      result = combine_each(found, [&](int term) {
        return combine_term_with_proportion_core(term, proportion, slot, shared);
      });
      if (result > facts::result_stored) return result;
    }
  }
  return result;
}

int combine_term_with_proportion(int term, int) {
  int result = facts::result_nothing;
  for (int slot = 0; slot < 2; ++slot) {
    const facts::quantity_rec q = facts::term_quantity(term, slot);
    if (!q.segment()) continue;
    for (int column = 0; column < 4; ++column) {
      // Finds the proportions with the factor in column, looked up in both point orders, dropping
      // deleted ones; column then serves as the shared position.
      std::vector<int> found = proportions_leading_with(q.a, q.code, column);
      for (int p : proportions_leading_with(q.code, q.a, column)) found.push_back(p);
      std::vector<int> proportions;
      for (int p : found)
        if (facts::proportional_segments_table::kind.tail(p).status != facts::status_deleted) proportions.push_back(p);
      result = combine_each(proportions, [&](int proportion) {
        return combine_term_with_proportion_core(term, proportion, slot, column);
      });
      if (result > facts::result_stored) return result;
    }
  }
  return result;
}

}  // namespace combine
