/*
 * Rewrites a term through a relation on one of its segments: equal segments, a midpoint or a
 * ratio. core unpacks the relation from one side into three segments and two factors, finds the
 * term's other quantity, and through a rewrite either records new forms of the term or, when the
 * term has a value, stores segment lengths. The walks led by a term and led by a relation look up
 * their partners in both point orders, skip deleted records and stop at the first result above
 * result_stored.
 */
#include "combine/term_rewriting.h"

#include <array>
#include <string>
#include <vector>

#include "arith/flags.h"
#include "arith/plain_operations.h"
#include "arith/square_root.h"
#include "combine/combination_helpers.h"
#include "combine/combination_protocol.h"
#include "combine/segment_partners.h"
#include "combine/term_forms.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/term_judgement.h"
#include "facts/terms/equations_of_terms.h"
#include "resources/theorem_list.h"

namespace combine {

namespace {

using facts::result_nothing;
using facts::result_stored;

// The approximate flag set by the root is not looked at.
std::string square_root(const std::string& v) {
  int approximate = 0;
  return arith::square_root_value(v, arith::simplified, approximate);
}

// The steps of one rewrite: each records a form of the term or, when the
// term has a value, stores a length; the first result above 1 ends them.
struct rewrite {
  int term;
  std::string value;
  facts::reason_head_rec base;  // the relation
  facts::reason_rec valued;     // the relation and the term's value
  int result = result_nothing;

  bool done() const { return result > result_stored; }
  // term = c·s² or, with a value v, s = √(v / c).
  void square(const std::string& c, const placed_segment& s) {
    if (done()) return;
    // Without a value this records term = c·s·s; with value v it stores s = √(v/c), so v 8 and c 2
    // give length 2.
    result = value.empty() ? record_form(term, c, s, facts::term_product, s, base)
                           : store_length(s, square_root(arith::divide(value, c)), valued);
  }
  void form(const std::string& c, const placed_segment& x, char op, const placed_segment& y) {
    if (done()) return;
    result = record_form(term, c, x, op, y, base);
  }
};

// The branches below fit s0 = t1·s1 and s0 = t2·s2, where s0 is the relation's segment at side,
// which the term holds at slot.
int core(int kind, int relation, int term, int side, int slot) {
  if (!facts::valid_term(term) || resolved_term(term)) return result_nothing;
  fact_segments_rec f;
  std::string t1, t2;
  if (!unpack_fact_segments(kind, relation, side, f, t1, t2)) return result_nothing;
  std::array<placed_segment, 3> s;
  for (int k = 0; k < 3; ++k)
    s[k] = {f.points[2 * k], f.points[2 * k + 1], f.positions[2 * k], f.positions[2 * k + 1], f.lines[k]};
  const facts::term_layer_rec t = facts::term_at(term);
  // The term's value premises join only valued, the reason behind stored lengths.
  rewrite r{term, t.value, {}, {}};
  r.base.rule = resources::rule_substitution;
  facts::add_premise(kind, relation, 0, 0, r.base);
  r.valued.head = r.base;
  facts::merge_premises(t.value_premises, r.valued.head);

  // When the third pair of points is unset there are two quantities: j1 is the other one of slots
  // 0 and 1, and j2 is fixed at 2.
  const bool third_empty = t.third[0] < 1 || t.third[1] < 1;
  // A product's other quantity is its other factor, never the third
  // segment its two factors make on their line: P·Q is no multiple of S.
  const int j1 = third_empty || (t.operator_char == facts::term_product && slot < 2) ? (slot + 1) % 2 : (slot + 1) % 3;
  // With a third quantity, slot 0 of a quotient gives j1 1 and j2 2, and slot 2 gives j1 0 and j2
  // 1.
  const int j2 = third_empty ? 2 : (slot + 2) % 3;
  const placed_segment x = placed_quantity(facts::term_quantity(term, j1));
  const bool x_empty = x.a == 0 && x.b == 0;
  switch (t.operator_char) {
    case facts::term_product: {
      // A product's third slot, or a missing other factor, gives nothing.
      if (slot > 1 || x_empty) return result_nothing;
      // When the other factor is s0, term = s0² = t1²·s1² = t2²·s2².
      if (x.same(s[0])) {
        if (!t1.empty()) r.square(arith::multiply(t1, t1), s[1]);
        if (!t2.empty()) r.square(arith::multiply(t2, t2), s[2]);
      } else if (x.same(s[1])) {
        if (!t1.empty()) r.square(arith::divide("1", t1), s[0]);
        if (!t1.empty()) r.square(t1, s[1]);
        if (!t1.empty() && !t2.empty()) r.square(arith::divide(arith::multiply(t2, t2), t1), s[2]);
      } else if (x.same(s[2])) {
        if (!t2.empty()) r.square(arith::divide("1", t2), s[0]);
        if (!t1.empty() && !t2.empty()) r.square(arith::divide(arith::multiply(t1, t1), t2), s[1]);
        if (!t2.empty()) r.square(t2, s[2]);
      } else {
        if (!t1.empty()) r.form(t1, s[1], facts::term_product, x);
        if (!t2.empty()) r.form(t2, s[2], facts::term_product, x);
      }
      return r.result;
    }
    case facts::term_quotient: {
      // A quotient needs t1; t2 is not used in this branch.
      if (t1.empty()) return result_nothing;
      const placed_segment y = placed_quantity(facts::term_quantity(term, j2));
      int d = -1;
      if (x.same(s[1])) d = j1;
      else if (!y.none() && y.same(s[1])) d = j2;
      // When s1 is one of the term's other quantities, the rewrite goes through
      // length_to_quantities with that quantity's slot d and the factor t1.
      if (d >= 0) {
        std::string value;
        return facts::length_to_quantities(term, slot, d, t1, "1", value, 0, r.base);
      }
      // At slot 0, term = s0/Q1 = t1·s1/Q1; at slot 1, term = Q0/s0 = (1/t1)·Q0/s1.
      if (slot == 0) r.form(t1, s[1], facts::term_quotient, placed_quantity(facts::term_quantity(term, 1)));
      if (slot == 1)
        r.form(arith::divide("1", t1), placed_quantity(facts::term_quantity(term, 0)), facts::term_quotient, s[1]);
      return r.result;
    }
    case facts::term_single:
      // A single quantity s0 becomes t1·s1.
      if (slot == 0 && !t1.empty()) r.form(t1, s[1], facts::term_single, {});
      return r.result;
    default: return result_nothing;
  }
}

// The terms whose quantity `slot` is segment pq, in either order.
std::vector<int> terms_over(int p, int q, int slot) {
  std::vector<int> found = facts::find_in_terms({p, q}, slot);
  for (int t : facts::find_in_terms({q, p}, slot)) found.push_back(t);
  return found;
}

// Finds the relations that hold s in column, looked up with both point orders, leaving out deleted
// ones.
template <typename Leading>
std::vector<int> relations_over(const placed_segment& s, int column, int kind, Leading leading) {
  std::vector<int> found = leading(s.a, s.b, column);
  for (int r : leading(s.b, s.a, column)) found.push_back(r);
  std::vector<int> kept;
  for (int r : found)
    if (status_of(kind, r) != facts::status_deleted) kept.push_back(r);
  return kept;
}

// The term's segments against the relations of `kind` that hold one of
// them as their segment `sides` (0..sides-1).
template <typename Leading>
int term_with_relations(int term, int kind, int sides, Leading leading) {
  int result = result_nothing;
  for (int slot = 0; slot < 3; ++slot) {
    const placed_segment q = segment_of(facts::term_quantity(term, slot));
    if (q.none()) continue;
    for (int side = 0; side < sides; ++side) {
      // Each side of the relation is matched in turn to the term's segment; the first result above
      // result_stored ends the walk.
      result = combine_each(relations_over(q, side, kind, leading),
                            [&](int relation) { return core(kind, relation, term, side, slot); });
      if (result > result_stored) return result;
    }
  }
  return result;
}

// The relation's segments against the terms that hold one of them.
int relation_with_terms(int kind, int relation, int sides) {
  int result = result_nothing;
  for (int side = 0; side < sides; ++side) {
    fact_segments_rec f;
    std::string t1, t2;
    if (!unpack_fact_segments(kind, relation, side, f, t1, t2)) continue;
    // Only the first segment of the side is looked for in the terms.
    const int p = f.points[0], q = f.points[1];
    if (p <= 0 || q <= 0) continue;
    for (int slot = 0; slot < 3; ++slot) {
      result = combine_each(terms_over(p, q, slot), [&](int term) { return core(kind, relation, term, side, slot); });
      if (result > result_stored) return result;
    }
  }
  return result;
}

}  // namespace

// The budget is not used.
int combine_terms_core(int kind, int relation, int term, int side, int slot, int) {
  return core(kind, relation, term, side, slot);
}

int combine_term_with_equal_segments(int term, int) {
  return term_with_relations(term, facts::kind_equal_segments, 2, equal_segments_leading_with);
}

int combine_term_with_midpoint(int term, int) {
  return term_with_relations(term, facts::kind_midpoints, 3, midpoints_leading_with);
}

int combine_term_with_ratio(int term, int) {
  return term_with_relations(term, facts::kind_segment_ratios, 3, ratios_leading_with);
}

int combine_equal_segments_with_terms(int record, int) {
  return relation_with_terms(facts::kind_equal_segments, record, 2);
}

int combine_midpoint_with_terms(int record, int) { return relation_with_terms(facts::kind_midpoints, record, 3); }

int combine_ratio_with_terms(int record, int) {
  // Ratio records with a status of 5 or above are passed over.
  if (status_of(facts::kind_segment_ratios, record) >= 5) return result_nothing;
  return relation_with_terms(facts::kind_segment_ratios, record, 3);
}

}  // namespace combine
