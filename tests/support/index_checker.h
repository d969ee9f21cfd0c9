// Checks that a sorted table's columns are sound: in every searched order
// the positions 1..u hold zeros, u+1..n each indexed record once with
// neighbours in key order, the same records in every order; unsearched
// orders repeat no record; record 0 is unwritten. The message names the
// table, the order and the position of the first fault.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "facts/data/reason_records.h"
#include "facts/data/sorted_tables.h"

namespace test_support {

// With `hidden_front` the table may hold records filed hidden, as a
// midpoint stored without consequences is: marked deleted, counted in u,
// standing in the front of some orders and among the keys of others. Such
// entries are passed over, each standing for one of the u zeros.
inline ::testing::AssertionResult index_is_sound(const facts::sorted_table_rec& table, bool hidden_front = false) {
  const auto fault = [&table](int order, int position, const std::string& what) {
    std::ostringstream text;
    text << table.name << ", order " << order << ", position " << position << ": " << what;
    return ::testing::AssertionFailure() << text.str();
  };
  const int n = table.count();
  const int u = table.unindexed();
  if (!table.record_zero_blank()) return ::testing::AssertionFailure() << table.name << ": record 0 is written";
  if (u < 0 || u > n) return ::testing::AssertionFailure() << table.name << ": unindexed count " << u << " of " << n;
  const auto hidden = [&](int record) {
    return hidden_front && table.status && record >= 1 && record <= n && table.status(record) == facts::status_deleted;
  };
  std::set<int> first_records;
  bool first_searched = true;
  for (int order = 0; order < table.order_count; ++order) {
    const bool searched = facts::order_is_searched(table, order);
    std::vector<std::pair<int, int>> entries;  // position, record
    for (int position = 1; position <= n; ++position) {
      const int record = table.sort_slot(position, order);
      if (!hidden(record)) entries.emplace_back(position, record);
    }
    const int zeros = u - (n - static_cast<int>(entries.size()));
    std::set<int> records;
    int previous = 0;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
      const auto [position, record] = entries[i];
      if (searched && i < zeros) {
        if (record != 0) return fault(order, position, "record " + std::to_string(record) + " in front");
        continue;
      }
      if (record == 0 && !searched) continue;
      if (record < 1 || record > n) return fault(order, position, "names record " + std::to_string(record));
      if (!records.insert(record).second) return fault(order, position, "repeats record " + std::to_string(record));
      if (!searched) continue;
      if (previous != 0 && table.compare_records(previous, record, order) == -1)
        return fault(order, position, "record " + std::to_string(record) + " sorts before its neighbour in front");
      previous = record;
    }
    if (!searched) continue;
    if (first_searched) {
      first_records = records;
      first_searched = false;
    } else if (records != first_records) {
      return fault(order, 0, "indexes other records than the first searched order");
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace test_support
