// Carrying a lower depth forward: when a stored fact gets a shallower
// derivation, the facts derived from it may become shallower too. The walks
// cover a fixed list of fact tables and pass over the ones not built.
#pragma once

#include "facts/data/reason_records.h"

namespace facts {

// For every fact that cites fact (kind, record): its depth is recomputed
// on a copy of its reason and kept when smaller (`keep_shorter_reason`),
// which carries the walk on from that fact.
void propagate_shorter_reason(int kind, int record);

// After fact (kind, record) fell from `old_depth` to `new_depth`: every
// fact derived from it by substitution (`rule_substitution`) at depth old_depth + 1 has
// its depth recomputed in place, and the walk goes on from each one that
// fell.
void shorten_dependent_derivations(int kind, int record, int new_depth, int old_depth);

// Recomputes the depth of `head` with premise (kind, record) at the depth of
// its new reason `fresh`; true when the depth of `head` fell.
bool lower_depth_through_premise(reason_head_rec& head, int kind, int record,
                                 const reason_head_rec& fresh);

}  // namespace facts
