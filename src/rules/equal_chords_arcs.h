// Four points on one circle: two of their chords that are equal cut off
// equal arcs.
#pragma once

#include "facts/data/reason_records.h"

namespace rules {

// The store step of concyclic points: of the chords P0P1 and P2P3, P0P2
// and P1P3, P0P3 and P2P1 (the fact's points in their order round the
// circle), the first pair known equal gives the two arcs over them equal,
// on the fact and the equality. Nothing for a fact without a circle, or
// when a chord is a diameter. A result byte.
int equal_arcs_over_equal_chords(int record, const facts::reason_rec& reason, int& budget);

}  // namespace rules
