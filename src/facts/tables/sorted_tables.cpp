#include "facts/tables/sorted_tables.h"

#include <algorithm>
#include <array>
#include <vector>

#include "facts/data/bisection.h"
#include "facts/data/fact_tables.h"
#include "facts/data/reason_records.h"
#include "facts/tables/angle_index.h"
#include "figure/point_pair_lines.h"

namespace facts {

namespace {

const sorted_table_rec* fact_table(index_selector selector) {
  const fact_kind_rec* kind = declared_fact_kind(static_cast<int>(selector));
  return kind ? &kind->index : nullptr;
}

bool valid_record(const sorted_table_rec& table, int record) { return record >= 1 && record <= table.count(); }

// The description a selector names for deleting or for inserting; nullptr
// for a table not built or not accepted by that operation.
const sorted_table_rec* table_to_delete_from(index_selector selector) {
  switch (selector) {
    case index_selector::angles:
      return &angle_table;
    case index_selector::angle_groups:
      return &angle_group_table;
    case index_selector::point_pair_lines:
      return &figure::point_pair_line_table;
    case index_selector::triangles:
    case index_selector::terms_out:
    case index_selector::terms_in:
      return nullptr;  // not built
    default:
      return fact_table(selector);
  }
}

const sorted_table_rec* table_to_insert_into(index_selector selector) {
  switch (selector) {
    case index_selector::angle_groups:
    case index_selector::terms_out:
      return nullptr;  // taken out only
    default:
      return table_to_delete_from(selector);
  }
}

using order_positions = std::array<int, sort_slot_capacity>;

// The order's column as one array while the table's columns stand apart
// from its records, else nullptr. Such a column is walked and shifted
// order by order, each a run of words; within the records the orders move
// together, position by position, so that each record is visited once.
int* column_apart(const sorted_table_rec& table, int order) { return table.column ? table.column(order) : nullptr; }

// The first position of an order's indexed part: an unsearched order may
// file new records in front of the zeros.
int first_indexed(const sorted_table_rec& table, int order) {
  return order_is_searched(table, order) ? table.unindexed() + 1 : 1;
}

// The position of `record` among the entries of the key it holds now in a
// searched order; 0 when it is not there, as when its key changed since it
// was filed.
int position_by_key(const sorted_table_rec& table, int record, int order) {
  if (!order_is_searched(table, order)) return 0;
  const int first = first_indexed(table, order);
  const int n = table.count();
  int q = 0;
  if (table.find_record(record, order, q) == 0 || q + 1 < first) return 0;
  const auto equal = [&](int position) {
    return table.compare_records(table.sort_slot(position, order), record, order) == 0;
  };
  for (int position = q + 1; position <= n && equal(position); ++position)
    if (table.sort_slot(position, order) == record) return position;
  for (int position = q; position >= first && equal(position); --position)
    if (table.sort_slot(position, order) == record) return position;
  return 0;
}

// Fills every order still at 0 with the first position of its indexed part
// that holds `record`, or leaves it 0. One walk over the positions serves
// all orders, since a record's slots lie together.
void scan_for_record(const sorted_table_rec& table, int record, order_positions& positions) {
  order_positions first{};
  int missing = 0;
  for (int order = 0; order < table.order_count; ++order) {
    first[order] = positions[order] == 0 ? first_indexed(table, order) : 0;
    if (first[order] != 0) ++missing;
  }
  const int n = table.count();
  if (column_apart(table, 0)) {
    for (int order = 0; order < table.order_count; ++order) {
      if (first[order] == 0) continue;
      const int* column = column_apart(table, order);
      const int* found = std::find(column + first[order], column + n + 1, record);
      if (found != column + n + 1) positions[order] = static_cast<int>(found - column);
    }
    return;
  }
  for (int position = 1; position <= n && missing > 0; ++position)
    for (int order = 0; order < table.order_count; ++order)
      if (first[order] != 0 && position >= first[order] && table.sort_slot(position, order) == record) {
        positions[order] = position;
        first[order] = 0;
        --missing;
      }
}

int last_position(const sorted_table_rec& table, const order_positions& positions) {
  return *std::max_element(positions.begin(), positions.begin() + table.order_count);
}

// Taking out: in each order with a position, the entries in front of it move
// one position back and a zero enters at the front. The orders move together,
// position by position, so that each record's slots are visited once.
void take_out_of_columns(const sorted_table_rec& table, const order_positions& positions) {
  if (column_apart(table, 0)) {
    for (int order = 0; order < table.order_count; ++order) {
      if (positions[order] == 0) continue;
      int* column = column_apart(table, order);
      std::copy_backward(column + 1, column + positions[order], column + positions[order] + 1);
      column[1] = 0;
    }
    return;
  }
  for (int j = last_position(table, positions); j > 1; --j)
    for (int order = 0; order < table.order_count; ++order)
      if (positions[order] >= j) table.sort_slot(j, order) = table.sort_slot(j - 1, order);
  for (int order = 0; order < table.order_count; ++order)
    if (positions[order] != 0) table.sort_slot(1, order) = 0;
}

// Putting back: in each order the zero at position 1 is used up, positions
// 2..after move one position forward and `record` stands at `after`,
// directly behind every entry that sorts before it (`after` is at least 1).
void put_back_into_columns(const sorted_table_rec& table, const order_positions& after, int record) {
  if (column_apart(table, 0)) {
    for (int order = 0; order < table.order_count; ++order) {
      int* column = column_apart(table, order);
      std::copy(column + 2, column + after[order] + 1, column + 1);
      column[after[order]] = record;
    }
    return;
  }
  const int last = last_position(table, after);
  for (int j = 1; j < last; ++j)
    for (int order = 0; order < table.order_count; ++order)
      if (j < after[order]) table.sort_slot(j, order) = table.sort_slot(j + 1, order);
  for (int order = 0; order < table.order_count; ++order) table.sort_slot(after[order], order) = record;
}

}  // namespace

void delete_fact_from_indexes(index_selector selector, int record, keep_record keep) {
  if (const sorted_table_rec* table = table_to_delete_from(selector)) delete_from_indexes(*table, record, keep);
}

void insert_fact_into_indexes(index_selector selector, int record) {
  if (const sorted_table_rec* table = table_to_insert_into(selector)) insert_into_indexes(*table, record);
}

void delete_from_indexes(const sorted_table_rec& table, int record, keep_record keep) {
  if (!valid_record(table, record)) return;
  // The record is found by its number, not by its key, which may have
  // changed since it was filed; everything is checked before anything
  // changes, so that a record out of the index leaves the columns whole.
  // A record stands once in each order: by its key it is found quickly,
  // and only where that fails are the positions walked.
  order_positions positions{};
  for (int order = 0; order < table.order_count; ++order) positions[order] = position_by_key(table, record, order);
  scan_for_record(table, record, positions);
  for (int order = 0; order < table.order_count; ++order)
    if (positions[order] == 0 && order_is_searched(table, order)) return;
  if (keep == keep_record::no && table.status) table.status(record) = status_deleted;
  take_out_of_columns(table, positions);
  ++table.unindexed();
}

void insert_into_indexes(const sorted_table_rec& table, int record) {
  if (!valid_record(table, record) || table.unindexed() < 1) return;
  order_positions present{};
  scan_for_record(table, record, present);
  for (int order = 0; order < table.order_count; ++order)
    if (present[order] != 0) return;
  order_positions after{};
  for (int order = 0; order < table.order_count; ++order) {
    if (!order_is_searched(table, order)) {
      after[order] = table.unindexed();  // right behind the zeros
      continue;
    }
    int q = 0;
    table.find_record(record, order, q);
    // Every key sorts after the zeros, so q is at least u.
    after[order] = std::max(q, 1);
  }
  put_back_into_columns(table, after, record);
  --table.unindexed();
}

namespace {

// The records of `sequence` in the order a stable sort by `before` gives,
// in time linear in the sequence when few records stand out of order, as
// after keys changed in place: the records not greater than any record
// after them and not less than the last one kept stay where they stand;
// the others are sorted apart and merged back, each behind the records of
// an equal key that stood before it.
template <typename Before>
std::vector<int> stable_sorted(const std::vector<int>& sequence, Before before) {
  const int n = static_cast<int>(sequence.size());
  if (n < 2) return sequence;
  // least_after[i]: the position of a least record among i .. n - 1.
  std::vector<int> least_after(n);
  least_after[n - 1] = n - 1;
  for (int i = n - 2; i >= 0; --i)
    least_after[i] = before(sequence[least_after[i + 1]], sequence[i]) ? least_after[i + 1] : i;
  std::vector<int> kept, apart;  // positions in `sequence`
  for (int i = 0; i < n; ++i) {
    const bool after_kept = kept.empty() || !before(sequence[i], sequence[kept.back()]);
    const bool not_above_rest = i == n - 1 || !before(sequence[least_after[i + 1]], sequence[i]);
    (after_kept && not_above_rest ? kept : apart).push_back(i);
  }
  if (apart.empty()) return sequence;
  std::stable_sort(apart.begin(), apart.end(), [&](int x, int y) { return before(sequence[x], sequence[y]); });
  // Both lists run by key and, within a key, by their place in `sequence`.
  const auto first = [&](int x, int y) {
    if (before(sequence[x], sequence[y])) return true;
    return !before(sequence[y], sequence[x]) && x < y;
  };
  std::vector<int> merged;
  merged.reserve(n);
  size_t k = 0, a = 0;
  while (k < kept.size() || a < apart.size()) {
    const bool take_apart = k == kept.size() || (a < apart.size() && first(apart[a], kept[k]));
    merged.push_back(sequence[take_apart ? apart[a++] : kept[k++]]);
  }
  return merged;
}

// `sequence` stably sorted by `before`, where `column` (the order's own
// column, sorted by its key while the keys stood still) holds the same
// records: the runs of equal keys in the column take the sequence's order.
// Without such a column the sequence is sorted outright.
template <typename Before>
std::vector<int> stable_sorted_along(const std::vector<int>& sequence, const std::vector<int>& column, int count,
                                     Before before) {
  const int n = static_cast<int>(sequence.size());
  std::vector<int> rank(count + 1, -1);
  for (int i = 0; i < n; ++i) {
    const int r = sequence[i];
    if (r < 1 || r > count || rank[r] != -1) return stable_sorted(sequence, before);
    rank[r] = i;
  }
  bool usable = static_cast<int>(column.size()) == n;
  std::vector<bool> seen(count + 1, false);
  for (int i = 0; usable && i < n; ++i) {
    const int r = column[i];
    usable = r >= 1 && r <= count && rank[r] != -1 && !seen[r] && (i == 0 || !before(r, column[i - 1]));
    if (usable) seen[r] = true;
  }
  if (!usable) {
    std::vector<int> sorted = sequence;
    std::stable_sort(sorted.begin(), sorted.end(), before);
    return sorted;
  }
  std::vector<int> sorted = column;
  for (int start = 0; start < n;) {
    int end = start + 1;
    while (end < n && !before(sorted[end - 1], sorted[end])) ++end;
    std::sort(sorted.begin() + start, sorted.begin() + end, [&rank](int x, int y) { return rank[x] < rank[y]; });
    start = end;
  }
  return sorted;
}

}  // namespace

void rebuild_sort_columns(const sorted_table_rec& table) {
  const int n = table.count();
  const int u = std::min(table.unindexed(), n);
  std::vector<int> indexed;
  for (int position = u + 1; position <= n; ++position) indexed.push_back(table.sort_slot(position, 0));
  for (int order = 0; order < table.order_count; ++order) {
    const auto before = [&table, order](int x, int y) { return table.compare_records(x, y, order) == 1; };
    if (order == 0) {
      indexed = stable_sorted(indexed, before);
    } else {
      std::vector<int> column;
      for (int position = u + 1; position <= n; ++position) column.push_back(table.sort_slot(position, order));
      indexed = stable_sorted_along(indexed, column, n, before);
    }
    for (int position = 1; position <= u; ++position) table.sort_slot(position, order) = 0;
    for (int i = 0; i < static_cast<int>(indexed.size()); ++i) table.sort_slot(u + 1 + i, order) = indexed[i];
  }
}

}  // namespace facts
