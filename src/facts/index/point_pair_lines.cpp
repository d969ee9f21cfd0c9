/*
 * Keeps records of point pairs with the line through them, sorted by pair through one sort column.
 * Lookups bisect the indexed part of that column, but pairs with a point at or past
 * first_unindexed_point are found by scanning every line's point list. Insertion appends a record
 * and threads it into the column. Removals rebuild the table from the surviving entries,
 * renumbering lines or points and keeping out of the index those that were out.
 * point_pair_line_table hands these callbacks to the generic sorted-table routines.
 */
#include "facts/index/point_pair_lines.h"

#include <algorithm>
#include <utility>

#include "facts/index/bisection.h"
#include "figure/tables.h"

namespace facts {

fact_index_tables fact_index;

namespace {

point_pair_line_layer_rec& entry_at(int record) {
  return fact_index.point_pair_lines[record].layers[0];
}

// Record named at sorted position `position`.
int record_at(int position) { return entry_at(position).sort_slot; }

int& pairs_count() { return fact_index.point_pair_lines_count; }
int& pairs_unindexed() { return unindexed_counts.point_pair_lines_count; }
// There is a single order, so the order argument is ignored.
int& pair_slot(int record, int) { return entry_at(record).sort_slot; }
int& pair_status(int record) { return entry_at(record).status; }
int find_pair_record(int record, int, int& q) {
  const auto& e = entry_at(record);
  return find_in_point_pair_lines(e.point1, e.point2, q, 1);
}
int compare_pair_records(int a, int b, int) {
  return compare_pairs(entry_at(a).point1, entry_at(a).point2, entry_at(b).point1, entry_at(b).point2);
}
// The generic routines expect record 0 to be entirely blank.
bool pair_zero_blank() {
  const auto& zero = entry_at(0);
  return zero.point1 == 0 && zero.point2 == 0 && zero.line == 0 && zero.sort_slot == 0 && zero.status == 0;
}

struct kept_entry {
  point_pair_line_layer_rec entry;
  bool indexed = false;
};

std::vector<kept_entry> live_entries() {
  std::vector<kept_entry> entries;
  // Each record is copied together with whether order 0 still indexes it.
  for (int r = 1; r <= pairs_count(); ++r)
    entries.push_back({entry_at(r), indexed_position(point_pair_line_table, r, 0) != 0});
  return entries;
}

// Writes the surviving entries back as records 1..n: those out of the index
// stay out, behind zeros at the front of the column.
void rebuild(const std::vector<kept_entry>& kept) {
  const int n = static_cast<int>(kept.size());
  fact_index.point_pair_lines.assign(n + 1, point_pair_line_rec{});
  for (int i = 0; i < n; ++i) {
    entry_at(i + 1) = kept[i].entry;
    entry_at(i + 1).sort_slot = i + 1;
  }
  pairs_count() = n;
  // A column of every record in key order, then the ones out of the index
  // are taken out of it.
  pairs_unindexed() = 0;
  // With nothing unindexed, all n records are sorted by compare_pairs. Each record then taken out
  // shifts a zero into the front and raises the unindexed count.
  rebuild_sort_columns(point_pair_line_table);
  for (int i = 0; i < n; ++i)
    if (!kept[i].indexed) {
      take_out_of_sort_column(indexed_position(point_pair_line_table, i + 1, 0),
                              [](int position) -> int& { return entry_at(position).sort_slot; });
      ++pairs_unindexed();
    }
}

}  // namespace

const sorted_table_rec point_pair_line_table{"point_pair_lines", 1,         1u,         pairs_count,
                                             pairs_unindexed,    pair_slot, pair_status, find_pair_record,
                                             compare_pair_records, pair_zero_blank};

void reset_fact_index() {
  fact_index = fact_index_tables{};
  unindexed_counts = unindexed_counts_rec{};
}

int same_pair(int a, int b, int c, int d) {
  return ((a == c && b == d) || (a == d && b == c)) ? -1 : 0;
}

int find_in_point_pair_lines(int a, int b, int& q, int position_flag) {
  // Pairs with such a point are not in the column. Instead q becomes the first line whose point
  // list holds both points, in either order.
  if (a >= first_unindexed_point || b >= first_unindexed_point) {
    using namespace figure;
    for (int line = 1; line <= tables.counts.lines_count; ++line) {
      const auto& list = line_at(line).points_on;
      for (int i = 1; i <= list.count; ++i)
        for (int j = i + 1; j <= list.count; ++j)
          if (same_pair(list.at(i), list.at(j), a, b)) {
            q = line;
            return -1;
          }
    }
    q = 0;
    return 0;
  }
  // Keys hold the smaller point first, so (7,3) is looked up as (3,7).
  if (a > b) std::swap(a, b);
  const auto compare = [a, b](int record) { return compare_pairs(a, b, entry_at(record).point1, entry_at(record).point2); };
  // Bisection starts just past the unindexed zeros at the front of the column.
  return bisect_sort_column(pairs_count(), pairs_unindexed() + 1, false, record_at, compare, q, position_flag);
}

int insert_point_pair_line(const point_pair_line_layer_rec& entry, int after) {
  auto& table = fact_index.point_pair_lines;
  int& n = pairs_count();
  if (n >= max_table_records) return 0;
  // Storage grows ten records at a time: at n = 20 the table is resized to 31, with room for
  // record 0 and records up to 30. The second check covers any smaller table.
  if (n % 10 == 0 && static_cast<int>(table.size()) < n + 11) table.resize(n + 11);
  if (static_cast<int>(table.size()) < n + 2) table.resize(n + 2);
  ++n;
  const int record = n;
  table[record] = point_pair_line_rec{};
  // The slot in the new record belongs to the sorted order, not to the entry.
  entry_at(record) = entry;
  entry_at(record).sort_slot = 0;
  insert_into_sort_column(n, after, record, [](int position) -> int& { return entry_at(position).sort_slot; });
  return record;
}

void remove_point_pair_lines_of_line(int line) {
  auto entries = live_entries();
  std::erase_if(entries, [line](const auto& e) { return e.entry.line == line; });
  rebuild(entries);
}

void renumber_point_pair_lines_after_line_removal(int line) {
  auto entries = live_entries();
  std::erase_if(entries, [line](const auto& e) { return e.entry.line == line; });
  // Line numbers above the removed line move down by one, so they keep naming the same lines.
  for (auto& e : entries)
    if (e.entry.line > line) --e.entry.line;
  rebuild(entries);
}

void renumber_point_pair_lines_after_point_removal(int point) {
  auto entries = live_entries();
  std::erase_if(entries, [point](const auto& e) { return e.entry.point1 == point || e.entry.point2 == point; });
  for (auto& kept : entries) {
    auto& e = kept.entry;
    if (e.point1 > point) --e.point1;
    if (e.point2 > point) --e.point2;
    e.position1 = e.position2 = 0;
    // Positions are looked up again on the entry's line. An entry whose line is not valid keeps
    // positions of 0 and is dropped below, as is any entry whose lookup gives 0.
    if (!figure::valid_line(e.line)) continue;
    const auto& list = figure::line_at(e.line).points_on;
    e.position1 = list.position_of(e.point1);
    e.position2 = list.position_of(e.point2);
  }
  std::erase_if(entries, [](const auto& e) { return e.entry.position1 == 0 || e.entry.position2 == 0; });
  rebuild(entries);
}

}  // namespace facts
