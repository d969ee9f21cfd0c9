/*
 * Pairs a linear relation (a sum or a three-segment relation) with a ratio, midpoint or
 * equal-segments fact through a segment both hold. It then stores the relation with that segment
 * rewritten in each of the fact's other parts. relation_with_facts starts from a new relation and
 * fact_with_relations from a new fact. Both run combine_through_shared_segments to find partners
 * by sort column, and every pair ends in combine_segment_relation_core. The public procedures only
 * choose the kinds and whether the status test runs first.
 */
#include "combine/segment_substitution.h"

#include <string>
#include <vector>

#include "arith/plain_operations.h"
#include "combine/combination_helpers.h"
#include "combine/combination_protocol.h"
#include "combine/segment_operands.h"
#include "combine/segment_partners.h"
#include "combine/segment_relation_terms.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/store_protocol.h"

namespace combine {

namespace {

using facts::kind_equal_segments;
using facts::kind_midpoints;
using facts::kind_segment_ratios;
using facts::kind_segment_relations;
using facts::kind_segment_sums;
using facts::result_nothing;
using facts::result_stored;

// The sides of a ratio-like fact: both segments of equal segments; a
// ratio's or midpoint's two segments and their whole.
int fact_sides(int kind) { return kind == kind_equal_segments ? 2 : 3; }

// Gives the partners of segment PQ in `column` of the fact table: equal segments, ratios, or
// midpoints for any other kind.
std::vector<int> fact_partners(int kind, int p, int q, int column) {
  switch (kind) {
    case kind_equal_segments: return equal_segments_leading_with(p, q, column);
    case kind_segment_ratios: return ratios_leading_with(p, q, column);
    default: {
      // One bisection finds the one midpoint fact of that segment, the
      // first it meets of several.
      std::vector<int> found = midpoints_leading_with(p, q, column);
      if (found.size() > 1) found.resize(1);
      return found;
    }
  }
}

// New linear relation (kind, record) with the facts of `fact_kind` that
// share one of its segments, each pair to the core with the fact as source.
int relation_with_facts(int kind, int record, int fact_kind, bool guarded) {
  // When guarded, a relation whose status starts nothing gives no pairs. The sum-with-midpoint and
  // sum-with-ratio wrappers pass false and skip this test.
  if (guarded && starts_nothing(status_of(kind, record))) return result_nothing;
  return combine_through_shared_segments(
      linear_places(kind), [=](int slot) { return linear_segment(kind, record, slot); }, fact_sides(fact_kind),
      [fact_kind](const segment_rec& s, int column) {
        return usable_partners(fact_partners(fact_kind, s.p, s.q, column), fact_kind, 0);
      },
      [=](int fact, int slot, int column) {
        // The fact is the source, read from `column`, and the relation is the target, read from
        // `slot`, so the shared segment comes first on both.
        return combine_segment_relation_core(fact_kind, fact, kind, record, column, slot);
      });
}

// New ratio or midpoint (fact_kind, fact) with the linear relations of
// `kind` that share one of its segments.
int fact_with_relations(int fact_kind, int fact, int kind) {
  // Unlike relation_with_facts, this status test always runs.
  if (starts_nothing(status_of(fact_kind, fact))) return result_nothing;
  return combine_through_shared_segments(
      fact_sides(fact_kind), [=](int side) { return fact_segment(fact_kind, fact, side); }, linear_places(kind),
      [kind](const segment_rec& s, int column) {
        return usable_partners(linear_relations_leading_with(kind, s.p, s.q, column), kind, 0);
      },
      [=](int record, int side, int column) {
        // Roles stay the same: the fact is the source, and the loop's side and column become side
        // and slot.
        return combine_segment_relation_core(fact_kind, fact, kind, record, side, column);
      });
}

}  // namespace

int combine_segment_relation_core(int source_kind, int source, int target_kind, int target, int side, int slot) {
  // One reason built from both records serves every store below.
  const facts::reason_rec reason = pair_reason(source_kind, source, target_kind, target);
  fact_segments_rec parts;
  std::string first, second;
  // first and second are the factors from the source's segment `side` to its other parts 1 and 2.
  // An empty factor ends the loop, so a source with one other part gives one store.
  unpack_fact_segments(source_kind, source, side, parts, first, second);
  const linear_relation_rec relation = unpack_linear_relation(target_kind, target, slot);
  // shared is the target's term on the common segment, because unpack put `slot` first; y and z
  // keep their places and the value is unchanged.
  const auto& [shared, y, z] = relation.terms;
  int result = result_nothing;
  const std::string* factors[] = {&first, &second};
  for (int k = 1; k <= 2; ++k) {
    const std::string& factor = *factors[k - 1];
    if (factor.empty()) break;
    // Part k replaces the shared term with coefficient shared·factor. For example, a coefficient
    // of 2 and a factor of 3 give 6.
    const linear_term_rec replaced{segment_of(parts, k), arith::multiply(shared.coefficient, factor)};
    // Each rewrite is stored with budget_store_only, one other part at a time.
    result = store_linear_relation({replaced, y, z}, relation.value, reason, facts::budget_store_only).result;
    // A result above stored is passed up at once; otherwise the last store's result is returned.
    if (result > result_stored) return result;
  }
  return result;
}

// Relation-side wrappers differ only in kinds and the guard flag: false for a sum with a midpoint
// or a ratio, true for the rest.
int combine_segment_sum_with_midpoint(int sum, int) {
  return relation_with_facts(kind_segment_sums, sum, kind_midpoints, false);
}
int combine_segment_relation_with_midpoint(int relation, int) {
  return relation_with_facts(kind_segment_relations, relation, kind_midpoints, true);
}
int combine_segment_sum_with_equal_segments(int sum, int) {
  return relation_with_facts(kind_segment_sums, sum, kind_equal_segments, true);
}
int combine_segment_relation_with_equal_segments(int relation, int) {
  return relation_with_facts(kind_segment_relations, relation, kind_equal_segments, true);
}
int combine_segment_sum_with_ratio(int sum, int) {
  return relation_with_facts(kind_segment_sums, sum, kind_segment_ratios, false);
}
int combine_segment_relation_with_ratio(int relation, int) {
  return relation_with_facts(kind_segment_relations, relation, kind_segment_ratios, true);
}
// Fact-side wrappers pair the new ratio or midpoint with each sum or relation that shares one of
// its segments.
int combine_ratio_with_segment_sums(int ratio, int) {
  return fact_with_relations(kind_segment_ratios, ratio, kind_segment_sums);
}
int combine_ratio_with_segment_relations(int ratio, int) {
  return fact_with_relations(kind_segment_ratios, ratio, kind_segment_relations);
}
int combine_midpoint_with_segment_sums(int midpoint, int) {
  return fact_with_relations(kind_midpoints, midpoint, kind_segment_sums);
}
int combine_midpoint_with_segment_relations(int midpoint, int) {
  return fact_with_relations(kind_midpoints, midpoint, kind_segment_relations);
}

}  // namespace combine
