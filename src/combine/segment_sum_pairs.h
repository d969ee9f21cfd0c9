// A new segment sum with the older sums: two sums that hold the same
// segment give, with it eliminated, a sum of their other two segments; two
// plain sums whose segments include two pieces of one line that meet end
// to end give a three-segment relation with the pieces joined.
#pragma once

namespace combine {

// The sum store's combiner: new sum `sum` with every older sum.
int combine_segment_sums(int sum, int budget);

// Plain sums `sum` and `older` whose segments `sum_index` and `older_index`
// lie on one line: when the two meet end to end, the relation of their
// union and the two other segments, valued the two values together; the
// indices then name those other segments. A result byte.
int eliminate_between_segment_sums(int sum, int& sum_index, int older, int& older_index);

}  // namespace combine
