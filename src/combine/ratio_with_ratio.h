// A new segment ratio with the stored ratios: those that share a segment go
// to the segment-relation core; those of equal or reciprocal value give a
// proportion, the ratio of corresponding sums or differences and, for
// three points on each of two lines through one point, similar triangles.
#pragma once

#include <string>

#include "combine/segment_operands.h"
#include "facts/data/reason_records.h"

namespace combine {

int combine_ratio_with_ratio(int ratio, int budget);

// AB : CD = EF : GH = r, with `reason` (the two ratios): the ratio of the
// corresponding sums or differences of AB and EF, CD and GH where they lie
// on lines, then the proportion AB : EF = CD : GH. Stores with `budget`;
// the proportion's result byte.
int combine_two_ratios(segment_rec ab, segment_rec cd, segment_rec ef, segment_rec gh, const std::string& r,
                       facts::reason_rec reason, int budget);

}  // namespace combine
