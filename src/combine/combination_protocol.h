// What every combination operation shares. A store that has stored a
// relation and run its own rules calls the operations of the relation's
// kind in a fixed order (its `combiners` list); each operation finds the
// stored relations that share a segment, point, line, angle or term with
// the new one, collects them before combining any (storing a result files
// it in the sort orders being walked), hands each pair on and stores what
// the pair implies with a reason of the two parents.
#pragma once

#include <vector>

#include "facts/data/bisection.h"
#include "facts/data/reason_records.h"
#include "facts/data/store_protocol.h"

namespace combine {

// A new fact whose rules were applied and that was consumed since (or that
// was deleted) starts nothing in the operations that guard against it.
constexpr bool starts_nothing(int status) { return status >= (facts::status_rules_applied | facts::status_consumed); }

// A stored fact is a partner while it is not consumed or deleted.
constexpr bool usable_partner(int status) { return status < facts::status_consumed; }

// The reason of a fact derived from a pair: the new fact and its partner as
// premises, under `rule` (substitution unless an operation names another).
facts::reason_rec pair_reason(int kind, int record, int partner_kind, int partner, int rule);
facts::reason_rec pair_reason(int kind, int record, int partner_kind, int partner);

// The records at the sorted positions of `order` between the keys `low`
// and `high` (two look-ups that bound a range: the same leading items, the
// first item compared next set to facts::sort_key_low and sort_key_high),
// in column order, that pass `take(record)`.
template <typename Table, typename Take>
std::vector<int> records_in_range(const typename Table::layer& low, const typename Table::layer& high, int order,
                                  Take take) {
  int first = 0, last = 0;
  Table::find(low, order, first, facts::give_position);
  Table::find(high, order, last, facts::give_position);
  std::vector<int> records;
  for (int position = first + 1; position <= last; ++position) {
    const int record = Table::sort_slot(position, order);
    if (record >= 1 && take(record)) records.push_back(record);
  }
  return records;
}

// Hands each candidate in turn to `combine_pair`, which gives a result
// byte; stops at the first result above 1 and gives it, else the last
// result (0 when there was no candidate).
template <typename Combine>
int combine_each(const std::vector<int>& candidates, Combine combine_pair) {
  int result = facts::result_nothing;
  for (int candidate : candidates) {
    result = combine_pair(candidate);
    if (result > facts::result_stored) return result;
  }
  return result;
}

}  // namespace combine
