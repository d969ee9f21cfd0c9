// What two equal angles of the figure bring: their sizes carried over,
// coinciding lines, halves of a bisected angle, right angles of a linear
// pair, parallel lines, the isosceles triangle, triangle pairs and
// concyclic points.
#pragma once

#include "facts/data/reason_records.h"

namespace rules {

// Angle a = angle b, resting on `reason`. `code` and `third` are the pair's
// configuration when the caller has it (third 0: worked out here);
// `derived1`, `derived2` the angles between their first and between their
// second rays and `extra` the straight third angle, as that configuration
// gave them. `reduced` 1 for a pair that follows from another one: no
// spreading over the angle groups and no configuration step. Every fact is
// stored with budget 0; gives the last store's result, or the first above 1.
int equal_angles_consequences(int code, int a, int b, int third, int derived1, int derived2, int extra,
                              const facts::reason_rec& reason, int reduced);

// The store step of angle relations for two equal angles.
int equal_angles_rule_step(int record, const facts::reason_rec& reason, int& budget);

}  // namespace rules
