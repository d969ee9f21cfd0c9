// The look-ups through which the segment combiners find a new fact's
// partners: the range of a sort column whose leading item is a given
// segment, point, line or value. Each gives the records in column order.
#pragma once

#include <string>
#include <vector>

namespace combine {

// Ratios whose segment `column` (0 the first, 1 the second, 2 the whole of
// two adjoining segments) is PQ.
std::vector<int> ratios_leading_with(int p, int q, int column);
// Ratios of value `value`.
std::vector<int> ratios_of_value(const std::string& value);
// Equal-segments facts whose segment `column` (0 or 1) is PQ.
std::vector<int> equal_segments_leading_with(int p, int q, int column);
// Equal-segments facts whose segment `column` (0 or 1) lies on `line`.
std::vector<int> equal_segments_on_line(int line, int column);
// Midpoint facts (A, M, B) whose segment `column` (0 A-M, 1 M-B, 2 A-B) is
// PQ.
std::vector<int> midpoints_leading_with(int p, int q, int column);
// Midpoint facts whose midpoint is m.
std::vector<int> midpoints_about(int m);
// Segment sums whose segment `column` (0 the first, 1 the second) is PQ.
std::vector<int> segment_sums_leading_with(int p, int q, int column);
// Lengths whose end `end` (0 or 1) is `point`.
std::vector<int> lengths_with_end(int point, int end);

// The status of stored fact (kind, record).
int status_of(int kind, int record);

// The records of `records` numbered below `newest` (all for 0) whose status
// is below 4.
std::vector<int> usable_partners(const std::vector<int>& records, int kind, int newest);

}  // namespace combine
