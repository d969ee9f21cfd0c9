// What a known angle size or a known sum of two angles brings: the sizes
// of the angles they compose, the other angles of the quadrilateral two
// angles span, and the triangles that have a right angle.
#pragma once

#include <string>

#include "facts/data/reason_records.h"

namespace rules {

// Angle `angle` measures `value`. `recursion` 1 in the runs for the other
// angles of its group, which go no further.
int angle_perpendicular_rules(int angle, const std::string& value, const facts::reason_rec& reason, int recursion,
                              int budget);

// k1*angle1 + k2*angle2 = value; acts only for coefficients "1" and "1".
int angle_sum_180(int angle1, int angle2, const std::string& k1, const std::string& k2, const std::string& value,
                  const facts::reason_rec& reason, int budget);

// The store steps of angle relations: a relation that sizes one angle,
// and one that sums two.
int angle_size_rule_step(int record, const facts::reason_rec& reason, int& budget);
int angle_sum_rule_step(int record, const facts::reason_rec& reason, int& budget);

}  // namespace rules
