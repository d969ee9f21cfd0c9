// The pair procedures of the segment kinds: a new segment ratio (kind 7),
// midpoint (9), equal-segments fact (14) or segment length (71) with the
// stored facts of another of these kinds that share a segment with it,
// each pair handed to the segment-relation core with the indices of the
// shared segment. The stores call them in their combiner lists.
#pragma once

namespace combine {

// A new ratio with the stored length of one of its segments.
int combine_ratio_with_segment_length(int ratio, int budget);
// A new ratio with the equal-segments facts that share a segment; ends at
// the first pair that stores anything.
int combine_ratio_with_equal_segments(int ratio, int budget);
// A new ratio with the midpoint facts that share a segment.
int combine_ratio_with_midpoint(int ratio, int budget);
// A new midpoint with the ratios that share a segment.
int combine_midpoint_with_ratio(int midpoint, int budget);
// A new midpoint with the stored lengths of its segments.
int combine_midpoint_with_segment_length(int midpoint, int budget);
// A new equality with the stored lengths of its segments, then with every
// length on the line of one of its segments (the line rule).
int combine_equal_segments_with_segment_length(int equality, int budget);
// A new equality with the midpoint facts that share a segment; a half of
// the midpoint's segment equal to a segment from the midpoint also gives
// the right angle in a semicircle.
int combine_equal_segments_with_midpoint(int equality, int budget);
// A new length with the ratios that have its segment.
int combine_segment_length_with_ratio(int length, int budget);
// A new equality with the ratios that share a segment.
int combine_equal_segments_with_ratio(int equality, int budget);
// A new midpoint with the equal-segments facts that share a segment, with
// the right angle in a semicircle as above.
int combine_midpoint_with_equal_segments(int midpoint, int budget);

// The line rule: equality PQ = RS (PQ its segment `index`) and a length
// L0L1 = v on PQ's line that starts at P or ends at Q give RS plus or minus
// the rest of L0L1 beyond PQ (or PQ beyond L0L1) = v as a segment sum.
int combine_equal_segment_with_length_on_line(int equality, int length, int index);

}  // namespace combine
