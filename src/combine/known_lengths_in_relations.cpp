#include "combine/known_lengths_in_relations.h"

#include <vector>

#include "arith/plain_operations.h"
#include "combine/combination_protocol.h"
#include "combine/segment_partners.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/segment_fact_tables.h"
#include "figure/data/table_counts.h"
#include "resources/theorem_list.h"

namespace combine {

namespace {

using facts::kind_equal_segments;
using facts::kind_segment_lengths;
using facts::kind_segment_relations;
using facts::kind_segment_sums;
using facts::result_nothing;
using facts::result_stored;

bool holds_unknown(const std::string& value) { return value.find('x') != std::string::npos; }

// The length still written with x, by its value with a solved x put in.
bool unknown_length(int length) { return holds_unknown(facts::segment_lengths_table::live(length).current_value); }

// A stored length of segment s that is not deleted; 0 when none.
int live_length_of(const segment_rec& s) {
  const int length = stored_length_of(s);
  if (length == 0 || status_of(kind_segment_lengths, length) == facts::status_deleted) return 0;
  return length;
}

// (K - g·c) / co: the other segment's share of a relation once a segment
// of coefficient c is known to be g.
std::string rest_value(const std::string& k, const std::string& g, const std::string& c, const std::string& co) {
  return arith::divide(arith::subtract(k, arith::multiply(g, c)), co);
}

segment_rec length_segment(int length) {
  const facts::segment_length_layer_rec l = facts::segment_lengths_table::live(length);
  return {l.points[0], l.points[1], l.positions[0], l.positions[1], l.line};
}

// Every stored relation of `kind` rewritten by the unknown length, whatever
// its status.
int substitute_unknown_length_everywhere(int kind, int length) {
  const int count = kind == kind_segment_sums ? figure::table_counts.segment_sums_count
                                              : figure::table_counts.segment_relations_count;
  int result = result_nothing;
  for (int record = 1; record <= count; ++record) {
    result = kind == kind_segment_sums ? substitute_unknown_length_into_sum(record, length)
                                       : substitute_unknown_length_into_relation(record, length);
    if (result > result_stored) return result;
  }
  return result;
}

// Every unknown length, whatever its status, rewriting relation `record`.
int substitute_unknown_lengths_into(int kind, int record) {
  int result = result_nothing;
  for (int length = 1; length <= figure::table_counts.segment_lengths_count; ++length) {
    if (!unknown_length(length)) continue;
    result = kind == kind_segment_sums ? substitute_unknown_length_into_sum(record, length)
                                       : substitute_unknown_length_into_relation(record, length);
    if (result > result_stored) return result;
  }
  return result;
}

// New length (AB = g) with the relations of `kind` that hold AB, usable
// ones collected per column: the relation without AB, stored with
// `budget`; the relation is consumed whatever the store gave.
int length_into_relations(int length, int kind, int budget) {
  const segment_rec ab = length_segment(length);
  const std::string g = facts::segment_lengths_table::live(length).value;
  int result = result_nothing;
  for (int column = 0; column < linear_places(kind); ++column) {
    for (int record : usable_partners(linear_relations_leading_with(kind, ab.p, ab.q, column), kind, 0)) {
      const linear_relation_rec r = unpack_linear_relation(kind, record, column);
      const facts::reason_rec reason = pair_reason(kind_segment_lengths, length, kind, record);
      const std::string rest = arith::subtract(r.value, arith::multiply(g, r.terms[0].coefficient));
      // A sum leaves one segment (its third place is the empty one the
      // rotation moved), a relation two.
      if (kind == kind_segment_sums) {
        const linear_term_rec& other = zero_coefficient(r.terms[1].coefficient) ? r.terms[2] : r.terms[1];
        result = store_length(other.segment, arith::divide(rest, other.coefficient), reason, budget);
      } else {
        result = store_linear_sum(r.terms[1], r.terms[2], rest, reason, budget).result;
      }
      consume_fact(kind, record);
      if (result > result_stored) return result;
    }
  }
  if (!unknown_length(length)) return result;
  return substitute_unknown_length_everywhere(kind, length);
}

}  // namespace

int combine_segment_sum_with_segment_length(int sum, int) {
  if (starts_nothing(status_of(kind_segment_sums, sum))) return result_nothing;
  int result = result_nothing;
  for (int i = 0; i < 2; ++i) {
    const linear_relation_rec r = unpack_linear_relation(kind_segment_sums, sum, i);
    const int length = live_length_of(r.terms[0].segment);
    if (length == 0) continue;
    const linear_term_rec& other = zero_coefficient(r.terms[1].coefficient) ? r.terms[2] : r.terms[1];
    const std::string g = facts::segment_lengths_table::live(length).value;
    const facts::reason_rec reason = pair_reason(kind_segment_sums, sum, kind_segment_lengths, length);
    result = store_length(other.segment, rest_value(r.value, g, r.terms[0].coefficient, other.coefficient), reason,
                          facts::budget_store_only);
    if (result > result_stored) return result;
  }
  return substitute_unknown_lengths_into(kind_segment_sums, sum);
}

int combine_segment_length_with_segment_sums(int length, int budget) {
  return length_into_relations(length, kind_segment_sums, budget);
}

int combine_segment_length_with_segment_relations(int length, int budget) {
  return length_into_relations(length, kind_segment_relations, budget);
}

namespace {

// New equality (Sa = Sb) with the relations of `kind` that hold one of its
// segments: the relation with the equal segment in its place, stored with
// `budget`; a relation that gave a stored or known fact is consumed.
int equality_into_relations(int equality, int kind, int budget) {
  if (starts_nothing(status_of(kind_equal_segments, equality))) return result_nothing;
  return combine_through_shared_segments(
      2, [equality](int i) { return fact_segment(kind_equal_segments, equality, i); }, linear_places(kind),
      [kind](const segment_rec& s, int column) {
        const std::vector<int> records = linear_relations_leading_with(kind, s.p, s.q, column);
        // Sums are taken whatever their status: a sum consumed by another
        // equality still reaches this one.
        return kind == kind_segment_sums ? records : usable_partners(records, kind, 0);
      },
      [=](int record, int i, int column) {
        linear_relation_rec r = unpack_linear_relation(kind, record, column);
        r.terms[0].segment = fact_segment(kind_equal_segments, equality, 1 - i);
        const facts::reason_rec reason = pair_reason(kind_equal_segments, equality, kind, record);
        const facts::store_result stored =
            kind == kind_segment_sums
                ? store_linear_sum(r.terms[0], zero_coefficient(r.terms[1].coefficient) ? r.terms[2] : r.terms[1],
                                   r.value, reason, budget)
                : store_linear_relation(r.terms, r.value, reason, budget);
        if (carried_over(stored)) consume_fact(kind, record);
        return stored.result;
      });
}

}  // namespace

int combine_equal_segments_with_segment_sums(int equality, int budget) {
  return equality_into_relations(equality, kind_segment_sums, budget);
}

int combine_equal_segments_with_segment_relations(int equality, int budget) {
  return equality_into_relations(equality, kind_segment_relations, budget);
}

bool substitute_unknown_length_into_segment(linear_term_rec& term, std::string& value, int length) {
  const facts::segment_length_layer_rec l = facts::segment_lengths_table::live(length);
  segment_rec& s = term.segment;
  if (s.line != l.line || s.line == 0 || !holds_unknown(l.value)) return false;
  const int t = s.pos_p, u = s.pos_q, v = l.positions[0], w = l.positions[1];
  if (t != v && u != w) return false;
  const auto between = [](int a, int pos_a, int b, int pos_b, int line) {
    return pos_a <= pos_b ? segment_rec{a, b, pos_a, pos_b, line} : segment_rec{b, a, pos_b, pos_a, line};
  };
  bool covered = false;
  if (t == v && u == w) {
    s = {};
  } else if (u == w) {
    covered = t > v;
    s = between(s.p, t, l.points[0], v, s.line);
  } else {
    covered = w > u;
    s = between(s.q, u, l.points[1], w, s.line);
  }
  if (covered) term.coefficient = arith::multiply("-1", term.coefficient);
  value = arith::subtract(value, l.value);
  return true;
}

int substitute_unknown_length_into_sum(int sum, int length) {
  linear_relation_rec r = unpack_linear_relation(kind_segment_sums, sum, 0);
  if (r.terms[0].coefficient != "1" || r.terms[1].coefficient != "1") return result_nothing;
  if (!substitute_unknown_length_into_segment(r.terms[0], r.value, length) &&
      !substitute_unknown_length_into_segment(r.terms[1], r.value, length))
    return result_nothing;
  const facts::reason_rec reason =
      pair_reason(kind_segment_lengths, length, kind_segment_sums, sum, resources::rule_none);
  return store_linear_sum(r.terms[0], r.terms[1], r.value, reason, facts::budget_store_only).result;
}

int substitute_unknown_length_into_relation(int relation, int length) {
  linear_relation_rec r = unpack_linear_relation(kind_segment_relations, relation, 0);
  for (const linear_term_rec& term : r.terms)
    if (term.coefficient != "1") return result_nothing;
  bool applied = false;
  for (linear_term_rec& term : r.terms) applied = substitute_unknown_length_into_segment(term, r.value, length) || applied;
  if (!applied) return result_nothing;
  const facts::reason_rec reason =
      pair_reason(kind_segment_lengths, length, kind_segment_relations, relation, resources::rule_none);
  return store_linear_relation(r.terms, r.value, reason, facts::budget_store_only).result;
}

}  // namespace combine
