/*
 * Reads and writes the stored reasons of facts, named by kind and record number, and keeps
 * derivation depths up to date. `fact_reason` is the single entry point. Auxiliary element texts
 * yield only a proof row number, and kinds without reasons yield an empty reason. A negative
 * number for segment lengths or areas yields a two-premise substitution reason built on the spot.
 * Other kinds read or write the head or tail of their table record. `reason_depth` computes a
 * depth from the premises' stored depths. `keep_shorter_reason` swaps a stored reason for a
 * shallower one and then lets the facts that cite it shorten too.
 */
#include "facts/reasons/reasons.h"

#include <algorithm>

#include "facts/data/auxiliary_element_table.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/fact_tables.h"
#include "facts/reasons/reason_comparison.h"
#include "facts/reasons/shortening.h"
#include "figure/data/table_counts.h"
#include "resources/theorem_list.h"

namespace facts {

namespace {

bool pair_record(const premise_rec& premise) {
  return premise.kind == kind_congruence_correspondences ||
         premise.kind == kind_similarity_correspondences;
}

// Kinds whose tables keep no reason of their own.
bool keeps_no_reason(int kind) {
  return kind == kind_arc_values || kind == kind_double_segment_sums ||
         kind == kind_coincidences || kind == kind_terms;
}

bool has_second_value(int kind) { return kind == kind_segment_lengths || kind == kind_areas; }

// The texts of the auxiliary elements keep no reason, only the number of
// the proof row that shows them.
void auxiliary_text_reason(int number, reason_rec& block, bool clear_step, reason_access access) {
  // Write access to these texts does nothing.
  if (access != reason_access::read) return;
  block.head.premise_count = 0;
  auto& texts = auxiliary_element_data.auxiliary_element_texts;
  // The number must lie within both the counted elements and the table.
  if (number < 1 || number > figure::table_counts.auxiliary_elements_count || number >= int(texts.size())) return;
  int& step = texts[number].step_number;
  block.tail.step_number = step;
  // The step is handed out in `block` before the stored one is cleared.
  if (clear_step && step >= 1) step = 0;
}

}  // namespace

int stored_depth(int kind, int number) {
  reason_rec block;
  fact_reason(kind, number, block, false, reason_access::read);
  return block.head.depth;
}

int reason_depth(reason_head_rec& head) {
  // An underived fact or a given one has depth 1, and 0 is returned instead of the depth.
  if (head.premise_count == 0 || head.premise_count >= given_premise_count_floor) {
    head.depth = 1;
    return 0;
  }
  int deepest = 0;
  // Premises with a record of 0 or below add no depth. Example: premise depths 2 and 3 give depth
  // 4.
  for (int i = 0; i < head.premise_count; ++i)
    if (head.premises[i].record > 0)
      deepest = std::max(deepest, stored_depth(head.premises[i].kind, head.premises[i].record));
  head.depth = 1 + deepest;
  return head.depth;
}

int keep_shorter_reason(int kind, int record, const reason_head_rec& fresh, reason_head_rec& stored) {
  // Only a strictly shallower reason with a complete premise list can replace the stored one.
  if (fresh.depth >= stored.depth || fresh.premise_dropped) return 0;
  // Premises, count and rule are taken over but the depth stays, with no propagation, when the
  // fresh reason reaches no correspondence record. Otherwise, when it does, the full replacement
  // below is made.
  if (pair_record(stored.premises[0])) {
    if (reason_avoids_pair_records(fresh) == -1) {
      stored.premises = fresh.premises;
      stored.premise_count = fresh.premise_count;
      stored.rule = fresh.rule;
      return 0;
    }
  } else if (pair_record(fresh.premises[0])) {
    return 0;
  }
  // Example: stored depth 5 and fresh depth 3, neither starting with a correspondence record, so
  // the stored reason becomes the fresh one with depth 3 and -1 is returned.
  stored.premises = fresh.premises;
  stored.premise_count = fresh.premise_count;
  stored.rule = fresh.rule;
  stored.depth = fresh.depth;
  stored.product_form = fresh.product_form;
  // The citing facts read this fact's depth, so it is written first.
  propagate_shorter_reason(kind, record);
  return -1;
}

void fact_reason(int kind, int number, reason_rec& block, bool clear_step, reason_access access) {
  if (kind == kind_auxiliary_element_texts) {
    auxiliary_text_reason(number, block, clear_step, access);
    return;
  }
  const fact_kind_rec* table = keeps_no_reason(kind) ? nullptr : declared_fact_kind(kind);
  // -number names the stored record. Its value reason is built from the record itself and its
  // `extra_premise` by substitution; writes to it are ignored.
  if (table && number < 0 && has_second_value(kind) && stored_record(*table, -number)) {
    if (access != reason_access::read) return;
    block = reason_rec{};
    block.head.premise_count = 2;
    block.head.premises[0] = {kind, -number};
    block.head.premises[1] = table->head(-number).extra_premise;
    block.head.rule = resources::rule_substitution;
    block.tail.step_number = table->tail(-number).value_step_number;
    return;
  }
  // A kind with no table, or a record not stored, reads as an empty reason; writes to it do
  // nothing.
  if (!table || !stored_record(*table, number)) {
    if (access == reason_access::read) block.head.premise_count = 0;
    return;
  }
  reason_head_rec& head = table->head(number);
  fact_tail_rec& tail = table->tail(number);
  switch (access) {
    case reason_access::read:
      block.head = head;
      block.tail = tail;
      if (clear_step && tail.step_number >= 1) tail.step_number = 0;
      return;
    // Only these five head fields are written; the head's other fields keep their stored values.
    case reason_access::write_head:
      head.premise_count = block.head.premise_count;
      head.premises = block.head.premises;
      head.extra_premise = block.head.extra_premise;
      head.depth = block.head.depth;
      head.rule = block.head.rule;
      return;
    case reason_access::write_tail:
      tail = block.tail;
      return;
  }
}

}  // namespace facts
