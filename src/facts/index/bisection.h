// The sorted orders of the fact and figure tables live inside the records:
// sort slot k of record j names the record at position j of order k. These
// two routines find a key in such a column by bisection and enter a new
// record into it.
#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

namespace facts {

// `position_flag` of the look-ups: a key found gives its record, or its
// sorted position - 1 (where a new record goes in after it).
constexpr int give_record = 0;
constexpr int give_position = 1;

// Sort orders of the angle and angle-group look-ups.
constexpr int first_order = 0;
constexpr int second_order = 1;

// Bisects positions low..n of a column. `record_at(position)` gives the
// record a position names; `compare(record)` gives 1 when the key sorts
// before that record, -1 after it, 0 equal. With `skip_empty` the search
// starts past the empty entries (record 0) at the front.
//
// Found: -1 with q = the record (position_flag 0) or its position - 1.
// Not found: 0 with q = the position after which the key belongs.
template <typename RecordAt, typename Compare>
int bisect_sort_column(int n, int low, bool skip_empty, RecordAt record_at, Compare compare, int& q,
                       int position_flag) {
  int high = n;
  if (skip_empty)
    while (low < n && record_at(low) == 0) ++low;
  if (n == 0 || high < low) {
    q = low - 1;
    return 0;
  }
  for (;;) {
    int probe = low + (high - low) / 2;
    if (probe == 0) {
      if (high == 0) {
        q = 0;
        return 0;
      }
      probe = 1;
    }
    const int record = record_at(probe);
    const int c = compare(record);
    if (c == 0) {
      q = position_flag ? probe - 1 : record;
      return -1;
    }
    if (c == 1) {
      if (low == high || probe == low) {
        q = probe - 1;
        return 0;
      }
      high = probe - 1;
    } else {
      if (low == high || probe == high) {
        q = probe;
        return 0;
      }
      low = probe + 1;
    }
  }
}

// Enters `record` (the table's new last record, number n) at position
// after + 1 of a column of n positions; the later positions move up one.
template <typename SlotAt>
void insert_into_sort_column(int n, int after, int record, SlotAt slot_at) {
  for (int position = n; position > after + 1; --position) slot_at(position) = slot_at(position - 1);
  slot_at(after + 1) = record;
}

// Writes records 1..n into a column of n positions anew, in the order that
// `before(x, y)` (record x sorts before record y) gives; records with equal
// keys keep their numbers' order. For when keys changed in place.
template <typename SlotAt, typename Before>
void rebuild_sort_column(int n, SlotAt slot_at, Before before) {
  std::vector<int> records(std::max(n, 0));
  std::iota(records.begin(), records.end(), 1);
  std::stable_sort(records.begin(), records.end(), before);
  for (int position = 1; position <= n; ++position) slot_at(position) = records[position - 1];
}

}  // namespace facts
