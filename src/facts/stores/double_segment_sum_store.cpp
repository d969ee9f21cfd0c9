/*
 * Holds the store of double segment sums, which sets nothing but its own expansion: a record still
 * new is marked deleted, and each call gives result_nothing.
 */
#include "facts/stores/double_segment_sum_store.h"

#include "facts/data/segment_fact_tables.h"
#include "figure/data/table_counts.h"

namespace facts {

namespace {

int finish_double_segment_sum(int record, const reason_rec&, int budget) {
  if (budget == budget_nothing) return result_nothing;
  // Records outside 1 to the table's count, and a nothing budget, leave every status as it is.
  if (record < 1 || record > figure::table_counts.double_segment_sums_count) return result_nothing;
  auto& tail = segment_facts.double_segment_sums[record].tail;
  if (tail.status == status_new) tail.status = status_deleted;
  return result_nothing;
}

const store_rec double_segment_sum_description = [] {
  store_rec store;
  store.own_expansion = finish_double_segment_sum;
  return store;
}();

}  // namespace

const store_rec& double_segment_sum_store() { return double_segment_sum_description; }

}  // namespace facts
