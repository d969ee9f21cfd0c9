// How the proportion combiners read a stored proportion S0/S1 = S2/S3: its
// segments (and, in three-point form, the two whole segments its ratios
// span) as segments on their lines, the arrangement that puts a chosen
// segment first, the stored lengths of segments, and the stores they hand
// derived proportions to.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "combine/segment_operands.h"
#include "facts/data/reason_records.h"

namespace combine {

// Segment k of stored proportion `proportion`: 0 to 3 its four segments, 4
// and 5 the whole segments of its first and second ratio (ends 0 when it
// has none).
segment_rec proportion_segment(int proportion, int k);

// Both ratios of the proportion are two adjoining parts of one line, so
// that it has its whole segments 4 and 5.
bool in_three_point_form(int proportion);

// The reading of the proportion led by segment q (0 to 3): a0/a1 = a2/a3.
using arrangement = std::array<int, 4>;
arrangement arrangement_led_by(int q);

// The same segment, its ends in either order.
bool same_segment_either_way(const segment_rec& a, const segment_rec& b);

// The stored length of `s`, tested only: its record (0 when none) and value.
int known_length(const segment_rec& s, std::string& value);

// Stored proportions whose segment `column` (0 to 3; 4 and 5 the whole
// segments) is PQ, in column order.
std::vector<int> proportions_leading_with(int p, int q, int column);
// The same records appended to `records`.
void append_proportions_leading_with(int p, int q, int column, std::vector<int>& records);

// Stores s0/s1 = s2/s3 (mode find or add); `shown_as_products` is written
// beside the rule of its reason. Gives the result byte.
int store_proportion(const std::array<segment_rec, 4>& s, const facts::reason_rec& reason, int shown_as_products,
                     int budget);

}  // namespace combine
