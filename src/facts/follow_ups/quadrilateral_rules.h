// Theorems over the special quadrilaterals: the midline of a trapezoid and
// the line through a leg's midpoint parallel to the bases, and the class
// rules that raise a stored quadrilateral when equal sides turn up.
#pragma once

#include "facts/data/reason_records.h"

namespace facts {

// AB and CD the parallel sides, M and N the midpoints of the other two:
// AB + CD = 2MN, and MN parallel to AB and to CD, with the reason's rule.
int add_midline_facts(int a, int b, int c, int d, int m, int n, const reason_rec& reason, int budget);

// AB and CD the bases, AD and BC the legs: with both leg midpoints known the
// midline facts (`rule_trapezoid_midline`); with one, the parallel to the bases through it
// halves the other leg (`rule_leg_midpoint_parallel`).
int apply_trapezoid_midline_rules(int a, int b, int c, int d, const reason_rec& reason, int budget);

// A new midpoint (record of the midpoints) of a side of a stored
// trapezoid (its legs only), parallelogram, rectangle, square or rhombus
// whose opposite side has a known midpoint: the midline facts.
int midpoint_consequences_in_quadrilaterals(int record, int budget);

// After a new parallel-lines fact: a stored trapezoid whose consequences
// have not run and whose legs are known parallel is a parallelogram; it
// gets the consumed flag.
int apply_trapezoid_parallel_legs_rule(int budget);

}  // namespace facts
