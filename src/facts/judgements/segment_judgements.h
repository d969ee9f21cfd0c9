// Segments in fact keys: a segment is its line, its two ends in the order
// of their positions on that line and those positions. Two segments on one
// line are further related (apart, adjacent, nested, overlapping), which
// decides what a fact about them really says.
#pragma once

#include <array>

#include <string>

#include "facts/data/reason_records.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/line_judgements.h"

namespace facts {

// Two segments in normal form: points, positions and lines.
struct segment_pair_rec {
  std::array<int, 4> points{};
  std::array<int, 4> positions{};
  std::array<int, 2> lines{};

  bool operator==(const segment_pair_rec&) const = default;
};

// How two segments lie on one line: 2 the same segment; 3 the second
// follows the first and 5 the reverse; 4 and 6 one is the far end part of
// the other, 7 and 8 the near end part (both out as the two pieces the
// longer is cut into, left piece first); 1 apart with the second first
// (out exchanged), 0 apart. Different lines: 0 or 1 by line number.
enum segment_relation_code : int {
  segments_apart = 0,
  segments_apart_exchanged = 1,
  segments_same = 2,
  second_follows_first = 3,
  second_is_far_end_of_first = 4,
  first_follows_second = 5,
  first_is_far_end_of_second = 6,
  first_is_near_end_of_second = 7,
  second_is_near_end_of_first = 8,
};

// The normal form of segments AB and CD (a line 0, or any call during the
// construction phase, takes the line and positions of the two points) and
// their relation code. -1 when both lie on one line and are not the same
// segment, or only the first has a line; else 0. Neither segment with a
// line writes nothing. On one line a derived collinearity of the ends gives
// its premises and the flag 1.
int segments_on_line_relation(int a, int b, int c, int d, int pos_a, int pos_b, int pos_c, int pos_d, int line1,
                              int line2, segment_pair_rec& out, int& code, reason_head_rec& premises,
                              int& premise_flag);

// The same normal form and code for a caller that has no use for the
// premises: the collinearities of the ends are not looked up.
int segments_on_line_relation(int a, int b, int c, int d, int pos_a, int pos_b, int pos_c, int pos_d, int line1,
                              int line2, segment_pair_rec& out, int& code);

// The same again for two segments already on their lines: their lines and
// positions are taken as given (any line 0 stays 0), as finding them again
// would give them.
int placed_segments_relation(int a, int b, int c, int d, int pos_a, int pos_b, int pos_c, int pos_d, int line1,
                             int line2, segment_pair_rec& out, int& code);

// What a judgement of equal segments rests on.
constexpr int rests_on_same_segment = 0;

// Length of AB = value: 1 when the length is known (the stored value into
// an empty `value`) or the value must not be stored ("F" outside a test),
// else 0 with the insertion positions of orders 0 (in `position`) and 1-3.
int judge_segment_length(int a, int b, int pos_a, int pos_b, int line, std::string& value, int& record, int& position,
                         std::array<int, 3>& positions, segment_length_layer_rec& key);

// The length fact of segment pq, tested only, with its value in `value`;
// 0 when no length is known.
int known_segment_length(int p, int q, std::string& value);

// AB = CD. -1 when it holds or nothing is to be stored, with `kind` telling
// what it rests on: 14 equal segments, 9 a midpoint (adjacent segments), 71
// two equal known lengths (their records in length1, length2), 0 the same
// segment. Overlapping segments are keyed as their outer and inner parts;
// nested segments sharing an end are refused and keyed as they are.
int judge_equal_segments(int a, int b, int c, int d, int pos_a, int pos_b, int pos_c, int pos_d, int line1, int line2,
                         int& record, int& position, std::array<int, 3>& positions, equal_segments_layer_rec& key,
                         int& length1, int& length2, int& kind, reason_head_rec& reason);

// AB = CD tested only: what judge_equal_segments finds with
// position_test_only, without the key, the insertion positions and the
// premises; with kind 71 the caller names the two lengths as premises.
int equal_segments_hold(int a, int b, int c, int d, int pos_a, int pos_b, int pos_c, int pos_d, int line1, int line2,
                        int& record, int& length1, int& length2, int& kind);

// A segment on its line (found when not given, or always while auxiliary
// points are tried), its ends in the order of their positions: the form
// the judgements of segments take it in.
struct segment_on_line_rec {
  int p = 0, q = 0, pos_p = 0, pos_q = 0, line = 0;
};
segment_on_line_rec segment_on_its_line(int p, int q, int pos_p, int pos_q, int line);

// equal_segments_hold for two segments already on their lines, as
// segment_on_its_line gave them while the figure stayed as it is, and not
// the same pair of points.
int equal_segments_on_lines_hold(const segment_on_line_rec& x, const segment_on_line_rec& y, int& record,
                                 int& length1, int& length2, int& kind);

// The indexed equal-segments record whose ends are `points` (order 0's
// key, as the normal form gives them): -1 found with the record in `q`, 0
// not.
int find_equal_segments_by_ends(const std::array<int, 4>& points, int& q);

// With m 0: the stored midpoint of AB; with b 0: the other end of the
// segment with end a and midpoint m. The point found (its position and the
// line written) or 0; `record` the midpoint fact.
int find_midpoint(int a, int m, int b, int& pos_a, int& pos_m, int& pos_b, int& line, int& record);

// -1 when a point dividing AB in the ratio c : d is known on the line of A
// and B: their midpoint for 1 : 1, a stored ratio AM : MB otherwise; 0 : 0
// counts as known.
int segment_ratio_on_line_known(int a, int b, int c, int d);

// AB + CD = 2·EF: the key (each pair smaller first, the first two pairs in
// order) into `key`; a stored record equal to it into `record`. Always
// false: the caller reads the record.
bool find_double_segment_sum(int a, int b, int c, int d, int e, int f, std::array<int, 6>& key, int& record);

}  // namespace facts
