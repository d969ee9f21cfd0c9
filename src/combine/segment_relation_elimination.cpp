/*
 * Eliminates a segment shared by two linear segment relations, or by a relation and a known length
 * or segment sum, and stores what is left. combine_segment_relations_by_value does the arithmetic
 * for one pair of records at given slots. The combiner procedures find the pairs: a relation with
 * the stored length of each of its segments, then with each length whose current value holds x,
 * and segment sums with relations through shared segments in either direction. Each stops at the
 * first result above result_stored.
 */
#include "combine/segment_relation_elimination.h"

#include <algorithm>
#include <array>
#include <string>

#include "arith/plain_operations.h"
#include "combine/combination_protocol.h"
#include "combine/known_lengths_in_relations.h"
#include "combine/segment_partners.h"
#include "combine/segment_relation_terms.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/segment_fact_tables.h"
#include "figure/data/table_counts.h"

namespace combine {

namespace {

using facts::kind_segment_lengths;
using facts::kind_segment_relations;
using facts::kind_segment_sums;
using facts::result_nothing;
using facts::result_stored;

// Negation goes through the string arithmetic as a product with "-1".
std::string negated(const std::string& c) { return arith::multiply("-1", c); }

}  // namespace

int combine_segment_relations_by_value(int first_kind, int first, int second_kind, int second, int first_slot,
                                       int second_slot, int budget) {
  const facts::reason_rec reason = pair_reason(first_kind, first, second_kind, second);
  const linear_relation_rec p = unpack_linear_relation(first_kind, first, first_slot);
  const linear_relation_rec q = unpack_linear_relation(second_kind, second, second_slot);
  const std::string& a0 = p.terms[0].coefficient;
  const std::string& b0 = q.terms[0].coefficient;
  // B0 times p minus A0 times q cancels the shared term 0. For example, p: 2S + 3T = 10 and q: 1S
  // + 4U = 7 give a0 = 2 and b0 = 1, so the slots hold U with -8 and T with 3.
  std::array<linear_term_rec, 4> slots = {
      linear_term_rec{q.terms[1].segment, negated(arith::multiply(q.terms[1].coefficient, a0))},
      linear_term_rec{p.terms[1].segment, arith::multiply(p.terms[1].coefficient, b0)},
      linear_term_rec{p.terms[2].segment, arith::multiply(p.terms[2].coefficient, b0)},
      linear_term_rec{q.terms[2].segment, negated(arith::multiply(q.terms[2].coefficient, a0))}};
  // The right sides combine the same way: 10·1 − 7·2 = −4, giving 3T − 8U = −4.
  const std::string value = arith::subtract(arith::multiply(p.value, b0), arith::multiply(q.value, a0));
  // The same segment twice: one term of the two coefficients' sum.
  for (int w = 1; w < 4; ++w) {
    for (int v = 0; v < w; ++v) {
      // Empty slots (p of 0) are skipped. When a merged sum comes out zero, both slots are
      // cleared.
      if (slots[w].segment.p == 0 || !same_segment(slots[v].segment, slots[w].segment)) continue;
      slots[v].coefficient = arith::add(slots[v].coefficient, slots[w].coefficient);
      slots[w] = {{}, "0"};
      if (zero_coefficient(slots[v].coefficient)) slots[v] = {{}, "0"};
    }
  }
  // Every zero coefficient, including one read from an input term, becomes an empty "0" slot.
  for (linear_term_rec& slot : slots)
    if (zero_coefficient(slot.coefficient)) slot = {{}, "0"};
  // The stable partition moves the nonzero slots to the front in slot order, q's second term
  // before p's, and leaves the "0" slots behind.
  const auto kept_end = std::stable_partition(slots.begin(), slots.end(),
                                              [](const linear_term_rec& t) { return !zero_coefficient(t.coefficient); });
  // When every coefficient is zero, nothing is stored, whatever the value.
  if (kept_end == slots.begin()) return result_nothing;
  // Four segments are more than a relation holds.
  if (kept_end == slots.end()) return result_nothing;
  // One to three terms remain here, and the cleared slots pad any unused place.
  return store_linear_relation({slots[0], slots[1], slots[2]}, value, reason, budget).result;
}

// The length is passed as the first relation at slot 0, and the relation at the slot of the
// matching segment.
int combine_segment_relation_with_segment_length(int relation, int) {
  if (starts_nothing(status_of(kind_segment_relations, relation))) return result_nothing;
  int result = result_nothing;
  for (int i = 0; i < 3; ++i) {
    const segment_rec s = linear_segment(kind_segment_relations, relation, i);
    if (s.p == 0) continue;
    const int length = stored_length_of(s);
    // A segment with no stored length (0), or with a deleted one, is skipped.
    if (length == 0 || status_of(kind_segment_lengths, length) == facts::status_deleted) continue;
    result = combine_segment_relations_by_value(kind_segment_lengths, length, kind_segment_relations, relation, 0, i,
                                                facts::budget_store_only);
    if (result > result_stored) return result;
  }
  // Length records are numbered from 1 up to the table count.
  for (int length = 1; length <= figure::table_counts.segment_lengths_count; ++length) {
    if (facts::segment_lengths_table::live(length).current_value.find('x') == std::string::npos) continue;
    result = substitute_unknown_length_into_relation(relation, length);
    if (result > result_stored) return result;
  }
  return result;
}

namespace {

// Each sum with each relation it shares a segment with, the sum first:
// `sum_new` walks the relations that hold one of the sum's segments, else
// the sums that hold one of the relation's.
int sum_and_relations(int record, bool sum_new) {
  const int kind = sum_new ? kind_segment_sums : kind_segment_relations;
  const int partner_kind = sum_new ? kind_segment_relations : kind_segment_sums;
  return combine_through_shared_segments(
      linear_places(kind), [=](int i) { return linear_segment(kind, record, i); }, linear_places(partner_kind),
      [partner_kind](const segment_rec& s, int column) {
        // A `newest` of 0 keeps every usable partner, whatever its number.
        return usable_partners(linear_relations_leading_with(partner_kind, s.p, s.q, column), partner_kind, 0);
      },
      [=](int partner, int i, int column) {
        // The sum always goes first, so with `sum_new` false the record and partner swap, and so
        // do the two slots.
        return sum_new ? combine_segment_relations_by_value(kind_segment_sums, record, kind_segment_relations,
                                                            partner, i, column, facts::budget_store_only)
                       : combine_segment_relations_by_value(kind_segment_sums, partner, kind_segment_relations,
                                                            record, column, i, facts::budget_store_only);
      });
}

}  // namespace

int combine_segment_sum_with_segment_relations(int sum, int) {
  if (starts_nothing(status_of(kind_segment_sums, sum))) return result_nothing;
  return sum_and_relations(sum, true);
}

// This side starts from the new relation, and its status is not tested before the walk.
int combine_segment_relation_with_segment_sums(int relation, int) { return sum_and_relations(relation, false); }

}  // namespace combine
