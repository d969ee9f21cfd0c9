// What a new trapezoid gives: its area, its bases parallel, its height
// from a known distance of the bases, the midline rules, and for an
// isosceles trapezoid what its symmetry gives.
#pragma once

#include "facts/data/reason_records.h"

namespace rules {

// The store step of trapezoids.
int trapezoid_consequences(int record, const facts::reason_rec& reason, int& budget);

}  // namespace rules
