// The sorted orders of the fact and figure tables live inside the records:
// sort slot k of record j names the record at position j of order k.
// Positions 1..u of every order hold 0 (records taken out of the index,
// u the table's unindexed count); positions u+1..n name the indexed records
// in key order. Record 0 is never written, so an empty entry names a record
// whose all-zero key sorts before every real key. One bisection finds a key
// in such a column; the four ways a column changes are below it.
#pragma once

#include <algorithm>
#include <vector>

namespace facts {

// Sentinels of range look-ups: every number in a column a range look-up
// varies lies in 0..29999.
constexpr int sort_key_low = -1;
constexpr int sort_key_high = 30000;

// Positions and record numbers are 16-bit; a table holding this many
// records refuses another.
constexpr int max_table_records = 29999;

// 1 when (a, b) sorts before (c, d), -1 after, 0 equal. Inline: every
// point-pair look-up calls it at each step of its bisection.
inline int compare_pairs(int a, int b, int c, int d) {
  if (a != c) return a < c ? 1 : -1;
  if (b != d) return b < d ? 1 : -1;
  return 0;
}

// 1 when x sorts before y, -1 after, 0 equal, for anything with `<`
// (numbers, texts by character codes, tuples of them).
template <typename T>
int compare_keys(const T& x, const T& y) {
  if (x < y) return 1;
  if (y < x) return -1;
  return 0;
}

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
// first moves past the empty entries at low.
//
// Found: -1 with q = the record (position_flag 0) or its position - 1.
// Not found: 0 with q = the position after which the key belongs; an empty
// range gives low - 1.
template <typename RecordAt, typename Compare>
int bisect_sort_column(int n, int low, bool skip_empty, RecordAt record_at, Compare compare, int& q,
                       int position_flag) {
  int high = n;
  if (skip_empty)
    while (low < n && record_at(low) == 0) ++low;
  if (n == 0 || high < low) {
    q = std::max(low - 1, 0);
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

// Appending: enters `record` (the table's new last record, number n) at
// position after + 1 of a column of n positions; the later positions move
// up one.
template <typename SlotAt>
void insert_into_sort_column(int n, int after, int record, SlotAt slot_at) {
  for (int position = n; position > after + 1; --position) slot_at(position) = slot_at(position - 1);
  slot_at(after + 1) = record;
}

// Sorting again after keys changed in place: positions 1..n take the
// records they hold in the order `before` (a strict order on records)
// gives, equal keys keeping their sequence.
template <typename SlotAt, typename Before>
void sort_column_again(int n, SlotAt slot_at, Before before) {
  std::vector<int> column;
  for (int position = 1; position <= n; ++position) column.push_back(slot_at(position));
  std::stable_sort(column.begin(), column.end(), before);
  for (int position = 1; position <= n; ++position) slot_at(position) = column[position - 1];
}

// Moving after a key change: the record's entry stands at from + 1 and its
// new key belongs after position `to` (both taken while the entry is still
// in the column).
template <typename SlotAt>
void move_in_sort_column(int from, int to, int record, SlotAt slot_at) {
  if (to < from) {
    for (int j = from + 1; j > to + 1; --j) slot_at(j) = slot_at(j - 1);
    slot_at(to + 1) = record;
  } else if (from < to) {
    for (int j = from + 1; j < to; ++j) slot_at(j) = slot_at(j + 1);
    slot_at(to) = record;
  }
}

}  // namespace facts
