/*
 * Runs the common path of every fact store. run_store refuses, applies the depth limit and judges.
 * It then either passes a nested result up, treats the fact as known, or appends a new record,
 * reports it and runs its consequences. Each store gives a store_rec describing its table, text
 * and consequence style. Each call gives a store_call of lambdas (refuse, judge, before_insert,
 * write and optional value checks), run in that order. known_fact decides whether a fresh reason
 * replaces or shortens a stored one and whether consequences rerun. append_fact grows the table
 * and keeps every sort order in step, and any result above result_stored travels back at once.
 */
#include "facts/stores/store_skeleton.h"

#include <algorithm>

#include "facts/data/bisection.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/premises.h"
#include "facts/data/prover_state.h"
#include "facts/reasons/reason_comparison.h"
#include "facts/reasons/reasons.h"
#include "facts/reasons/shortening.h"
#include "facts/stores/new_fact_report.h"
#include "figure/data/tables.h"

namespace facts {


namespace {

constexpr int drawing_freedom = 3;  // freedom of points of a sentence being drawn
constexpr int table_growth = 10;

bool in_construction_phase() { return state.prover_phase == construction_phase; }

int& status_of(const fact_kind_rec& table, int record) { return table.tail(record).status; }

// Looks only at the first premise_count premises, capped at premise_capacity, for a congruence or
// similarity correspondence.
bool cites_pair_record(const reason_head_rec& head) {
  for (int i = 0; i < head.premise_count && i < premise_capacity; ++i)
    if (head.premises[i].kind == kind_congruence_correspondences ||
        head.premises[i].kind == kind_similarity_correspondences)
      return true;
  return false;
}

// The local reason takes the stored one's place; the record's sort slots,
// status and the rest of its tail stay.
void replace_stored_reason(const fact_kind_rec& table, int record, const reason_rec& local) {
  reason_head_rec& head = table.head(record);
  copy_premises(local.head, head);
  head.extra_premise = local.head.extra_premise;
  head.depth = local.head.depth;
  head.rule = local.head.rule;
  head.product_form = local.head.product_form;
  table.tail(record).step_number = local.tail.step_number;
}

// The consequences of `record`: its rules while they are pending (or, after
// a shorter reason, again), then its combiners while it is not combined.
// `result` is what the call has so far; each consequence run replaces it.
int run_consequences(const store_rec& store, int record, int budget, int result, bool rules_whatever_status) {
  const fact_kind_rec& table = *store.table;
  const int kind = table.kind;
  // Consequences may add records to this table and move it, so the status
  // is read afresh each time.
  const auto status = [&table, record]() -> int& { return status_of(table, record); };
  // A deleted record runs nothing and gives result back unchanged.
  if (status() == status_deleted) return result;
  const consequence_style style = store.consequences;
  if (style == consequence_style::combiners_only) {
    // combiners_only skips the rules and stops if the record is already combined.
    if (status() >= status_combined) return result;
    if (budget >= 1 && budget < budget_nothing) --budget;
  } else if (rules_whatever_status || rules_pending(status())) {
    if (budget >= 1 && budget < budget_nothing && !store.first_rule_lowers_budget) --budget;
    if (style == consequence_style::single_pass)
      status() = status_deleted;
    else
      set_fact_status(status(), status_flag::rules_applied);
    reason_rec fresh;
    // Each rule gets a reason citing just this record.
    add_premise(kind, record, 0, 0, fresh.head);
    for (rule_consequence rule : store.rules) {
      // Each list ends at its first empty entry. A result above result_stored stops the remaining
      // rules and combiners.
      if (!rule) break;
      result = rule(record, fresh, budget);
      if (result > result_stored) return result;
    }
  }
  // single_pass and rules_only end after the rules. A record already combined skips the combiners,
  // including one combined by a nested call during its rules.
  if (style == consequence_style::single_pass || style == consequence_style::rules_only ||
      status() >= status_combined)
    return result;
  const bool flagged_after = style == consequence_style::rules_then_combiners_flagged_after;
  // Normally the combined flag is set before the combiners, so a nested call reaching this record
  // does not combine it again. The flagged-after style adds status_combined only afterwards, and
  // only if the status is still below it.
  if (!flagged_after) set_fact_status(status(), status_flag::combined);
  for (combiner_consequence combiner : store.combiners) {
    if (!combiner) break;
    result = combiner(record, budget);
    if (result > result_stored) return result;
  }
  if (flagged_after && status() < status_combined) status() += status_combined;
  return result;
}

// The consequences a shorter reason of `found` runs again.
int rerun_consequences(const store_rec& store, int found) {
  switch (store.known.rerun) {
    case rerun_after_shorter::none:
      return result_nothing;
    case rerun_after_shorter::from_status_test:
      return run_consequences(store, found, budget_store_only, result_nothing, false);
    case rerun_after_shorter::rules_again:
      return run_consequences(store, found, budget_rerun, result_nothing, true);
    case rerun_after_shorter::rules_again_store_only:
      return run_consequences(store, found, budget_store_only, result_nothing, true);
    // Reruns the rules only when the record is not already both rule-applied and combined, and the
    // prover is past its first running phase. The earlier status is then restored, so the record's
    // pending work stays as it was.
    case rerun_after_shorter::pending_rules_in_search: {
      const fact_kind_rec& table = *store.table;
      const int before = status_of(table, found);
      if (before >= status_rules_applied + status_combined ||
          state.prover_phase <= first_running_phase)
        return result_nothing;
      const int result = run_consequences(store, found, budget_rerun, result_nothing, true);
      status_of(table, found) = before;
      return result;
    }
  }
  return result_nothing;
}

}  // namespace

// A value is refused when it is empty or contains 'F'.
bool refused_value(const std::string& value) { return value.empty() || value.find('F') != std::string::npos; }

// Before the construction phase, a valid point whose freedom is at least drawing_freedom is
// refused. From construction on, only invalid points are.
bool refused_point(int point) {
  if (!figure::valid_point(point)) return true;
  return figure::point_at(point).freedom >= drawing_freedom && state.prover_phase < construction_phase;
}

// Refuses a refused corner or any two equal corners, testing each of the six pairs once.
bool refused_corners(int a, int b, int c, int d) {
  const std::array<int, 4> v{a, b, c, d};
  for (int i = 0; i < 4; ++i) {
    if (refused_point(v[i])) return true;
    for (int j = i + 1; j < 4; ++j)
      if (v[i] == v[j]) return true;
  }
  return false;
}

store_result known_fact(const store_rec& store, const store_call& call, const judgement_rec& judgement,
                        const reason_rec& local, int budget) {
  const fact_kind_rec& table = *store.table;
  const int found = judgement.found_record;
  const int kind = judgement.found_kind;
  // Only a record of this store's own kind that is still stored is handled, and during
  // construction only if the store allows it. Otherwise the found record is given back, or 0 at
  // budget_store_only, and nothing changes.
  const bool handled = found >= 1 && kind == table.kind && stored_record(table, found) &&
                       (!in_construction_phase() || store.known.in_construction_phase);
  if (!handled) return {result_nothing, budget == budget_store_only ? 0 : found, kind};
  const bool other_value = call.other_value && call.other_value(found);
  // A stored reason citing a congruence or similarity correspondence is replaced outright by a
  // fresh one. The fresh reason must keep all its premises and not cite the found fact. There is
  // no depth comparison and no rerun.
  if (!other_value && !local.head.premise_dropped && store.known.replaces_pair_reasons &&
      cites_pair_record(table.head(found)) && fact_among_reasons(table.kind, found, local.head) == 0) {
    replace_stored_reason(table, found, local);
    return {result_nothing, found, kind};
  }
  if (call.check_value) {
    const int result = call.check_value(found, budget);
    if (result > result_stored) return {result, found, kind};
  }
  // At budget_store_only the record is given only if the store asks for it. A fresh reason for
  // another value never shortens the stored one.
  const bool given = budget != budget_store_only || store.known.record_at_store_only;
  if (other_value) return {result_nothing, given ? found : 0, kind};
  const int old_depth = table.head(found).depth;
  // The judgement may have added premises to the reason (the values it put
  // in, the record it found): the depth weighed is that of what it cites
  // now, so that a reason through the found fact is never the shorter.
  reason_rec fresh = local;
  reason_depth(fresh.head);
  // A 0 from keep_shorter_reason means the stored reason stays.
  if (keep_shorter_reason(table.kind, found, fresh.head, table.head(found)) == 0)
    return {result_nothing, given ? found : 0, kind};
  // With the found fact's depth now lower, the derivations depending on it are shortened from
  // old_depth before any rerun.
  shorten_dependent_derivations(table.kind, found, table.head(found).depth, old_depth);
  // Consequences rerun only when the budget is not store-only and reaches rerun_min_budget.
  if (budget == budget_store_only || budget < store.known.rerun_min_budget) return {result_nothing, found, kind};
  return {rerun_consequences(store, found), found, kind};
}

int append_fact(const fact_kind_rec& table, const reason_rec& reason, int status,
                const std::array<int, sort_slot_capacity>& after, const std::function<void(int)>& write) {
  int& count = table.index.count();
  // Filing goes through here however it is reached: no record is made on a
  // reason that lost a premise.
  if (count >= max_table_records || reason.head.premise_dropped) return 0;
  // Grows by ten records at a multiple of 10, otherwise by one: count 20 resizes to 30, count 23
  // to 24.
  table.resize(count % table_growth == 0 ? count + table_growth : count + 1);
  const int record = ++count;
  write(record);
  reason_head_rec& head = table.head(record);
  head = reason.head;
  // The head was copied from the reason, so its sort slots are cleared. The orders below refill
  // them.
  head.sort_slots = {};
  table.tail(record) = reason.tail;
  // The tail also comes from the reason, then takes the status run_store chose.
  table.tail(record).status = status;
  // Every order moves its later positions up one: a column standing apart
  // as a run of adjacent words; where the slots stand in the records'
  // heads each record is reached once for all its slots, not twice per
  // order through the index.
  const sorted_table_rec& index = table.index;
  const int orders = index.order_count;
  const bool apart = index.column != nullptr && index.column(0) != nullptr;
  if (apart) {
    for (int order = 0; order < orders; ++order) {
      int* column = index.column(order);
      // Each column shifts positions after[order]+1 to record-1 up one and puts the new record at
      // after[order]+1. With after 2 and record 6, entries 3 to 5 move to 4 to 6 and 6 goes at 3.
      std::copy_backward(column + after[order] + 1, column + record, column + record + 1);
      column[after[order] + 1] = record;
    }
    return record;
  }
  // When the index's slots are not the head's own sort_slots, each order is inserted through the
  // index accessor instead.
  if (orders < 1 || &index.sort_slot(record, 0) != &table.head(record).sort_slots[0]) {
    for (int order = 0; order < orders; ++order)
      insert_into_sort_column(record, after[order], record,
                              [&index, order](int position) -> int& { return index.sort_slot(position, order); });
    return record;
  }
  int first_moved = record;
  // first_moved is the lowest position any order inserts at. Positions below it are untouched.
  for (int order = 0; order < orders; ++order) first_moved = std::min(first_moved, after[order] + 1);
  std::array<int, sort_slot_capacity>* upper = &table.head(record).sort_slots;
  // Walks down from the new record, copying each order's slot from the record below only above
  // that order's insertion point. With after {2, 4} and record 6, order 0 copies into 4 to 6 and
  // gets the record at 3. Order 1 copies into 6 only and gets the record at 5.
  for (int position = record; position > first_moved; --position) {
    std::array<int, sort_slot_capacity>& lower = table.head(position - 1).sort_slots;
    for (int order = 0; order < orders; ++order)
      if (position > after[order] + 1) (*upper)[order] = lower[order];
    upper = &lower;
  }
  for (int order = 0; order < orders; ++order) table.head(after[order] + 1).sort_slots[order] = record;
  return record;
}

judgement_rec pass_up(const store_result& outcome) {
  judgement_rec judgement;
  judgement.verdict = judged::passed_up;
  judgement.passed = outcome;
  return judgement;
}

int store_rec::expand(int record, const reason_rec& reason, int budget) const {
  // A store's own expansion replaces the default of running its pending consequences.
  if (own_expansion) return own_expansion(record, reason, budget);
  return run_pending_consequences(*this, record, budget);
}

int run_pending_consequences(const store_rec& store, int record, int budget) {
  // A record no longer stored runs nothing.
  if (!stored_record(*store.table, record)) return result_nothing;
  return run_consequences(store, record, budget, result_nothing, false);
}

bool within_depth_limit(const store_rec& store, reason_head_rec& head) {
  // Depth is recomputed on the head before the test. A limit of 0 lets any depth pass.
  reason_depth(head);
  return store.depth_limit == 0 || head.depth <= store.depth_limit;
}

store_result run_store(const store_rec& store, const store_call& call, const reason_rec& reason, int budget) {
  const fact_kind_rec& table = *store.table;
  // budget_nothing gives an empty result before any check.
  if (budget == budget_nothing) return {};
  if (call.refuse) {
    const store_result refused = call.refuse();
    if (refused.result != go_on) return refused;
  }
  // The depth test and judgement work on a copy, so the caller's reason stays as given.
  reason_rec local = reason;
  if (!within_depth_limit(store, local.head)) return {};

  const judgement_rec judgement = call.judge(local);
  if (judgement.verdict == judged::passed_up) return judgement.passed;
  if (judgement.verdict == judged::known) return known_fact(store, call, judgement, local, budget);
  // A reason that lost a premise does not give the fact: a proof citing it
  // would skip a step.
  if (local.head.premise_dropped) return {};

  if (call.before_insert) {
    const store_result handed = call.before_insert();
    if (handed.result != go_on) return handed;
  }
  // A hidden judgement files the record as deleted and counts it among the unindexed ones. A
  // failed append undoes that count.
  const int status = judgement.hidden ? status_deleted : status_new;
  if (judgement.hidden) ++table.index.unindexed();
  const int record = append_fact(table, local, status, judgement.after, call.write);
  if (record == 0) {
    if (judgement.hidden) --table.index.unindexed();
    return {};
  }
  const int kind = table.kind;

  auto& aid = aid_state;
  // During construction at an aid level above 0, the first new record built only from objects
  // existing at that level sets useful to -1. A level already nonzero is left alone.
  if (in_construction_phase() && aid.aid_level > 0 && store.uses_older_objects) {
    auto& level = aid.aid_snapshots[aid.aid_level];
    if (level.useful == 0 && store.uses_older_objects(record, level)) level.useful = -1;
  }

  if (store.before_report) store.before_report(record);
  // A report result above result_stored returns at once. Otherwise the result becomes
  // result_stored, and after_report may replace it.
  int result = report_new_fact(store.text ? store.text(record) : std::string(), table.kind, record);
  if (result > result_stored) return {result, record, kind};
  result = result_stored;
  if (store.after_report) {
    const int after = store.after_report(record, budget);
    if (after > result_stored) return {after, record, kind};
    result = after;
  }
  // At budget_store_only consequences wait, unless the store runs them at once.
  if (budget == budget_store_only && !store.consequences_at_once) return {result, record, kind};
  return {run_consequences(store, record, budget, result, false), record, kind};
}

}  // namespace facts
