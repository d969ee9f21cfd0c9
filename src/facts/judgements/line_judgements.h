// Judgements of the facts about lines and point sets: parallel and
// perpendicular lines, collinear points, point quadruples. Each brings the
// fact to the key its table stores, looks it up and gives -1 when it holds
// (with the record found) or 0 with the positions after which a store files
// the new record in each sorted order. They never store.
#pragma once

#include <array>

#include "facts/data/reason_records.h"
#include "facts/data/segment_fact_tables.h"

namespace facts {

// Position arguments with a meaning of their own; any other value asks for
// a plain look-up with insertion positions.
constexpr int position_test_only = -1000;        // only whether the fact holds
constexpr int position_normal_form_only = -2000;  // only the key
constexpr int position_store_unindexed = -5000;  // the stored fact's sort positions

// Lines a and b parallel: key (smaller, larger) after the merges into
// l1, l2; equal lines hold without a record.
int judge_parallel(int a, int b, int& record, int& position, int& position1, int& l1, int& l2);

// Lines a and b perpendicular: key ordered by the turning sense of their
// drawn directions. Lines drawn parallel hold outside a test (so that
// nothing is stored) and not in a test.
int judge_perpendicular(int a, int b, int& record, int& position, int& position1, int& l1, int& l2);

// Test-only forms of the two, for callers that only ask.
int lines_known_parallel(int a, int b, int& record);
int lines_known_perpendicular(int a, int b, int& record);

// Points a, b, c collinear: key p1 < p2 < p3. Two equal points hold without
// a look-up; a point kept out of facts never does. A reason of more than 8
// premises (a given fact's) is cleared, as premises may be added to it.
int judge_collinear_points(int a, int b, int c, int& record, int& position, std::array<int, 2>& positions, int& line,
                           reason_head_rec& reason, int& p1, int& p2, int& p3);

// Four numbers read as a closed sequence: rotated to start at the smallest,
// the second smaller than the fourth. -1 with the stored entry, else 0 with
// the insertion positions of orders 0-3 in `sort_slots`.
int judge_point_quadruple(const std::array<int, 4>& numbers, int& record, std::array<int, 4>& key,
                          std::array<int, 4>& sort_slots);

// D on the perpendicular bisector of AC, meeting AC at B: -1 with the
// record, or 0 with the insertion positions of orders 0 and 1. There is
// no test-only form.
int judge_perpendicular_bisector(int a, int b, int c, int d, int& record, int& position, int& position1,
                                 perpendicular_bisector_layer_rec& key);

// The circle with diameter AC and centre B when A, B, C are known collinear
// and the figure has it; else 0.
int circle_with_diameter(int a, int b, int c);

// Answers of judge_tangent.
constexpr int tangent_not_known = 0;
constexpr int tangent_extended = 1;
constexpr int tangent_known = 2;

// Line `line` touching circle c1 at t1 (and c2 at t2; 0 for one circle).
// Known: the record. A stored tangent to one of the two circles alone on
// the same line is extended to both (the reason's premises merged into
// its reason). Else the key of a new record, its points in their order
// along the line.
int judge_tangent(int line, int t1, int c1, int t2, int c2, tangent_layer_rec& key, int& record,
                  const reason_head_rec& reason);

}  // namespace facts
