// The arithmetic heart of the combination of segment ratios (kind 7),
// midpoints (9), equal segments (14) and segment lengths (71): two stored
// facts that share a segment give the lengths and ratios of their other
// segments.
#pragma once

namespace combine {

// Facts (kind1, record1) and (kind2, record2) share segment `index1` of the
// first and `index2` of the second (the index of a length is not read).
// Stores, with budget 0 and the two facts as premises: two lengths on one
// line that touch or overlap, the length of their union or difference; a
// length and a ratio-like fact, the lengths of the fact's other segments;
// two ratio-like facts, the ratios between their other segments, and for
// two three-point facts on one line the ratios of the pieces their points
// cut it into. A result byte.
int combine_segment_relations(int kind1, int record1, int kind2, int record2, int index1, int index2);

}  // namespace combine
