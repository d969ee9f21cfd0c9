/*
 * Finds two segment lengths from a valued product of the segments and a stored sum or difference
 * of them. combine_term_with_segment_sums checks that the term is a valued product of two
 * segments. It gathers live sums whose first segment is one factor, in either end order, with
 * coefficient "1", and whose second segment is the other factor with coefficient "1" or minus one.
 * It passes each to solve_product_with_segment_sum, which solves a quadratic, rejects any root
 * that is not positive, and stores both lengths. Their reason is the term's value premises, the
 * sum and the Vieta rule.
 */
#include "combine/segment_sums_in_terms.h"

#include <string>
#include <vector>

#include "arith/plain_operations.h"
#include "arith/unknown_equations.h"
#include "arith/value_string.h"
#include "combine/combination_protocol.h"
#include "combine/segment_partners.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/data/store_protocol.h"
#include "facts/stores/segment_stores.h"
#include "facts/terms/terms.h"
#include "figure/geometry.h"
#include "figure/points.h"
#include "resources/theorem_list.h"

namespace combine {

namespace {

struct segment_of_sum {
  int a = 0, b = 0, pos_a = 0, pos_b = 0, line = 0;
};

segment_of_sum sum_segment(const facts::segment_sum_layer_rec& s, int i) {
  return {s.points[2 * i], s.points[2 * i + 1], s.positions[2 * i], s.positions[2 * i + 1], s.lines[i]};
}

bool same_segment(const segment_of_sum& s, const facts::quantity_rec& q) {
  // quantity_rec holds a segment's ends in a and code; both orders match.
  return (s.a == q.a && s.b == q.code) || (s.a == q.code && s.b == q.a);
}

bool minus_one(const std::string& k) { return k == "-1" || k == "@1"; }

bool positive(const std::string& v) {
  // Rejects empty text, "0", negative values and any text holding the letter F.
  return !v.empty() && v.find('F') == std::string::npos && v != "0" && !arith::negative_value(v);
}

// Squared distance of the drawn points; here it serves only to rank the two segments.
float drawn_square(const segment_of_sum& s) {
  return figure::squared_distance(figure::place_of(s.a), figure::place_of(s.b));
}

int store_length(const segment_of_sum& s, const std::string& value, const facts::reason_rec& reason) {
  return facts::add_segment_length({s.a, s.b, value, s.pos_a, s.pos_b, s.line}, reason, facts::budget_store_only)
      .result;
}

// P·Q = v (term `term`) with P + Q = s or P − Q = s (sum `sum`).
int solve_product_with_segment_sum(int term, int sum) {
  const std::string v = facts::term_at(term).value;
  const facts::segment_sum_layer_rec s = facts::segment_sums_table::live(sum);
  const segment_of_sum p = sum_segment(s, 0), q = sum_segment(s, 1);
  facts::reason_rec reason;
  facts::merge_premises(facts::term_at(term).value_premises, reason.head);
  facts::add_premise(facts::kind_segment_sums, sum, 0, 0, reason.head);
  reason.head.rule = resources::rule_vieta;
  std::string r0, r1;
  int approximate = 0;
  if (s.coefficients[1] == "1") {
    // For P + Q = s and P·Q = v, both lengths are roots of x² − s·x + v = 0; for example, s = 5
    // and v = 6 give 2 and 3. No root means nothing is stored.
    if (arith::solve_quadratic("1", arith::multiply("-1", s.value), v, r0, r1, approximate) == 0)
      return facts::result_nothing;
    if (!positive(r0) || !positive(r1)) return facts::result_nothing;
    // Whichever of P and Q is longer in the drawing takes r0, and the other takes r1.
    const bool p_longer = drawn_square(p) > drawn_square(q);
    // Q is stored first; a result above stored stops before P is stored.
    const int result = store_length(q, p_longer ? r1 : r0, reason);
    if (result > facts::result_stored) return result;
    return store_length(p, p_longer ? r0 : r1, reason);
  }
  // P and −Q are the roots of x² − s·x − v = 0: P the larger.
  if (arith::solve_quadratic("1", arith::multiply("-1", s.value), arith::multiply("-1", v), r0, r1, approximate) == 0)
    return facts::result_nothing;
  // Q = P − s. For example, s = 1 and v = 6 give x² − x − 6 = 0; with r0 = 3, Q is 2. With r0 =
  // −2, nothing is stored.
  const std::string other = arith::subtract(r0, s.value);
  if (!positive(r0) || !positive(other)) return facts::result_nothing;
  const int result = store_length(p, r0, reason);
  if (result > facts::result_stored) return result;
  return store_length(q, other, reason);
}

}  // namespace

int combine_term_with_segment_sums(int term) {
  if (!facts::valid_term(term)) return facts::result_nothing;
  const facts::term_layer_rec& t = facts::term_at(term);
  // Only a valued product whose second factor's first entry is above 0 is taken.
  if (t.operator_char != facts::term_product || t.value.empty() || t.factor2[0] <= 0) return facts::result_nothing;
  int result = facts::result_nothing;
  for (int slot : {0, 1}) {
    const facts::quantity_rec x = facts::term_quantity(term, slot), y = facts::term_quantity(term, 1 - slot);
    // Both quantities must be segments, for either slot, or the whole call gives nothing.
    if (!x.segment() || !y.segment()) return facts::result_nothing;
    std::vector<int> found = segment_sums_leading_with(x.a, x.code, 0);
    // Sums led by X in either end order are gathered together.
    for (int s : segment_sums_leading_with(x.code, x.a, 0)) found.push_back(s);
    std::vector<int> sums;
    for (int s : found) {
      const facts::segment_sum_layer_rec& r = facts::segment_sums_table::live(s);
      // Deleted sums are skipped, but consumed ones are still used.
      if (facts::segment_sums_table::kind.tail(s).status == facts::status_deleted) continue;
      if (r.coefficients[0] != "1" || (r.coefficients[1] != "1" && !minus_one(r.coefficients[1]))) continue;
      if (same_segment(sum_segment(r, 1), y)) sums.push_back(s);
    }
    result = combine_each(sums, [term](int sum) { return solve_product_with_segment_sum(term, sum); });
    // A result above stored from slot 0 returns before the factors swap roles for slot 1.
    if (result > facts::result_stored) return result;
  }
  return result;
}

}  // namespace combine
