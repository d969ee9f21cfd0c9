// What the term combiners share: a segment with its places, the terms made
// of segments, and a form of a term recorded through the term store.
#pragma once

#include <string>

#include "facts/data/reason_records.h"

namespace facts {
struct quantity_rec;
}  // namespace facts

namespace combine {

struct placed_segment {
  int a = 0, b = 0, pos_a = 0, pos_b = 0, line = 0;

  bool none() const { return a <= 0 || b <= 0; }
  // The same two points, in either order.
  bool same(const placed_segment& o) const { return (a == o.a && b == o.b) || (a == o.b && b == o.a); }
};

// The quantity's segment, none when it is no segment.
placed_segment segment_of(const facts::quantity_rec& q);
// Any quantity with its places: a segment, or an angle or area and its
// code in place of the second point.
placed_segment placed_quantity(const facts::quantity_rec& q);

// Files the term `first` `op` `second` (`second` none for a single
// quantity) and gives its number in `term`, with the number by which the
// filed term is multiplied in `factor`; a result byte.
int file_term(const placed_segment& first, char op, const placed_segment& second, int& term, std::string& factor);

// Records `subject` = c × (first `op` second) on `premises` (first none:
// the empty part of a reciprocal); a result byte.
int record_form(int subject, const std::string& c, const placed_segment& first, char op, const placed_segment& second,
                const facts::reason_head_rec& premises);

// Stores the length of segment `s`, unless `value` is undefined.
int store_length(const placed_segment& s, const std::string& value, const facts::reason_rec& reason);

// Whether the term's value was turned into the lengths of its segments
// already: no combiner rewrites it any more.
bool resolved_term(int term);

}  // namespace combine
