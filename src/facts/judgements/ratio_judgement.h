// Whether a ratio of two segments, AB : CD = v, is known, and what it
// amounts to: the same segment twice, a midpoint (two halves of a whole),
// two equal segments, a length that follows from a known length, or a
// ratio to be stored at its sort positions.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "facts/data/reason_records.h"
#include "facts/data/segment_fact_tables.h"

namespace facts {

// What a ratio judgement hands back besides its answer.
struct ratio_judgement_rec {
  int fact_number = 0;  // the record found (of the table `kind` names)
  // In: 0 find and prepare, position_test_only, position_normal_form_only
  // or position_store_unindexed (look in the ratios only). Out for a new
  // ratio: the insertion position of order 0.
  int mode = 0;
  std::array<int, 3> positions{};  // insertion positions of orders 1 to 3
  segment_ratio_layer_rec key;     // the normal form
  int length1 = 0, length2 = 0;    // the length records relied on
  // 0 a segment to itself, 7 a ratio, 9 a midpoint, 14 equal segments, 71
  // a segment length (`key.value` its value, the key's first segment its
  // segment, when a length is to be stored).
  int kind = 0;
};

// True when the ratio, or what it amounts to, is stored or nothing is to
// be stored; false when `out.kind` is to be stored. `v` may come back with
// the value of AB : CD as the tables give it (asked with an empty `v` or in
// a test). Premises of the facts relied on are added to `reason`. With
// `keep_code` the key keeps the segments' relation code.
bool judge_segment_ratio(int a, int b, int c, int d, int pos_a, int pos_b, int pos_c, int pos_d, int line1, int line2,
                         std::string& v, ratio_judgement_rec& out, reason_head_rec& reason,
                         bool keep_code = false);

// A ratio of two segments the tables know, with the premises of the fact
// it rests on.
struct segment_ratio_found_rec {
  std::string value;
  reason_head_rec premises;
};

// The ratio p0p1 : q0q1 when the tables know it (tested only).
std::optional<segment_ratio_found_rec> known_segment_ratio(int p0, int p1, int q0, int q1);

// Look-ups of a key in one order of `segment_ratios` and
// `equal_segments`: -1 found (q the record, or its position - 1 with the
// position flag), 0 not (q the position the key follows).
int find_in_segment_ratios(const segment_ratio_layer_rec& key, int order, int& q, int position_flag);
int find_in_equal_segments(const equal_segments_layer_rec& key, int order, int& q, int position_flag);

}  // namespace facts
