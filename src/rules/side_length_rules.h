// Two sides of a triangle in a known ratio, and the sides a bisector line
// divides in the ratio of the sides at its vertex.
#pragma once

#include <string>

#include "facts/data/reason_records.h"

namespace rules {

// |ab| : |bc| = `ratio` holds on the premises of `premises` (one or two).
// The triangle abc learns the lengths of ab and bc that are known, each
// running the rules of a known side, then the ratio at b, which runs the
// rules of a known side ratio. The result byte of the last rules run; 2 or
// more returns at once.
int apply_triangle_side_length_rules(int a, int b, int c, const facts::reason_rec& premises, const std::string& ratio);

// Line `line` through the vertex V of angle `angle` halves it or the angle
// beside it, as `reason` says. In every triangle V P1 P2 the angle's rays
// form, the point D where the line meets P1P2 (inside or outside the side)
// gives VP1 : VP2 = DP1 : DP2 by the bisector theorem when it is chosen;
// so do the two angles of one ray with the other's opposite. `mode` 1 also
// takes the lines perpendicular to `line` at V. The result byte of the last
// proportion stored.
int apply_angle_bisector_proportion_rule(int angle, int line, const facts::reason_rec& reason, int mode, int budget);

}  // namespace rules
