// A known segment length carried to other segments without the core: the
// union or difference of lengths on one line that share an end, the other
// segment of an equality (and sums with equalities on the length's line),
// and the other segments of a midpoint fact. The length store calls them
// in its combiner list; what they store is expanded with the budget the
// store passes on.
#pragma once

namespace combine {

// A new length and every older length on its line that shares an end with
// it: the length between their other ends.
int combine_segment_lengths_on_line(int length, int budget);

// A new length AB: the other segment of each equality with AB takes the
// length (the equality is then consumed); every equality with a segment on
// AB's line goes through the line rule.
int combine_segment_length_with_equal_segments(int length, int budget);

// A new length of a segment of a midpoint fact: the other two segments'
// lengths (the midpoint fact is then consumed).
int combine_segment_length_with_midpoint(int length, int budget);

}  // namespace combine
