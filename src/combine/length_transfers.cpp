/*
 * Carries a new segment length on to other facts. Lengths on one line that share an end give the
 * length between their far ends; an equality gives its other segment the length; a midpoint fact
 * gives its other two segments lengths derived from it. Every store uses the caller's budget, and
 * each loop returns as soon as a result exceeds result_stored. A partner fact that passed its
 * content on is marked consumed but stays in its table.
 */
#include "combine/length_transfers.h"

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "arith/plain_operations.h"
#include "combine/combination_helpers.h"
#include "combine/combination_protocol.h"
#include "combine/segment_operands.h"
#include "combine/segment_pair_procedures.h"
#include "combine/segment_partners.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/fact_tables.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/stores/segment_stores.h"

namespace combine {

namespace {

using facts::kind_equal_segments;
using facts::kind_midpoints;
using facts::kind_segment_lengths;
using facts::result_nothing;
using facts::result_stored;

// Flags the fact's tail record as consumed; the record itself is neither removed nor changed
// otherwise.
void consume(int kind, int record) {
  facts::set_fact_status(facts::declared_fact_kind(kind)->tail(record).status, facts::status_flag::consumed);
}

}  // namespace

int combine_segment_lengths_on_line(int length, int budget) {
  const facts::segment_length_layer_rec n = facts::segment_lengths_table::live(length);
  struct candidate {
    int record, end_of_new, end_of_older;
  };
  std::vector<candidate> candidates;
  // Only older records (k < length) that are not deleted are paired, so each pair of lengths is
  // handled once, when the newer one arrives; i is the shared end's place in the new length, j its
  // place in the older one.
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      for (int k : lengths_with_end(n.points[i], j))
        if (k < length && status_of(kind_segment_lengths, k) != facts::status_deleted) candidates.push_back({k, i, j});

  int result = result_nothing;
  for (const auto& [k, i, j] : candidates) {
    const facts::segment_length_layer_rec older = facts::segment_lengths_table::live(k);
    const segment_rec ns = segment_between(n.points[0], n.points[1]);
    const segment_rec ks = segment_between(older.points[0], older.points[1]);
    if (ks.line != ns.line || ns.line == 0) continue;
    const auto at = [](const segment_rec& s, int point) { return point == s.p ? s.pos_p : s.pos_q; };
    const int shared = n.points[i];
    const int older_end = older.points[1 - j], new_end = n.points[1 - i];
    const int from = at(ns, shared), older_at = at(ks, older_end), new_at = at(ns, new_end);
    std::string value;
    // Positions on the line decide the case. With the shared point at 3, an older far end at 1 and
    // a new far end at 7, the ends lie on opposite sides, so segment 1–7 gets the sum of the two
    // values.
    if ((older_at < from) != (new_at < from)) {
      value = arith::add(n.value, older.value);  // one starts where the other ends
    } else {
      // Equal far-end positions mean both lengths are the same segment, so nothing new follows.
      if (older_at == new_at) continue;
      // Both run the same way from the shared end: the shorter is cut from
      // the longer.
      const bool new_longer = std::abs(new_at - from) > std::abs(older_at - from);
      value = new_longer ? arith::subtract(n.value, older.value) : arith::subtract(older.value, n.value);
    }
    const facts::reason_rec reason = pair_reason(kind_segment_lengths, length, kind_segment_lengths, k);
    result = store_length({older_end, new_end, older_at, new_at, ns.line}, value, reason, budget);
    if (result > result_stored) return result;
  }
  return result;
}

int combine_segment_length_with_equal_segments(int length, int budget) {
  const facts::segment_length_layer_rec n = facts::segment_lengths_table::live(length);
  int result = result_nothing;
  for (int i = 0; i < 2; ++i) {
    for (int e : usable_partners(equal_segments_leading_with(n.points[0], n.points[1], i), kind_equal_segments, 0)) {
      const facts::reason_rec reason = pair_reason(kind_segment_lengths, length, kind_equal_segments, e);
      const segment_rec other = fact_segment(kind_equal_segments, e, 1 - i);
      // The count is taken before the store, so a returned record above it shows that a new length
      // was added.
      const int lengths_before = facts::segment_lengths_table::kind.index.count();
      const facts::store_result stored =
          facts::add_segment_length({other.p, other.q, n.value, other.pos_p, other.pos_q, other.line}, reason, budget);
      result = stored.result;
      // The two lengths now carry what the equality says. (With a budget the
      // store's result is its consequences', so the new record tells.)
      if (stored.kind == kind_segment_lengths && stored.record > lengths_before) consume(kind_equal_segments, e);
      if (result > result_stored) return result;
    }
  }
  // This scan covers every equality record that is not deleted, whatever its status. It uses the
  // first side whose segment lies on the length's line and skips equalities with neither.
  for (int e = 1; e <= facts::equal_segments_table::kind.index.count(); ++e) {
    if (status_of(kind_equal_segments, e) == facts::status_deleted) continue;
    const int line = segment_between(n.points[0], n.points[1]).line;
    const int index = fact_segment(kind_equal_segments, e, 0).line == line   ? 0
                      : fact_segment(kind_equal_segments, e, 1).line == line ? 1
                                                                             : -1;
    if (index < 0) continue;
    result = combine_equal_segment_with_length_on_line(e, length, index);
    if (result > result_stored) return result;
  }
  return result;
}

int combine_segment_length_with_midpoint(int length, int budget) {
  const facts::segment_length_layer_rec n = facts::segment_lengths_table::live(length);
  int result = result_nothing;
  // Each of the three places of a midpoint fact is tried, but only the first usable fact found for
  // that place is taken.
  for (int i = 0; i < 3; ++i) {
    const std::vector<int> found = usable_partners(midpoints_leading_with(n.points[0], n.points[1], i), kind_midpoints, 0);
    if (found.empty()) continue;
    const int midpoint = found.front();
    fact_segments_rec segments;
    std::string t0, t1;
    unpack_fact_segments(kind_midpoints, midpoint, i, segments, t0, t1);
    const facts::reason_rec reason = pair_reason(kind_segment_lengths, length, kind_midpoints, midpoint);
    // The other two segments, in unpacked order, each get the length divided by their own factor
    // t0 or t1.
    for (const auto& [k, t] : {std::pair{1, t0}, std::pair{2, t1}}) {
      result = store_length(segment_of(segments, k), arith::divide(n.value, t), reason, budget);
      // The consumed mark is set after each store and before the early-return check, so it is set
      // even when that store returns a higher result.
      consume(kind_midpoints, midpoint);
      if (result > result_stored) return result;
    }
  }
  return result;
}

}  // namespace combine
