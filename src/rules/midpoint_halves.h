// What a stored midpoint brings: the area method on its halves, the chain
// along equal segments of its line, the circle about it, the triangles
// whose side it halves, the proportions through it and the midpoint of
// another whole, and the equal halves.
#pragma once

#include "facts/data/reason_records.h"

namespace rules {

// Midpoint fact `midpoint` halves its segment AB: every triangle on AB
// records it as the midpoint of that side and runs the rules of a known
// midpoint. The result byte of the last run; 2 or more ends at once.
int halve_side_in_triangles(int midpoint, int budget);

// M is the midpoint of AB on `line` (with their positions on it). A reason
// of one premise of the midpoint kind names the stored fact; any other
// reason has the midpoint stored first. `walked` is 0 on the first call;
// the chain along equal segments calls once more with 1. The result byte
// of the last store or rule; 2 or more ends at once.
int midpoint_consequences(int a, int m, int b, int pos_a, int pos_m, int pos_b, int line,
                          const facts::reason_rec& reason, int walked, int budget);

// The store step of midpoints: their consequences.
int midpoint_rule_step(int record, const facts::reason_rec& reason, int& budget);

}  // namespace rules
