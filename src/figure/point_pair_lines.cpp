#include "figure/point_pair_lines.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "facts/data/bisection.h"
#include "figure/change_stamps.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "figure/lines.h"
#include "figure/data/table_growth.h"

namespace figure {

fact_index_tables fact_index;

namespace {

point_pair_line_layer_rec& entry_at(int record) {
  return fact_index.point_pair_lines[record].layers[0];
}

// Record named at sorted position `position`.
int record_at(int position) { return entry_at(position).sort_slot; }

int& pairs_count() { return table_counts.point_pair_lines_count; }
int& pairs_unindexed() { return unindexed_counts.point_pair_lines_count; }

// The indexed record of every pair, by pair: the look-up the prover makes
// most, answered without a bisection over records of nine layers. Set as a
// record is filed; read again from the sorted order, at the next look-up,
// whenever the order changed otherwise (a level came back, records left the
// table, the shared index routines filed or took out a record).
struct records_by_pair_rec {
  std::vector<int> records = std::vector<int>((indexed_point_limit + 1) * (indexed_point_limit + 1), 0);
  bool stale = true;
};

records_by_pair_rec records_by_pair;

int& record_of_pair(int a, int b) { return records_by_pair.records[a * (indexed_point_limit + 1) + b]; }

bool pair_in_range(int a, int b) { return a >= 0 && b >= 0 && a <= indexed_point_limit && b <= indexed_point_limit; }

void forget_records_by_pair() { records_by_pair.stale = true; }

void read_records_by_pair() {
  std::fill(records_by_pair.records.begin(), records_by_pair.records.end(), 0);
  for (int position = pairs_unindexed() + 1; position <= pairs_count(); ++position) {
    const int record = record_at(position);
    const auto& e = entry_at(record);
    if (record != 0 && pair_in_range(e.point1, e.point2)) record_of_pair(e.point1, e.point2) = record;
  }
  records_by_pair.stale = false;
}

// The shared index routines reach the sort slots and statuses only through
// these two.
int& pair_slot(int record, int) {
  forget_records_by_pair();
  return entry_at(record).sort_slot;
}
int& pair_status(int record) {
  forget_records_by_pair();
  return entry_at(record).status;
}
int find_pair_record(int record, int, int& q) {
  const auto& e = entry_at(record);
  return find_in_point_pair_lines(e.point1, e.point2, q, facts::give_position);
}
int compare_pair_records(int a, int b, int) {
  return facts::compare_pairs(entry_at(a).point1, entry_at(a).point2, entry_at(b).point1, entry_at(b).point2);
}
bool pair_zero_blank() { return fact_index.point_pair_lines[0] == point_pair_line_rec{}; }

// Takes the records that `leaves` picks out of the table in place: the
// records that stay close up on the live layer, the sorted order keeps its
// sequence with the kept records that were out of the index still out, and
// the layers of the auxiliary levels are not touched, so that a level
// restores the index it saved.
template <typename Leaves>
void remove_entries_if(Leaves leaves) {
  int& n = pairs_count();
  int& u = pairs_unindexed();
  std::vector<int> new_number(n + 1, 0);
  int kept = 0;
  for (int r = 1; r <= n; ++r) {
    if (leaves(entry_at(r))) continue;
    new_number[r] = ++kept;
    const int slot = entry_at(kept).sort_slot;  // sorted positions are rewritten below
    entry_at(kept) = entry_at(r);
    entry_at(kept).sort_slot = slot;
  }
  std::vector<int> indexed;
  for (int position = u + 1; position <= n; ++position)
    if (new_number[record_at(position)] != 0) indexed.push_back(new_number[record_at(position)]);
  const int out = kept - static_cast<int>(indexed.size());
  for (int position = 1; position <= out; ++position) entry_at(position).sort_slot = 0;
  for (int i = 0; i < static_cast<int>(indexed.size()); ++i) entry_at(out + 1 + i).sort_slot = indexed[i];
  for (int r = kept + 1; r <= n; ++r) entry_at(r) = {};
  n = kept;
  u = out;
  forget_records_by_pair();
}

// Entries for a line that went leave the table; lowering every later line
// keeps the pairs, so the sorted order stands. Entries for a point that went
// leave too; lowering every later point keeps the pairs in their order, and
// every entry takes its points' present positions on its line (an entry
// whose line no longer holds both leaves).
void follow_deletion_of_pairs(const deleted_element& gone) {
  if (gone.kind == element_kind::circle) return;
  if (gone.kind == element_kind::line) {
    remove_point_pair_lines_of_line(gone.number);
    for (int r = 1; r <= pairs_count(); ++r) entry_at(r).line = gone.follow(gone.kind, entry_at(r).line);
    return;
  }
  remove_entries_if([&gone](const auto& e) { return gone.is(gone.kind, e.point1) || gone.is(gone.kind, e.point2); });
  forget_records_by_pair();
  for (int r = 1; r <= pairs_count(); ++r) {
    auto& e = entry_at(r);
    e.point1 = gone.follow(gone.kind, e.point1);
    e.point2 = gone.follow(gone.kind, e.point2);
    e.position1 = e.position2 = 0;
    if (!valid_line(e.line)) continue;
    const auto& list = line_at(e.line).points_on;
    e.position1 = list.position_of(e.point1);
    e.position2 = list.position_of(e.point2);
  }
  remove_entries_if([](const auto& e) { return e.position1 == 0 || e.position2 == 0; });
}

}  // namespace

int same_pair(int a, int b, int c, int d) {
  return ((a == c && b == d) || (a == d && b == c)) ? -1 : 0;
}

int find_in_point_pair_lines(int a, int b, int& q, int position_flag) {
  if (!enters_point_pair_index(a) || !enters_point_pair_index(b)) {
    int pos_a = 0;
    int pos_b = 0;
    q = a == b ? 0 : find_figure_line(a, b, pos_a, pos_b);
    return q != 0 ? -1 : 0;
  }
  if (a > b) std::swap(a, b);
  const auto compare = [a, b](int record) { return facts::compare_pairs(a, b, entry_at(record).point1, entry_at(record).point2); };
  return facts::bisect_sort_column(pairs_count(), pairs_unindexed() + 1, false, record_at, compare, q, position_flag);
}

int indexed_point_pair_record(int a, int b) {
  if (!pair_in_range(a, b)) return 0;
  if (records_by_pair.stale) read_records_by_pair();
  return a <= b ? record_of_pair(a, b) : record_of_pair(b, a);
}

int insert_point_pair_line(const point_pair_line_layer_rec& entry, int after) {
  auto& table = fact_index.point_pair_lines;
  int& n = pairs_count();
  if (n >= facts::max_table_records) return 0;
  make_room(table, n + 2, n + 11);
  ++n;
  const int record = n;
  // The slot in the new record belongs to the sorted order, not to the
  // entry. Only the live layer is written: the others may hold an auxiliary
  // level's copy of the record that had this number.
  entry_at(record) = entry;
  entry_at(record).sort_slot = 0;
  note_pair_changed(entry.point1, entry.point2);
  facts::insert_into_sort_column(n, after, record, [](int position) -> int& { return entry_at(position).sort_slot; });
  if (!records_by_pair.stale && pair_in_range(entry.point1, entry.point2))
    record_of_pair(entry.point1, entry.point2) = record;
  return record;
}

void remove_point_pair_lines_of_line(int line) {
  remove_entries_if([line](const auto& e) { return e.line == line; });
}

const facts::sorted_table_rec point_pair_line_table{"point_pair_lines", 1,         1u,         pairs_count,
                                             pairs_unindexed,    pair_slot, pair_status, find_pair_record,
                                             compare_pair_records, pair_zero_blank};

const bool registered = register_table(
    {"point_pair_lines",
     [](int layer) {
       save_records(fact_index.point_pair_lines, table_counts.point_pair_lines_count, layer);
     },
     [](int layer, const table_counts_rec& saved) {
       restore_records(fact_index.point_pair_lines, saved.point_pair_lines_count,
                               table_counts.point_pair_lines_count, layer);
       forget_records_by_pair();
     },
     [] {
       fact_index = fact_index_tables{};
       forget_records_by_pair();
     },
     follow_deletion_of_pairs, follow_stage::parts});

}  // namespace figure
