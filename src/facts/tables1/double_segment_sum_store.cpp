/*
 * Runs the consequences of a double-segment-sum record, which are none: a new record is marked
 * deleted, and every path returns 0.
 */
#include "facts/tables1/double_segment_sum_store.h"

#include "facts/data/segment_fact_tables.h"
#include "facts/tables1/store_skeleton.h"
#include "figure/data/table_counts.h"

namespace facts {

int add_double_segment_sum(int fact_number, int budget) {
  // With no budget nothing is touched.
  if (budget == budget_nothing) return 0;
  if (fact_number < 1 || fact_number > figure::table_counts.double_segment_sums_count) return 0;
  auto& tail = segment_facts.double_segment_sums[fact_number].tail;
  if (tail.status == prover::status_new) tail.status = prover::status_deleted;
  return 0;
}

}  // namespace facts
