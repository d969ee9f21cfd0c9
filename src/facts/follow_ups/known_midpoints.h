// The two midpoint steps the quadrilateral and parallel rules share: what
// the tables know of the midpoint of a segment, and storing a point of a
// segment's line as its midpoint.
#pragma once

#include "facts/data/reason_records.h"

namespace facts {

// The stored midpoint of PQ and its midpoint fact; both 0 when unknown.
struct known_midpoint {
  int point = 0;
  int fact = 0;
};
known_midpoint stored_midpoint(int p, int q);

// M halves PQ, with the reason and budget given; nothing (result 0) when
// P and Q have no line or M is not on it.
int store_midpoint_of(int p, int m, int q, const reason_rec& reason, int budget);

}  // namespace facts
