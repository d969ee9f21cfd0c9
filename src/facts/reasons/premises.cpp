/*
 * Builds the premise lists of reason heads. Each list stays sorted by kind and holds a pair at
 * most once. Adding to a full list sets `premise_dropped` instead of failing, and merging carries
 * that flag, so a caller can tell a complete list from a cut one. Heads whose count reaches
 * `given_premise_count_floor` belong to given facts and are never extended.
 */
#include "facts/data/premises.h"

#include "facts/data/fact_kinds.h"

namespace facts {

namespace {

// A count above this cannot be a real premise count and is read as an empty list.
constexpr int unreadable_premise_count = 200;

void place_premise(int kind, int record, reason_head_rec& head) {
  if (record <= 0 || head.premise_count >= premise_capacity) return;
  int at = 0;
  for (; at < head.premise_count; ++at) {
    const premise_rec& held = head.premises[at];
    if (held.kind == kind && held.record == record) return;
    // Kinds ascend; within one kind records descend, so the new pair goes before the first kind
    // above it or the first smaller record of its kind.
    if (held.kind > kind || (held.kind == kind && held.record < record)) break;
  }
  // Entries from the insertion place up are shifted one slot to open it.
  for (int i = head.premise_count; i > at; --i) head.premises[i] = head.premises[i - 1];
  head.premises[at] = {kind, record};
  ++head.premise_count;
}

bool holds_premise(const reason_head_rec& head, int kind, int record) {
  for (int i = 0; i < head.premise_count && i < premise_capacity; ++i)
    if (head.premises[i].kind == kind && head.premises[i].record == record) return true;
  return false;
}

}  // namespace

void add_premise(int kind, int record1, int record2, int record3, reason_head_rec& head) {
  if (head.premise_count > unreadable_premise_count) head.premise_count = 0;
  // A given fact's head takes nothing and loses nothing.
  if (kind == 0 || head.premise_count >= given_premise_count_floor) return;
  for (int record : {record1, record2, record3}) {
    if (record <= 0 || holds_premise(head, kind, record)) continue;
    // A premise that does not fit is not stored, but the head records that its list is incomplete.
    if (head.premise_count >= premise_capacity)
      head.premise_dropped = true;
    else
      place_premise(kind, record, head);
  }
}

void add_premises(reason_head_rec& head, int k1, int k2, int k3, int r1, int r2, int r3, int r4, int r5, int r6,
                  int r7) {
  // A proportional-segments premise uses only r1, and k2 and k3 are then ignored.
  if (k1 == kind_proportional_segments) {
    add_premise(k1, r1, 0, 0, head);
    return;
  }
  // A segment-lengths premise names two records (r4, r5 for k2; r6, r7 for k3); other kinds use
  // one.
  if (k2 == kind_segment_lengths)
    add_premise(k2, r4, r5, 0, head);
  else
    add_premise(k2, r2, 0, 0, head);
  if (k3 == kind_segment_lengths)
    add_premise(k3, r6, r7, 0, head);
  else
    add_premise(k3, r3, 0, 0, head);
}

void merge_premises(const reason_head_rec& source, reason_head_rec& target) {
  if (source.premise_dropped) target.premise_dropped = true;
  // A source with no premises, or a given fact's count, contributes only its dropped flag.
  if (source.premise_count < 1 || source.premise_count > premise_capacity) return;
  for (int i = 0; i < source.premise_count; ++i)
    add_premise(source.premises[i].kind, source.premises[i].record, 0, 0, target);
}

bool merge_all_premises(const reason_head_rec& source, reason_head_rec& target) {
  // Merging into a copy leaves `target` untouched when anything is dropped, including a flag
  // already set on either head.
  reason_head_rec merged = target;
  merge_premises(source, merged);
  if (merged.premise_dropped) return false;
  target = merged;
  return true;
}

void copy_premises(const reason_head_rec& source, reason_head_rec& target) {
  target.premise_count = source.premise_count;
  target.premises = source.premises;
  target.premise_dropped = source.premise_dropped;
}

void set_fact_status(int& status, status_flag flag) {
  switch (flag) {
    case status_flag::rules_applied:
      // Each flag is added only while the status is below its level, so repeated calls add it
      // once.
      if (rules_pending(status)) status += status_rules_applied;
      return;
    case status_flag::combined:
      if (status < status_combined) status += status_combined;
      return;
    case status_flag::consumed:
      if (status < status_consumed) status += status_consumed;
      return;
  }
}

}  // namespace facts
