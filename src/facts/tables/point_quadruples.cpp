/*
 * Finds a point quadruple or files a new one in all four of its sort orders.
 */
#include "facts/tables/point_quadruples.h"

#include "facts/data/bisection.h"
#include "facts/data/line_fact_tables.h"
#include "facts/judgements/line_judgements.h"
#include "figure/data/table_growth.h"

namespace facts {

namespace {
constexpr int table_growth = 10;
}  // namespace

int find_or_add_point_quadruple(const std::array<int, 4>& numbers) {
  int record = 0;
  std::array<int, 4> key{}, after{};
  // When the quadruple is not found, the judgement leaves in `key` the numbers to store and in
  // `after` one position per order for the insertion.
  if (judge_point_quadruple(numbers, record, key, after)) return record;
  auto& table = line_facts.point_quadruples;
  int& count = figure::table_counts.point_quadruples_count;
  figure::make_room(table, count + 2, count + table_growth + 1);
  const int entry = ++count;
  // Resetting the whole record first leaves no layer or tail holding earlier data.
  table[entry] = {};
  table[entry].layers[figure::live_layer].numbers = key;
  // The new entry is added to each of the four order columns, which keeps every order's bisection
  // valid.
  for (int order = 0; order < 4; ++order)
    insert_into_sort_column(entry, after[order], entry, [&table, order](int position) -> int& {
      return table[position].layers[figure::live_layer].sort_slots[order];
    });
  return entry;
}

}  // namespace facts
