/*
 * Pairs proportions with the ratios, midpoints, equal-segment facts and lengths that share a
 * segment with them, in both directions. From a new proportion, each of its four segments is
 * looked up in the other kind's columns. From a new fact, each of its segments is looked up in the
 * proportions' four columns. Look-ups try both orders of a segment's ends. Each pair goes to
 * combine_proportion_with, which reads the proportion led by the shared slot and sends lengths to
 * combine_proportion_term and the other kinds to combine_proportions_core. Each loop stops at the
 * first result above stored.
 */
#include "combine/proportion_pair_procedures.h"

#include <string>
#include <vector>

#include "combine/combination_helpers.h"
#include "combine/combination_protocol.h"
#include "combine/proportion_known_values.h"
#include "combine/proportion_readings.h"
#include "combine/proportion_with_relations.h"
#include "combine/segment_partners.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/segment_fact_tables.h"

namespace combine {

namespace {

using facts::kind_equal_segments;
using facts::kind_midpoints;
using facts::kind_proportional_segments;
using facts::kind_segment_lengths;
using facts::kind_segment_ratios;

// The records a look-up by segment finds under either order of its ends
// (each table keeps a segment's ends in the order of their positions).
template <typename Lookup>
std::vector<int> leading_with(const segment_rec& s, int column, Lookup lookup) {
  // A segment with equal ends is looked up once, so its records are not listed twice.
  std::vector<int> found = lookup(s.p, s.q, column);
  if (s.p != s.q)
    for (int record : lookup(s.q, s.p, column)) found.push_back(record);
  return found;
}

int proportion_status(int proportion) { return status_of(kind_proportional_segments, proportion); }

// For each segment of the new proportion and each column of the other
// kind's look-up, the partners `take` keeps, each handed over in turn.
template <typename Lookup, typename Take>
int proportion_with_kind(int proportion, int kind, int columns, Lookup lookup, Take take, int budget) {
  // A proportion whose status starts nothing is not combined at all.
  if (starts_nothing(proportion_status(proportion))) return facts::result_nothing;
  int result = facts::result_nothing;
  for (int slot = 0; slot < 4; ++slot) {
    const segment_rec s = proportion_segment(proportion, slot);
    // The column is the other fact's segment index and is passed on as `shared`.
    for (int column = 0; column < columns; ++column) {
      std::vector<int> partners;
      // take filters the partners: midpoints and ratios by their status as partners, equal
      // segments not at all.
      for (int record : leading_with(s, column, lookup))
        if (take(record)) partners.push_back(record);
      result = combine_each(partners, [&](int record) {
        return combine_proportion_with(kind, record, proportion, column, slot, budget);
      });
      if (result > facts::result_stored) return result;
    }
  }
  return result;
}

// A new fact of `kind` with `segments` segments, with the stored
// proportions that hold one of them.
int kind_with_proportions(int kind, int record, int segments, int budget) {
  if (starts_nothing(status_of(kind, record))) return facts::result_nothing;
  int result = facts::result_nothing;
  for (int shared = 0; shared < segments; ++shared) {
    const segment_rec s = fact_segment(kind, record, shared);
    // A segment without both ends is skipped.
    if (s.p < 1 || s.q < 1) continue;
    for (int slot = 0; slot < 4; ++slot) {
      // Each slot is a column of the proportions' look-up, so the fact's segment can match any of
      // the proportion's four segments.
      const std::vector<int> partners =
          usable_partners(leading_with(s, slot, proportions_leading_with), kind_proportional_segments, 0);
      result = combine_each(partners, [&](int proportion) {
        return combine_proportion_with(kind, record, proportion, shared, slot, budget);
      });
      if (result > facts::result_stored) return result;
    }
  }
  return result;
}

}  // namespace

int combine_proportion_with(int kind, int record, int proportion, int shared, int slot, int budget) {
  // Leading with the shared slot makes that segment a0 for both handlers.
  const arrangement a = arrangement_led_by(slot);
  if (kind == kind_segment_lengths) return combine_proportion_term(record, proportion, a, budget);
  const facts::reason_rec reason = pair_reason(kind_proportional_segments, proportion, kind, record);
  fact_segments_rec segments;
  std::string t1, t2;
  // When the fact's segments and known ratios cannot be unpacked, nothing is combined.
  if (!unpack_fact_segments(kind, record, shared, segments, t1, t2)) return facts::result_nothing;
  const std::array<segment_rec, 3> o{segment_of(segments, 0), segment_of(segments, 1), segment_of(segments, 2)};
  return combine_proportions_core(o, t1, t2, proportion, a, reason, budget);
}

int combine_proportion_with_midpoint(int proportion, int budget) {
  return proportion_with_kind(
      proportion, kind_midpoints, 3, midpoints_leading_with,
      [](int m) { return usable_partner(status_of(kind_midpoints, m)); }, budget);
}

int combine_proportion_with_segment_length(int proportion, int budget) {
  if (starts_nothing(proportion_status(proportion))) return facts::result_nothing;
  int result = facts::result_nothing;
  for (int slot = 0; slot < 4; ++slot) {
    std::string value;
    // Each slot's stored length is found directly, without a look-up by columns, and deleted
    // lengths are passed over.
    const int length = known_length(proportion_segment(proportion, slot), value);
    if (length == 0 || status_of(kind_segment_lengths, length) == facts::status_deleted) continue;
    // shared is 0 because a length has only one segment.
    result = combine_proportion_with(kind_segment_lengths, length, proportion, 0, slot, budget);
    // A proportion with a segment of known length has been carried into
    // simpler facts.
    if (result != facts::result_nothing)
      facts::set_fact_status(facts::proportional_segments_table::kind.tail(proportion).status,
                             facts::status_flag::consumed);
    // A failing store stops at once. Otherwise later slots are still tried, and result keeps the
    // last slot's outcome.
    if (result > facts::result_stored) return result;
  }
  return result;
}

int combine_proportion_with_equal_segments(int proportion, int budget) {
  // Equal-segments facts are looked up in two columns only, and every record found is taken.
  return proportion_with_kind(
      proportion, kind_equal_segments, 2, equal_segments_leading_with, [](int) { return true; }, budget);
}

int combine_proportion_with_ratio(int proportion, int budget) {
  return proportion_with_kind(
      proportion, kind_segment_ratios, 3, ratios_leading_with,
      [](int r) { return usable_partner(status_of(kind_segment_ratios, r)); }, budget);
}

int combine_equal_segments_with_proportion(int equality, int budget) {
  return kind_with_proportions(kind_equal_segments, equality, 2, budget);
}

int combine_ratio_with_proportion(int ratio, int budget) {
  return kind_with_proportions(kind_segment_ratios, ratio, 3, budget);
}

int combine_midpoint_with_proportion(int midpoint, int budget) {
  return kind_with_proportions(kind_midpoints, midpoint, 3, budget);
}

}  // namespace combine
