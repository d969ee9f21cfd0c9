/*
 * Carries a lower depth forward through stored facts. propagate_shorter_reason searches a fixed
 * list of tables for reasons that cite a fact, and hands each recomputed copy to
 * keep_shorter_reason, which continues the walk when the depth fell. shorten_dependent_derivations
 * recomputes depths in place and recurses from each fact that fell. lower_depth_through_premise
 * recomputes one head's depth with one premise taken at a fresh depth.
 */
#include "facts/reasons/shortening.h"

#include <algorithm>

#include "facts/data/fact_kind_rows.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/fact_tables.h"
#include "facts/reasons/reason_comparison.h"
#include "facts/reasons/reasons.h"

namespace facts {

namespace {

// Calls `visit(record)` for the records a walk reads in `table`.
template <typename Visit>
void walk_records(const fact_kind_rec& table, bool sorted, Visit visit) {
  const int n = table.index.count();
  // An unsorted walk visits every record from 1 to n, deleted ones included. A sorted walk reads
  // records through sort column 0 from the first indexed position on, and skips deleted records.
  if (!sorted) {
    for (int record = 1; record <= n; ++record) visit(record);
    return;
  }
  for (int position = table.index.unindexed() + 1; position <= n; ++position) {
    const int record = table.index.sort_slot(position, 0);
    if (table.tail(record).status != status_deleted) visit(record);
  }
}

}  // namespace

void propagate_shorter_reason(int kind, int record) {
  const premise_rec fact{kind, record};
  for (const fact_kind_row* walked : shorter_walk_rows()) {
    const fact_kind_rec* table = declared_fact_kind(walked->kind);
    if (!table) continue;
    walk_records(*table, walked->shorter.sorted, [&](int r) {
      reason_head_rec& head = table->head(r);
      // Heads whose count reaches given_premise_count_floor are passed over, so the search below
      // never reads that many premise entries.
      if (head.premise_count >= given_premise_count_floor) return;
      const auto cited = std::find(head.premises.begin(), head.premises.begin() + head.premise_count, fact);
      if (cited == head.premises.begin() + head.premise_count) return;
      // The depth is recomputed on a copy, so the stored head changes only inside
      // keep_shorter_reason, which also decides whether the copy is shallower.
      reason_head_rec fresh = head;
      reason_depth(fresh);
      keep_shorter_reason(walked->kind, r, fresh, head);
    });
  }
}

void shorten_dependent_derivations(int kind, int record, int new_depth, int old_depth) {
  for (const fact_kind_row* walked : dependent_walk_rows()) {
    const fact_kind_rec* table = declared_fact_kind(walked->kind);
    if (!table) continue;
    for (int r = 1; r <= table->index.count(); ++r) {
      reason_head_rec& head = table->head(r);
      const int depth = head.depth;
      // A count outside 1..premise_capacity gives no premise list to read, so that head is
      // skipped.
      if (head.premise_count < 1 || head.premise_count > premise_capacity) continue;
      if (!cites_fact_at_next_depth(kind, record, new_depth, old_depth, head)) continue;
      // depth was saved before reason_depth rewrote head.depth. The recursion therefore gets the
      // new depth and the old one, for example (3, 5) when a fact fell from 5 to 3.
      if (reason_depth(head) < depth) shorten_dependent_derivations(walked->kind, r, head.depth, depth);
    }
  }
}

bool lower_depth_through_premise(reason_head_rec& head, int kind, int record,
                                 const reason_head_rec& fresh) {
  const premise_rec premise{kind, record};
  int deepest = 0;
  for (int i = 0; i < head.premise_count && i < premise_capacity; ++i) {
    // Only the matching premise takes the fresh depth, and only when that depth is below the
    // head's own depth. Every other premise is read from its store.
    const bool renewed = head.premises[i] == premise && fresh.depth < head.depth;
    const int depth = renewed ? fresh.depth : stored_depth(head.premises[i].kind, head.premises[i].record);
    deepest = std::max(deepest, depth);
  }
  // Example: stored premises at depths 2 and 1 and a fresh depth of 0 give deepest 2, and 1 + 2 =
  // 3 < 4 lowers a head at depth 4 to 3. A result at or above the old depth leaves the head
  // unchanged.
  if (1 + deepest >= head.depth) return false;
  head.depth = 1 + deepest;
  return true;
}

}  // namespace facts
