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

// 1 when (a, b) sorts before (c, d), -1 after, 0 equal.
int compare_pairs(int a, int b, int c, int d) {
  if (a != c) return a < c ? 1 : -1;
  if (b != d) return b < d ? 1 : -1;
  return 0;
}

// Writes the surviving records back as 1..n and rebuilds the sorted order.
void rebuild(std::vector<point_pair_line_layer_rec> kept) {
  std::sort(kept.begin(), kept.end(), [](const auto& x, const auto& y) {
    return compare_pairs(x.point1, x.point2, y.point1, y.point2) == 1;
  });
  const int n = static_cast<int>(kept.size());
  fact_index.point_pair_lines.assign(n + 1, point_pair_line_rec{});
  for (int i = 0; i < n; ++i) {
    entry_at(i + 1) = kept[i];
    entry_at(i + 1).sort_slot = i + 1;
  }
  fact_index.point_pair_lines_count = n;
}

std::vector<point_pair_line_layer_rec> live_entries() {
  std::vector<point_pair_line_layer_rec> entries;
  for (int r = 1; r <= fact_index.point_pair_lines_count; ++r) entries.push_back(entry_at(r));
  return entries;
}

}  // namespace

void reset_fact_index() { fact_index = fact_index_tables{}; }

int same_pair(int a, int b, int c, int d) {
  return ((a == c && b == d) || (a == d && b == c)) ? -1 : 0;
}

int find_in_point_pair_lines(int a, int b, int& q, int position_flag) {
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
  if (a > b) std::swap(a, b);
  // Bisection over sorted positions 1..n for the first position whose pair
  // is not below (a, b).
  int low = 1;
  int high = fact_index.point_pair_lines_count + 1;
  while (low < high) {
    const int mid = (low + high) / 2;
    const auto& e = entry_at(record_at(mid));
    if (compare_pairs(e.point1, e.point2, a, b) == 1)
      low = mid + 1;
    else
      high = mid;
  }
  if (low <= fact_index.point_pair_lines_count) {
    const auto& e = entry_at(record_at(low));
    if (e.point1 == a && e.point2 == b) {
      q = position_flag ? low - 1 : record_at(low);
      return -1;
    }
  }
  q = low - 1;
  return 0;
}

int insert_point_pair_line(const point_pair_line_layer_rec& entry, int after) {
  auto& table = fact_index.point_pair_lines;
  int& n = fact_index.point_pair_lines_count;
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
  std::erase_if(entries, [line](const auto& e) { return e.line == line; });
  rebuild(std::move(entries));
}

void renumber_point_pair_lines_after_line_removal(int line) {
  auto entries = live_entries();
  std::erase_if(entries, [line](const auto& e) { return e.line == line; });
  for (auto& e : entries)
    if (e.line > line) --e.line;
  rebuild(std::move(entries));
}

void renumber_point_pair_lines_after_point_removal(int point) {
  auto entries = live_entries();
  std::erase_if(entries, [point](const auto& e) { return e.point1 == point || e.point2 == point; });
  for (auto& e : entries) {
    if (e.point1 > point) --e.point1;
    if (e.point2 > point) --e.point2;
    e.position1 = e.position2 = 0;
    if (!figure::valid_line(e.line)) continue;
    const auto& list = figure::line_at(e.line).points_on;
    e.position1 = list.position_of(e.point1);
    e.position2 = list.position_of(e.point2);
  }
  std::erase_if(entries, [](const auto& e) { return e.position1 == 0 || e.position2 == 0; });
  rebuild(std::move(entries));
}

}  // namespace facts
