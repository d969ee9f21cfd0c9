// Whether a relation of two segments, c1·AB + c2·CD = v, is known, and what
// it amounts to: a segment length, two equal segments, a ratio, or a sum
// to be filed in `segment_sums` at its sort positions. Two different sums
// over the same two segments are solved together and the length found is
// stored.
#pragma once

#include <array>
#include <string>

#include "facts/data/reason_records.h"
#include "facts/data/segment_fact_tables.h"

namespace facts {

struct segment_sum_judgement_rec {
  // In: read only to pass on; out: the record found (of the table `kind`
  // names), 0 when none or nothing is left to store.
  int record = 0;
  // In: 0 find or add, position_test_only, position_normal_form_only (read
  // as 0) or position_store_unindexed (the relation is in normal form: only
  // look it up). Out for a new sum: the insertion position of order 0.
  int mode = 0;
  std::array<int, 3> positions{};  // insertion positions of orders 1 to 3
  // The normal form; for a length (kind 71) its first segment and `value`.
  segment_sum_layer_rec key;
  // 82 a sum, 71 a length, 14 equal segments, 9 a midpoint (the first
  // segment's second end between its first end and the second segment's
  // second end), 7 a ratio.
  int kind = 0;
};

// Two segments with their coefficients (points, positions, lines and
// coefficients of `pair`) written in the order their lines and positions
// give: nested segments cut into pieces, two adjacent pieces of equal
// coefficients joined, a segment of coefficient 0 cleared and a lone
// second segment moved first. A derived collinearity the order rests on
// joins `reason` in mode 0.
void order_segment_pair(segment_sum_layer_rec& pair, int mode, reason_head_rec& reason);

// 1 when the relation or what it amounts to is known, or nothing is left to
// store; 0 when `out.kind` is to be stored from `out.key`. Premises of the
// facts relied on join `reason`.
int judge_segment_sum(int a, int b, int c, int d, int pos_a, int pos_b, int pos_c, int pos_d, int line1, int line2,
                      const std::string& c1, const std::string& c2, const std::string& v,
                      segment_sum_judgement_rec& out, reason_head_rec& reason);

}  // namespace facts
