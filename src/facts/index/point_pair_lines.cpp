#include "facts/index/point_pair_lines.h"

#include <algorithm>
#include <utility>

#include "facts/index/bisection.h"
#include "figure/lines.h"
#include "figure/registry.h"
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

// Takes the records that `leaves` picks out of the index in place: the
// records that stay close up in their order on the live layer, the sorted
// order keeps its sequence, and the layers of the auxiliary levels are not
// touched, so that a level restores the index it saved.
template <typename Leaves>
void remove_entries_if(Leaves leaves) {
  int& n = figure::table_counts.point_pair_lines_count;
  std::vector<int> new_number(n + 1, 0);
  int kept = 0;
  for (int r = 1; r <= n; ++r) {
    if (leaves(entry_at(r))) continue;
    new_number[r] = ++kept;
    const int slot = entry_at(kept).sort_slot;  // sorted positions are rewritten below
    entry_at(kept) = entry_at(r);
    entry_at(kept).sort_slot = slot;
  }
  std::vector<int> order;
  for (int position = 1; position <= n; ++position) order.push_back(record_at(position));
  int position = 0;
  for (const int record : order)
    if (new_number[record] != 0) entry_at(++position).sort_slot = new_number[record];
  for (int r = kept + 1; r <= n; ++r) entry_at(r) = {};
  n = kept;
}

}  // namespace

int same_pair(int a, int b, int c, int d) {
  return ((a == c && b == d) || (a == d && b == c)) ? -1 : 0;
}

int find_in_point_pair_lines(int a, int b, int& q, int position_flag) {
  if (!figure::enters_point_pair_index(a) || !figure::enters_point_pair_index(b)) {
    int pos_a = 0;
    int pos_b = 0;
    q = a == b ? 0 : figure::find_figure_line(a, b, pos_a, pos_b);
    return q != 0 ? -1 : 0;
  }
  if (a > b) std::swap(a, b);
  // Bisection over sorted positions 1..n for the first position whose pair
  // is not below (a, b).
  int low = 1;
  int high = figure::table_counts.point_pair_lines_count + 1;
  while (low < high) {
    const int mid = (low + high) / 2;
    const auto& e = entry_at(record_at(mid));
    if (compare_pairs(e.point1, e.point2, a, b) == 1)
      low = mid + 1;
    else
      high = mid;
  }
  if (low <= figure::table_counts.point_pair_lines_count) {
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
  int& n = figure::table_counts.point_pair_lines_count;
  if (n % 10 == 0 && static_cast<int>(table.size()) < n + 11) table.resize(n + 11);
  if (static_cast<int>(table.size()) < n + 2) table.resize(n + 2);
  ++n;
  const int record = n;
  // The slot in the new record belongs to the sorted order, not to the
  // entry. Only the live layer is written: the others may hold an auxiliary
  // level's copy of the record that had this number.
  entry_at(record) = entry;
  entry_at(record).sort_slot = 0;
  insert_into_sort_column(n, after, record, [](int position) -> int& { return entry_at(position).sort_slot; });
  return record;
}

void remove_point_pair_lines_of_line(int line) {
  remove_entries_if([line](const auto& e) { return e.line == line; });
}

void renumber_point_pair_lines_after_line_removal(int line) {
  remove_point_pair_lines_of_line(line);
  // Lowering every later line keeps the pairs, so the sorted order stands.
  for (int r = 1; r <= figure::table_counts.point_pair_lines_count; ++r)
    if (entry_at(r).line > line) --entry_at(r).line;
}

void renumber_point_pair_lines_after_point_removal(int point) {
  remove_entries_if([point](const auto& e) { return e.point1 == point || e.point2 == point; });
  // Lowering every later point keeps the pairs in their order.
  for (int r = 1; r <= figure::table_counts.point_pair_lines_count; ++r) {
    auto& e = entry_at(r);
    if (e.point1 > point) --e.point1;
    if (e.point2 > point) --e.point2;
    e.position1 = e.position2 = 0;
    if (!figure::valid_line(e.line)) continue;
    const auto& list = figure::line_at(e.line).points_on;
    e.position1 = list.position_of(e.point1);
    e.position2 = list.position_of(e.point2);
  }
  remove_entries_if([](const auto& e) { return e.position1 == 0 || e.position2 == 0; });
}

const bool registered = figure::register_table(
    {"point_pair_lines",
     [](int layer) {
       figure::save_records(fact_index.point_pair_lines, figure::table_counts.point_pair_lines_count, layer);
     },
     [](int layer, const figure::table_counts_rec& saved) {
       figure::restore_records(fact_index.point_pair_lines, saved.point_pair_lines_count,
                               figure::table_counts.point_pair_lines_count, layer);
     },
     [] { fact_index = fact_index_tables{}; }});

}  // namespace facts
