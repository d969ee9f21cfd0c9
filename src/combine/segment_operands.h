// Segments as the segment combiners hand them between facts: two ends with
// their positions on a line, read from a stored fact, related to another
// segment on one line, and stored as lengths, ratios and equalities.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "combine/combination_helpers.h"
#include "facts/data/reason_records.h"

namespace combine {

struct segment_rec {
  int p = 0, q = 0;
  int pos_p = 0, pos_q = 0;
  int line = 0;
};

// Segment PQ on the figure's line through P and Q, with their positions on
// it. The combiners read a fact's segments so, not as the fact keeps them:
// what they compare along a line must stand on the line the figure has.
segment_rec segment_between(int p, int q);

// Segment k (0 to 2) of unpacked segments, on its figure line.
segment_rec segment_of(const fact_segments_rec& segments, int k);

// Raw segment k of a stored ratio, midpoint or equal-segments fact (0 A-B,
// 1 B-C, 2 A-C of a ratio's or midpoint's three points on a line); ends 0
// when the fact has no such segment.
segment_rec fact_segment(int kind, int record, int k);

// Segment AB's stored length record, tested only; 0 when none.
int stored_length_of(const segment_rec& s);

// How two segments lie (the codes of `facts::segments_on_line_relation`):
// on one line `first` is p-q and `second` r-s as that relation names them,
// with the premises of a derived collinearity of their ends when one is
// stored.
struct line_relation_rec {
  int code = 0;
  segment_rec first, second;
  bool derived = false;
  facts::reason_head_rec collinear_premises;
};
line_relation_rec relation_on_line(const segment_rec& a, const segment_rec& b);

// p-s: the union of two segments that adjoin on one line.
segment_rec union_of(const line_relation_rec& r);

// Two pairs of corresponding segments, U with X and V with W, where U and
// V (and X and W) are in one ratio: the corresponding sums or differences
// that keep that ratio, by the pair of codes of (U, X) and (V, W). The
// premises of a derived collinearity (of the first pair, else the second)
// join `reason` when the two pairs are unions. Nothing for pairs that
// neither both adjoin nor are cut the same way.
std::optional<std::pair<segment_rec, segment_rec>> corresponding_parts(const line_relation_rec& first,
                                                                       const line_relation_rec& second,
                                                                       facts::reason_rec& reason);

// The stores, mode find or add; each gives its result byte.
int store_length(const segment_rec& s, const std::string& value, const facts::reason_rec& reason, int budget);
int store_ratio(const segment_rec& a, const segment_rec& b, const std::string& value, const facts::reason_rec& reason,
                int budget);
int store_equal_segments(const segment_rec& a, const segment_rec& b, const facts::reason_rec& reason, int budget);

}  // namespace combine
