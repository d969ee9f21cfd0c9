// Segments in fact keys: a segment is its line, its two ends in the order
// of their positions on that line and those positions. Two segments on one
// line are further related (apart, adjacent, nested, overlapping), which
// decides what a fact about them really says.
#pragma once

#include <array>

#include "prover/reason_records.h"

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
                              int line2, segment_pair_rec& out, int& code, prover::reason_head_rec& premises,
                              int& premise_flag);

}  // namespace facts
