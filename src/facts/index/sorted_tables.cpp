#include "facts/index/sorted_tables.h"

#include <algorithm>
#include <array>
#include <vector>

#include "facts/data/bisection.h"
#include "facts/data/fact_tables.h"
#include "facts/index/angle_index.h"
#include "facts/index/point_pair_lines.h"
#include "prover/data/reason_records.h"

namespace facts {

int compare_pairs(int a, int b, int c, int d) {
  if (a != c) return a < c ? 1 : -1;
  if (b != d) return b < d ? 1 : -1;
  return 0;
}

namespace {

const sorted_table_rec* fact_table(index_selector selector) {
  const fact_kind_rec* kind = declared_fact_kind(static_cast<int>(selector));
  return kind ? &kind->index : nullptr;
}

bool valid_record(const sorted_table_rec& table, int record) { return record >= 1 && record <= table.count(); }

auto slots_of(const sorted_table_rec& table, int order) {
  return [&table, order](int position) -> int& { return table.sort_slot(position, order); };
}

// The description a selector names for deleting or for inserting; nullptr
// for a table not built or not accepted by that operation.
const sorted_table_rec* table_to_delete_from(index_selector selector) {
  switch (selector) {
    case index_selector::angles:
      return &angle_table;
    case index_selector::angle_groups:
      return &angle_group_table;
    case index_selector::point_pair_lines:
      return &point_pair_line_table;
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

// The position of `record` in the indexed part of `order`; 0 when it is not
// there.
int indexed_position(const sorted_table_rec& table, int record, int order) {
  // An unsearched order may file new records in front of the zeros.
  const int first = order_is_searched(table, order) ? table.unindexed() + 1 : 1;
  for (int position = first; position <= table.count(); ++position)
    if (table.sort_slot(position, order) == record) return position;
  return 0;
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
  std::array<int, prover::sort_slot_capacity> positions{};
  for (int order = 0; order < table.order_count; ++order) {
    positions[order] = indexed_position(table, record, order);
    if (positions[order] == 0 && order_is_searched(table, order)) return;
  }
  if (keep == keep_record::no && table.status) table.status(record) = prover::status_deleted;
  for (int order = 0; order < table.order_count; ++order)
    if (positions[order] != 0) take_out_of_sort_column(positions[order], slots_of(table, order));
  ++table.unindexed();
}

void insert_into_indexes(const sorted_table_rec& table, int record) {
  if (!valid_record(table, record) || table.unindexed() < 1) return;
  std::array<int, prover::sort_slot_capacity> after{};
  for (int order = 0; order < table.order_count; ++order) {
    if (indexed_position(table, record, order) != 0) return;
    if (!order_is_searched(table, order)) {
      after[order] = table.unindexed();  // right behind the zeros
      continue;
    }
    int q = 0;
    table.find_record(record, order, q);
    // Every key sorts after the zeros, so q is at least u.
    after[order] = std::max(q, 1);
  }
  for (int order = 0; order < table.order_count; ++order)
    put_back_into_sort_column(after[order], record, slots_of(table, order));
  --table.unindexed();
}

void rebuild_sort_columns(const sorted_table_rec& table) {
  const int n = table.count();
  const int u = std::min(table.unindexed(), n);
  std::vector<int> indexed;
  for (int position = u + 1; position <= n; ++position) indexed.push_back(table.sort_slot(position, 0));
  for (int order = 0; order < table.order_count; ++order) {
    std::stable_sort(indexed.begin(), indexed.end(),
                     [&table, order](int x, int y) { return table.compare_records(x, y, order) == 1; });
    for (int position = 1; position <= u; ++position) table.sort_slot(position, order) = 0;
    for (int i = 0; i < static_cast<int>(indexed.size()); ++i) table.sort_slot(u + 1 + i, order) = indexed[i];
  }
}

}  // namespace facts
