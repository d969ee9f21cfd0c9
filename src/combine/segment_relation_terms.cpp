/*
 * Reads stored sums and three-segment relations as three terms, each a segment with a coefficient
 * text, with a chosen segment put first. It finds partner records by the segment a sort column
 * leads with, and writes results back through the relation store or the sum store. The combiners
 * use these helpers together: unpack the new fact, look up partners that share a segment, store
 * the rewritten terms, then call consume_fact on an older fact once carried_over says the store
 * took or knew the result.
 */
#include "combine/segment_relation_terms.h"

#include "combine/combination_helpers.h"
#include "combine/combination_protocol.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/fact_tables.h"
#include "facts/stores/segment_relation_store.h"
#include "facts/stores/segment_sum_store.h"

namespace combine {

// unpack_fact_points_and_values puts segment `slot` first. An empty coefficient, such as a sum's
// third place, becomes "0", so later arithmetic gets a number text.
linear_relation_rec unpack_linear_relation(int kind, int record, int slot) {
  fact_segments_rec segments;
  std::array<std::string, 3> coefficients;
  linear_relation_rec relation;
  unpack_fact_points_and_values(kind, record, slot, segments, coefficients, relation.value);
  for (int k = 0; k < 3; ++k) {
    relation.terms[k].segment = segment_of(segments, k);
    relation.terms[k].coefficient = coefficients[k].empty() ? "0" : coefficients[k];
  }
  return relation;
}

segment_rec linear_segment(int kind, int record, int slot) {
  return unpack_linear_relation(kind, record, slot).terms[0].segment;
}

// Every kind other than relations counts as two places.
int linear_places(int kind) { return kind == facts::kind_segment_relations ? 3 : 2; }

namespace {

// Keeps every record in the key range; no status test is made at this step.
constexpr auto every_record = [](int) { return true; };

// A term the stores are to see: a segment with ends and a coefficient
// other than 0. A term that lost its segment is dropped whatever its
// coefficient.
bool present(const linear_term_rec& term) { return term.segment.p != 0 && !zero_coefficient(term.coefficient); }

}  // namespace

// A term with no ends or a zero coefficient still sends its points, positions and line, but its
// coefficient goes out as "0".
facts::store_result store_linear_relation(const std::array<linear_term_rec, 3>& terms, const std::string& value,
                                          const facts::reason_rec& reason, int budget) {
  facts::segment_relation_operands relation;
  relation.value = value;
  for (int k = 0; k < 3; ++k) {
    const segment_rec& s = terms[k].segment;
    // Segment k fills points 2k and 2k+1 and lines[k]; for example, k = 2 fills points[4],
    // points[5] and lines[2].
    relation.points[2 * k] = s.p;
    relation.points[2 * k + 1] = s.q;
    relation.positions[2 * k] = s.pos_p;
    relation.positions[2 * k + 1] = s.pos_q;
    relation.lines[k] = s.line;
    relation.coefficients[k] = present(terms[k]) ? terms[k].coefficient : "0";
  }
  return facts::add_segment_relation(relation, reason, budget);
}

std::vector<int> sums_leading_with(int p, int q, int column) {
  const auto key = [p, q, column](int bound) {
    facts::segment_sum_layer_rec key;
    // Sum keys hold four points. Column 0 fixes PQ in front and lets the third point run. Column 1
    // fixes PQ behind and lets the first point run: for P=3 and Q=5, the keys go from {low,0,3,5}
    // to {high,0,3,5}.
    key.points = column == 0 ? std::array{p, q, bound, 0} : std::array{bound, 0, p, q};
    return key;
  };
  return records_in_range<facts::segment_sums_table>(key(facts::sort_key_low), key(facts::sort_key_high), column,
                                                     every_record);
}

std::vector<int> relations_leading_with(int p, int q, int column) {
  const auto key = [p, q, column](int bound) {
    facts::segment_relation_layer_rec key;
    key.points[2 * column] = p;
    key.points[2 * column + 1] = q;
    // The bound goes into the first point of the next column, wrapping from 2 to 0. For example,
    // column 2 fixes points[4] and points[5] and bounds points[0].
    key.points[2 * ((column + 1) % 3)] = bound;
    return key;
  };
  return records_in_range<facts::segment_relations_table>(key(facts::sort_key_low), key(facts::sort_key_high), column,
                                                          every_record);
}

std::vector<int> linear_relations_leading_with(int kind, int p, int q, int column) {
  return kind == facts::kind_segment_relations ? relations_leading_with(p, q, column) : sums_leading_with(p, q, column);
}

// Compares only the ends, in order, so PQ and QP differ; positions and lines are not compared.
bool same_segment(const segment_rec& a, const segment_rec& b) { return a.p == b.p && a.q == b.q; }

void consume_fact(int kind, int record) {
  facts::set_fact_status(facts::declared_fact_kind(kind)->tail(record).status, facts::status_flag::consumed);
}

facts::store_result store_linear_sum(const linear_term_rec& first, const linear_term_rec& second,
                                     const std::string& value, const facts::reason_rec& reason, int budget) {
  const segment_rec& a = first.segment;
  const segment_rec& b = second.segment;
  // This is the two-segment counterpart of store_linear_relation; an absent term goes out with
  // coefficient "0".
  return facts::add_segment_sum({a.p, a.q, b.p, b.q, present(first) ? first.coefficient : "0",
                                 present(second) ? second.coefficient : "0", value,
                                 {a.pos_p, a.pos_q, b.pos_p, b.pos_q}, {a.line, b.line}},
                                reason, budget);
}

bool carried_over(const facts::store_result& stored) {
  // A nonzero record counts even when the result byte is nothing, as when the store finds the fact
  // already known.
  return stored.result != facts::result_nothing || stored.record != 0;
}

// Empty text counts as zero too, like a blank stored coefficient.
bool zero_coefficient(const std::string& c) { return c.empty() || c == "0"; }

}  // namespace combine
