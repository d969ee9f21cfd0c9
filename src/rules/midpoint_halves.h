// What a stored midpoint brings to the triangles whose side it halves.
#pragma once

#include "prover/data/reason_records.h"

namespace rules {

// Midpoint fact `midpoint` halves its segment AB: every triangle on AB
// records it as the midpoint of that side and runs the rules of a known
// midpoint. The result byte of the last run; 2 or more ends at once.
int halve_side_in_triangles(int midpoint, int budget);

// The store step of midpoints: their consequences for triangles, with a
// budget of the step's own (store and report only).
int midpoint_rule_step(int record, const prover::reason_rec& reason, int& budget);

}  // namespace rules
