// The walk of a fact table in its first sort order that the search's
// candidate sources share.
#pragma once

#include "facts/data/fact_tables.h"
#include "facts/data/store_protocol.h"

namespace auxiliary {

// Positions u + 1 .. count (u the unindexed count), the bound taken when
// the walk starts, the record read at each position as the walk reaches
// it. `each` gets the record and gives a result byte, which becomes
// `result`; the walk ends at the first above 1.
template <typename Each>
int walk_sort_order(int kind, int& result, Each each) {
  const facts::fact_kind_rec* table = facts::declared_fact_kind(kind);
  if (table == nullptr) return result;
  const int count = table->index.count();
  for (int p = table->index.unindexed() + 1; p <= count; ++p) {
    const int record = table->index.sort_slot(p, 0);
    if (record <= 0) continue;
    result = each(record);
    if (result > facts::result_stored) return result;
  }
  return result;
}

}  // namespace auxiliary
