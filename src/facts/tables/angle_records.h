// Filing the figure's angles: each angle record belongs to the group of its
// two lines and takes its place in both sorted orders of the angles.
#pragma once

#include "figure/data/tables.h"

namespace facts {

// The record of a descriptor (ray points to ray directions filled), found
// or added, times `sign`.
int find_or_add_angle(const figure::angle_layer_rec& descriptor, int sign, int group);

}  // namespace facts
