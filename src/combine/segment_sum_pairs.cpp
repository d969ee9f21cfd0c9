/*
 * Combines a new segment sum with older sums in two passes. First, for each of its segments and
 * each sum-table column, older sums holding that segment go to eliminate_shared_segment. That
 * function cancels the segment, stores a sum of the two leftover segments, and consumes the older
 * sum once it is stored or known. Then, if the new sum is plain, every lower-numbered plain sum
 * with a segment on a shared line goes to eliminate_between_segment_sums, which joins two
 * end-to-end pieces into a three-segment relation.
 */
#include "combine/segment_sum_pairs.h"

#include <string>

#include "arith/plain_operations.h"
#include "combine/combination_protocol.h"
#include "combine/segment_partners.h"
#include "combine/segment_relation_terms.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/segment_fact_tables.h"
#include "resources/theorem_list.h"

namespace combine {

namespace {

using facts::kind_segment_sums;
using facts::result_nothing;
using facts::result_stored;

// Segment `index` of sum `record` with its coefficient.
linear_term_rec sum_term(int record, int index) {
  // Reads the live record on each call; segment `index` is points 2·index and 2·index+1 with
  // lines[index].
  const facts::segment_sum_layer_rec s = facts::segment_sums_table::live(record);
  return {{s.points[2 * index], s.points[2 * index + 1], s.positions[2 * index], s.positions[2 * index + 1],
           s.lines[index]},
          s.coefficients[index]};
}

bool plain_sum(int record) {
  const auto& c = facts::segment_sums_table::live(record).coefficients;
  // Plain means both coefficient texts are exactly "1".
  return c[0] == "1" && c[1] == "1";
}

// N = s·X + so·Z = K and T = t·X + to·Y = L sharing X: t·N - s·T, that is
// (so·t)·Z - (to·s)·Y = K·t - L·s. The older sum is consumed once the
// store took or knew the result.
int eliminate_shared_segment(int sum, int i, int older, int j, int budget) {
  const facts::segment_sum_layer_rec n = facts::segment_sums_table::live(sum);
  const facts::segment_sum_layer_rec t = facts::segment_sums_table::live(older);
  const linear_term_rec z = sum_term(sum, 1 - i);
  const linear_term_rec y = sum_term(older, 1 - j);
  const std::string& s = n.coefficients[i];
  const std::string& tj = t.coefficients[j];
  // Worked case: with N as X + Z = 5 and T as 2X + Y = 7, the value is 5·2 − 7·1 = 3. Z gets 1·2 =
  // 2 and Y gets −(1·1) = −1, giving 2Z − Y = 3.
  const std::string value = arith::subtract(arith::multiply(n.value, tj), arith::multiply(t.value, s));
  const facts::reason_rec reason = pair_reason(kind_segment_sums, sum, kind_segment_sums, older);
  const facts::store_result stored = store_linear_sum({z.segment, arith::multiply(z.coefficient, tj)},
                                      {y.segment, arith::multiply("-1", arith::multiply(y.coefficient, s))}, value,
                                      reason, budget);
  // Only the older sum is consumed, and only when the store took or found the result; the new sum
  // stays as it is.
  if (carried_over(stored)) consume_fact(kind_segment_sums, older);
  return stored.result;
}

}  // namespace

int combine_segment_sums(int sum, int budget) {
  if (starts_nothing(status_of(kind_segment_sums, sum))) return result_nothing;
  int result = result_nothing;
  for (int i = 0; i < 2; ++i) {
    const segment_rec x = sum_term(sum, i).segment;
    for (int j = 0; j < 2; ++j) {
      // X is segment i of the new sum, and j names where X sits in the older sum, so
      // eliminate_shared_segment knows which coefficient is t.
      for (int older : usable_partners(sums_leading_with(x.p, x.q, j), kind_segment_sums, sum)) {
        result = eliminate_shared_segment(sum, i, older, j, budget);
        if (result > result_stored) return result;
      }
    }
  }
  // Joining needs a plain new sum; otherwise the elimination result is returned.
  if (!plain_sum(sum)) return result;
  // Joining pieces also takes older sums that were consumed or deleted.
  for (int older = 1; older < sum; ++older) {
    if (!plain_sum(older)) continue;
    int o = -1, m = -1;
    // The first pair, in this order, whose lines match and are nonzero fixes o and m; only that
    // pair is tried for each older sum.
    for (auto [a, b] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}}) {
      const int l = sum_term(sum, a).segment.line;
      if (l != 0 && l == sum_term(older, b).segment.line) {
        o = a;
        m = b;
        break;
      }
    }
    if (o < 0) continue;
    result = eliminate_between_segment_sums(sum, o, older, m);
    if (result > result_stored) return result;
  }
  return result;
}

int eliminate_between_segment_sums(int sum, int& sum_index, int older, int& older_index) {
  const segment_rec pq = sum_term(sum, sum_index).segment;
  const segment_rec rs = sum_term(older, older_index).segment;
  segment_rec joined;
  // PQ then RS meeting at Q = R gives PS, and RS then PQ meeting at S = P gives RQ. For example,
  // 2–5 and 5–7 join as 2–7 on the line of PQ. Segments sharing first ends or last ends give
  // nothing.
  if (pq.q == rs.p)
    joined = {pq.p, rs.q, pq.pos_p, rs.pos_q, pq.line};
  else if (pq.p == rs.q)
    joined = {rs.p, pq.q, rs.pos_p, pq.pos_q, pq.line};
  else
    return result_nothing;
  const facts::reason_rec reason = pair_reason(kind_segment_sums, sum, kind_segment_sums, older, resources::rule_none);
  // The indices are flipped before the store, so they name the leftover segments, which become the
  // second and third terms; the caller sees them changed.
  sum_index = 1 - sum_index;
  older_index = 1 - older_index;
  // The joined segment has coefficient 1: PQ + A = K and QS + B = L, with PQ + QS = PS, give PS +
  // A + B = K + L.
  const std::string value =
      arith::add(facts::segment_sums_table::live(sum).value, facts::segment_sums_table::live(older).value);
  return store_linear_relation({linear_term_rec{joined, "1"}, sum_term(sum, sum_index), sum_term(older, older_index)},
                               value, reason, facts::budget_store_only)
      .result;
}

}  // namespace combine
