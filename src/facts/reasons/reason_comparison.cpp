#include "facts/reasons/reason_comparison.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "facts/data/fact_kinds.h"
#include "facts/data/prover_state.h"
#include "facts/reasons/reasons.h"
#include "resources/theorem_list.h"
#include "statement/sentences.h"

namespace facts {


namespace {

reason_head_rec stored_reason(const premise_rec& fact) {
  reason_rec block;
  fact_reason(fact.kind, fact.record, block, false, reason_access::read);
  return block.head;
}

bool derived(const reason_head_rec& reason) {
  return reason.premise_count >= 1 && reason.premise_count <= premise_capacity;
}

int single_premise_depth(const reason_head_rec& reason) { return stored_reason(reason.premises[0]).depth + 1; }

bool pair_record(const premise_rec& premise) {
  return premise.kind == kind_congruence_correspondences ||
         premise.kind == kind_similarity_correspondences;
}

}  // namespace

int compare_reason_depth(reason_head_rec& first, reason_head_rec& second) {
  reason_depth(first);
  reason_depth(second);
  if (first.premise_count == 1) return second.depth < single_premise_depth(first) ? -1 : 1;
  if (second.premise_count == 1) return single_premise_depth(second) < first.depth ? -1 : 1;
  return first.premise_count >= second.premise_count && second.depth < first.depth ? -1 : 1;
}

namespace {

// Stored reasons can lead back to a fact being compared; a walk deeper
// than any stored derivation reads as not alike, so the comparison ends.
int same_derivation_within(int k1, int r1, int k2, int r2, int levels) {
  if (k1 != k2 || levels <= 0) return 0;
  const reason_head_rec first = stored_reason({k1, r1});
  reason_head_rec second = stored_reason({k2, r2});
  if (first.premise_count != second.premise_count) return 0;
  if (first.premise_count == 0) return -1;
  const int count = std::min(first.premise_count, premise_capacity);
  for (int i = 0; i < count; ++i) {
    int j = i;
    while (j < count && !same_derivation_within(first.premises[i].kind, first.premises[i].record,
                                                second.premises[j].kind, second.premises[j].record, levels - 1))
      ++j;
    if (j == count) return 0;
    // Each premise of the second is matched once: the match moves to i.
    std::rotate(second.premises.begin() + i, second.premises.begin() + j, second.premises.begin() + j + 1);
  }
  return -1;
}

}  // namespace

int same_derivation(int k1, int r1, int k2, int r2) {
  return same_derivation_within(k1, r1, k2, r2, max_equation_depth + 1);
}

// Derivations share their premises, so each fact below the reason is read
// once: a walk along every path takes time exponential in the depth, and a
// reason that leads back to a fact above it would never end.
int fact_among_reasons(int kind, int record, const reason_head_rec& reason) {
  const premise_rec fact{kind, record};
  std::set<std::pair<int, int>> seen;
  std::vector<reason_head_rec> pending{reason};
  while (!pending.empty()) {
    const reason_head_rec next = pending.back();
    pending.pop_back();
    if (!derived(next)) continue;
    for (int i = 0; i < next.premise_count; ++i) {
      const premise_rec& premise = next.premises[i];
      if (premise == fact) return 1;
      if (seen.insert({premise.kind, premise.record}).second) pending.push_back(stored_reason(premise));
    }
  }
  return 0;
}

// Each fact below the reason is read once, as in fact_among_reasons.
int reason_avoids_pair_records(const reason_head_rec& reason) {
  std::set<std::pair<int, int>> seen;
  std::vector<reason_head_rec> pending{reason};
  while (!pending.empty()) {
    const reason_head_rec next = pending.back();
    pending.pop_back();
    if (next.premise_count == 1 && pair_record(next.premises[0])) return 0;
    if (!derived(next)) continue;
    for (int i = 0; i < next.premise_count; ++i) {
      const premise_rec& premise = next.premises[i];
      if (seen.insert({premise.kind, premise.record}).second) pending.push_back(stored_reason(premise));
    }
  }
  return -1;
}

int cites_fact_at_next_depth(int kind, int record, int depth, int base_depth, const reason_head_rec& reason) {
  if (reason.depth <= depth || reason.depth != base_depth + 1 || reason.rule != resources::rule_substitution) return 0;
  if (!derived(reason)) return 0;
  const premise_rec fact{kind, record};
  const auto end = reason.premises.begin() + reason.premise_count;
  return std::find(reason.premises.begin(), end, fact) != end ? -1 : 0;
}

namespace {

void mark_given_premises(const reason_head_rec& reason, int levels) {
  if (!derived(reason) || levels <= 0) return;
  for (int i = 0; i < reason.premise_count; ++i) {
    const premise_rec& premise = reason.premises[i];
    reason_rec below;
    fact_reason(premise.kind, premise.record, below, false, reason_access::read);
    if (below.head.premise_count != 0) {
      mark_given_premises(below.head, levels - 1);
      continue;
    }
    below.tail.used_mark = 1;
    fact_reason(premise.kind, premise.record, below, false, reason_access::write_tail);
    const int condition = -below.tail.step_number;
    if (condition >= 1 && condition <= condition_capacity) state.used_conditions[condition] = 1;
  }
}

}  // namespace

void mark_premises_recursively(const reason_head_rec& reason) {
  mark_given_premises(reason, max_equation_depth + 1);
}

namespace {

// Free points, any triangle, any quadrilateral: the row only names and
// places points, which every later row stands on, so it is never the
// condition a proof could do without.
bool only_places_points(int condition) {
  const int kind = statement::statement_data.sentences[condition - 1].kind;
  return kind == 0 || kind == -19 || kind == -20;
}

}  // namespace

void find_redundant_condition() {
  const int last = std::min(statement::statement_data.first_conclusion_row, condition_capacity);
  for (int condition = 1; condition <= last; ++condition)
    if (state.used_conditions[condition] == 0 && !only_places_points(condition)) {
      state.redundant_condition_number = condition;
      state.diagnosis = diagnosis_redundant_condition;
      return;
    }
}

int fact_among_combined_reasons(int kind, int record, const reason_head_rec& reason, int budget) {
  const int count = reason.premise_count;
  if (count == 0 || count >= given_premise_count_floor || budget <= 0) return 0;
  for (int i = 0; i < count; ++i) {
    const premise_rec& premise = reason.premises[i];
    if (premise.kind == kind && premise.record == record && reason.rule == resources::rule_substitution) return -1;
    reason_rec below;
    fact_reason(premise.kind, premise.record, below, false, reason_access::read);
    if (fact_among_combined_reasons(kind, record, below.head, budget - 1)) return -1;
  }
  return 0;
}

}  // namespace facts
