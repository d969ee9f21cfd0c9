// The stores of segment facts: lengths (kind 71), midpoints (9), equal
// segments (14), ratios (7) and proportions (8). Each finds or adds its
// fact through the store skeleton and gives the result byte with the
// record found or added; a fact that amounts to another kind is handed to
// that kind's store, whose result and record it gives, with the kind of
// the table that took it. The ends' positions on their lines and the lines
// may be 0, for the store to find.
#pragma once

#include <array>
#include <string>

#include "facts/data/reason_records.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/stores/store_skeleton.h"

namespace facts {

// What each store does after a new fact: the rule steps and combiners of
// its kind take their places in these lists as they are built.
store_rec& segment_length_store();
store_rec& midpoint_store();
store_rec& equal_segments_store();
store_rec& segment_ratio_store();
store_rec& proportion_store();

// Length of AB = value.
struct length_operands {
  int a = 0, b = 0;
  std::string value;
  int pos_a = 0, pos_b = 0, line = 0;
};
store_result add_segment_length(const length_operands& length, const reason_rec& reason, int budget);

// True when `value` is not the value stored for the length `record`: a
// reason that gives it must not stand for the stored one, or a proof citing
// it would not give the value it shows (x where the record carries 5).
bool other_length_value(int record, const std::string& value);

// The length records a judgement relied on, handed between the stores.
struct length_records {
  int first = 0;
  int second = 0;
};

// What the midpoint, equal-segments and ratio stores give: besides the
// result and the record, the lengths their judgement found the fact known
// by or turned it into.
struct segment_store_result : store_result {
  length_records lengths;
};

// M is the midpoint of AB.
struct midpoint_operands {
  int a = 0, m = 0, b = 0;
  int pos_a = 0, pos_m = 0, pos_b = 0, line = 0;
  // Filed without consequences and outside the later sort orders.
  bool hidden = false;
};
segment_store_result add_midpoint(const midpoint_operands& midpoint, const reason_rec& reason, int budget);

// The end the two segments of an equal-segments fact share, with their
// other ends (smaller first); left 0 when they share none.
void fill_shared_end(equal_segments_layer_rec& r);

// AB = CD.
struct equal_segments_operands {
  int a = 0, b = 0, c = 0, d = 0;
  std::array<int, 4> positions{};
  std::array<int, 2> lines{};
};
segment_store_result add_equal_segments(const equal_segments_operands& segments, const reason_rec& reason,
                                        int budget);

// AB : CD = value.
struct ratio_operands {
  int a = 0, b = 0, c = 0, d = 0;
  std::string value;
  std::array<int, 4> positions{};
  std::array<int, 2> lines{};
};
segment_store_result add_segment_ratio(const ratio_operands& ratio, const reason_rec& reason, int budget);

// AB : CD = v filed as stated, without judgement, report or consequences
// (a ratio question known in another form). Result 1 when the ratio is in
// the table afterwards, with its record and kind; 0 and no kind for v "1".
store_result insert_segment_ratio(int a, int b, int c, int d, const std::string& v, const reason_rec& reason);

// AB : CD = EF : GH, the points in that order; `product_form` shows it as
// AB·GH = CD·EF. Known ratios give the ratios that follow instead of the
// proportion. `similar_pair` names the similar triangles it comes from.
struct proportion_operands {
  std::array<int, 8> points{};
  std::array<int, 8> positions{};
  std::array<int, 4> lines{};
  int product_form = 0;
  int similar_pair = 0;
};
store_result add_proportional_segments(const proportion_operands& proportion, const reason_rec& reason,
                                       int budget);

}  // namespace facts
