// Filing the figure's angles: each angle record belongs to the group of its
// two lines and takes its place in both sorted orders of the angles.
#pragma once

#include <cstdint>

#include "figure/data/tables.h"

namespace facts {

// Which of the four angles between its two lines an angle is, from its ray
// directions: 0 both forward, 1 the first only, 3 the second only, 2 none.
std::uint8_t angle_case_of(const figure::angle_layer_rec& angle);

// The record of a descriptor (ray points to ray directions filled), found
// or added, times `sign`.
int find_or_add_angle(const figure::angle_layer_rec& descriptor, int sign, int group);

}  // namespace facts
