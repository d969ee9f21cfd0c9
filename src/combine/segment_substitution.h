// A ratio, midpoint or equal-segments fact and a linear segment relation
// (sum or three-segment relation) that share a segment: the shared segment
// is replaced in the relation by each of the fact's other segments times
// the factor between them. The pair procedures start from whichever of the
// two is new; the stores call them in their combiner lists.
#pragma once

namespace combine {

// Source (kind 7, 9 or 14, record) read from its segment `side`, target
// (kind 70 or 82, record) from its segment `slot`, the two being one
// segment: stores the target with that segment replaced, with budget 0.
int combine_segment_relation_core(int source_kind, int source, int target_kind, int target, int side, int slot);

int combine_segment_sum_with_midpoint(int sum, int budget);
int combine_segment_relation_with_midpoint(int relation, int budget);
int combine_segment_sum_with_equal_segments(int sum, int budget);
int combine_segment_relation_with_equal_segments(int relation, int budget);
int combine_segment_sum_with_ratio(int sum, int budget);
int combine_segment_relation_with_ratio(int relation, int budget);
int combine_ratio_with_segment_sums(int ratio, int budget);
int combine_ratio_with_segment_relations(int ratio, int budget);
int combine_midpoint_with_segment_sums(int midpoint, int budget);
int combine_midpoint_with_segment_relations(int midpoint, int budget);

}  // namespace combine
