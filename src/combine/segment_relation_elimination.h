// Two linear segment relations (or a relation and a known length) that hold
// the same segment give a third without it: B0 times the first minus A0
// times the second.
#pragma once

namespace combine {

// First relation (kind 70, 71 or 82) at its segment `first_slot` and
// second (kind 70 or 82) at `second_slot`, the same segment: stores what
// is left once it is eliminated (equal segments merged, at most three
// kept) with `budget`; a result byte.
int combine_segment_relations_by_value(int first_kind, int first, int second_kind, int second, int first_slot,
                                       int second_slot, int budget);

// The combiner-list procedures, each (new record, budget).
int combine_segment_relation_with_segment_length(int relation, int budget);
int combine_segment_sum_with_segment_relations(int sum, int budget);
int combine_segment_relation_with_segment_sums(int relation, int budget);

}  // namespace combine
