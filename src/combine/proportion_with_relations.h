// A stored proportion S0/S1 = S2/S3 with a ratio, a midpoint or equal
// segments that share its segment S0: the relation is a small family of
// proportional segments o0 (the shared one), o1 and o2 with the known
// ratios t1 = |o0| / |o1| and t2 = |o0| / |o2|; where o1 and o2 stand in
// the proportion decides what follows, a ratio, a length or a proportion.
#pragma once

#include <array>
#include <string>

#include "combine/proportion_readings.h"
#include "facts/data/reason_records.h"

namespace combine {

// `o` the family's segments o0, o1, o2 (o2 without ends when it has none),
// t1 and t2 their ratios (t2 empty then); the proportion read as `a` with
// its segment a0 the shared one; `reason` the pair's reason.
int combine_proportions_core(const std::array<segment_rec, 3>& o, const std::string& t1, const std::string& t2,
                             int proportion, const arrangement& a, const facts::reason_rec& reason, int budget);

}  // namespace combine
