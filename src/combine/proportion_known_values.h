// Known ratios and lengths carried through a stored proportion
// S0/S1 = S2/S3: a known value of one ratio gives the other ratio or a
// length, a known length of S0 gives (with the lengths of the others) a
// length, a ratio, a product equation or a relation of products, and a
// new length turns every proportion holding its segment into a relation of
// products.
#pragma once

#include <string>

#include "combine/proportion_readings.h"
#include "facts/data/reason_records.h"

namespace combine {

// The proportion read as a0/a1 = a2/a3 with v = |a0| / |a1| known: the
// length of a3 when |a2| is known, of a2 when |a3| is, else a2 : a3 = v.
int substitute_into_proportion(int proportion, const arrangement& a, const std::string& v,
                               const facts::reason_rec& reason);

// The stored length `length` of segment a0 of the proportion read as `a`.
// Marks the proportion consumed once it is carried into a product
// equation or a relation of products.
int combine_proportion_term(int length, int proportion, const arrangement& a, int budget);

// The ratio the special one-line arrangement of a proportion adds, when
// the known value t is that of segments 0 and 2 (or 1 and 3).
int apply_form1_proportion_ratio(const std::string& t, int proportion, const arrangement& a,
                                 const facts::reason_rec& reason);

// A new length with the stored proportions that hold its segment.
int combine_segment_length_with_proportion(int length, int budget);

}  // namespace combine
