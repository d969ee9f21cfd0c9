// A proportion with the ratios, midpoints, equal segments and lengths that
// share one of its segments: four procedures run when a proportion is new
// and look for stored facts of the other kinds, three run when a ratio, a
// midpoint or an equal-segments fact is new and look for stored
// proportions. Each pair goes to one dispatcher that lines the proportion
// up with the shared segment first.
#pragma once

namespace combine {

// Relation (kind, record) of kind 7, 9, 14 or 71 and the proportion, its
// segment `shared` (0 to 2) the proportion's segment `slot` (0 to 3).
int combine_proportion_with(int kind, int record, int proportion, int shared, int slot, int budget);

// A new proportion with the midpoints, lengths, equal segments and ratios
// of its segments. The lengths' step marks the proportion consumed once it
// carried a length.
int combine_proportion_with_midpoint(int proportion, int budget);
int combine_proportion_with_segment_length(int proportion, int budget);
int combine_proportion_with_equal_segments(int proportion, int budget);
int combine_proportion_with_ratio(int proportion, int budget);

// A new equal-segments fact, ratio or midpoint with the stored proportions
// that hold one of its segments.
int combine_equal_segments_with_proportion(int equality, int budget);
int combine_ratio_with_proportion(int ratio, int budget);
int combine_midpoint_with_proportion(int midpoint, int budget);

}  // namespace combine
