// Whether M is known as the midpoint of AB: stored, following from known
// lengths, or, while the prover runs forward, turning into a length to
// store. With M 0 the stored midpoint of AB is looked for.
#pragma once

#include <array>
#include <string>

#include "facts/data/reason_records.h"
#include "facts/data/segment_fact_tables.h"

namespace facts {

// On entry, `length1` asks for the normal form only (-2000) or skips the
// length tests (-3000); a negative `length1` also adds no premise.
constexpr int midpoint_normal_form_only = -2000;
constexpr int midpoint_skip_lengths = -3000;

struct midpoint_judgement_rec {
  int fact_number = 0;
  // In: 0 find, position_test_only (any value below -999), or
  // position_store_unindexed (look up only, with the stored record's
  // position). Out for a new fact: the insertion position of order 0.
  int mode = 0;
  std::array<int, 2> positions{};  // insertion positions of orders 1 and 2
  midpoint_layer_rec key;
  std::string value;  // the length to store when the fact turns into one
  int kind = 0;       // 9, or 71 when a length is to be stored instead
  int length1 = 0, length2 = 0;
};

// Whether the middle position lies strictly between the other two in a
// line's order: only then does a point halve the segment of two distinct
// ends.
bool halves_in_line_order(int pos_a, int pos_m, int pos_b);

// True when the fact is known (or nothing is to be stored); false when new.
// `m` comes back filled in when it was 0 and the midpoint is stored.
bool judge_midpoint(int a, int& m, int b, int pos_a, int pos_m, int pos_b, int line, midpoint_judgement_rec& out,
                    reason_head_rec& reason);

}  // namespace facts
