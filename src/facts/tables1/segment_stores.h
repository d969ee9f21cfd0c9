// The stores of segment facts: lengths (kind 71), midpoints (9), equal
// segments (14), ratios (7) and proportions (8). Each finds or adds its
// fact through the store skeleton; a fact that amounts to another kind is
// handed to that kind's store, whose result it returns, with `kind` saying
// which table took it. `fact_number` 0 finds or adds (on return the record
// found or added), 1 or more runs that record's pending consequences.
#pragma once

#include <array>
#include <string>

#include "facts/data/segment_fact_tables.h"
#include "facts/tables1/store_skeleton.h"
#include "prover/data/reason_records.h"

namespace facts {

// What each store does after a new fact: the rule steps and combiners of
// its kind take their places in these lists as they are built.
store_rec& segment_length_store();
store_rec& midpoint_store();
store_rec& equal_segments_store();
store_rec& segment_ratio_store();
store_rec& proportion_store();

// Length of AB = v.
int add_segment_length(int a, int b, const std::string& v, int pos_a, int pos_b, int line,
                       const prover::reason_rec& reason, int& fact_number, int budget);

// The length records a judgement relied on, handed between the stores.
struct length_records {
  int first = 0;
  int second = 0;
};

// M is the midpoint of AB. `hidden` files the fact without consequences
// and outside the later sort orders.
int add_midpoint(int a, int m, int b, int pos_a, int pos_m, int pos_b, int line, bool hidden,
                 const prover::reason_rec& reason, int& fact_number, int& kind, length_records& lengths, int budget);

// The end the two segments of an equal-segments fact share, with their
// other ends (smaller first); left 0 when they share none.
void fill_shared_end(equal_segments_layer_rec& r);

// AB = CD.
int add_equal_segments(int a, int b, int c, int d, const std::array<int, 4>& positions, const std::array<int, 2>& lines,
                       const prover::reason_rec& reason, int& fact_number, int& kind, length_records& lengths,
                       int budget);

// AB : CD = v.
int add_segment_ratio(int a, int b, int c, int d, const std::array<int, 4>& positions, const std::array<int, 2>& lines,
                      const std::string& v, const prover::reason_rec& reason, int& fact_number, int& kind,
                      length_records& lengths, int budget);

// AB : CD = v filed as stated, without judgement, report or consequences
// (a ratio question known in another form). 1 when the ratio is in the
// table afterwards, 0 for v "1".
int insert_segment_ratio(int a, int b, int c, int d, const std::string& v, int& fact_number, int& kind,
                         const prover::reason_rec& reason);

// AB : CD = EF : GH; `product_form` shows it as AB·GH = CD·EF. Known
// ratios give the ratios that follow instead of the proportion.
int add_proportional_segments(const std::array<int, 8>& points, const std::array<int, 8>& positions,
                              const std::array<int, 4>& lines, int product_form, const prover::reason_rec& reason,
                              int& fact_number, int similar_pair, int& kind, int budget);

}  // namespace facts
