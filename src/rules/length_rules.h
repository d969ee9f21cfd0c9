// What a new length or a new ratio of two segments brings: the length
// enters the triangles on its segment and is compared with every earlier
// length; a ratio gives the side ratio of the triangle two segments with a
// common end form, and a ratio "1" the rules of equal segments.
#pragma once

#include <array>
#include <string>

#include "facts/data/reason_records.h"

namespace rules {

// The consequences of length record `a`. A budget from 1 to 254 is lowered
// by one first. Gives the result byte of the last store called.
int length_consequences(int a, int& budget);

// The fact AB : CD = `value` with the points' positions and the lines of the
// two segments; `reason` is what the facts derived rest on (from the ratio
// store its one premise, the ratio fact).
int ratio_consequences_in_triangle(int a, int b, int c, int d, const std::string& value,
                                   const std::array<int, 4>& positions, const std::array<int, 2>& lines,
                                   const facts::reason_rec& reason, int budget);

// AB = CB is known: a circle about B through A but none through C takes C,
// and the other way round.
int put_point_on_radius_circle(int a, int b, int c, const facts::reason_rec& reason, int budget);

// The store steps of lengths (the regular polygons and squares holding the
// segment first) and ratios.
int length_rule_step(int record, const facts::reason_rec& reason, int& budget);
int ratio_rule_step(int record, const facts::reason_rec& reason, int& budget);

}  // namespace rules
