/*
 * Derives new vector values from a stored one. It chains the new vector with each older vector
 * sharing an end, carries it to the opposite side of parallelograms, rhombi, rectangles and
 * squares, and halves or doubles it along stored midpoints. Every derived value goes through
 * store_vector, which keeps it only when an existing line holds both points. Each walk ends on the
 * first result that facts::stops flags. hand_over_vector_values reruns this for every record, and
 * give_vector_terms_their_value passes a record's value to single terms of its vector that have no
 * value.
 */
#include "rules/vector_rules.h"

#include <array>
#include <string>

#include "arith/plain_operations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/store_protocol.h"
#include "facts/lines/line_vectors.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/judgements/term_judgement.h"
#include "facts/terms/equations_of_terms.h"
#include "facts/terms/terms.h"
#include "figure/data/table_counts.h"
#include "rules/vector_values.h"

namespace rules {

namespace {

// A stored value as the vector it gives: from the line vector's first
// point to its second.
struct vector_ref {
  int from = 0, to = 0;
  std::string value;

  // The value of the vector from a to b when this is that vector either
  // way; empty when it is another.
  std::string value_of(int a, int b) const {
    // A reversed direction negates the value: 3 from A to B gives −3 from B to A.
    if (from == a && to == b) return value;
    if (from == b && to == a) return arith::multiply("-1", value);
    return {};
  }
};

vector_ref vector_of(int record) {
  const vector_value_layer_rec stored = vector_values_table::live(record);
  const auto& points = facts::line_vectors[stored.vector].layers[figure::live_layer].points;
  return {points[0], points[1], stored.value};
}

facts::reason_rec reason_of(int kind, int record, int other_kind, int other) {
  facts::reason_rec reason;
  facts::add_premise(kind, record, 0, 0, reason.head);
  facts::add_premise(other_kind, other, 0, 0, reason.head);
  return reason;
}

// The value of the vector from a to b, stored when a line of the figure
// holds both: the steps make no line of their own.
int store_vector(int a, int b, const std::string& value, const facts::reason_rec& reason) {
  int sign = 0;
  // A zero-length pair, an empty value, or two points on no existing line give nothing, so no line
  // is created.
  if (a == b || value.empty() || facts::find_line_vector_on_existing_line(a, b, sign) == 0)
    return facts::result_nothing;
  return add_vector_value({a, b, value}, reason, facts::budget_store_only).result;
}

// x and y share an end: the third side of their triangle.
int along_path(int n, const vector_ref& x, int m) {
  const vector_ref y = vector_of(m);
  const facts::reason_rec reason = reason_of(facts::kind_vector_values, n, facts::kind_vector_values, m);
  // Only the first matching case is used. For example, AB = u with BC = w gives AC = u + w; AB = u
  // with AC = w gives BC = w − u; AC = u with BC = w gives AB = u − w.
  if (x.to == y.from) return store_vector(x.from, y.to, arith::add(x.value, y.value), reason);
  if (y.to == x.from) return store_vector(y.from, x.to, arith::add(y.value, x.value), reason);
  if (x.from == y.from) return store_vector(x.to, y.to, arith::subtract(y.value, x.value), reason);
  if (x.to == y.to) return store_vector(x.from, y.from, arith::subtract(x.value, y.value), reason);
  return facts::result_nothing;
}

// Opposite sides of a parallelogram ABCD run alike: AB = DC and BC = AD.
template <typename Table>
int across_quadrilaterals(int n, const vector_ref& x) {
  int result = facts::result_nothing;
  for (int r = 1; r <= Table::kind.index.count(); ++r) {
    // Deleted records and quadrilateral numbers outside the current count are skipped.
    if (Table::kind.tail(r).status == facts::status_deleted) continue;
    const int q = Table::live(r).quadrilateral;
    if (q < 1 || q > figure::table_counts.quadrilaterals_count) continue;
    const auto [a, b, c, d] = facts::quadrilateral_at(q).vertices;
    // Each row maps a known side to its equal opposite: AB gives DC, DC gives AB, BC gives AD, AD
    // gives BC. Because value_of also reads the reverse direction, a vector stored as BA still
    // yields DC.
    const std::array<std::array<int, 4>, 4> opposite{{{a, b, d, c}, {d, c, a, b}, {b, c, a, d}, {a, d, b, c}}};
    for (const auto& [p, q1, s, t] : opposite) {
      const std::string value = x.value_of(p, q1);
      if (value.empty()) continue;
      result = store_vector(s, t, value, reason_of(Table::kind.kind, r, facts::kind_vector_values, n));
      if (facts::stops(result)) return result;
    }
  }
  return result;
}

// M the midpoint of EF: EM = MF = EF/2.
int along_midpoints(int n, const vector_ref& x) {
  int result = facts::result_nothing;
  for (int r = 1; r <= figure::table_counts.midpoints_count; ++r) {
    if (facts::midpoints_table::kind.tail(r).status == facts::status_deleted) continue;
    const auto [e, m, f] = facts::midpoints_table::live(r).ends;
    std::string half;
    // A value across the whole of EF takes precedence; otherwise a half comes from EM, then MF.
    // For example, EF = 6 gives EM = MF = 3.
    if (const std::string whole = x.value_of(e, f); !whole.empty()) half = arith::divide(whole, "2");
    if (half.empty()) half = x.value_of(e, m);
    if (half.empty()) half = x.value_of(m, f);
    if (half.empty()) continue;
    const facts::reason_rec reason = reason_of(facts::kind_midpoints, r, facts::kind_vector_values, n);
    // EF is stored as twice the half, so EM = 2 also gives EF = 4.
    for (const auto& [from, to, value] : {std::tuple{e, m, half}, {m, f, half}, {e, f, arith::multiply("2", half)}}) {
      result = store_vector(from, to, value, reason);
      if (facts::stops(result)) return result;
    }
  }
  return result;
}

}  // namespace

int vector_value_consequences(int record) {
  if (record < 1 || record > figure::table_counts.vector_values_count) return facts::result_nothing;
  const vector_ref x = vector_of(record);
  int result = facts::result_nothing;
  // Only older records pair with this one, so a full pass tries each pair once.
  for (int older = 1; older < record; ++older) {
    result = along_path(record, x, older);
    if (facts::stops(result)) return result;
  }
  // The four quadrilateral tables run before the midpoints, and the first stopping result ends the
  // walk.
  for (const auto step : {across_quadrilaterals<facts::parallelograms_table>, across_quadrilaterals<facts::rhombi_table>,
                          across_quadrilaterals<facts::rectangles_table>, across_quadrilaterals<facts::squares_table>,
                          along_midpoints}) {
    result = step(record, x);
    if (facts::stops(result)) return result;
  }
  return result;
}

int hand_over_vector_values() {
  int result = facts::result_nothing;
  // The count is read on each turn, so records stored during the walk are also visited.
  for (int r = 1; r <= figure::table_counts.vector_values_count; ++r) {
    result = vector_value_consequences(r);
    if (facts::stops(result)) return result;
  }
  return result;
}

int give_vector_terms_their_value(int record) {
  if (record < 1 || record > figure::table_counts.vector_values_count) return facts::result_nothing;
  const vector_value_layer_rec stored = vector_values_table::live(record);
  facts::reason_head_rec premises;
  facts::add_premise(facts::kind_vector_values, record, 0, 0, premises);
  int result = facts::result_nothing;
  for (const int t : facts::find_in_terms({stored.vector, facts::quantity_vector}, 0)) {
    const facts::term_layer_rec& term = facts::term_at(t);
    // Only single terms that have no value yet take the vector's value, with the vector record as
    // their premise.
    if (term.operator_char != facts::term_single || !term.value.empty()) continue;
    std::string value = stored.value;
    result = facts::length_to_quantities(t, 0, 0, "", "", value, 1, premises);
    if (facts::stops(result)) return result;
  }
  return result;
}

}  // namespace rules
